// Converts a fuzzed text into each number type and asks whether it is a
// social-network link, as the profile parser does with the texts it reads.

#include "common/BaseException.h"
#include "common/xml/String2Number.h"
#include "profile/SocialLink.h"
#include "tests/fuzz/support/ScratchFolder.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// The digits a decimal text starts with (after one sign), without leading
// zeros; "0" for zeros only.
std::string LeadingDigits(const std::string& text)
{
    std::size_t first = text.empty() || (text[0] != '+' && text[0] != '-') ? 0 : 1;
    std::size_t last = first;
    while (last < text.size() && std::isdigit(static_cast<unsigned char>(text[last])))
        ++last;
    while (first + 1 < last && text[first] == '0')
        ++first;
    return text.substr(first, last - first);
}

// A number read from the text must be the number the text starts with.
template <typename Number> void CheckConversion(const std::string& text)
{
    Number value {};
    try {
        cmn::utils::String2Number(text, value);
    } catch (const cmn::BaseException&) {
        return;  // refused with a message
    }
    const bool negative = value < 0;
    const std::string digits = std::to_string(value).substr(negative ? 1 : 0);
    if (digits != LeadingDigits(text) || negative != (!text.empty() && text[0] == '-' && value != 0))
        fuzz::Fail("\"" + text + "\" read as " + std::to_string(value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckConversion<std::int32_t>(text);
    CheckConversion<std::int64_t>(text);
    CheckConversion<std::uint64_t>(text);

    const bool social = userinfo::IsSocialLink(text);
    if (social && text.find_first_of(" \t\n") != std::string::npos)
        fuzz::Fail("a link with white space is taken as social: \"" + text + "\"");
    return 0;
}
