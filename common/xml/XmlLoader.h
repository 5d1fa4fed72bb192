#pragma once

#include <boost/filesystem/path.hpp>

#include <tinyxml.h>

#include <string>

namespace cmn::xml {

// How element texts keep their white space. TinyXML has one switch for this
// for the whole process; every load holds one lock while it sets the switch.
enum class WhiteSpace {
    kCondensed,  // trimmed, inner runs reduced to one blank (TinyXML's default)
    kKept,       // as written
};

// Elements may nest at most this deep; deeper documents are refused before
// TinyXML, which parses and frees nested elements recursively, sees them
// (see XmlScan).
inline constexpr int kMaxElementDepth = 1000;

// Parses a file's text into a cleared document as TinyXML's file reader
// would, read as UTF-8 (a document in another encoding converted first, see
// ToUtf8) or as legacy bytes (an unknown encoding is std::invalid_argument),
// unless XmlScan refuses it for elements nested deeper than maxDepth or a
// character running past its end. Returns the refusal, empty when TinyXML
// was given the text (the document then tells whether it parsed). `warning`
// says what the conversion replaced, empty when nothing.
std::string ParseText(
    std::string text, TiXmlDocument& document, TiXmlEncoding encoding, int maxDepth, std::string& warning);

// Loads an XML file into the document with ParseText. Raises a
// cmn::XmlException when the file cannot be opened or is not a regular file
// (with the open failure's messages), does not read or parse, or is refused
// (elements nested deeper than kMaxElementDepth among the reasons). Returns
// what the conversion to UTF-8 replaced, for the caller to log; empty when
// nothing.
std::string LoadFromFile(const boost::filesystem::path& path, TiXmlDocument& document, TiXmlEncoding encoding,
    WhiteSpace whiteSpace = WhiteSpace::kCondensed);

}  // namespace cmn::xml
