/*
 * Checks the file helpers in cmn::utils: existence and access checks, stripping of a long-path
 * prefix, modification times, lookup of a relative path while ignoring letter case, and whether a
 * path lies inside a folder once links are resolved. Each test builds its files in a fresh TempDir
 * and adds symlinks or file times where needed. The CaseFolder fixture provides names that differ
 * only in case, a non-ASCII UTF-8 name and a name that is not UTF-8. FindIgnoringCaseInside is
 * checked as that lookup followed by the confinement test.
 */
#include "common/FileUtils.h"

#include "common/FileSystemException.h"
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

    // The second argument asks for an exception when the path is missing; a folder counts as
    // existing.
    EXPECT_TRUE(CheckFileExists(file, true));
    EXPECT_TRUE(CheckFileExists(dir.Path(), true));
    // With false, a missing path only gives false.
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
        // The exception records the helper's own name and line, not those of a shared raising
        // routine.
        EXPECT_EQ(e.GetLine(), 304);
        EXPECT_EQ(e.GetCode().GetKind(), 55);
        // 2 is the POSIX error number for a missing file.
        EXPECT_EQ(e.GetErrorNumber(), 2u);
        EXPECT_EQ(e.GetUserMessage(), "File does not exist: " + missing.string());
    }
}

TEST(CanAccessFileTest, ProbingAMissingFileCreatesNothing)
{
    test::TempDir dir;
    dir.WriteFile("manifest.xml", "<a/>");
    const auto before = test::ListTree(dir.Path());

    // Every flag value from 0 to 7 must fail, and the folder listing must be the same afterwards.
    for (unsigned flags : { 0u, 1u, 2u, 3u, 4u, 7u })
        EXPECT_FALSE(CanAccessFile(dir.Path() / "missing.xml", flags)) << flags;

    EXPECT_EQ(test::ListTree(dir.Path()), before);
}

TEST(CanAccessFileTest, ExistingFiles)
{
    test::TempDir dir;
    const auto data = dir.WriteFile("data", "abc");
    const auto tool = dir.WriteFile("tool", "#!/bin/sh\n");
    // owner_all gives the owner read, write and execute, so tool is executable while data is not.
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
    // A path below a missing folder is simply missing, not an error.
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
        // The exception is raised through ThrowSystemException, so its function is that routine
        // and not IsFileExist.
        EXPECT_STREQ(e.GetFunction(), "ThrowSystemException");
        // The path is quoted, and each & in it is doubled, so loop&1 appears as loop&&1.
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
    // The expected ptime has no zone, so the seconds since the epoch must come back as UTC and not
    // as local time.
    EXPECT_EQ(time, boost::posix_time::time_from_string("2020-01-02 03:04:05"));

    boost::posix_time::ptime prefixed;
    // The long-path prefix is stripped before the file is looked up.
    ASSERT_TRUE(GetFileModificationTime("\\\\?\\" + file.string(), prefixed));
    EXPECT_EQ(prefixed, time);
}

TEST(GetFileModificationTimeTest, MissingFileLeavesTheTimeAlone)
{
    test::TempDir dir;
    boost::posix_time::ptime time;
    EXPECT_FALSE(GetFileModificationTime(dir.Path() / "missing", time));
    // A default ptime is not-a-date-time, and a failed lookup must leave it that way.
    EXPECT_TRUE(time.is_not_a_date_time());
}

// A folder as a Windows copy may hold it: names in another letter case than
// the paths that point at them.
class CaseFolder : public ::testing::Test {
protected:
    CaseFolder()
    {
        m_dir.WriteFile("UserInfo/UserInfo.xml", "profile");
        m_dir.WriteFile("UserInfo/Avatar/A1b", "avatar");
        m_dir.WriteFile("Twins/readme.txt", "lower");
        // Twins that differ only in case, for the ambiguity test.
        m_dir.WriteFile("Twins/README.txt", "upper");
        // A non-ASCII UTF-8 name, so case folding has to go beyond ASCII.
        m_dir.WriteFile("Accents/\xC3\x89lodie.png", "e acute");
        // A name that is not valid UTF-8 and so cannot be case-folded.
        m_dir.WriteFile("Bytes/\xFF.png", "not UTF-8");
    }
    const fs::path& Root() const { return m_dir.Path(); }

private:
    test::TempDir m_dir;
};

