/*
 * Exercises the manifest reader in both forms: the guarded GetCategoryInfo, which logs each
 * failure and leaves version -1 and an empty path, and ManifestReader::GetCategoryInfo, which
 * throws. It also covers IsDriveSnapshot and ListManifestEntries. Most tests build a throwaway
 * download in a temporary folder with Download and write a manifest made by UserInfoManifest and
 * Entry. They read it with Read and judge the result with ExpectUsable or ExpectUnusable, and by
 * the log records that LogCapture collects for each function name.
 */
#include "catalogue/ManifestReader.h"

#include "common/CommonExceptions.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <boost/filesystem/operations.hpp>

#include <gtest/gtest.h>

#include <string>

namespace {

namespace fs = boost::filesystem;
using google::Category;
using google::CategoryInfo;

const fs::path kFixtures = fs::path(TEST_DATA_DIR) / "manifest";
// These are the exact function names that the log records carry for the reader's internal helpers.
// RecordsOf compares these texts, so any other spelling finds no records.
const char kReadCategoryVersion[] = "google::`anonymous-namespace'::ReadCategoryVersion";
const char kReadCategorySize[] = "google::`anonymous-namespace'::ReadCategorySize";
const char kReadCategoryPath[] = "google::`anonymous-namespace'::ReadCategoryPath";
const char kReadCategoryName[] = "google::`anonymous-namespace'::ReadCategoryName";
// Records under this name are the failures that the guarded GetCategoryInfo caught and logged.
const char kGuard[] = "google::GetCategoryInfo";

// The user-information entry with the given parts, in a whole manifest.
std::string UserInfoManifest(const std::string& entry)
{
    // Wraps the entry in Backup, CategoriesData and UserInfo, the plainest layout the reader
    // accepts.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Backup><CategoriesData><UserInfo>" + entry
        + "</UserInfo></CategoriesData></Backup>";
}

// The defaults give a valid user-information entry: version 1 is supported, the size is 100, and
// the relative path names the profile that Download creates.
std::string Entry(const std::string& version = "1", const std::string& size = "100",
    const std::string& relativePath = "UserInfo/UserInfo.xml", const std::string& name = "User Info")
{
    return "<Version>" + version + "</Version><CategorySize>" + size + "</CategorySize><RelativePath>" + relativePath
        + "</RelativePath><Name>" + name + "</Name>";
}

// A download in a temporary folder: <temp>/download/Manifest/Manifest.xml,
// the profile at <temp>/download/UserInfo/UserInfo.xml and a file outside
// the download at <temp>/outside.xml.
class Download {
public:
    // Members are initialized in declaration order and m_dir comes first, so the path initializers
    // can already use it. The manifest's path is only computed here; no manifest file is written
    // yet.
    Download()
        : m_manifest(m_dir.Path() / "download" / "Manifest" / "Manifest.xml")
        , m_profile(m_dir.WriteFile("download/UserInfo/UserInfo.xml", "<GoogleUserInfo/>"))
        , m_outside(m_dir.WriteFile("outside.xml", "<NotPartOfTheDownload/>"))
    {
    }
    // Delegates first, so the profile and the outside file exist before the manifest is written.
    explicit Download(const std::string& manifest)
        : Download()
    {
        WriteManifest(manifest);
    }
    // Overwrites the manifest, so one Download can serve a whole run of cases.
    void WriteManifest(const std::string& manifest) const
    {
        m_dir.WriteFile("download/Manifest/Manifest.xml", manifest);
    }

    const fs::path& Manifest() const { return m_manifest; }
    const fs::path& Profile() const { return m_profile; }
    const fs::path& Outside() const { return m_outside; }

private:
    test::TempDir m_dir;
    fs::path m_manifest;
    fs::path m_profile;
    fs::path m_outside;
};

CategoryInfo Read(const fs::path& manifest, Category category = Category::UserInfo)
{
    // A fresh, default-constructed CategoryInfo, so any field the reader does not set keeps its
    // default, for example size 0 when the version is missing.
    CategoryInfo info;
    google::GetCategoryInfo(manifest, category, info);
    return info;
}

// The guard's one error record, or an empty text when it logged none.
std::string GuardFailure(const test::LogCapture& log)
{
    const auto records = log.RecordsOf(kGuard);
    if (records.empty())
        return "";
    // More than one guard record, or one not at error level, fails the calling test, while the
    // first message is still returned for comparison.
    EXPECT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].severity, plog::error);
    return records[0].message;
}

