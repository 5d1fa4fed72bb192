/*
 * Asks the category's parser for its item count, or gives 0 and logs a debug record naming the
 * category.
 */
#include "framework/CategoryDataSize.h"

#include "framework/ICategoryParserBase.h"
#include "logging/Log.h"

namespace cmn::utils {

qint64 GetCategoryDataSize(const ICategoryParserBase* parser, const std::string& name)
{
    if (parser)
        return parser->GetDataSize();
    LOG_AT(plog::debug, "cmn::utils::GetCategoryDataSize", 14) << name << " parser is incorect";
    return 0;
}

}  // namespace cmn::utils
