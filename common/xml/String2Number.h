#pragma once

#include <cstdint>
#include <string>

namespace cmn::utils {

// Converts a decimal text into a number. The text must start with the number
// (no leading white space); characters after it are ignored. Raises a
// cmn::SystemErrorException "Can't convert string to number" when there is no
// number or it does not fit the type.
void String2Number(const std::string& text, std::int32_t& result);
void String2Number(const std::string& text, std::int64_t& result);
void String2Number(const std::string& text, std::uint64_t& result);

// Whether the text is one decimal number that fits the type, white space
// around it allowed and nothing else; the result is set only then. Never raises.
bool IsWholeNumber(const std::string& text, std::int64_t& result);

}  // namespace cmn::utils
