/*
 * Tests how the plug-in base obtains, caches and reports the category data size, using a test
 * plug-in whose parser counts size queries and can be made to throw. The first query computes the
 * size and logs a start line and a result line. Later queries return the cached value until the
 * size is set back to -1 or a recount is asked for. Readable failures become a debug log line and
 * a cached size of zero. Others reach the caller, and a critical file-system failure is raised
 * again as a new exception.
 */
#include "common/CommonExceptions.h"
#include "common/FileSystemException.h"
#include "tests/framework/TestPlugIn.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

constexpr char kGetCategoryDataSize[] = "core::CategoryPlugInBase::GetCategoryDataSize";
// Names of helpers in an anonymous namespace, in the form the logger reports them.
constexpr char kStartLine[] = "`anonymous-namespace'::LogStartingGettingSize";
constexpr char kSizeLine[] = "`anonymous-namespace'::LogSize";

class CategoryPlugInBaseTest : public ::testing::Test {
protected:
    // Clears whatever was recorded before the test body, including while the plug-in was built, so
    // record positions count from this test's start.
    CategoryPlugInBaseTest() { log.Clear(); }

    // The two size lines of one computation, as logged.
    void ExpectSizeLines(std::size_t from, qint64 size) const
    {
        // The start line is looked for at the given position and the size line as the last record,
        // so a failure's debug line may lie between them.
        const auto records = log.Records();
        ASSERT_GE(records.size(), from + 2);
        EXPECT_EQ(records[from].severity, plog::info);
        EXPECT_EQ(records[from].function, kStartLine);
        EXPECT_EQ(records[from].line, 13u);
        EXPECT_EQ(records[from].message, "Start getting User Info category size");
        const auto& sizeLine = records.back();
        EXPECT_EQ(sizeLine.severity, plog::info);
        EXPECT_EQ(sizeLine.function, kSizeLine);
        EXPECT_EQ(sizeLine.line, 18u);
        EXPECT_EQ(sizeLine.message, "User Info plugin data size: " + std::to_string(size));
    }

    test::LogCapture& log = test::LogCapture::Install();
    test::TestPlugIn plugIn;
};

TEST_F(CategoryPlugInBaseTest, SizeIsComputedOnceAndCached)
{
    // The first call queries the parser and logs; the second must return the cached 5 with no
    // query and no log line.
    plugIn.parser.size = 5;

    EXPECT_EQ(plugIn.GetCategoryDataSize(), 5);
    ExpectSizeLines(0, 5);
    log.Clear();
    EXPECT_EQ(plugIn.GetCategoryDataSize(), 5);
    EXPECT_EQ(plugIn.parser.sizeQueries, 1);
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(CategoryPlugInBaseTest, StatusStaysUntilTheSizeIsUnknownAgain)
{
    // A negative status other than -1 is returned as it is and never queries the parser. Setting
    // -1 makes the next call compute again, giving the parser's default size of 3.
    plugIn.SetCategoryDataSize(-2);

    EXPECT_EQ(plugIn.GetCategoryDataSize(), -2);
    EXPECT_EQ(plugIn.GetCategoryDataSize(), -2);
    EXPECT_EQ(plugIn.parser.sizeQueries, 0);
    EXPECT_TRUE(log.Records().empty());

    plugIn.SetCategoryDataSize(-1);
    EXPECT_EQ(plugIn.GetCategoryDataSize(), 3);
    EXPECT_EQ(plugIn.parser.sizeQueries, 1);
}

TEST_F(CategoryPlugInBaseTest, RecountComputesAndLogsEveryTime)
{
    // Fills the cache with 3 first, then changes the parser, so that each recount can be seen to
    // query again.
    EXPECT_EQ(plugIn.GetCategoryDataSize(), 3);
    plugIn.parser.size = 4;
    log.Clear();

    EXPECT_EQ(plugIn.RecountCategoryDataSize(), 4);
    ExpectSizeLines(0, 4);
    log.Clear();
    EXPECT_EQ(plugIn.RecountCategoryDataSize(), 4);
    ExpectSizeLines(0, 4);
    EXPECT_EQ(plugIn.GetCategoryDataSize(), 4);
    // One query for the first get and one for each recount; the last get reads the recounted 4
    // from the cache.
    EXPECT_EQ(plugIn.parser.sizeQueries, 3);
}

TEST_F(CategoryPlugInBaseTest, RecountLetsFailuresThrough)
{
    // A recount lets the parser's exception through, while the get path catches this kind.
    plugIn.parser.sizeFailure = [] { throw std::runtime_error("unreadable"); };
    EXPECT_THROW(plugIn.RecountCategoryDataSize(), std::runtime_error);
}

TEST_F(CategoryPlugInBaseTest, PlugInCanAskForAFreshSizeEveryTime)
{
    // With this set, every get queries the parser instead of using the cache.
    plugIn.recountSize = true;
    plugIn.GetCategoryDataSize();
    plugIn.parser.size = 9;

    EXPECT_EQ(plugIn.GetCategoryDataSize(), 9);
    EXPECT_EQ(plugIn.parser.sizeQueries, 2);
}

TEST_F(CategoryPlugInBaseTest, WithoutParserTheSizeIsZero)
{
    plugIn.hasParser = false;

    // Without a parser the size is zero. A shared helper logs a debug line, and the usual start
    // and size lines are still written.
    EXPECT_EQ(plugIn.GetCategoryDataSize(), 0);
    const auto records = log.RecordsOf("cmn::utils::GetCategoryDataSize");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].severity, plog::debug);
    EXPECT_EQ(records[0].line, 14u);
    EXPECT_EQ(records[0].message, "User Info parser is incorect");
    ExpectSizeLines(0, 0);
}

