// The viewer over a whole case (--batch), run as a separate program on a
// folder of downloads, good and broken: the summary, the exports, the
// messages, the downloads left as they were, bad usage and a stop.

#include "tests/host/BadDownloadCase.h"
#include "tests/host/ViewerCommandLineFixture.h"
#include "tests/support/SampleDownload.h"
#include "tests/support/TextLines.h"
#include "tests/support/TakeoutArchives.h"

#include <QCryptographicHash>

#include <boost/algorithm/string/replace.hpp>
#include <boost/filesystem/operations.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <ios>
#include <map>
#include <regex>
#include <thread>

#include <signal.h>

namespace fs = boost::filesystem;

namespace {

// Lowercase hex of the file's SHA-256, the form the summary's last column is compared against.
std::string Sha256Of(const fs::path& file)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(test::ReadFile(file)), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

// A report with its times taken out: those of the open and of the report
// differ from run to run.
std::string WithoutReportTime(const std::string& report)
{
    // Built once; matches four digits, then two two-digit fields after dashes, a space and three
    // colon-separated pairs, and each match becomes TIME.
    static const std::regex time(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)");
    return std::regex_replace(report, time, "TIME");
}

// The first line of summary.tsv; each later line gives one download in these five columns.
const std::string kHeader = "Manifest\tExit status\tProfile ID\tDisplay name\tManifest SHA-256";
// The profile Id and display name the sample download holds, which the summary repeats for each
// good download.
const std::string kId = "104857600123456789012";
const std::string kName = "Élodie Varga-Novák";

class ViewerBatchTest : public ViewerCommandLineTest {
public:
    // Every download of a test is made below this case folder, which --batch is pointed at.
    fs::path Root() const { return m_temp.Path() / "case"; }
    std::string ManifestIn(const std::string& folder) const
    {
        return (Root() / folder / "Manifest" / "Manifest.xml").string();
    }
    // A case of the bad-download corpus, made below the case's folder.
    void AddBadDownload(const std::string& caseName, const std::string& folder)
    {
        // Looks the case up by name in the corpus, builds the download under case/folder and
        // applies the case to it; the case's first message, with {download} replaced by the new
        // download's path, is kept per folder for FirstMessage. An unknown name fails the test.
        for (const BadDownloadCase& badCase : LoadBadDownloads(BAD_DOWNLOADS_DIR)) {
            if (badCase.Name() == caseName) {
                NewDownload("case/" + folder);
                badCase.Make(*this);
                m_messages[folder]
                    = boost::replace_all_copy(badCase.Messages().front(), "{download}", Download().string());
                return;
            }
        }
        FAIL() << "no case " << caseName;
    }
    // The first message of the bad download's case.
    std::string FirstMessage(const std::string& folder) { return m_messages[folder]; }

private:
    std::map<std::string, std::string> m_messages;
};

TEST_F(ViewerBatchTest, ExportsEveryDownloadAndSummarisesThemInOrder)
{
    struct Expected {
        std::string folder;
        std::string outputName;
        std::string status;
        std::string id;
        std::string name;
        std::string sha256;
    };
    const std::string sampleSha256 = Sha256Of(test::SampleManifest());
    // In alphabetical order of folder; the output folder turns / into + and the space into _20,
    // and a manifest that cannot be read has unreadable in place of its digest.
    const std::vector<Expected> expected = {
        { "alpha", "alpha", "0", kId, kName, sampleSha256 },
        { "beta/one two", "beta+one_20two", "0", kId, kName, sampleSha256 },
        { "gamma", "gamma", "0", kId, kName, sampleSha256 },
        { "no-id", "no-id", "1", "", "", sampleSha256 },
        { "unreadable", "unreadable", "1", "", "", "unreadable" },
    };
    // Made out of alphabetical order, so the summary's order cannot come from creation order.
    for (const char* good : { "gamma", "alpha", "beta/one two" })
        NewDownload(std::string("case/") + good);
    AddBadDownload("profile-without-id", "no-id");
    AddBadDownload("unreadable-manifest", "unreadable");
    // Taken after every download is made; the run must leave the case tree as it was.
    const std::vector<std::string> before = test::ListTree(Root());

    // Two jobs run at once, yet the summary must keep the sorted order.
    const test::ProgramResult result
        = RunViewer({ "--batch", Root().string(), "--out", Out().string(), "--jobs", "2" });

    // Exit status 1 because two of the five downloads fail, although the others succeed.
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_EQ(test::ListTree(Root()), before);
    const std::vector<std::string> summary = test::Lines(test::ReadFile(Out() / "summary.tsv"));
    // ASSERT rather than EXPECT, so the loop below does not index past the summary's end.
    ASSERT_EQ(summary.size(), expected.size() + 1) << result.err;
    EXPECT_EQ(summary[0], kHeader);
    // The progress count includes the failed downloads.
    EXPECT_TRUE(Contains(result.err, "5 of 5 downloads done\n")) << result.err;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Expected& download = expected[i];
        const std::string manifest = ManifestIn(download.folder);
        EXPECT_EQ(summary[i + 1],
            manifest + "\t" + download.status + "\t" + download.id + "\t" + download.name + "\t" + download.sha256);
        const fs::path exports = Out() / download.outputName;
        // A failed run leaves no exports, and its manifest, exit status and first message appear
        // on stderr.
        if (download.status != "0") {
            EXPECT_TRUE(test::ListTree(exports).empty()) << download.folder;
            EXPECT_TRUE(Contains(result.err, manifest + ": exit status 1: " + FirstMessage(download.folder)))
                << result.err;
            continue;
        }
        // Each good manifest is exported again by a single run into a folder beside the batch
        // output; the batch's exports must equal these, the HTML apart from its times.
        const fs::path direct = Out().parent_path() / "direct" / download.outputName;
        fs::create_directories(direct);
        ASSERT_EQ(RunViewer({ "--export", (direct / "profile.tsv").string(), "--export",
                                (direct / "profile.html").string(), manifest })
                      .exitCode,
            0);
        EXPECT_EQ(test::ReadFile(exports / "profile.tsv"), test::ReadFile(direct / "profile.tsv")) << download.folder;
        EXPECT_EQ(WithoutReportTime(test::ReadFile(exports / "profile.html")),
            WithoutReportTime(test::ReadFile(direct / "profile.html")))
            << download.folder;
        // With no formats asked for, only TSV and HTML are expected.
        EXPECT_FALSE(fs::exists(exports / "profile.xlsx"));
    }
}

