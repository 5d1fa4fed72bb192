#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// Windows-style error codes, so that callers can test for the same numbers
// on every platform.
enum SystemErrorCode : std::uint32_t {
    kErrorSuccess = 0,
    kErrorFileNotFound = 2,
    kErrorPathNotFound = 3,
    kErrorTooManyOpenFiles = 4,
    kErrorAccessDenied = 5,
    kErrorGenFailure = 31,
    kErrorFileExists = 80,
    kErrorInvalidParameter = 87,
    kErrorDiskFull = 112,
};

// The error code that stands for a C runtime error number.
std::uint32_t ErrorFromErrno(int errnoValue);

// The system's English text for an error code, ending in CR LF, or nothing
// when the code has no text.
std::optional<std::string> GetSystemMessage(std::uint32_t code);

}  // namespace platform