void ExpectUnusable(const CategoryInfo& info)
{
    // Version -1 and an empty path mark an entry the caller must not use; other fields may keep
    // what was read before the failure.
    EXPECT_EQ(info.version, -1);
    EXPECT_TRUE(info.path.empty()) << info.path;
}

void ExpectUsable(const CategoryInfo& info, const fs::path& dataFile)
{
    EXPECT_EQ(info.version, 1);
    // equivalent() compares the files that the paths resolve to, not their spelling, so
    // "./UserInfo//UserInfo.xml" and the plain path both pass.
    EXPECT_TRUE(fs::equivalent(info.path, dataFile)) << info.path;
}

const std::string kLeavesTheDownload = "UserInfo: Database file path leaves the download folder.";

// Reads the download's manifest naming relativePath: the profile when failure
// is empty, otherwise no usable entry and failure as the guard's one error.
CategoryInfo ExpectReadOrRefused(const Download& download, const std::string& relativePath, const std::string& failure)
{
    auto& log = test::LogCapture::Install();
    // Cleared here so that records from earlier cases of the same test do not count.
    log.Clear();
    // Version and size are both "1", so only the path decides the outcome.
    download.WriteManifest(UserInfoManifest(Entry("1", "1", relativePath)));
    const CategoryInfo info = Read(download.Manifest());
    if (failure.empty())
        ExpectUsable(info, download.Profile());
    else
        ExpectUnusable(info);
    // An empty expected failure also demands that the guard logged nothing.
    EXPECT_EQ(GuardFailure(log), failure) << relativePath;
    return info;
}

TEST(ManifestReaderTest, ReadsTheEntriesOfATypicalDownload)
{
    auto& log = test::LogCapture::Install();
    const fs::path download = kFixtures / "download";

    const CategoryInfo userInfo = Read(download / "Manifest" / "Manifest.xml");
    EXPECT_EQ(userInfo.version, 1);
    // The expected values come from the fixture files under TEST_DATA_DIR/manifest/download.
    EXPECT_EQ(userInfo.size, 2048u);
    EXPECT_EQ(userInfo.name, "User Info");
    // Compared with == rather than equivalent: the reader must build the path from the download
    // folder, the manifest's grandparent, joined with the relative path.
    EXPECT_EQ(userInfo.path, download / "UserInfo" / "UserInfo.xml");

    const CategoryInfo locations = Read(download / "Manifest" / "Manifest.xml", Category::LocationHistory);
    EXPECT_EQ(locations.version, 2);
    EXPECT_EQ(locations.size, 10u);
    EXPECT_EQ(locations.name, "Locations");
    EXPECT_EQ(locations.path, download / "LocationHistory" / "LocationHistory.xml");

    // A clean read logs nothing at all, not even a warning.
    EXPECT_TRUE(log.Records().empty());
}

TEST(ManifestReaderTest, VersionTexts)
{
    // Accepted texts read as 1 even with trailing letters or surrounding white space. A 2 is read
    // but not supported. 0, negatives, the empty text and a comment before the digit are rejected
    // as invalid. Texts with no leading digit, or past 32 bits, fail to convert.
    const struct {
        std::string text;
        int version;          // when accepted
        std::string failure;  // the guard's record otherwise
    } cases[] = {
        { "1", 1, "" },
        { "1abc", 1, "" },
        { "\n   1 \n", 1, "" },  // the manifest's white space is condensed
        { "2", -1, "UserInfo: Requested version of database is not supported." },
        { "0", -1, "UserInfo: Invalid version identifier set." },
        { "-3", -1, "UserInfo: Invalid version identifier set." },
        { "", -1, "UserInfo: Invalid version identifier set." },
        { "<!-- one -->1", -1, "UserInfo: Invalid version identifier set." },
        { "one", -1, "User message: Can't convert string to number" },
        { "4294967297", -1, "User message: Can't convert string to number" },
    };
    auto& log = test::LogCapture::Install();
    for (const auto& c : cases) {
        log.Clear();
        const Download download(UserInfoManifest(Entry(c.text)));
        const CategoryInfo info = Read(download.Manifest());
        const std::string failure = GuardFailure(log);
        if (c.failure.empty()) {
            ExpectUsable(info, download.Profile());
            EXPECT_EQ(failure, "") << c.text;
        } else {
            ExpectUnusable(info);
            // Compared as a prefix, so the record may go on past the expected text.
            EXPECT_EQ(failure.substr(0, c.failure.size()), c.failure) << c.text;
        }
    }
}