TEST_F(ViewerBatchTest, TheFormatsAskedForAreWrittenAndTheSummaryNeedsNoTsv)
{
    NewDownload("case/only");

    // The list leaves out tsv and html, which are then not written; the summary is still made
    // without the TSV export.
    const test::ProgramResult result = RunViewer(
        { "--batch", Root().string(), "--out", Out().string(), "--export-formats", "pdf,xlsx,jsonld,unshown.tsv" });

    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(fs::is_regular_file(Out() / "only" / "profile.pdf"));
    EXPECT_TRUE(fs::is_regular_file(Out() / "only" / "profile.xlsx"));
    EXPECT_TRUE(fs::is_regular_file(Out() / "only" / "profile.jsonld"));
    // rfind from position 0 checks only that the file starts with its column line.
    EXPECT_EQ(test::ReadFile(Out() / "only" / "profile.unshown.tsv").rfind("Path\tLine\tText\n", 0), 0u);
    EXPECT_FALSE(fs::exists(Out() / "only" / "profile.tsv"));
    EXPECT_FALSE(fs::exists(Out() / "only" / "profile.html"));
    EXPECT_EQ(test::Lines(test::ReadFile(Out() / "summary.tsv")),
        (std::vector<std::string> {
            kHeader, ManifestIn("only") + "\t0\t" + kId + "\t" + kName + "\t" + Sha256Of(test::SampleManifest()) }));
}

// Each run gets the case details, the digests and the time zone, as a run
// of its own with them would.
TEST_F(ViewerBatchTest, PassesTheExaminationOptionsOnToEachRun)
{
    NewDownload("case/only");
    // Every examination option a single run takes; the batch gets the same ones after its own.
    const std::vector<std::string> options = { "--case", "C-1", "--examiner", "E. Xample", "--agency", "A",
        "--exhibit", "X", "--notes", "N", "--hash", "sha256,md5", "--time-zone", "Asia/Tokyo" };
    std::vector<std::string> batch = { "--batch", Root().string(), "--out", Out().string() };
    batch.insert(batch.end(), options.begin(), options.end());
    const fs::path direct = m_temp.Path() / "direct.html";
    std::vector<std::string> single = options;
    single.insert(single.end(), { "--export", direct.string(), ManifestIn("only") });

    const test::ProgramResult result = RunViewer(batch);

    ASSERT_EQ(result.exitCode, 0) << result.err;
    ASSERT_EQ(RunViewer(single).exitCode, 0);
    const std::string report = test::ReadFile(Out() / "only" / "profile.html");
    // MD5 in the report shows --hash reached the run; the full comparison with the single run then
    // covers the rest.
    for (const char* text : { "C-1", "E. Xample", "MD5", "Asia/Tokyo" })
        EXPECT_TRUE(Contains(report, text)) << text;
    EXPECT_EQ(WithoutReportTime(report), WithoutReportTime(test::ReadFile(direct)));
}

