/*
 * Checks the exception classes. BaseException keeps a short user message that what() also returns,
 * a full message, an ErrorCode and a source location, and falls back to other text when messages
 * are empty. Subclasses must be catchable through their bases with their data intact.
 * SystemErrorException builds a category 5 code and a full message from an operating-system error
 * number, mapping some numbers to kinds of their own, and XmlException builds its full message
 * from the kind in hex and an optional detail.
 */
#include "common/CommonExceptions.h"
#include "common/FileSystemException.h"
#include "common/SystemErrorException.h"
#include "common/xml/XmlException.h"

#include <gtest/gtest.h>

namespace {

// A fixed location, so the recorded function and line can be compared exactly.
const SourceLocation kHere { "tests::ExceptionTest", 7 };

TEST(BaseExceptionTest, KeepsBothMessagesCodeAndLocation)
{
    const cmn::BaseException e(kHere, ErrorCode::Make(0x1234, 3, 50), "short", "long detail");

    EXPECT_STREQ(e.what(), "short");
    EXPECT_EQ(e.GetUserMessage(), "short");
    EXPECT_EQ(e.GetFullMessage(), "long detail");
    EXPECT_EQ(e.GetCode().GetItemCode(), 0x1234);
    EXPECT_EQ(e.GetCode().GetCategory(), 3);
    EXPECT_EQ(e.GetCode().GetKind(), 50);
    // Make(0x1234, 3, 50) packs kind 50 (0x32) into the top byte, category 3 into the next byte
    // and item code 0x1234 into the low 16 bits, giving 0x32031234.
    EXPECT_EQ(e.GetCode().value, 0x32031234u);
    EXPECT_STREQ(e.GetFunction(), "tests::ExceptionTest");
    EXPECT_EQ(e.GetLine(), 7);
}

TEST(BaseExceptionTest, EmptyFullMessageBecomesTheUserMessage)
{
    // A default ErrorCode; only the messages matter here.
    const cmn::BaseException e(kHere, ErrorCode {}, "only this", "");

    EXPECT_STREQ(e.what(), "only this");
    EXPECT_EQ(e.GetUserMessage(), "only this");
    EXPECT_EQ(e.GetFullMessage(), "only this");
}

TEST(BaseExceptionTest, NoTextAtAllReadsUnknownException)
{
    const cmn::BaseException e(kHere, ErrorCode {}, "", "");

    EXPECT_EQ(e.GetUserMessage(), "Unknown exception");
    EXPECT_EQ(e.GetFullMessage(), "Unknown exception");
}

TEST(BaseExceptionTest, SubclassesAreCaughtByTheirBasesWithTheirData)
{
    try {
        throw orb::cmn::FileSystemCriticalException(kHere, "user", L"/evidence/file", "full");
    } catch (const orb::cmn::FileSystemException& e) {
        EXPECT_EQ(e.GetPath(), L"/evidence/file");
        EXPECT_EQ(e.GetUserMessage(), "user");
        EXPECT_EQ(e.GetFullMessage(), "full");
        // This subclass takes no code, so the value stays 0.
        EXPECT_EQ(e.GetCode().value, 0u);
    }
    try {
        throw google::GoogleCommonException(kHere, "manifest", "");
    } catch (const cmn::BaseException& e) {
        // With an empty full message, the user message stands in for it.
        EXPECT_EQ(e.GetFullMessage(), "manifest");
    }
}

// One case: the error number and default kind passed in, then the item code, kind and full message
// expected back.
struct SystemErrorCase {
    std::uint32_t errorNumber;
    std::uint8_t defaultKind;
    // Expected to be the low 16 bits of errorNumber.
    std::uint16_t itemCode;
    // Either defaultKind or the kind that the error number is mapped to.
    std::uint8_t kind;
    const char* fullMessage;
};

class SystemErrorExceptionTest : public ::testing::TestWithParam<SystemErrorCase> { };

TEST_P(SystemErrorExceptionTest, ComposesCodeAndFullMessage)
{
    const auto& param = GetParam();
    const cmn::SystemErrorException e(kHere, param.defaultKind, "Can't open", param.errorNumber);

    EXPECT_EQ(e.GetCode().GetCategory(), 5);
    EXPECT_EQ(e.GetCode().GetKind(), param.kind);
    EXPECT_EQ(e.GetCode().GetItemCode(), param.itemCode);
    EXPECT_EQ(e.GetErrorNumber(), param.errorNumber);
    EXPECT_EQ(e.GetUserMessage(), "Can't open");
    EXPECT_STREQ(e.what(), "Can't open");
    EXPECT_EQ(e.GetFullMessage(), param.fullMessage);
}

// Error 5 keeps its default kind 9, while 112, 80 and 87 are mapped to 57, 55 and 2. For 0x1F4A0
// the item code keeps only the low 16 bits, 0xF4A0, the default kind 50 stays, the number is
// printed in lower-case hex, and the failed message lookup leaves no trailing CR LF.
INSTANTIATE_TEST_SUITE_P(Cases, SystemErrorExceptionTest,
    ::testing::Values(
        SystemErrorCase { 5, 9, 5, 9,
            "User message: Can't open. System error code: 0x5. System error message: Access is denied.\r\n" },
        SystemErrorCase { 112, 9, 112, 57,
            "User message: Can't open. System error code: 0x70. System error message: There is not "
            "enough space on the disk.\r\n" },
        SystemErrorCase { 80, 1, 80, 55,
            "User message: Can't open. System error code: 0x50. System error message: The file "
            "exists.\r\n" },
        SystemErrorCase { 87, 1, 87, 2,
            "User message: Can't open. System error code: 0x57. System error message: The parameter "
            "is incorrect.\r\n" },
        SystemErrorCase { 0x1F4A0, 50, 0xF4A0, 50,
            "User message: Can't open. System error code: 0x1f4a0. System error message: Failed to "
            "get message from error code 0x1f4a0" }));

TEST(SystemErrorExceptionTest, ThrowSystemExceptionNamesItsRoutine)
{
    try {
        cmn::ThrowSystemException("Can't check", 3);
        FAIL() << "no exception";
    } catch (const cmn::SystemErrorException& e) {
        // The recorded location is the routine's own, not the caller's.
        EXPECT_STREQ(e.GetFunction(), "ThrowSystemException");
        EXPECT_EQ(e.GetLine(), 24);
        EXPECT_EQ(e.GetErrorNumber(), 3u);
        // Error 3 is not mapped to a kind of its own, so the routine's kind 1 stays.
        EXPECT_EQ(e.GetCode().GetKind(), 1);
        EXPECT_EQ(e.GetUserMessage(), "Can't check");
    }
}

TEST(XmlExceptionTest, FullMessageEndsWithTheNumberWhenNoDetailIsGiven)
{
    const cmn::XmlException e(kHere, 52, "Unable to read file", "");

    // Kind 52 is printed as 0x34, in lower-case hex, with no detail part.
    EXPECT_EQ(e.GetFullMessage(), "User message: Unable to read file. Xml error code: 0x34");
    EXPECT_EQ(e.GetUserMessage(), "Unable to read file");
    // No item code is set, and the category is 1.
    EXPECT_EQ(e.GetCode().GetItemCode(), 0);
    EXPECT_EQ(e.GetCode().GetCategory(), 1);
    EXPECT_EQ(e.GetCode().GetKind(), 52);
}

TEST(XmlExceptionTest, FullMessageEndsWithTheGivenDetail)
{
    const cmn::XmlException e(kHere, 0x1AB, "Bad", "Can't load file /x.xml");

    EXPECT_EQ(e.GetFullMessage(), "User message: Bad. Xml error code: 0x1ab full message: Can't load file /x.xml");
    // 0x1AB does not fit the one-byte kind, so the code keeps 0xAB while the message shows the
    // whole 0x1ab.
    EXPECT_EQ(e.GetCode().GetKind(), 0xAB);
}

}  // namespace