TEST(ManifestReaderTest, AMissingVersionIsLoggedAndFails)
{
    auto& log = test::LogCapture::Install();
    const Download download(UserInfoManifest("<CategorySize>1</CategorySize><RelativePath>UserInfo/UserInfo.xml"
                                             "</RelativePath><Name>User Info</Name>"));
    const CategoryInfo info = Read(download.Manifest());

    ExpectUnusable(info);
    EXPECT_EQ(info.size, 0u) << "nothing after the version is read";
    // Two records result: the helper's own error and the guard's summary, each found by its
    // function name.
    const auto records = log.RecordsOf(kReadCategoryVersion);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].severity, plog::error);
    EXPECT_EQ(records[0].message, "Database version undefined for category UserInfo");
    EXPECT_EQ(GuardFailure(log), "UserInfo: Category data corrupted - unable to read database version.");
}

TEST(ManifestReaderTest, SizeTexts)
{
    // The size is informational: one that does not convert is unknown (0),
    // with a warning naming its text, and the entry stays usable.
    const struct {
        // UINT64_MAX is accepted and the next number, 18446744073709551616, is not, so the limit
        // is exactly 64 bits. A leading minus is refused rather than wrapped.
        std::string text;
        std::uint64_t size;
        bool converts;
    } cases[] = {
        { "123", 123, true },
        { " 4096 ", 4096, true },
        { "18446744073709551615", UINT64_MAX, true },
        { "12kB", 12, true },
        { "", 7, true },  // empty: the caller's value stays
        { "-1", 0, false },
        { "-5", 0, false },
        { "big", 0, false },
        { "abc", 0, false },
        { "18446744073709551616", 0, false },
        { "99999999999999999999999", 0, false },
    };
    auto& log = test::LogCapture::Install();
    for (const auto& c : cases) {
        log.Clear();
        const Download download(UserInfoManifest("<Version>1</Version><CategorySize>" + c.text
            + "</CategorySize><RelativePath>UserInfo/UserInfo.xml</RelativePath><Name>n</Name>"));
        CategoryInfo info;
        // Preset to 7 to tell a size left as it was (empty text) from one set to 0 (text that does
        // not convert).
        info.size = 7;
        google::GetCategoryInfo(download.Manifest(), Category::UserInfo, info);
        EXPECT_EQ(info.size, c.size) << c.text;
        ExpectUsable(info, download.Profile());
        EXPECT_EQ(info.name, "n");
        EXPECT_EQ(GuardFailure(log), "") << c.text;
        const auto records = log.RecordsOf(kReadCategorySize);
        if (c.converts) {
            EXPECT_TRUE(records.empty()) << c.text;
        } else {
            ASSERT_EQ(records.size(), 1u) << c.text;
            EXPECT_EQ(records[0].severity, plog::warning);
            // The warning quotes the raw text in double quotes, so blanks and stray characters
            // show.
            EXPECT_EQ(records[0].message,
                "Data size in manifest for category UserInfo is not a decimal number of at most 64 bits, size "
                "unknown: \""
                    + c.text + "\"");
        }
    }
}

TEST(ManifestReaderTest, AMissingSizeWarnsAndReadingGoesOn)
{
    auto& log = test::LogCapture::Install();
    const Download download(
        UserInfoManifest("<Version>1</Version><RelativePath>UserInfo/UserInfo.xml</RelativePath><Name>n</Name>"));
    CategoryInfo info;
    // Here the preset 7 must become 0: a missing element sets the size to 0, unlike an empty one,
    // which leaves it.
    info.size = 7;
    google::GetCategoryInfo(download.Manifest(), Category::UserInfo, info);

    ExpectUsable(info, download.Profile());
    EXPECT_EQ(info.size, 0u);
    EXPECT_EQ(info.name, "n");
    const auto records = log.RecordsOf(kReadCategorySize);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].severity, plog::warning);
    EXPECT_EQ(records[0].message, "Data size is not present in manifest for category UserInfo");
    EXPECT_EQ(GuardFailure(log), "");
}

