#pragma once

#include "common/ErrorCode.h"

#include <cstdint>
#include <stdexcept>
#include <string>

// The function and source line that raised an exception.
struct SourceLocation {
    const char* function = "";
    std::int32_t line = 0;
};

namespace cmn {

// Root of the module's exceptions: a short user message (what()), a full
// message for the log, a code and the raising location.
class BaseException : public std::runtime_error {
public:
    // An empty full message makes both messages the user message
    // ("Unknown exception" when that is empty too).
    BaseException(
        SourceLocation location, ErrorCode code, const std::string& userMessage, const std::string& fullMessage);

    std::string GetFullMessage() const { return m_fullMessage; }
    std::string GetUserMessage() const { return m_userMessage; }
    ErrorCode GetCode() const { return m_code; }
    const char* GetFunction() const { return m_location.function; }
    std::int32_t GetLine() const { return m_location.line; }

private:
    ErrorCode m_code;
    std::string m_fullMessage;
    std::string m_userMessage;
    SourceLocation m_location;
};

}  // namespace cmn
