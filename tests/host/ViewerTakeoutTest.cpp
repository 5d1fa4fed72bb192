// The viewer's command line on a Google Takeout export: the bundled sample as
// a folder and packed by scripts/make-takeout-archives (once for the suite)
// the ways an export arrives, and broken. Every archive stays byte for byte
// as it was, and nothing is written beside it.

#include "tests/host/ViewerCommandLineFixture.h"
#include "tests/support/TextLines.h"
#include "tests/support/TakeoutArchives.h"

#include <boost/filesystem.hpp>

#include <algorithm>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace fs = boost::filesystem;

namespace {

// The export name shared by every archive part; Part() builds file names from it.
const std::string kExport = "takeout-20261201T101010Z";

class ViewerTakeoutTest : public ViewerCommandLineTest {
protected:
    // The archives are built once for the whole suite and freed after its last test, not rebuilt
    // for each test.
    static void SetUpTestSuite()
    {
        s_archives = std::make_unique<test::TakeoutArchives>();
    }
    static void TearDownTestSuite() { s_archives.reset(); }

    void SetUp() override
    {
        ViewerCommandLineTest::SetUp();
        // Recorded for each test so TearDown can show that this test's runs left the sample folder
        // unchanged.
        m_sampleTree = test::ListTree(Sample());
    }

    // The archives and the sample folder as they were: the same entries,
    // sizes and digests.
    void TearDown() override
    {
        // Made() lists what the suite built; any entry added, removed, resized or changed in
        // digest beside the archives fails the test that caused it.
        EXPECT_EQ(test::ListTree(s_archives->Folder()), s_archives->Made());
        EXPECT_EQ(test::ListTree(Sample()), m_sampleTree);
    }

    static fs::path Sample() { return test::TakeoutSample(); }
    // An archive made for the suite: "zip/takeout-...-001.zip".
    static std::string Archive(const std::string& name) { return s_archives->Path(name).string(); }
    // The "-00" prefix pads correctly only for parts 1 to 9: Part("split", 2, ".zip") gives
    // "split/takeout-20261201T101010Z-002.zip".
    static std::string Part(const std::string& folder, int number, const std::string& extension)
    {
        return Archive(folder + "/" + kExport + "-00" + std::to_string(number) + extension);
    }

    // The export's TSV rows, written from inputs.
    std::vector<std::string> ExportedRows(const std::vector<std::string>& inputs, const std::string& what)
    {
        const std::string tsv = OutFile(what + ".tsv");
        std::vector<std::string> arguments { "--export", tsv };
        arguments.insert(arguments.end(), inputs.begin(), inputs.end());
        const test::ProgramResult result = RunViewer(arguments);
        EXPECT_EQ(result.exitCode, 0) << what << ": " << result.err;
        EXPECT_EQ(result.out, "") << what;
        // An empty list when no file was written, so a failed run compares as a mismatch instead
        // of failing on the read.
        return fs::exists(tsv) ? test::Lines(test::ReadFile(tsv)) : std::vector<std::string>();
    }

