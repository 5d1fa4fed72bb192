/*
 * Maps C runtime errno values onto the Windows-style codes, and gives each of those codes its
 * fixed English text. Callers on any platform thus test the same numbers and show the same
 * messages.
 */
#include "platform/SystemError.h"

#include <cerrno>

namespace platform {

std::uint32_t ErrorFromErrno(int errnoValue)
{
    switch (errnoValue) {
    case 0: return kErrorSuccess;
    case ENOENT: return kErrorFileNotFound;
    case ENOTDIR: return kErrorPathNotFound;
    case EMFILE: return kErrorTooManyOpenFiles;
    // Both permission errors collapse into a single access-denied code.
    case EACCES:
    case EPERM: return kErrorAccessDenied;
    case EEXIST: return kErrorFileExists;
    case EINVAL: return kErrorInvalidParameter;
    case ENOSPC: return kErrorDiskFull;
    // Any errno not listed, for example EIO, becomes the generic device failure.
    default: return kErrorGenFailure;
    }
}

std::optional<std::string> GetSystemMessage(std::uint32_t code)
{
    switch (code) {
    case kErrorSuccess: return "The operation completed successfully.\r\n";
    case kErrorFileNotFound: return "The system cannot find the file specified.\r\n";
    case kErrorPathNotFound: return "The system cannot find the path specified.\r\n";
    case kErrorTooManyOpenFiles: return "The system cannot open the file.\r\n";
    case kErrorAccessDenied: return "Access is denied.\r\n";
    case kErrorGenFailure: return "A device attached to the system is not functioning.\r\n";
    case kErrorFileExists: return "The file exists.\r\n";
    case kErrorInvalidParameter: return "The parameter is incorrect.\r\n";
    case kErrorDiskFull: return "There is not enough space on the disk.\r\n";
    // A code outside the enumeration, for example 6, has no text.
    default: return std::nullopt;
    }
}

}  // namespace platform
