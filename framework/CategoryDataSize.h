#pragma once

#include <QtGlobal>

#include <string>

class ICategoryParserBase;

namespace cmn::utils {

// The parser's data size; 0, with a debug record naming the category, when
// there is no parser.
qint64 GetCategoryDataSize(const ICategoryParserBase* parser, const std::string& name);

}  // namespace cmn::utils
