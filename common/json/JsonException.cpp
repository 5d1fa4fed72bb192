/*
 * Builds the JSON reading error, keeping where reading stopped; its error code is left default.
 */
#include "common/json/JsonException.h"

namespace cmn::json {

JsonException::JsonException(
    SourceLocation location, Position position, const std::string& userMessage, const std::string& fullMessage)
    : BaseException(location, ErrorCode {}, userMessage, fullMessage)
    , m_position(position)
{
}

}  // namespace cmn::json
