#pragma once

#include <boost/filesystem/path.hpp>

#include <tinyxml.h>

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

// Loads an XML file into the document, read as UTF-8 or as legacy bytes (an
// unknown encoding is std::invalid_argument). Raises a cmn::XmlException when the
// file cannot be opened or is not a regular file (with the open failure's
// messages), does not read or parse, or is refused by XmlScan (elements
// nested deeper than kMaxElementDepth among them).
void LoadFromFile(const boost::filesystem::path& path, TiXmlDocument& document, TiXmlEncoding encoding,
    WhiteSpace whiteSpace = WhiteSpace::kCondensed);

}  // namespace cmn::xml