TEST(ManifestReaderTest, AMissingPathIsLoggedAndFails)
{
    auto& log = test::LogCapture::Install();
    const Download download(
        UserInfoManifest("<Version>1</Version><CategorySize>55</CategorySize><Name>User Info</Name>"));
    const CategoryInfo info = Read(download.Manifest());

    ExpectUnusable(info);
    EXPECT_EQ(info.size, 55u) << "what was read before the failure stays";
    EXPECT_EQ(info.name, "") << "the name comes after the path";
    const auto records = log.RecordsOf(kReadCategoryPath);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].severity, plog::error);
    EXPECT_EQ(records[0].message, "Database file path is not specified in manifest for category UserInfo");
    // The helper and the guard word the failure differently, and both texts are fixed.
    EXPECT_EQ(GuardFailure(log), "UserInfo: Database file path is not present in manifest");
}

TEST(ManifestReaderTest, ADataFileThatDoesNotExistFails)
{
    auto& log = test::LogCapture::Install();
    const Download download(UserInfoManifest(Entry("1", "9", "UserInfo/Missing.xml")));
    const CategoryInfo info = Read(download.Manifest());

    ExpectUnusable(info);
    EXPECT_EQ(info.size, 9u);
    // Built from the manifest's grandparent, the download root that relative paths start from.
    const fs::path missing = download.Manifest().parent_path().parent_path() / "UserInfo" / "Missing.xml";
    // Searched with find rather than compared, because only the part naming the missing file is
    // fixed.
    EXPECT_NE(GuardFailure(log).find("File does not exist: " + missing.string()), std::string::npos)
        << GuardFailure(log);
}

TEST(ManifestReaderTest, ADataPathThatIsAFolderFails)
{
    const Download download;
    fs::create_directories(download.Profile().parent_path() / "Avatar");
    auto& log = test::LogCapture::Install();
    // Each must be refused: names of existing folders with and without a trailing separator, ".",
    // and the empty path.
    for (const std::string relativePath : { "UserInfo", "UserInfo/", "UserInfo/Avatar", ".", "" }) {
        log.Clear();
        download.WriteManifest(UserInfoManifest(Entry("1", "1", relativePath)));
        ExpectUnusable(Read(download.Manifest()));
        EXPECT_EQ(GuardFailure(log), "UserInfo: Database file path does not name a file.") << relativePath;
    }
}

TEST(ManifestReaderTest, TheDataFileMustLieInsideTheDownload)
{
    const Download download;
    const struct {
        std::string relativePath;
        bool inside;
    } cases[] = {
        { "UserInfo/UserInfo.xml", true },
        { "./UserInfo/UserInfo.xml", true },
        { "UserInfo/./UserInfo.xml", true },
        { "UserInfo//UserInfo.xml", true },
        { "Manifest/../UserInfo/UserInfo.xml", true },
        { "NoSuchFolder/../UserInfo/UserInfo.xml", true },
        { "../outside.xml", false },
        { "./../outside.xml", false },
        { "UserInfo/../../outside.xml", false },
        { "../download/UserInfo/UserInfo.xml", false },
        { download.Outside().string(), false },
        { download.Profile().string(), false },
    };
    // Accepted paths may hold ".", doubled separators or "..", as long as the result stays inside,
    // even when they pass through a folder that does not exist. Refused paths climb out, climb out
    // and back in, or are absolute, even an absolute path to the profile itself.
    for (const auto& c : cases)
        ExpectReadOrRefused(download, c.relativePath, c.inside ? "" : kLeavesTheDownload);
}

