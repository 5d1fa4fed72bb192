// Stored member names made comparable, and the parts of a split export.

#include "common/archive/ArchiveException.h"
#include "common/archive/ExportParts.h"
#include "common/archive/MemberName.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <boost/filesystem/operations.hpp>

#include <optional>
#include <utility>
#include <string>
#include <vector>

namespace {

namespace fs = boost::filesystem;
using namespace cmn::archive;

// Each stored name maps to the name used for matching, or to none. Leading "./" steps are dropped,
// and "..hidden" is an ordinary segment. Any ".." segment gives none, even in "Takeout/Profile/.."
// which stays inside. So does a backslash path that climbs, a leading slash or backslash, a drive
// letter or an empty name.
TEST(MemberNameTest, LeadingDotStepsGoAndClimbingOrAbsoluteNamesNeverMatch)
{
    // One stored name and the matchable name expected for it, std::nullopt when it may never
    // match.
    struct Case {
        std::string stored;
        std::optional<std::string> matchable;
    };
    const Case cases[] = {
        { "Takeout/Profile/Profile.json", "Takeout/Profile/Profile.json" },
        { "./Takeout/Profile/Profile.json", "Takeout/Profile/Profile.json" },
        { "././Takeout/Profil/Profil.json", "Takeout/Profil/Profil.json" },
        { "Takeout/Archiv_Übersicht.html", "Takeout/Archiv_Übersicht.html" },
        { "Takeout/..hidden/x", "Takeout/..hidden/x" },
        { "../x", std::nullopt },
        { "..", std::nullopt },
        { "Takeout/../../Profile/Profile.json", std::nullopt },
        { "Takeout/Profile/..", std::nullopt },
        { "./../x", std::nullopt },
        { "Takeout\\..\\..\\x", std::nullopt },
        { "/Takeout/Profile/Profile.json", std::nullopt },
        { "\\Takeout\\Profile.json", std::nullopt },
        { "C:/Takeout/Profile.json", std::nullopt },
        { "", std::nullopt },
    };
    // The stored name is streamed with each failure so the failing case can be told apart.
    for (const Case& c : cases)
        EXPECT_EQ(MatchableName(c.stored), c.matchable) << c.stored;
}

TEST(ExportPartsTest, PartsBesideOneShareItsNameAndSortByNumber)
{
    test::TempDir dir;
    // Empty files are enough, since only names are looked at here. The decoys differ from the
    // wanted zip parts in extension, in the stamp, in lacking a part number, or in everything.
    for (const char* name : { "takeout-20261201T101010Z-10.zip", "takeout-20261201T101010Z-2.zip",
             "takeout-20261201T101010Z-001.zip", "takeout-20261201T101010Z-001.tgz", "takeout-20261202T080000Z-003.zip",
             "takeout-20261201T101010Z.zip", "notes.txt" })
        dir.WriteFile(name, "");
    // A folder named like part 4 must be left out, so only files count as parts.
    fs::create_directory(dir.Path() / "takeout-20261201T101010Z-004.zip");

    // The expected order is numeric, 1, 2, 10, not the text order "001", "10", "2".
    const std::vector<fs::path> zips = { dir.Path() / "takeout-20261201T101010Z-001.zip",
        dir.Path() / "takeout-20261201T101010Z-2.zip", dir.Path() / "takeout-20261201T101010Z-10.zip" };
    // Starting from the middle part still yields all three.
    EXPECT_EQ(FindPartsBeside(zips[1]), zips);
    // This is the only .tgz with this stem, so it has no companions: the .zip parts beside it
    // share its stem but not its extension.
    EXPECT_EQ(FindPartsBeside(dir.Path() / "takeout-20261201T101010Z-001.tgz"),
        std::vector<fs::path> { dir.Path() / "takeout-20261201T101010Z-001.tgz" });
    // A name without a part number stands alone.
    EXPECT_EQ(FindPartsBeside(dir.Path() / "takeout-20261201T101010Z.zip"),
        std::vector<fs::path> { dir.Path() / "takeout-20261201T101010Z.zip" });
    EXPECT_EQ(PartNumber(zips[2]), 10u);
    // A name with no dash and number before an allowed extension has no part number.
    EXPECT_EQ(PartNumber(dir.Path() / "notes.txt"), std::nullopt);
}

TEST(ExportPartsTest, APartNumberIsOneToNineDigitsAfterADashBeforeTheExtension)
{
    // Leading zeros are allowed and the case of the extension is ignored. Only .zip, .tgz and
    // .tar.gz are taken. Ten digits is too many, the dash needs a stem before it, and "0x1" is not
    // all digits.
    const std::pair<std::string, std::optional<unsigned>> cases[] = {
        { "takeout-20261201T101010Z-001.zip", 1u },
        { "TAKEOUT-20261201T101010Z-002.ZIP", 2u },
        { "takeout-x-3.tgz", 3u },
        { "takeout-x-4.tar.gz", 4u },
        { "takeout-x-5.Tar.Gz", 5u },
        { "a-b-123456789.zip", 123456789u },
        { "a-1234567890.zip", std::nullopt },
        { "-001.zip", std::nullopt },
        { "takeout-.zip", std::nullopt },
        { "takeout001.zip", std::nullopt },
        { "takeout-001.gz", std::nullopt },
        { "takeout-001.tar", std::nullopt },
        { "takeout-001.zip.part", std::nullopt },
        { "takeout-0x1.zip", std::nullopt },
    };
    for (const auto& [name, number] : cases)
        EXPECT_EQ(PartNumber(name), number) << name;
}

TEST(ExportPartsTest, PartsGivenTogetherAreOrderedOrRefusedByName)
{
    struct Case {
        std::vector<fs::path> given;
        std::vector<fs::path> ordered;  // empty: refused
    };
    // Parts come back sorted by number, and a lone name without a number is accepted as it is.
    // These are refused: mixed stems, mixed extensions, different folders, a numbered name with an
    // unnumbered one, and two unnumbered names.
    const Case cases[] = {
        { { "b/takeout-1-003.tgz", "b/takeout-1-001.tgz", "b/takeout-1-002.tgz" },
            { "b/takeout-1-001.tgz", "b/takeout-1-002.tgz", "b/takeout-1-003.tgz" } },
        { { "export.zip" }, { "export.zip" } },
        { { "takeout-1-001.zip", "takeout-2-002.zip" }, {} },
        { { "takeout-1-001.zip", "takeout-1-002.tgz" }, {} },
        { { "takeout-1-001.zip", "other/takeout-1-001.zip" }, {} },
        { { "takeout-1-001.zip", "takeout-1.zip" }, {} },
        { { "a.zip", "b.zip" }, {} },
    };
    for (const Case& c : cases) {
        // Labels any failure with the case's first given archive.
        SCOPED_TRACE(c.given.front().string());
        if (!c.ordered.empty()) {
            EXPECT_EQ(OrderGivenParts(c.given), c.ordered);
            continue;
        }
        // The expected message lists the archives in the order given, joined by ", ".
        std::string names;
        for (const fs::path& archive : c.given)
            names += (names.empty() ? "" : ", ") + archive.string();
        try {
            OrderGivenParts(c.given);
            // Reached only when OrderGivenParts returned instead of throwing.
            ADD_FAILURE() << "not refused";
        } catch (const ArchiveException& e) {
            EXPECT_EQ(e.GetUserMessage(),
                "The archives " + names
                    + " are not parts of one export: their names must differ in the part number only.");
        }
    }
}

}  // namespace
