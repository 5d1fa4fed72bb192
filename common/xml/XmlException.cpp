/*
 * Builds an XmlException whose error code keeps only the low byte of the XML error number, in
 * category 1, while its full message records the user message, the whole number in hex and any
 * further text.
 */
#include "common/xml/XmlException.h"

#include <sstream>

namespace cmn {
namespace {

constexpr std::uint8_t kXmlErrorCategory = 1;

std::string ComposeFullMessage(int xmlErrorNumber, const std::string& userMessage, const std::string& fullMessage)
{
    std::ostringstream text;
    // The full number is written in lowercase hex, so 0x1A2 reads "0x1a2" here though its code
    // keeps only 0xA2.
    text << "User message: " << userMessage << ". Xml error code: 0x" << std::hex
         << static_cast<unsigned>(xmlErrorNumber);
    if (!fullMessage.empty())
        text << " full message: " << fullMessage;
    return text.str();
}

}  // namespace

XmlException::XmlException(
    SourceLocation location, int xmlErrorNumber, const std::string& userMessage, const std::string& fullMessage)
    : BaseException(location, ErrorCode::Make(0, kXmlErrorCategory, static_cast<std::uint8_t>(xmlErrorNumber & 0xFF)),
        userMessage, ComposeFullMessage(xmlErrorNumber, userMessage, fullMessage))
{
}

}  // namespace cmn