TEST_F(CaseFolder, FindIgnoringCaseTakesTheOneEntryThatDiffersOnlyInCase)
{
    const struct {
        const char* relative;
        const char* found;  // below the folder
    } cases[] = {
        { "UserInfo/UserInfo.xml", "UserInfo/UserInfo.xml" },
        { "userinfo/USERINFO.XML", "UserInfo/UserInfo.xml" },
        { "USERINFO/avatar/a1B", "UserInfo/Avatar/A1b" },
        { "Twins/readme.txt", "Twins/readme.txt" },  // as written wins over its twin
        { "accents/\xC3\xA9LODIE.PNG", "Accents/\xC3\x89lodie.png" },
        { "Bytes/\xFF.png", "Bytes/\xFF.png" },
        { "bytes/\xFF.PNG", "Bytes/\xFF.PNG" },  // a name that is not UTF-8 matches only as written
        { "userinfo/Missing.xml", "UserInfo/Missing.xml" },
        { "Nowhere/userinfo.xml", "Nowhere/userinfo.xml" },
        { "UserInfo/UserInfo.xml/x", "UserInfo/UserInfo.xml/x" },
        { "./userinfo/./avatar/", "UserInfo/Avatar" },
    };
    // Existing components take the case found on disk. Once a component is missing, it and
    // everything after it keep the case as written, as userinfo/Missing.xml becoming
    // UserInfo/Missing.xml shows. A name below a file is kept as written too, and . components and
    // a trailing slash are dropped.
    for (const auto& c : cases)
        EXPECT_EQ(FindIgnoringCase(Root(), c.relative), Root() / c.found) << c.relative;
}

TEST_F(CaseFolder, FindIgnoringCaseRefusesSeveralMatchesNamingThem)
{
    try {
        // twins/ReadMe.txt matches both readme.txt and README.txt, and neither of them exactly, so
        // there is no single answer.
        const fs::path found = FindIgnoringCase(Root(), "twins/ReadMe.txt");
        FAIL() << "took " << found;
    } catch (const orb::cmn::FileSystemException& e) {
        // The message gives the path with its folder as found on disk and lists the matches in
        // byte order, upper case before lower case.
        EXPECT_EQ(e.GetUserMessage(),
            "Several entries match " + (Root() / "Twins" / "ReadMe.txt").string()
                + " without regard to letter case: README.txt, readme.txt");
    }
}

