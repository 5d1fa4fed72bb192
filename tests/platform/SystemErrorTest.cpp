/*
 * Checks that platform::ErrorFromErrno turns C runtime errno values into numeric codes. It also
 * checks that GetSystemMessage gives a fixed English text ending in CR LF for each code the
 * mapping can produce, and std::nullopt for other codes.
 */
#include "platform/SystemError.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

TEST(SystemErrorTest, RuntimeErrorNumbersMapToWindowsCodes)
{
    // Several errno values share a code: EACCES and EPERM both give 5, and EISDIR and ELOOP both
    // give 31. Zero stays zero.
    const std::pair<int, std::uint32_t> cases[] = {
        { 0, 0 },
        { ENOENT, 2 },
        { ENOTDIR, 3 },
        { EMFILE, 4 },
        { EACCES, 5 },
        { EPERM, 5 },
        { EEXIST, 80 },
        { EINVAL, 87 },
        { ENOSPC, 112 },
        { EISDIR, 31 },
        { ELOOP, 31 },
    };
    for (const auto& [runtimeError, expected] : cases)
        EXPECT_EQ(platform::ErrorFromErrno(runtimeError), expected) << "errno " << runtimeError;
}

TEST(SystemErrorTest, MappedCodesHaveEnglishTextsEndingInCrLf)
{
    EXPECT_EQ(platform::GetSystemMessage(5), "Access is denied.\r\n");
    EXPECT_EQ(platform::GetSystemMessage(2), "The system cannot find the file specified.\r\n");
    EXPECT_EQ(platform::GetSystemMessage(112), "There is not enough space on the disk.\r\n");
    // This list is exactly the set of codes the table above produces, so every result of
    // ErrorFromErrno must have a text.
    for (std::uint32_t code : { 0u, 2u, 3u, 4u, 5u, 31u, 80u, 87u, 112u }) {
        const auto text = platform::GetSystemMessage(code);
        ASSERT_TRUE(text.has_value()) << code;
        EXPECT_GE(text->size(), 2u);
        EXPECT_EQ(text->substr(text->size() - 2), "\r\n") << code;
    }
}

TEST(SystemErrorTest, OtherCodesHaveNoText)
{
    // Codes outside that set, small or large, give no text rather than a generic one.
    for (std::uint32_t code : { 1u, 6u, 183u, 0x1F4A0u })
        EXPECT_EQ(platform::GetSystemMessage(code), std::nullopt) << code;
}

}  // namespace