TEST(ManifestReaderTest, PathsWrittenOnWindows)
{
    const Download download;
    // Backslashes count as separators, and letter case is ignored when the exact name is missing.
    // A leading backslash, a share path, a drive path or the drive-relative "c:" form is taken as
    // leaving the download.
    const struct {
        std::string relativePath;
        std::string failure;  // empty: the profile is found
    } cases[] = {
        { "UserInfo\\UserInfo.xml", "" },
        { ".\\UserInfo\\UserInfo.xml", "" },
        { "Manifest\\..\\UserInfo/UserInfo.xml", "" },
        { "userinfo\\userinfo.xml", "" },
        { "USERINFO/UserInfo.XML", "" },
        { "..\\outside.xml", kLeavesTheDownload },
        { "UserInfo\\..\\..\\outside.xml", kLeavesTheDownload },
        { "\\UserInfo\\UserInfo.xml", kLeavesTheDownload },
        { "\\\\server\\share\\UserInfo.xml", kLeavesTheDownload },
        { "C:\\Users\\x\\UserInfo\\UserInfo.xml", kLeavesTheDownload },
        { "c:UserInfo\\UserInfo.xml", kLeavesTheDownload },
        { "D:/UserInfo/UserInfo.xml", kLeavesTheDownload },
    };
    for (const auto& c : cases) {
        const CategoryInfo info = ExpectReadOrRefused(download, c.relativePath, c.failure);
        if (c.failure.empty()) {
            EXPECT_EQ(info.path, download.Profile()) << "the names as the folder holds them: " << c.relativePath;
        }
    }
}

TEST(ManifestReaderTest, SeveralNamesMatchingWithoutRegardToCaseAreRefused)
{
    const Download download;
    // The copy can exist beside UserInfo.xml only on a file system that tells case apart, which
    // this test relies on.
    const fs::path twin = download.Profile().parent_path() / "userinfo.xml";
    fs::copy_file(download.Profile(), twin);
    auto& log = test::LogCapture::Install();

    download.WriteManifest(UserInfoManifest(Entry("1", "1", "UserInfo/USERINFO.xml")));
    ExpectUnusable(Read(download.Manifest()));
    // The refusal must name both candidates.
    EXPECT_NE(GuardFailure(log).find("without regard to letter case: UserInfo.xml, userinfo.xml"), std::string::npos)
        << GuardFailure(log);

    // A name that exists as written is taken as it is.
    log.Clear();
    download.WriteManifest(UserInfoManifest(Entry("1", "1", "userinfo\\userinfo.xml")));
    const CategoryInfo info = Read(download.Manifest());
    EXPECT_EQ(info.version, 1);
    EXPECT_EQ(info.path, twin);
    EXPECT_EQ(GuardFailure(log), "");
}

TEST(ManifestReaderTest, ALinkLeadingOutOfTheDownloadIsRefused)
{
    const Download download;
    const fs::path folder = download.Profile().parent_path();
    // Three links: a file link to outside.xml, a folder link to the temporary root, and a file
    // link to the profile. Only where a link finally points decides, so a path can leave through a
    // link and come back in.
    fs::create_symlink(download.Outside(), folder / "Escape.xml");
    fs::create_directory_symlink(download.Outside().parent_path(), folder / "Up");
    fs::create_symlink(download.Profile(), folder / "Alias.xml");
    const struct {
        std::string relativePath;
        bool inside;
    } cases[] = {
        { "UserInfo/Escape.xml", false },
        { "userinfo/escape.xml", false },
        { "UserInfo/Up/outside.xml", false },
        { "UserInfo\\up\\download\\UserInfo\\UserInfo.xml", true },  // back inside through the link
        { "UserInfo/Alias.xml", true },
    };
    for (const auto& c : cases)
        ExpectReadOrRefused(download, c.relativePath, c.inside ? "" : kLeavesTheDownload);
}

TEST(ManifestReaderTest, APathClimbingOutOfTheDownloadIsRefusedWhereItIsRead)
{
    const fs::path manifest = kFixtures / "climbs-out" / "download" / "Manifest" / "Manifest.xml";
    ASSERT_TRUE(fs::exists(kFixtures / "climbs-out" / "outside.xml"));
    CategoryInfo info;
    try {
        // The throwing reader is called directly, so the refusal arrives as an exception raised by
        // ReadCategoryPath rather than as a log record.
        google::ManifestReader::GetCategoryInfo(manifest, Category::UserInfo, info);
        ADD_FAILURE() << "accepted " << info.path;
    } catch (const google::GoogleCommonException& e) {
        EXPECT_STREQ(e.GetFunction(), kReadCategoryPath);
        EXPECT_EQ(e.GetUserMessage(), "UserInfo: Database file path leaves the download folder.");
    }
}