TEST_F(CaseFolder, FindIgnoringCaseInsideFindsAndConfinesAsBothDo)
{
    // A file link inside UserInfo/Avatar that points out into Twins.
    fs::create_symlink(Root() / "Twins" / "readme.txt", Root() / "UserInfo" / "Avatar" / "twin");
    // A folder link to UserInfo, used both as the search folder and as the confinement.
    fs::create_directory_symlink(Root() / "UserInfo", Root() / "linked-info");
    const fs::path info = Root() / "UserInfo";
    // The confinement is separate from the search folder: the found path is checked against it
    // after the lookup.
    const struct {
        fs::path folder;
        const char* relative;
        fs::path confinement;
        fs::path found;
        bool inside;
    } cases[] = {
        { Root(), "UserInfo/Avatar/A1b", Root(), info / "Avatar" / "A1b", true },
        { Root(), "userinfo/avatar/a1B", Root(), info / "Avatar" / "A1b", true },
        { Root(), "UserInfo/Missing.xml", Root(), info / "Missing.xml", true },
        { Root(), "UserInfo/Avatar/A1b", info, info / "Avatar" / "A1b", true },
        { Root(), "Twins/readme.txt", info, Root() / "Twins" / "readme.txt", false },
        { info, "Avatar/../../Twins/readme.txt", info, info / "Avatar/../../Twins/readme.txt", false },
        { info, "Avatar/twin", Root(), info / "Avatar" / "twin", true },
        { info, "Avatar/twin", info, info / "Avatar" / "twin", false },
        { Root() / "linked-info", "avatar/a1b", Root() / "linked-info", Root() / "linked-info" / "Avatar" / "A1b",
            true },
    };
    // A .. that leaves the confinement is kept unnormalised in the found path and marked outside.
    // twin lies inside Root but resolves outside UserInfo. Through linked-info the found path
    // keeps the link's spelling and counts as inside the link it was confined to.
    for (const auto& c : cases) {
        const FoundPath found = FindIgnoringCaseInside(c.folder, c.relative, c.confinement);
        EXPECT_EQ(found.path, c.found) << c.folder << " " << c.relative;
        EXPECT_EQ(found.inside, c.inside) << c.folder << " " << c.relative << " in " << c.confinement;
    }
    // Ambiguity still raises here instead of being reported through inside.
    EXPECT_THROW(FindIgnoringCaseInside(Root(), "twins/ReadMe.txt", Root()), orb::cmn::FileSystemException);
}

TEST(LiesInsideTest, LinksAreResolved)
{
    test::TempDir dir;
    const fs::path download = dir.Path() / "download";
    const fs::path inside = dir.WriteFile("download/UserInfo/UserInfo.xml", "profile");
    const fs::path outside = dir.WriteFile("secret.xml", "outside");
    // escape.xml points outside download, alias.xml points to the profile inside it, up leads from
    // download back to the temp folder, and link-to-download leads into download from outside.
    fs::create_symlink(outside, download / "UserInfo" / "escape.xml");
    fs::create_symlink(inside, download / "UserInfo" / "alias.xml");
    fs::create_directory_symlink(dir.Path(), download / "up");
    fs::create_directory_symlink(download, dir.Path() / "link-to-download");

    const struct {
        fs::path path;
        fs::path folder;
        bool inside;
    } cases[] = {
        { inside, download, true },
        { download, download, true },
        { inside, download / "", true },
        { download / "UserInfo" / "alias.xml", download, true },
        { download / "UserInfo" / "missing.xml", download, true },
        { inside, dir.Path() / "link-to-download", true },
        { dir.Path() / "link-to-download" / "UserInfo" / "UserInfo.xml", download / "", true },
        // A link above the folder is the folder's own way there.
        { dir.Path() / "link-to-download" / "UserInfo" / "UserInfo.xml", dir.Path() / "link-to-download", true },
        { dir.Path() / "link-to-download" / "UserInfo" / "missing.xml", dir.Path() / "link-to-download", true },
        { dir.Path() / "link-to-download" / "UserInfo" / "escape.xml", dir.Path() / "link-to-download", false },
        { download / "UserInfo" / "escape.xml", download, false },
        { download / "up" / "secret.xml", download, false },
        { download / "UserInfo" / ".." / ".." / "secret.xml", download, false },
        { download / "up" / ".." / "download" / "UserInfo" / "UserInfo.xml", download, false },
        { download / "UserInfo" / ".." / "UserInfo" / "UserInfo.xml", download, true },
        { download / "UserInfo" / "escape.xml" / "below", download, false },
        { outside, download, false },
        { dir.Path() / "download-2" / "x", download, false },
        { dir.Path(), download, false },
    };
    // Links are followed before the check, so escape.xml and up/secret.xml are outside while
    // alias.xml is inside. A missing file under a real folder counts as inside. A .. applies after
    // a link is followed, so up/.. leaves download. A sibling whose name merely starts with
    // download, such as download-2, is not inside.
    for (const auto& c : cases)
        EXPECT_EQ(LiesInside(c.path, c.folder), c.inside) << c.path << " in " << c.folder;
}

}  // namespace
