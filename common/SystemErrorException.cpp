/*
 * Builds a SystemErrorException from a system error number. The error code joins the number's low
 * 16 bits, a fixed category and a kind picked from the number. The full message joins the user's
 * text with the number in hex and the system's own text.
 */
#include "common/SystemErrorException.h"

#include "common/ErrorMessages.h"
#include "platform/SystemError.h"

#include <sstream>

namespace cmn {
namespace {

constexpr std::uint8_t kSystemErrorCategory = 5;

std::string HexDigits(std::uint32_t value)
{
    std::ostringstream text;
    text << std::hex << value;
    return text.str();
}

std::string SystemText(std::uint32_t errorNumber)
{
    if (auto text = platform::GetSystemMessage(errorNumber))
        return *text;
    // Without a system text the message names the number in hex, so 87 gives "0x57".
    return "Failed to get message from error code 0x" + HexDigits(errorNumber);
}

std::string FullMessage(const std::string& userMessage, std::uint32_t errorNumber)
{
    return "User message: " + userMessage + ". System error code: 0x" + HexDigits(errorNumber)
        + ". System error message: " + SystemText(errorNumber);
}

std::uint8_t KindOf(std::uint32_t errorNumber, std::uint8_t defaultKind)
{
    switch (errorNumber) {
    case platform::kErrorFileExists: return kErrorKindFileAlreadyExists;
    case platform::kErrorInvalidParameter: return kErrorKindInvalidParameter;
    case platform::kErrorDiskFull: return kErrorKindNoFreeSpace;
    // Numbers without a kind of their own keep the kind the caller passed.
    default: return defaultKind;
    }
}

}  // namespace

SystemErrorException::SystemErrorException(
    SourceLocation location, std::uint8_t defaultKind, const std::string& userMessage, std::uint32_t errorNumber)
    : BaseException(location,
        ErrorCode::Make(
            static_cast<std::uint16_t>(errorNumber & 0xFFFFu), kSystemErrorCategory, KindOf(errorNumber, defaultKind)),
        userMessage, FullMessage(userMessage, errorNumber))
    , m_errorNumber(errorNumber)
{
}

void ThrowSystemException(const std::string& userMessage, std::uint32_t errorNumber)
{
    throw SystemErrorException({ "ThrowSystemException", 24 }, kErrorKindUnspecified, userMessage, errorNumber);
}

}  // namespace cmn
