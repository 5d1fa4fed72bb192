#pragma once

#include "common/xml/XmlLoader.h"

#include <boost/filesystem/path.hpp>

#include <tinyxml.h>

namespace google {

// Loads one of the download's XML documents, the manifest or a category's
// document, as UTF-8 (see cmn::xml::LoadFromFile, whose exceptions pass
// through), and logs a warning when converting it replaced byte sequences.
void LoadDocument(const boost::filesystem::path& path, TiXmlDocument& document,
    cmn::xml::WhiteSpace whiteSpace = cmn::xml::WhiteSpace::kCondensed);

}  // namespace google