TEST(ManifestReaderTest, AMissingNameOnlyWarns)
{
    auto& log = test::LogCapture::Install();
    const Download download(UserInfoManifest(
        "<Version>1</Version><CategorySize>3</CategorySize><RelativePath>UserInfo/UserInfo.xml</RelativePath>"));
    CategoryInfo info;
    // Preset so the test sees that a missing Name element leaves the caller's value, while an
    // empty one (next test) sets it to "".
    info.name = "kept";
    google::GetCategoryInfo(download.Manifest(), Category::UserInfo, info);

    ExpectUsable(info, download.Profile());
    EXPECT_EQ(info.size, 3u);
    EXPECT_EQ(info.name, "kept");
    const auto records = log.RecordsOf(kReadCategoryName);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].severity, plog::warning);
    EXPECT_EQ(records[0].message, "Category name undefined in manifest for category UserInfo");
    EXPECT_EQ(GuardFailure(log), "");
}

TEST(ManifestReaderTest, NamesAreCondensedAndMayBeEmpty)
{
    for (const auto& [element, name] :
        { std::pair<std::string, std::string> { "  My \n  Profile ", "My Profile" }, { "", "" } }) {
        const Download download(UserInfoManifest(Entry("1", "1", "UserInfo/UserInfo.xml", element)));
        CategoryInfo info;
        info.name = "before";
        google::GetCategoryInfo(download.Manifest(), Category::UserInfo, info);
        EXPECT_EQ(info.name, name);
    }
}

TEST(ManifestReaderTest, AManifestDeclaringWindows1252IsReadConverted)
{
    const Download download("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<Backup><CategoriesData><UserInfo>"
        + Entry("1", "1", "UserInfo\\UserInfo.xml", "Caf\xE9 \x80") + "</UserInfo></CategoriesData></Backup>");
    const CategoryInfo info = Read(download.Manifest());
    ExpectUsable(info, download.Profile());
    EXPECT_EQ(info.name, "Caf\xC3\xA9 \xE2\x82\xAC");
}

TEST(ManifestReaderTest, BytesReplacedWhileConvertingAreLogged)
{
    // A UTF-16 manifest ending in half a code unit.
    std::string utf16 = "\xFF\xFE";
    // After the FF FE byte order mark, each ASCII character becomes two bytes, itself and a zero,
    // which gives little-endian UTF-16.
    for (const char c : UserInfoManifest(Entry()))
        utf16 += std::string { c, '\0' };
    // The one extra byte leaves half a code unit, which the loader replaces and reports in a
    // single warning.
    const Download download(utf16 + "\x41");
    auto& log = test::LogCapture::Install();
    ExpectUsable(Read(download.Manifest()), download.Profile());
    const auto warnings = log.RecordsOf("google::LoadDocument");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].severity, plog::warning);
    EXPECT_EQ(warnings[0].message,
        download.Manifest().string() + ": 1 byte sequence(s) not valid in UTF-16LE, replaced by U+FFFD");
}

TEST(ManifestReaderTest, WhereTheContainersAreLookedFor)
{
    const std::string entry = "<UserInfo>" + Entry() + "</UserInfo>";
    const std::string corrupted = "UserInfo: Manifest file is corrupted or there is no data present in backup.";
    // Backup may sit at any depth, CategoriesData may be nested, and the category element may sit
    // below an unrelated one. A category element that is absent, differently cased or longer in
    // name gives -1 with no log. CategoriesData outside any Backup element, or a Backup spelled in
    // another case, counts as corrupted.
    const struct {
        std::string manifest;
        int version;
        std::string failure;
    } cases[] = {
        { "<Backup><CategoriesData>" + entry + "</CategoriesData></Backup>", 1, "" },
        { "<Export><Download><Backup><CategoriesData>" + entry + "</CategoriesData></Backup></Download></Export>", 1,
            "" },
        { "<Backup><Group><CategoriesData><Google>" + entry + "</Google></CategoriesData></Group></Backup>", 1, "" },
        { "<Backup><CategoriesData><Contacts/></CategoriesData></Backup>", -1, "" },
        { "<Backup><CategoriesData><userinfo>" + Entry() + "</userinfo></CategoriesData></Backup>", -1, "" },
        { "<Backup><CategoriesData><UserInfoOld>" + Entry() + "</UserInfoOld></CategoriesData></Backup>", -1, "" },
        { "<Backup/><CategoriesData>" + entry + "</CategoriesData>", -1, corrupted },
        { "<Root><CategoriesData>" + entry + "</CategoriesData></Root>", -1, corrupted },
        { "<Root><CategoriesData>" + entry + "</CategoriesData><Backup/></Root>", -1, corrupted },
        { "<backup><CategoriesData>" + entry + "</CategoriesData></backup>", -1, corrupted },
    };
    auto& log = test::LogCapture::Install();
    for (const auto& c : cases) {
        log.Clear();
        const Download download(c.manifest);
        const CategoryInfo info = Read(download.Manifest());
        EXPECT_EQ(info.version, c.version) << c.manifest;
        EXPECT_EQ(GuardFailure(log), c.failure) << c.manifest;
        if (c.failure.empty() && c.version == -1) {
            EXPECT_TRUE(log.Records().empty()) << "a category the download lacks is silent: " << c.manifest;
        }
    }
}

