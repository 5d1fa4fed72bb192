#pragma once

#include <cstdint>
#include <string>

namespace cmn {

// Kinds of failure (the kind part of ErrorCode) that the module raises itself.
enum ErrorKind : std::uint8_t {
    kErrorKindNone = 0,
    kErrorKindUnspecified = 1,
    kErrorKindInvalidParameter = 2,
    kErrorKindUnableToOpenFile = 50,
    kErrorKindUnableToCreateFile = 51,
    kErrorKindUnableToReadFile = 52,
    kErrorKindFileAlreadyExists = 55,
    kErrorKindNoFreeSpace = 57,
};

// The translated text of a kind of failure, as UTF-8.
std::string GetErrorMessage(unsigned kind);

}  // namespace cmn
