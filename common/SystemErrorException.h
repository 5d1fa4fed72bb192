#pragma once

#include "common/BaseException.h"

#include <cstdint>
#include <string>

namespace cmn {

// A failure reported by the operating system, with the system's error number
// and text in the full message.
class SystemErrorException : public BaseException {
public:
    SystemErrorException(
        SourceLocation location, std::uint8_t defaultKind, const std::string& userMessage, std::uint32_t errorNumber);

    std::uint32_t GetErrorNumber() const { return m_errorNumber; }

private:
    std::uint32_t m_errorNumber;
};

// Raises a SystemErrorException of unspecified kind for the given message and
// system error number.
[[noreturn]] void ThrowSystemException(const std::string& userMessage, std::uint32_t errorNumber);

}  // namespace cmn