TEST_F(ViewerBatchTest, CellsAreEscapedAsInTheTsvExport)
{
    // A folder name holding a tab, so the manifest path in the summary needs escaping.
    NewDownload("case/tab\there");
    // &#9; in the XML is a tab, so the display name becomes a, backslash, b, tab, c.
    Replace("UserInfo/UserInfo.xml",
        boost::replace_all_copy(test::ReadFile(test::SampleFolder() / "UserInfo" / "UserInfo.xml"),
            "<DisplayName>Élodie Varga-Novák</DisplayName>", "<DisplayName>a\\b&#9;c</DisplayName>"));

    const test::ProgramResult result = RunViewer({ "--batch", Root().string(), "--out", Out().string() });

    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> summary = test::Lines(test::ReadFile(Out() / "summary.tsv"));
    ASSERT_EQ(summary.size(), 2u);
    // In the summary the backslash is doubled and the tab written as a backslash and t, in both
    // the path and the name; the output folder gets _09 for the tab.
    EXPECT_EQ(summary[1],
        (Root() / "tab\\there" / "Manifest" / "Manifest.xml").string() + "\t0\t" + kId + "\ta\\\\b\\tc\t"
            + Sha256Of(test::SampleManifest()));
    EXPECT_TRUE(Contains(test::ReadFile(Out() / "tab_09here" / "profile.tsv"), "Display name:\ta\\\\b\\tc\n"));
}

TEST_F(ViewerBatchTest, BadUsageExitsWithTwoAndWritesNothing)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    NewDownload("case/alpha");
    const std::string root = Root().string();
    const std::string out = Out().string();
    // linked-out is a symlink to a folder inside the root, and leading-in holds a symlink back to
    // the root, so both must be refused although their own paths lie outside it.
    fs::create_directory_symlink(Root() / "alpha", m_temp.Path() / "linked-out");
    fs::create_directories(m_temp.Path() / "leading-in");
    fs::create_directory_symlink(Root(), m_temp.Path() / "leading-in" / "alpha");
    const std::vector<Case> cases = {
        { { "--batch", root, "--out", (Root() / "out").string() }, "lies inside " + root },
        { { "--batch", root, "--out", root }, "lies inside " + root },
        { { "--batch", root, "--out", (m_temp.Path() / "linked-out").string() }, "lies inside " + root },
        { { "--batch", root, "--out", (m_temp.Path() / "leading-in").string() }, "leads inside " + root },
        { { "--batch", root, "--out", out, "--export-formats", "tsv,doc" }, "unknown format \"doc\"" },
        { { "--batch", root, "--out", out, "--jobs", "0" }, "--jobs needs a whole number from 1 up" },
        { { "--batch", (m_temp.Path() / "none").string(), "--out", out }, "no such folder" },
        { { "--batch", root }, "--batch needs a ROOT folder and --out DIR" },
        { { "--batch", root, "--out", out, Manifest() }, "--batch takes no MANIFEST" },
        { { "--out", out, Manifest() }, "go with --batch" },
    };
    // Taken after the links are made: no case may change anything under the temporary folder, not
    // even by creating the output folder.
    const std::vector<std::string> before = test::ListTree(m_temp.Path());
    for (const Case& c : cases) {
        const test::ProgramResult result = RunViewer(c.arguments);

        // Every bad usage exits with 2 and names its problem on stderr.
        EXPECT_EQ(result.exitCode, 2) << c.message;
        EXPECT_TRUE(Contains(result.err, c.message)) << result.err;
        EXPECT_EQ(test::ListTree(m_temp.Path()), before) << c.message;
    }
}

TEST_F(ViewerBatchTest, VersionNamesTheProgramAndTheModuleOrWhyThereIsNone)
{
    // A copy of the program without the module beside it.
    const fs::path alone = m_temp.Path() / "alone" / "userinfo-viewer";
    // The copy gets a folder of its own, so no module is found beside it.
    fs::create_directories(alone.parent_path());
    fs::copy_file(VIEWER_PATH, alone);
    // Four dot-separated numbers after the program name; regex_match needs each pattern to cover
    // the whole output.
    const std::string version = R"(userinfo-viewer \d+\.\d+\.\d+\.\d+\n)";
    const struct {
        std::string program;
        std::string pattern;
    } cases[] = {
        { VIEWER_PATH, version + R"(User Info module \d+\.\d+\.\d+\.\d+ \(.*/UserInfoPlugIn\.so\)\n)" },
        { alone.string(), version + "User Info module: not loaded: Cannot load the module .*\n" },
    };
    for (const auto& c : cases) {
        const test::ProgramResult result = test::RunProgram(c.program, { "--version" });

        EXPECT_EQ(result.exitCode, 0) << c.program;
        EXPECT_TRUE(std::regex_match(result.out, std::regex(c.pattern))) << result.out;
    }
}