TEST(ManifestReaderTest, TheFirstEntryElementInDocumentOrderCounts)
{
    // Each field is the first element of its name anywhere under UserInfo. Version 1 and the name
    // come from Old and the path from the later entry, so the unsupported version 2 is never read.
    const Download download(UserInfoManifest(
        "<Old><Version>1</Version><Name>first</Name></Old>" + Entry("2", "1", "UserInfo/UserInfo.xml", "second")));
    const CategoryInfo info = Read(download.Manifest());
    ExpectUsable(info, download.Profile());
    EXPECT_EQ(info.name, "first");
}

TEST(ManifestReaderTest, FailuresAreRaisedWhereTheyHappen)
{
    // Each failure surfaces in the function that found it: a missing container in GetCategoryInfo
    // itself, an unsupported version in ReadCategoryVersion, and a rooted path in
    // ReadCategoryPath.
    const struct {
        std::string manifest;
        const char* function;
        std::string message;
    } cases[] = {
        { "<Backup/>", "google::ManifestReader::GetCategoryInfo",
            "UserInfo: Manifest file is corrupted or there is no data present in backup." },
        { UserInfoManifest(Entry("3")), kReadCategoryVersion,
            "UserInfo: Requested version of database is not supported." },
        { UserInfoManifest(Entry("1", "1", "/UserInfo/UserInfo.xml")), kReadCategoryPath,
            "UserInfo: Database file path leaves the download folder." },
    };
    for (const auto& c : cases) {
        const Download download(c.manifest);
        CategoryInfo info;
        try {
            google::ManifestReader::GetCategoryInfo(download.Manifest(), Category::UserInfo, info);
            ADD_FAILURE() << "no failure: " << c.manifest;
        } catch (const google::GoogleCommonException& e) {
            EXPECT_STREQ(e.GetFunction(), c.function) << c.manifest;
            EXPECT_EQ(e.GetUserMessage(), c.message);
            // The full message equals the user message, so these exceptions add no further detail.
            EXPECT_EQ(e.GetFullMessage(), c.message);
        }
    }
}

TEST(ManifestReaderTest, ManifestsThatCannotBeReadEndAsLoggedErrors)
{
    std::string deep;
    // Well-formed but 100,000 levels deep; it must end as the same logged read failure as text
    // that is not XML.
    for (int i = 0; i < 100000; ++i)
        deep += "<Backup>";
    for (int i = 0; i < 100000; ++i)
        deep += "</Backup>";
    const struct {
        const char* what;
        std::string manifest;  // empty: no manifest file at all
        std::string failure;
    } cases[] = {
        { "missing", "", "User message: File does not exist: " },
        { "not XML", "<Backup><CategoriesData>", "User message: Unable to read file" },
        { "nested 100,000 levels deep", deep, "User message: Unable to read file" },
    };
    auto& log = test::LogCapture::Install();
    for (const auto& c : cases) {
        log.Clear();
        const Download download;
        if (!c.manifest.empty())
            download.WriteManifest(c.manifest);
        CategoryInfo info;
        // Stale values show that a failure resets the version and the path rather than leaving
        // them.
        info.path = "stale";
        info.version = 1;
        google::GetCategoryInfo(download.Manifest(), Category::UserInfo, info);
        ExpectUnusable(info);
        // A prefix match; for the missing manifest the record goes on with the path.
        EXPECT_EQ(GuardFailure(log).rfind(c.failure, 0), 0u) << c.what << ": " << GuardFailure(log);
    }
}

