#pragma once

#include <boost/filesystem/path.hpp>

#include <tinyxml.h>

namespace cmn::xml {

// Loads an XML file into the document. Raises a cmn::XmlException when the
// file cannot be opened (with the open failure's messages) or does not parse.
void LoadFromFile(const boost::filesystem::path& path, TiXmlDocument& document, TiXmlEncoding encoding);

}  // namespace cmn::xml
