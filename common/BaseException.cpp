/*
 * Builds the module's root exception: what() returns the user message, and an empty full message
 * is filled in from it.
 */
#include "common/BaseException.h"

namespace cmn {

BaseException::BaseException(
    SourceLocation location, ErrorCode code, const std::string& userMessage, const std::string& fullMessage)
    : std::runtime_error(userMessage)
    , m_code(code)
    , m_fullMessage(fullMessage)
    , m_userMessage(userMessage)
    , m_location(location)
{
    // For example, user "Disk full" with an empty full message makes both messages "Disk full"; if
    // both are empty, both become "Unknown exception".
    if (m_fullMessage.empty()) {
        const char* text = what();
        m_fullMessage = (text && *text) ? text : "Unknown exception";
        m_userMessage = m_fullMessage;
    }
}

}  // namespace cmn