TEST(ManifestReaderTest, ACategoryWithoutKeyIsNeverUsable)
{
    auto& log = test::LogCapture::Install();
    const CategoryInfo info = Read(kFixtures / "download" / "Manifest" / "Manifest.xml", Category::Fit);
    ExpectUnusable(info);
    // Fit has no manifest key, so the guard logs the failed key lookup and nothing is read.
    EXPECT_EQ(GuardFailure(log), " Unable to recognize category");
}

TEST(DriveSnapshotTest, AMarkerBesideTheManifest)
{
    EXPECT_TRUE(google::utils::IsDriveSnapshot(kFixtures / "drive-snapshot" / "Manifest" / "Manifest.xml"));
    EXPECT_FALSE(google::utils::IsDriveSnapshot(kFixtures / "download" / "Manifest" / "Manifest.xml"));

    test::TempDir dir;
    const auto manifest = dir.WriteFile("Manifest/Manifest.xml", "<Backup/>");
    fs::create_directories(dir.Path() / "GoogleDrive.db" / "x");
    EXPECT_FALSE(google::utils::IsDriveSnapshot(manifest)) << "only beside the manifest counts";
    fs::create_directory(dir.Path() / "Manifest" / "GoogleDrive.db");
    EXPECT_TRUE(google::utils::IsDriveSnapshot(manifest)) << "a folder of that name counts too";
}

TEST(DriveSnapshotTest, AFolderThatCannotBeTestedIsNoSnapshotAndWarns)
{
    auto& log = test::LogCapture::Install();
    test::TempDir dir;
    // A 300-character folder name is longer than most file systems allow for one name, so the
    // existence test fails with an error instead of a plain no. The snapshot check must then warn
    // and answer false.
    const fs::path manifest = dir.Path() / std::string(300, 'm') / "Manifest.xml";
    EXPECT_FALSE(google::utils::IsDriveSnapshot(manifest));
    const auto records = log.RecordsOf("google::utils::IsDriveSnapshot");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].severity, plog::warning);
    EXPECT_EQ(records[0].message.rfind("Cannot find google drive db in snapshot: ", 0), 0u) << records[0].message;
}

TEST(ManifestEntriesTest, EveryEntryInOrderWithItsTextsAsWritten)
{
    // Entries are compared as raw texts. Backslashes and non-numeric sizes come back unchanged,
    // missing elements come back empty, and categories the module does not read are listed too.
    struct Case {
        const char* name;
        std::string manifest;
        std::vector<core::ManifestEntry> entries;
    };
    const std::vector<Case> cases = {
        { "two entries, one of them not read by the module",
            "<Backup><CategoriesData><Contacts><Version>3</Version><CategorySize>12</CategorySize>"
            "<RelativePath>Contacts\\Contacts.db</RelativePath></Contacts><UserInfo>"
                + Entry() + "</UserInfo></CategoriesData></Backup>",
            { { "Contacts", "3", "Contacts\\Contacts.db", "12" },
                { "UserInfo", "1", "UserInfo/UserInfo.xml", "100" } } },
        { "texts missing or not numbers",
            "<Backup><CategoriesData><Mail><CategorySize>many</CategorySize></Mail></CategoriesData></Backup>",
            { { "Mail", "", "", "many" } } },
        { "no categories", "<Backup/>", {} },
        { "not XML", "<Backup><CategoriesData>", {} },
    };
    for (const Case& c : cases) {
        const Download download(c.manifest);
        const std::vector<core::ManifestEntry> entries = google::ListManifestEntries(download.Manifest());
        ASSERT_EQ(entries.size(), c.entries.size()) << c.name;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i].key, c.entries[i].key) << c.name;
            EXPECT_EQ(entries[i].version, c.entries[i].version) << c.name;
            EXPECT_EQ(entries[i].relativePath, c.entries[i].relativePath) << c.name;
            EXPECT_EQ(entries[i].categorySize, c.entries[i].categorySize) << c.name;
        }
    }
}

TEST(ManifestEntriesTest, AMissingManifestListsNothingAndLogsWhy)
{
    const test::TempDir dir;
    auto& log = test::LogCapture::Install();
    log.Clear();
    EXPECT_TRUE(google::ListManifestEntries(dir.Path() / "Manifest.xml").empty());
    // Exactly one record under ListManifestEntries; its level is not checked.
    EXPECT_EQ(log.RecordsOf("google::ListManifestEntries").size(), 1u);
}

}  // namespace
