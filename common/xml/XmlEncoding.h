#pragma once

#include <string>

namespace cmn::xml {

// A document's text in UTF-8, the one encoding the loader gives TinyXML. A
// text in UTF-16 with a byte-order mark, or one whose XML declaration names
// ISO-8859-1 or windows-1252, is converted with Qt's codecs; any other comes
// back as it is. A sequence that is not valid in the document's encoding
// becomes U+FFFD, and `warning` says how many there were (it is left empty
// when there were none).
std::string ToUtf8(std::string text, std::string& warning);

}  // namespace cmn::xml