TEST_F(CategoryPlugInBaseTest, ReadableFailuresGiveSizeZero)
{
    // Each case is logged at debug level with its user message, and its size is cached as zero. A
    // file-system failure that names a file is logged from a different branch than the other two.
    const SourceLocation where { "test", 1 };
    const struct {
        const char* name;
        std::exception_ptr failure;
        std::size_t line;
        std::string message;
    } cases[] = {
        { "standard failure", std::make_exception_ptr(std::runtime_error("unreadable")), 71, "unreadable" },
        { "module failure", std::make_exception_ptr(cmn::PlugInCommonException(where, "user", "full")), 71, "user" },
        { "file-system failure naming a file",
            std::make_exception_ptr(orb::cmn::FileSystemException(where, "user fs", L"/a/b.xml", "full fs")), 63,
            "user fs" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestPlugIn subject;
        // Rethrowing the stored pointer raises the stored object.
        subject.parser.sizeFailure = [&] { std::rethrow_exception(c.failure); };
        log.Clear();

        EXPECT_EQ(subject.GetCategoryDataSize(), 0);
        const auto records = log.RecordsOf(kGetCategoryDataSize);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].severity, plog::debug);
        EXPECT_EQ(records[0].line, c.line);
        EXPECT_EQ(records[0].message, c.message);
        ExpectSizeLines(0, 0);
        // The zero stays cached.
        EXPECT_EQ(subject.GetCategoryDataSize(), 0);
        // Only one query, although the size was asked for twice: the zero is cached like any other
        // size.
        EXPECT_EQ(subject.parser.sizeQueries, 1);
    }
}

TEST_F(CategoryPlugInBaseTest, SomeFailuresReachTheCaller)
{
    const SourceLocation where { "test", 1 };
    // A file-system failure without a path and a version failure are not handled by the get.
    const struct {
        const char* name;
        std::exception_ptr failure;
    } cases[] = {
        { "file-system failure without a path",
            std::make_exception_ptr(orb::cmn::FileSystemException(where, "user fs", L"", "full fs")) },
        { "version failure", std::make_exception_ptr(cmn::PlugInVersionException(where, "version 9", "full")) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestPlugIn subject;
        subject.parser.sizeFailure = [&] { std::rethrow_exception(c.failure); };
        log.Clear();

        // The test compares the address caught from the get with the address of the stored
        // exception, to see that the caller gets the raised object.
        const void* propagated = nullptr;
        try {
            subject.GetCategoryDataSize();
        } catch (const std::exception& e) {
            propagated = &e;
        }
        try {
            std::rethrow_exception(c.failure);
        } catch (const std::exception& e) {
            EXPECT_EQ(propagated, &e);
        }
        // When the failure escapes, no size line is logged.
        EXPECT_TRUE(log.RecordsOf(kSizeLine).empty());
    }
}

TEST_F(CategoryPlugInBaseTest, CriticalFileSystemFailureIsRaisedAnew)
{
    plugIn.parser.sizeFailure = [] {
        throw orb::cmn::FileSystemCriticalException({ "parser", 7 }, "disk gone", L"/download", "full: disk gone");
    };

    try {
        plugIn.GetCategoryDataSize();
        FAIL() << "nothing raised";
    } catch (const orb::cmn::FileSystemCriticalException& e) {
        // The new exception names the base's function as its origin and keeps the path. It carries
        // the user message as both of its texts; the original full message goes only to the debug
        // log below.
        EXPECT_STREQ(e.GetFunction(), kGetCategoryDataSize);
        EXPECT_EQ(e.GetLine(), 55);
        EXPECT_EQ(e.GetUserMessage(), "disk gone");
        EXPECT_EQ(e.GetFullMessage(), "disk gone");
        EXPECT_EQ(e.GetPath(), L"/download");
    }
    const auto records = log.RecordsOf(kGetCategoryDataSize);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].severity, plog::debug);
    EXPECT_EQ(records[0].line, 54u);
    EXPECT_EQ(records[0].message, "full: disk gone");
    // Afterwards the size reads as zero.
    EXPECT_EQ(plugIn.GetCategoryDataSize(), 0);
}

}  // namespace
