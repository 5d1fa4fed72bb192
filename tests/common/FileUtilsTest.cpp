#include "common/FileUtils.h"

#include "common/SystemErrorException.h"
#include "tests/support/TempDir.h"

#include <boost/date_time/posix_time/posix_time.hpp>
#include <boost/filesystem/operations.hpp>

#include <gtest/gtest.h>

#include <utime.h>

namespace {

namespace fs = boost::filesystem;
using namespace cmn::utils;

TEST(CheckFileExistsTest, ExistingAndMissingPaths)
{
    test::TempDir dir;
    const auto file = dir.WriteFile("profile.xml", "<a/>");

    EXPECT_TRUE(CheckFileExists(file, true));
    EXPECT_TRUE(CheckFileExists(dir.Path(), true));
    EXPECT_FALSE(CheckFileExists(dir.Path() / "missing.xml", false));
}

TEST(CheckFileExistsTest, MissingPathRaisesWhenAsked)
{
    test::TempDir dir;
    const auto missing = dir.Path() / "missing.xml";
    try {
        CheckFileExists(missing, true);
        FAIL() << "no exception";
    } catch (const cmn::SystemErrorException& e) {
        EXPECT_STREQ(e.GetFunction(), "cmn::utils::CheckFileExists");
        EXPECT_EQ(e.GetLine(), 304);
        EXPECT_EQ(e.GetCode().GetKind(), 55);
        EXPECT_EQ(e.GetErrorNumber(), 2u);
        EXPECT_EQ(e.GetUserMessage(), "File does not exist: " + missing.string());
    }
}

TEST(CanAccessFileTest, ProbingAMissingFileCreatesNothing)
{
    test::TempDir dir;
    dir.WriteFile("manifest.xml", "<a/>");
    const auto before = test::ListTree(dir.Path());

    for (unsigned flags : { 0u, 1u, 2u, 3u, 4u, 7u })
        EXPECT_FALSE(CanAccessFile(dir.Path() / "missing.xml", flags)) << flags;

    EXPECT_EQ(test::ListTree(dir.Path()), before);
}

TEST(CanAccessFileTest, ExistingFiles)
{
    test::TempDir dir;
    const auto data = dir.WriteFile("data", "abc");
    const auto tool = dir.WriteFile("tool", "#!/bin/sh\n");
    fs::permissions(tool, fs::owner_all);

    EXPECT_TRUE(CanAccessFile(data, kAccessRead));
    EXPECT_TRUE(CanAccessFile(data, kAccessRead | kAccessWrite));
    EXPECT_FALSE(CanAccessFile(data, kAccessExecute));
    EXPECT_TRUE(CanAccessFile(tool, kAccessRead | kAccessExecute));
    EXPECT_FALSE(CanAccessFile(dir.Path(), kAccessWrite));  // a folder is no file to write
    EXPECT_EQ(test::ReadFile(data), "abc");                 // probing for write truncates nothing
}

TEST(IsFileExistTest, ExistingAndMissingPaths)
{
    test::TempDir dir;
    EXPECT_TRUE(IsFileExist(dir.WriteFile("a", "")));
    EXPECT_FALSE(IsFileExist(dir.Path() / "missing"));
    EXPECT_FALSE(IsFileExist(dir.Path() / "missing" / "below"));
}

TEST(IsFileExistTest, AFailedStatusQueryRaisesWithTheQuotedPath)
{
    test::TempDir dir;
    // Two links pointing at each other cannot be resolved.
    fs::create_symlink(dir.Path() / "loop&2", dir.Path() / "loop&1");
    fs::create_symlink(dir.Path() / "loop&1", dir.Path() / "loop&2");
    const auto path = dir.Path() / "loop&1";
    try {
        IsFileExist(path);
        FAIL() << "no exception";
    } catch (const cmn::SystemErrorException& e) {
        EXPECT_STREQ(e.GetFunction(), "ThrowSystemException");
        EXPECT_EQ(e.GetUserMessage(), "Can't check if file exist \"" + dir.Path().string() + "/loop&&1\"");
        EXPECT_EQ(e.GetErrorNumber(), 31u);
    }
}

TEST(RemoveLongPathPrefixTest, Prefixes)
{
    const std::pair<std::string, std::string> cases[] = {
        { "\\\\?\\UNC\\server\\share\\x", "\\\\server\\share\\x" },
        { "\\\\?\\C:\\x", "C:\\x" },
        { "C:\\x", "C:\\x" },
        { "\\\\server\\share\\x", "\\\\server\\share\\x" },
        { "\\\\?\\UNC", "UNC" },
        { "\\\\?\\", "" },
        { "\\\\?", "\\\\?" },
        { "", "" },
        { "/evidence/\\\\?\\x", "/evidence/\\\\?\\x" },
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(RemoveLongPathPrefix(input).string(), expected) << input;
}

TEST(GetFileModificationTimeTest, ReadsTheTimeInWholeSeconds)
{
    test::TempDir dir;
    const auto file = dir.WriteFile("manifest.xml", "<a/>");
    const utimbuf times { 1577934245, 1577934245 };  // 2020-01-02 03:04:05 UTC
    ASSERT_EQ(::utime(file.c_str(), &times), 0);

    boost::posix_time::ptime time;
    ASSERT_TRUE(GetFileModificationTime(file, time));
    EXPECT_EQ(time, boost::posix_time::time_from_string("2020-01-02 03:04:05"));

    boost::posix_time::ptime prefixed;
    ASSERT_TRUE(GetFileModificationTime("\\\\?\\" + file.string(), prefixed));
    EXPECT_EQ(prefixed, time);
}

TEST(GetFileModificationTimeTest, MissingFileLeavesTheTimeAlone)
{
    test::TempDir dir;
    boost::posix_time::ptime time;
    EXPECT_FALSE(GetFileModificationTime(dir.Path() / "missing", time));
    EXPECT_TRUE(time.is_not_a_date_time());
}

}  // namespace