    static std::unique_ptr<test::TakeoutArchives> s_archives;

private:
    std::vector<std::string> m_sampleTree;
};

std::unique_ptr<test::TakeoutArchives> ViewerTakeoutTest::s_archives;

TEST_F(ViewerTakeoutTest, EveryFormOfTheExportGivesTheSameRows)
{
    const std::vector<std::string> fromFolder = ExportedRows({ Sample().string() }, "folder");
    // A header and the two rows checked below must be present before element 0 is read.
    ASSERT_GE(fromFolder.size(), 3u);
    EXPECT_EQ(fromFolder[0], "Key\tValue");
    for (const char* row : { "Display name:\tAino Kallio-Brennan", "First name:\tAino" })
        EXPECT_NE(std::find(fromFolder.begin(), fromFolder.end(), row), fromFolder.end()) << row;

    struct Case {
        const char* what;
        std::vector<std::string> inputs;
    };
    // Every case must give exactly the folder's rows, the header and the order included.
    const std::vector<Case> cases {
        { "zip", { Part("zip", 1, ".zip") } },
        { "tgz", { Part("tgz", 1, ".tgz") } },
        { "two-parts", { Part("split", 1, ".zip"), Part("split", 2, ".zip") } },
        { "two-parts-reversed", { Part("split", 2, ".zip"), Part("split", 1, ".zip") } },
        // The second part, which holds the profile, found beside the first.
        { "first-part-alone", { Part("split", 1, ".zip") } },
        { "the-takeout-folder-itself", { (Sample() / "Takeout").string() } },
    };
    // Each case writes to a file named after its what, so one case's output cannot satisfy
    // another.
    for (const Case& c : cases)
        EXPECT_EQ(ExportedRows(c.inputs, c.what), fromFolder) << c.what;
}

TEST_F(ViewerTakeoutTest, InputsThatAreNotThePartsOfOneExportAreBadUsage)
{
    struct Case {
        const char* what;
        std::vector<std::string> inputs;
        std::string message;
    };
    // The text each case must show on standard error; for the folder mixed with an archive only
    // the folder's path is required.
    const std::vector<Case> cases {
        { "two-manifests", { Manifest(), Manifest() }, "several inputs are taken only as the archives of one Takeout" },
        { "folder-and-archive", { Sample().string(), Part("zip", 1, ".zip") }, Sample().string() },
        { "two-exports", { Part("zip", 1, ".zip"), Archive("bad/truncated.zip") }, "not parts of one export" },
        { "one-part-twice", { Part("zip", 1, ".zip"), Part("tgz", 1, ".tgz") }, "not parts of one export" },
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments { "--export", OutFile("profile.tsv") };
        arguments.insert(arguments.end(), c.inputs.begin(), c.inputs.end());

        const test::ProgramResult result = RunViewer(arguments);

        // Exit code 2 marks bad usage, apart from the 1 a faulty export gives, and nothing may be
        // created under Out().
        EXPECT_EQ(result.exitCode, 2) << c.what;
        EXPECT_TRUE(Contains(result.err, c.message)) << c.what << ": " << result.err;
        EXPECT_EQ(test::ListTree(Out()), std::vector<std::string>()) << c.what;
    }
}

TEST_F(ViewerTakeoutTest, NothingIsWrittenBesideTheArchivesOrIntoTheFolder)
{
    // One target beside the first zip part and one inside the sample's Takeout folder; both must
    // be refused.
    const std::vector<std::string> targets { (fs::path(Part("zip", 1, ".zip")).parent_path() / "profile.tsv").string(),
        (Sample() / "Takeout" / "profile.html").string() };
    const std::vector<std::string> inputs { Part("zip", 1, ".zip"), Sample().string() };
    // targets and inputs are paired by index.
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const test::ProgramResult result = RunViewer({ "--export", targets[i], inputs[i] });

        EXPECT_EQ(result.exitCode, 2) << inputs[i];
        // The refusal names the target; TearDown then shows nothing was added beside the archives
        // or into the sample.
        EXPECT_TRUE(Contains(result.err, targets[i] + ": refusing to write inside")) << result.err;
    }
}

// A Takeout export that gives no profile, and the line of standard error that
// names the problem.
TEST_F(ViewerTakeoutTest, AnExportWithoutAReadableProfileExitsWithOneAndNamesTheProblem)
{
    // A Takeout folder holding a file, but no Profile/Profile.json.
    const fs::path noProfile = m_temp.Path() / "no-profile";
    m_temp.WriteFile("no-profile/Takeout/archive_browser.html", "<html></html>");
    const fs::path notJson = m_temp.Path() / "not-json";
    m_temp.WriteFile("not-json/Takeout/Profile/Profile.json", "{\n  \"displayName\": \"Aino\",\n  \"name\": {\n");
    struct Case {
        const char* what;
        std::string input;
        std::vector<std::string> messages;
    };
    const std::vector<Case> cases {
        { "no-profile", noProfile.string(), { noProfile.string(), "Takeout/Profile/Profile.json" } },
        { "not-json", notJson.string(), { "Profile.json", "line 4" } },
        { "truncated-zip", Archive("bad/truncated.zip"), { Archive("bad/truncated.zip") } },
        { "truncated-tgz", Archive("bad/truncated.tgz"), { Archive("bad/truncated.tgz"), "damaged or truncated" } },
        { "encrypted", Archive("bad/encrypted.zip"), { Archive("bad/encrypted.zip"), "is encrypted" } },
    };
    for (const Case& c : cases) {
        // Snapshot of the whole temporary tree, so neither an output file nor anything written
        // beside the inputs may remain after the failure.
        const std::vector<std::string> before = test::ListTree(m_temp.Path());

        const test::ProgramResult result = RunViewer({ "--export", OutFile("profile.tsv"), c.input });

        EXPECT_EQ(result.exitCode, 1) << c.what;
        // Every case shares this line naming the input; the per-case details are checked after it.
        EXPECT_TRUE(
            Contains(result.err, "userinfo-viewer: " + c.input + ": the Takeout export holds no readable profile\n"))
            << c.what << ": " << result.err;
        // Each expected piece is checked on its own, so their order on standard error does not
        // matter.
        for (const std::string& message : c.messages)
            EXPECT_TRUE(Contains(result.err, message)) << c.what << ": " << message << " not in " << result.err;
        EXPECT_EQ(test::ListTree(m_temp.Path()), before) << c.what;
    }
}

}  // namespace