// A running process whose command line holds part, when there is one.
pid_t ProcessWith(const std::string& part)
{
    // With an error_code, the scan stops on a failure instead of throwing.
    boost::system::error_code error;
    for (fs::directory_iterator entry("/proc", error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // Only all-digit entries under /proc are processes.
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::string commandLine;
        try {
            commandLine = test::ReadFile(entry->path() / "cmdline");
        } catch (const std::ios_base::failure&) {
            continue;  // it ended while its command line was read
        }
        // Arguments are separated by NUL bytes; with spaces in their place, an option and its
        // value can be matched as one string.
        std::replace(commandLine.begin(), commandLine.end(), '\0', ' ');
        if (Contains(commandLine, part))
            return std::stoi(name);
    }
    return -1;
}

TEST_F(ViewerBatchTest, ACrashedRunIsNamedAndTheOthersGoOn)
{
    for (const char* good : { "a", "b", "c" })
        NewDownload(std::string("case/") + good);
    NewDownload("case/slow");
    // A profile with 100000 e-mail addresses makes this run last long enough to be found and
    // killed.
    Replace("UserInfo/UserInfo.xml", ProfileWithEmails(100000));
    const fs::path err = m_temp.Path() / "stderr";
    const std::string slow = ManifestIn("slow");

    test::RunningProgram viewer(VIEWER_PATH, { "--batch", Root().string(), "--out", Out().string(), "--jobs", "2" },
        (m_temp.Path() / "stdout").string(), err.string());
    pid_t run = -1;
    // Polls once a millisecond, up to 60000 tries, for the run exporting the slow download's TSV.
    for (int i = 0; i < 60000 && run < 0; ++i) {
        run = ProcessWith("--export " + (Out() / "slow" / "profile.tsv").string());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Sending SIGSEGV makes that one run end as a crash would.
    ASSERT_GT(run, 0);
    ::kill(run, SIGSEGV);
    const int exitCode = viewer.Wait();

    EXPECT_EQ(exitCode, 1);
    EXPECT_TRUE(Contains(test::ReadFile(err), slow + ": crashed (SIGSEGV)")) << test::ReadFile(err);
    const std::string sha256 = Sha256Of(test::SampleManifest());
    const std::vector<std::string> summary = test::Lines(test::ReadFile(Out() / "summary.tsv"));
    // A header and four downloads; slow sorts after a, b and c, so it is the last line.
    ASSERT_EQ(summary.size(), 5u);
    for (int i = 0; i < 3; ++i) {
        const std::string folder(1, static_cast<char>('a' + i));
        EXPECT_EQ(summary[i + 1], ManifestIn(folder) + "\t0\t" + kId + "\t" + kName + "\t" + sha256);
    }
    // Its Id and name are there when the run told them before it crashed.
    EXPECT_TRUE(std::regex_match(
        summary[4], std::regex(slow + "\tcrashed \\(SIGSEGV\\)\t(" + kId + "\t" + kName + "|\t)\t" + sha256)))
        << summary[4];
}

// Waits until the file holds part; false after a minute.
bool WaitForText(const fs::path& file, const std::string& part)
{
    // The file may not exist yet, so exists is asked with an error_code and ReadFile is called
    // only after it.
    for (int i = 0; i < 60000; ++i) {
        boost::system::error_code error;
        if (fs::exists(file, error) && Contains(test::ReadFile(file), part))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

TEST_F(ViewerBatchTest, ASigintStopsCleanlyAndTheSummaryTellsWhatFinished)
{
    constexpr int kDownloads = 40;
    // Zero-padded names d00 to d39, so sorted order follows the index.
    for (int i = 0; i < kDownloads; ++i)
        NewDownload("case/d" + std::string(i < 10 ? "0" : "") + std::to_string(i));
    const std::vector<std::string> before = test::ListTree(Root());
    const fs::path err = m_temp.Path() / "stderr";

    // One job, so downloads run one at a time and the stop can land between them.
    test::RunningProgram viewer(VIEWER_PATH, { "--batch", Root().string(), "--out", Out().string(), "--jobs", "1" },
        (m_temp.Path() / "stdout").string(), err.string());
    // Waits for the first download to finish before the interrupt, so at least one is done.
    ASSERT_TRUE(WaitForText(err, "1 of 40 downloads done"));
    viewer.Signal(SIGINT);
    const int exitCode = viewer.Wait();

    // 130 is 128 plus SIGINT's number 2, the usual status of a process stopped by that signal.
    EXPECT_EQ(exitCode, 130) << test::ReadFile(err);
    EXPECT_EQ(test::ListTree(Root()), before);
    const std::vector<std::string> summary = test::Lines(test::ReadFile(Out() / "summary.tsv"));
    // Every download still has a line, whether it finished or was never run.
    ASSERT_EQ(summary.size(), kDownloads + 1u);
    // The TSV of d00 is the reference that every complete TSV below must equal.
    const std::string tsv = test::ReadFile(Out() / "d00" / "profile.tsv");
    int finished = 0;
    for (int i = 0; i < kDownloads; ++i) {
        const fs::path exports = Out() / ("d" + std::string(i < 10 ? "0" : "") + std::to_string(i));
        const std::string& line = summary[i + 1];
        const bool done = Contains(line, "\t0\t" + kId + "\t");
        EXPECT_TRUE(done || Contains(line, "\tnot run\t")) << line;
        finished += done ? 1 : 0;
        // A run stopped part-way leaves whole files only.
        if (done || fs::exists(exports / "profile.tsv")) {
            EXPECT_EQ(test::ReadFile(exports / "profile.tsv"), tsv) << exports;
        }
        if (done || fs::exists(exports / "profile.html")) {
            EXPECT_TRUE(Contains(test::ReadFile(exports / "profile.html"), "</html>")) << exports;
        }
    }
    // At least the download waited for finished, and the stop came before all 40 did.
    EXPECT_GE(finished, 1);
    EXPECT_LT(finished, kDownloads);
    // No temporary file may be left in the output.
    for (const std::string& entry : test::ListTree(Out()))
        EXPECT_FALSE(Contains(entry, ".tmp")) << entry;
}

// A case of the sample download, the Takeout sample unpacked and the same
// export in two zip parts: three lines, a Takeout's with its folder or first
// part, no profile Id and the SHA-256 of its profile document; each export
// written into its own folder, the archive's report with the members read.
TEST_F(ViewerBatchTest, TakeoutExportsAreExportedBesideDownloads)
{
    NewDownload("case/download");
    const fs::path takeout = test::TakeoutSample();
    // The unpacked Takeout sample becomes a folder of its own below the root.
    test::CopyTree(takeout, Root() / "export");
    const test::TakeoutArchives packed;
    const std::string part = "takeout-20261201T101010Z-00";
    fs::create_directories(Root() / "split");
    // Only the two parts are copied into split; the batch treats them as one export, named by its
    // first part.
    for (const char* number : { "1", "2" })
        fs::copy_file(packed.Path("split/" + part + number + ".zip"), Root() / "split" / (part + number + ".zip"));
    const std::vector<std::string> before = test::ListTree(Root());

    const test::ProgramResult result = RunViewer({ "--batch", Root().string(), "--out", Out().string() });

    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(test::ListTree(Root()), before);
    const std::string document = Sha256Of(takeout / "Takeout" / "Profile" / "Profile.json");
    const std::string name = "Aino Kallio-Brennan";
    // Three lines in sorted order of path; Takeout exports have an empty profile Id and the digest
    // of Profile.json in place of a manifest's.
    EXPECT_EQ(test::Lines(test::ReadFile(Out() / "summary.tsv")),
        (std::vector<std::string> { kHeader,
            ManifestIn("download") + "\t0\t" + kId + "\t" + kName + "\t" + Sha256Of(test::SampleManifest()),
            (Root() / "export").string() + "\t0\t\t" + name + "\t" + document,
            (Root() / "split" / (part + "1.zip")).string() + "\t0\t\t" + name + "\t" + document }))
        << result.err;
    EXPECT_TRUE(Contains(result.err, "3 of 3 downloads done\n")) << result.err;
    EXPECT_TRUE(Contains(test::ReadFile(Out() / "export" / "profile.tsv"), name));
    const std::string archiveReport = test::ReadFile(Out() / ("split+" + part + "1_2Ezip") / "profile.html");
    EXPECT_TRUE(Contains(archiveReport, ">Members read<"));
    EXPECT_TRUE(Contains(archiveReport, (Root() / "split" / (part + "2.zip")).string()));
    EXPECT_TRUE(fs::is_regular_file(Out() / "download" / "profile.html"));
}

}  // namespace
