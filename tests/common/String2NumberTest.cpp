/*
 * Tests cmn::utils::String2Number with signed and unsigned targets, and IsWholeNumber.
 * String2Number reads a decimal number at the very start of the text and ignores what follows. On
 * failure it throws SystemErrorException and leaves the target as it was. IsWholeNumber accepts
 * only a number with nothing but white space around it, and returns false instead of throwing.
 */
#include "common/xml/String2Number.h"

#include "common/SystemErrorException.h"
#include "platform/SystemError.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using cmn::utils::String2Number;

// One text, whether it should convert, and the value it should give; expected is not checked when
// converts is false.
template <typename Number> struct ConversionCase {
    std::string text;
    bool converts;
    Number expected;
};

// Converts every text; a text that is not a number must raise the conversion
// error and leave the result as it was.
template <typename Number> void ExpectConversions(const std::vector<ConversionCase<Number>>& cases)
{
    for (const auto& c : cases) {
        // Starts at 77 so that a refused text can be shown to leave the result untouched.
        Number result = 77;
        try {
            String2Number(c.text, result);
            EXPECT_TRUE(c.converts) << "converted \"" << c.text << "\" to " << result;
            EXPECT_EQ(result, c.expected) << '"' << c.text << '"';
        } catch (const cmn::SystemErrorException& e) {
            EXPECT_FALSE(c.converts) << "refused \"" << c.text << '"';
            EXPECT_EQ(e.GetUserMessage(), "Can't convert string to number");
            EXPECT_STREQ(e.GetFunction(), "cmn::utils::String2Number");
            EXPECT_EQ(e.GetCode().GetCategory(), 5);
            EXPECT_EQ(result, 77) << '"' << c.text << '"';
        }
    }
}

TEST(String2NumberTest, SignedThirtyTwoBit)
{
    // Both ends of the 32-bit range convert and one past either end is refused. A sign counts only
    // right before a digit, and leading white space is refused while anything after the digits is
    // ignored, so "0x1F" gives 0.
    ExpectConversions<std::int32_t>({
        { "1", true, 1 },
        { "0", true, 0 },
        { "-3", true, -3 },
        { "+5", true, 5 },
        { "2147483647", true, 2147483647 },
        { "-2147483648", true, INT32_MIN },
        { "2147483648", false, 0 },
        { "-2147483649", false, 0 },
        { "010", true, 10 },    // decimal, never octal
        { "0x1F", true, 0 },    // decimal, never hexadecimal: stops at the x
        { "12abc", true, 12 },  // trailing characters are ignored
        { "1 2", true, 1 },
        { " 1", false, 0 },  // no white space before the number
        { "\t1", false, 0 },
        { "\n1", false, 0 },
        { "", false, 0 },
        { "abc", false, 0 },
        { "-", false, 0 },
        { "true", false, 0 },
        // At most one sign, right before the digits.
        { "+", false, 0 },
        { "+-5", false, 0 },
        { "++5", false, 0 },
        { "-+5", false, 0 },
        { "+ 5", false, 0 },
        { "-0", true, 0 },
    });
}

// The 64-bit extremes convert, and one past either end is refused.
TEST(String2NumberTest, SignedSixtyFourBit)
{
    ExpectConversions<std::int64_t>({
        { "42", true, 42 },
        { "9223372036854775807", true, INT64_MAX },
        { "-9223372036854775808", true, INT64_MIN },
        { "9223372036854775808", false, 0 },
        { "-9223372036854775809", false, 0 },
        { "  42", false, 0 },
        { "x", false, 0 },
    });
}

TEST(String2NumberTest, UnsignedSixtyFourBit)
{
    // An unsigned target refuses any minus sign, even on "-0", yet takes a plus sign.
    ExpectConversions<std::uint64_t>({
        { "0", true, 0 },
        { "123456789012", true, 123456789012u },
        { "18446744073709551615", true, UINT64_MAX },
        { "18446744073709551616", false, 0 },
        { "7 bytes", true, 7 },
        // A negative text is no size: it must not wrap round to a huge one.
        { "-1", false, 0 },
        { "-18446744073709551615", false, 0 },
        { " 7", false, 0 },
        { "", false, 0 },
        { "+7", true, 7 },
        { "+-7", false, 0 },
        { "-0", false, 0 },
    });
}

// The message tells what failed, whatever system error an earlier call left.
TEST(String2NumberTest, TheMessageCarriesNoStaleSystemError)
{
    // Whatever value errno holds beforehand, the error number and the full message must come out
    // the same in each round.
    for (const int leftOver : { 0, EACCES, ENOENT }) {
        errno = leftOver;
        std::int64_t result = 0;
        try {
            String2Number("abc", result);
            ADD_FAILURE() << "converted abc";
        } catch (const cmn::SystemErrorException& e) {
            EXPECT_EQ(e.GetErrorNumber(), platform::kErrorInvalidParameter) << leftOver;
            EXPECT_EQ(e.GetFullMessage(),
                "User message: Can't convert string to number. System error code: 0x57. System error message: The "
                "parameter is incorrect.\r\n")
                << leftOver;
        }
    }
}

TEST(String2NumberTest, AWholeNumberMayHaveWhiteSpaceAroundItAndNothingElse)
{
    // Unlike String2Number, IsWholeNumber refuses "1x" and "1 2", as well as values past the
    // 64-bit range, while white space on both sides is fine. A refusal leaves result at 77.
    const struct {
        const char* text;
        bool converts;
        std::int64_t expected;
    } cases[] = {
        { "37", true, 37 },
        { " 37 ", true, 37 },
        { "\n\t 1\r\n  ", true, 1 },
        { "-4", true, -4 },
        { "+7", true, 7 },
        { "9223372036854775807", true, INT64_MAX },
        { "12345678901234567890", false, 0 },
        { "1x", false, 0 },
        { "1 2", false, 0 },
        { "yes", false, 0 },
        { "", false, 0 },
        { "  ", false, 0 },
        { "+-7", false, 0 },
        { "0x10", false, 0 },
    };
    for (const auto& c : cases) {
        std::int64_t result = 77;
        EXPECT_EQ(cmn::utils::IsWholeNumber(c.text, result), c.converts) << '"' << c.text << '"';
        EXPECT_EQ(result, c.converts ? c.expected : 77) << '"' << c.text << '"';
    }
}

}  // namespace
