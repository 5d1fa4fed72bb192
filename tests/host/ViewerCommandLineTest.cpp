// The viewer's command line, run as a separate program on the sample and on
// broken copies of it: exit codes, messages, the files it writes, and the
// download left as it was.

#include "tests/host/ViewerCommandLineFixture.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TextLines.h"

#include <QCryptographicHash>
#include <QImage>
#include <QString>

#include <boost/filesystem.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <utility>

namespace fs = boost::filesystem;

namespace {

std::string Sha256(const std::string& bytes)
{
    // Lowercase hex, the form in which the tests search the HTML report for each file's digest.
    return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256).toHex().toStdString();
}

TEST_F(ViewerCommandLineTest, HelpDescribesTheCommandLine)
{
    const test::ProgramResult result = RunViewer({ "--help" });

    EXPECT_EQ(result.exitCode, 0);
    const std::vector<std::string> lines = test::Lines(result.out);
    ASSERT_GE(lines.size(), 2u);
    // The usage text is checked to the character, and it must go to standard output with nothing
    // on standard error.
    EXPECT_EQ(lines[0], "Usage: userinfo-viewer [--export FILE]... [--screenshot FILE] [--width N --height N]");
    EXPECT_EQ(lines[1], "                       [MANIFEST | TAKEOUT...]");
    EXPECT_EQ(result.err, "");
}

TEST_F(ViewerCommandLineTest, BadUsageExitsWithTwoAndWritesNothing)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const std::string tsv = OutFile("profile.tsv");
    const std::string inside = (Download() / "UserInfo" / "profile.tsv").string();
    // Each case must exit with 2, and its message is matched as a substring of standard error.
    // Among the cases, a width of 0 is rejected as not a whole number. The
    // "Manifest/../../download" path resolves back into the download. The "--hash" case checks
    // only the prefix of its message.
    const std::vector<Case> cases = {
        { { "--bogus", Manifest() }, "Unknown option 'bogus'" },
        { { "--export", tsv }, "--export and --screenshot need a MANIFEST" },
        { { "--export", OutFile("profile.doc"), Manifest() },
            "unknown format; use .xlsx, .tsv, .sources.tsv, .unshown.tsv, .html, .pdf or .jsonld" },
        { { "--screenshot", OutFile("v.png"), "--width", "0", Manifest() }, "--width needs a whole number" },
        { { "--screenshot", OutFile("v.png"), "--height", "tall", Manifest() }, "--height needs a whole number" },
        { { "--export", tsv, Manifest(), Manifest() }, "several inputs are taken only as the archives of one" },
        { { "--export", inside, Manifest() }, "refusing to write inside the download folder" },
        { { "--export", (Download() / "UserInfo" / "profile.sources.tsv").string(), Manifest() },
            "refusing to write inside" },
        { { "--export", (Download() / "profile.unshown.tsv").string(), Manifest() }, "refusing to write inside" },
        { { "--screenshot", (Download() / "view.png").string(), Manifest() }, "refusing to write inside" },
        { { "--export", (Download() / "Manifest" / ".." / ".." / "download" / "x.pdf").string(), Manifest() },
            "refusing to write inside" },
        { { "--export", (Out() / "link" / "x.html").string(), Manifest() }, "refusing to write inside" },
        { { "--time-zone", "Nowhere/Land", "--export", tsv, Manifest() },
            "--time-zone: unknown time zone \"Nowhere/Land\"" },
        { { "--hash", "sha256,crc32", "--export", tsv, Manifest() }, "--hash: " },
        { { "--case", "1", "--case", "2", "--export", tsv, Manifest() }, "--case is given more than once" },
        { { "--batch", Download().string(), "--out", Out().string(), "--wait-before-verify" },
            "--wait-before-verify does not go with --batch" },
    };
    // With this link in place, "out/link/x.html" resolves into the download's UserInfo folder. The
    // link is made before the listing, so it is part of the expected state of Out.
    fs::create_directory_symlink(Download() / "UserInfo", Out() / "link");
    const std::vector<std::string> before = test::ListTree(Download());
    for (const Case& c : cases) {
        const test::ProgramResult result = RunViewer(c.arguments);

        EXPECT_EQ(result.exitCode, 2) << c.message;
        EXPECT_TRUE(Contains(result.err, c.message)) << result.err;
        // After every case, Out must hold only the link's entry in ListTree's form, which proves
        // the viewer created nothing. The cases share the folders, so a stray file would also
        // break the checks for every later case.
        EXPECT_EQ(test::ListTree(Out()), std::vector<std::string> { (Out() / "link").string() + " -1" }) << c.message;
        EXPECT_EQ(test::ListTree(Download()), before) << c.message;
    }
}

TEST_F(ViewerCommandLineTest, RefusesLinksThatEndInsideTheDownloadExistingOrNot)
{
    // Each output is a link, or a chain of links, to a file the download does not hold yet.
    fs::create_symlink(Download() / "UserInfo" / "new.tsv", Out() / "r.tsv");
    // r.pdf leads through hop.pdf, whose relative target is resolved from Out's folder:
    // "../download" from out is the download itself.
    fs::create_symlink(Out() / "hop.pdf", Out() / "r.pdf");
    fs::create_symlink("../download/UserInfo/new.pdf", Out() / "hop.pdf");
    fs::create_symlink(Download() / "Manifest" / "new.png", Out() / "view.png");
    fs::create_directory_symlink(Download() / "UserInfo", Out() / "folder");
    // Resolved one step at a time: "folder/.." is the download, not the output folder.
    fs::create_symlink("folder/../new.xlsx", Out() / "r.xlsx");
    const std::vector<std::string> before = test::ListTree(Download());
    const std::vector<std::string> out = test::ListTree(Out());
    const std::vector<std::vector<std::string>> cases = {
        { "--export", OutFile("r.tsv") },
        { "--export", OutFile("r.pdf") },
        { "--screenshot", OutFile("view.png") },
        { "--export", OutFile("r.xlsx") },
    };
    // The case is copied so that the manifest can be appended without changing the table.
    for (std::vector<std::string> arguments : cases) {
        const std::string target = arguments[1];
        arguments.push_back(Manifest());

        const test::ProgramResult result = RunViewer(arguments);

        EXPECT_EQ(result.exitCode, 2) << target;
        // The message names the output as it was given on the command line, not the path it
        // resolves to.
        EXPECT_TRUE(Contains(result.err, target + ": refusing to write inside the download folder")) << result.err;
        EXPECT_EQ(test::ListTree(Download()), before) << target;
        EXPECT_EQ(test::ListTree(Out()), out) << target;
    }
}

TEST_F(ViewerCommandLineTest, ALinkAtTheOutputIsReplacedNeverFollowed)
{
    const fs::path elsewhere = m_temp.Path() / "elsewhere";
    fs::create_directories(elsewhere);
    const std::vector<std::string> names = { "r.tsv", "r.xlsx", "r.html", "r.pdf", "view.png" };
    for (const std::string& name : names)
        fs::create_symlink(elsewhere / name, Out() / name);
    const std::vector<std::string> before = test::ListTree(Download());

    const test::ProgramResult result = RunViewer({ "--export", OutFile("r.tsv"), "--export", OutFile("r.xlsx"),
        "--export", OutFile("r.html"), "--export", OutFile("r.pdf"), "--screenshot", OutFile("view.png"), Manifest() });

    ASSERT_EQ(result.exitCode, 0) << result.err;
    for (const std::string& name : names) {
        // symlink_status does not follow the link, so this sees a regular file only if the link
        // itself was replaced.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Out() / name))) << name;
        EXPECT_FALSE(test::ReadFile(Out() / name).empty()) << name;
    }
    // An empty "elsewhere" folder shows that nothing was written through the old links.
    EXPECT_TRUE(test::ListTree(elsewhere).empty());
    EXPECT_EQ(test::ListTree(Download()), before);
}

TEST_F(ViewerCommandLineTest, OneFileNamedTwiceIsBadUsage)
{
    // alias.pdf points to r.pdf, which does not exist yet, so the viewer must recognise two names
    // for one file before either name exists.
    fs::create_symlink(Out() / "r.pdf", Out() / "alias.pdf");
    fs::create_directories(Out() / "sub");
    const std::vector<std::string> out = test::ListTree(Out());
    const std::vector<std::string> before = test::ListTree(Download());
    // The "sub/../" forms need "sub" to exist, which is why it is created above. Each case names
    // the same file twice, either as one path repeated or as two different spellings of it.
    const std::vector<std::vector<std::string>> cases = {
        { "--export", OutFile("r.pdf"), "--screenshot", OutFile("r.pdf") },
        { "--export", OutFile("r.tsv"), "--export", OutFile("r.tsv") },
        { "--export", OutFile("r.sources.tsv"), "--export", OutFile("sub/../r.sources.tsv") },
        { "--export", OutFile("r.pdf"), "--export", OutFile("sub/../r.pdf") },
        { "--export", OutFile("alias.pdf"), "--screenshot", OutFile("./r.pdf") },
    };
    for (std::vector<std::string> arguments : cases) {
        const std::string first = arguments[1];
        const std::string second = arguments[3];
        arguments.push_back(Manifest());

        const test::ProgramResult result = RunViewer(arguments);

        EXPECT_EQ(result.exitCode, 2) << first << " " << second;
        // The message quotes both arguments exactly as they were given.
        EXPECT_TRUE(Contains(result.err, first + " and " + second + " are the same file")) << result.err;
        EXPECT_EQ(test::ListTree(Out()), out) << first << " " << second;
        EXPECT_EQ(test::ListTree(Download()), before);
    }
}

TEST_F(ViewerCommandLineTest, AScreenshotSmallerThanTheViewAllowsIsRefused)
{
    const test::ProgramResult result = RunViewer({ "--export", OutFile("r.tsv"), "--screenshot", OutFile("view.png"),
        "--width", "50", "--height", "40", Manifest() });

    EXPECT_EQ(result.exitCode, 2);
    // The lambda keeps the match alive as a const value. The match refers to result.err, which
    // outlives it.
    const std::smatch named = [&] {
        std::smatch match;
        std::regex_search(result.err, match, std::regex("the view needs at least (\\d+) by (\\d+) pixels"));
        return match;
    }();
    // A size of 3 means the whole match plus the two groups. A failed search gives size 0.
    ASSERT_EQ(named.size(), 3u) << result.err;
    const int minimumWidth = std::stoi(named[1]);
    const int minimumHeight = std::stoi(named[2]);
    EXPECT_GT(minimumWidth, 50);
    EXPECT_GT(minimumHeight, 40);
    EXPECT_FALSE(fs::exists(OutFile("view.png")));
    // Even the TSV, which draws nothing, is absent. The size check happens before any output is
    // written.
    EXPECT_FALSE(fs::exists(OutFile("r.tsv")));

    // The minimum it names is enough.
    const test::ProgramResult atMinimum = RunViewer({ "--screenshot", OutFile("view.png"), "--width",
        std::to_string(minimumWidth), "--height", std::to_string(minimumHeight), Manifest() });
    ASSERT_EQ(atMinimum.exitCode, 0) << atMinimum.err;
    // The minimum the error named is accepted, and the screenshot comes out at exactly that size.
    EXPECT_EQ(QImage(QString::fromStdString(OutFile("view.png"))).size(), QSize(minimumWidth, minimumHeight));
}

TEST_F(ViewerCommandLineTest, ExportsTheSampleInEveryFormat)
{
    const std::vector<std::string> before = test::ListTree(Download());
    const std::string manifestBytes = test::ReadFile(Manifest());

    const test::ProgramResult result = RunViewer({ "--export", OutFile("profile.tsv"), "--export",
        OutFile("profile.xlsx"), "--export", OutFile("profile.html"), "--export", OutFile("profile.pdf"),
        "--screenshot", OutFile("view.png"), "--width", "640", "--height", "480", Manifest() });

    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The TSV's progress ends at "1/1".
    EXPECT_TRUE(Contains(result.err, OutFile("profile.tsv") + ": 1/1")) << result.err;
    EXPECT_EQ(test::ListTree(Download()), before);
    EXPECT_EQ(test::ReadFile(Manifest()), manifestBytes);

    const std::vector<std::string> rows = test::Lines(test::ReadFile(OutFile("profile.tsv")));
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0], "Key\tValue");
    EXPECT_EQ(rows[1], "Picture\t[image 2955 bytes .png]");
    // Exactly one tab per row shows that escaping keeps tabs inside values from adding columns,
    // and, together with the escaped line breaks below, that each value stays on one line.
    for (const std::string& row : rows)
        EXPECT_EQ(std::count(row.begin(), row.end(), '\t'), 1) << row;
    EXPECT_NE(std::find(rows.begin(), rows.end(), "Display name:\tÉlodie Varga-Novák"), rows.end());
    // The value's line breaks appear in the file as backslash-n.
    EXPECT_NE(std::find(rows.begin(), rows.end(),
                  "About user:\tMap-maker by trade.\\n\\nWeekends: the trails above Bled,\\nor the map archive in "
                  "Ljubljana."),
        rows.end());

    // The XLSX file must begin with the ZIP signature "PK", and the PDF with its "%PDF-" header.
    EXPECT_EQ(test::ReadFile(OutFile("profile.xlsx")).substr(0, 2), "PK");
    EXPECT_EQ(test::ReadFile(OutFile("profile.pdf")).substr(0, 5), "%PDF-");
    const std::string html = test::ReadFile(OutFile("profile.html"));
    // The report must carry the SHA-256 of each of the three input files.
    EXPECT_TRUE(Contains(html, Sha256(manifestBytes)));
    EXPECT_TRUE(Contains(html, Sha256(test::ReadFile(Download() / "UserInfo" / "UserInfo.xml"))));
    EXPECT_TRUE(Contains(html, Sha256(test::ReadFile(Download() / "UserInfo" / "Avatar" / "104857600123456789012"))));
    EXPECT_TRUE(Contains(html, "2.20.33820.0"));
    EXPECT_TRUE(Contains(html, "<h1>User Info report</h1>"));

    const QImage shot(QString::fromStdString(OutFile("view.png")));
    EXPECT_EQ(shot.size(), QSize(640, 480));
}

// What `make run` does where there is no display, in a session without a
// runtime folder (as in a container): the run prints nothing on standard
// output, and on standard error only each export's progress, lines of
// "<file>: <done>/<total>" that end at the total. The temporary folder is
// left as it was. The long profile's page is built after it is shown, and
// shows its progress bar meanwhile. The same holds for exports that draw
// nothing, which run without a QApplication.
TEST_F(ViewerCommandLineTest, AnOffscreenRunPrintsOnlyTheExportsProgress)
{
    struct Case {
        const char* name;
        int addedEmails;
        std::vector<std::string> exports;
        bool screenshot;
    };
    const std::vector<std::string> drawn
        = { OutFile("profile.xlsx"), OutFile("profile.tsv"), OutFile("profile.html"), OutFile("profile.pdf") };
    const std::vector<std::string> notDrawn
        = { OutFile("profile.xlsx"), OutFile("profile.tsv"), OutFile("profile.html") };
    const Case cases[] = {
        { "the sample", 0, drawn, true },
        { "the sample, nothing drawn", 0, notDrawn, false },
        { "a long profile", 3000, drawn, true },
    };
    const fs::path temporary = m_temp.Path() / "tmp";
    // A fresh TMPDIR lets the final check see any temporary file the run leaves behind.
    fs::create_directory(temporary);
    test::ScopedEnvironment environment;
    environment.Set("TMPDIR", temporary.string());
    // With no runtime folder set, the run must still write nothing but progress.
    environment.Unset("XDG_RUNTIME_DIR");
    // (.+) is greedy, and regex_match must cover the whole line, so the name runs to the last ":
    // N/N". For example, "a: b.tsv: 3/10" gives the name "a: b.tsv".
    const std::regex progressLine("(.+): (\\d+)/(\\d+)");

    for (const Case& c : cases) {
        // The cases run in table order and share the download. The long profile replaces the
        // sample only for the last case.
        if (c.addedEmails > 0)
            Replace("UserInfo/UserInfo.xml", ProfileWithEmails(c.addedEmails));
        std::vector<std::string> arguments;
        for (const std::string& target : c.exports)
            arguments.insert(arguments.end(), { "--export", target });
        if (c.screenshot)
            arguments.insert(arguments.end(), { "--screenshot", OutFile("view.png") });
        arguments.push_back(Manifest());

        const test::ProgramResult result = RunViewer(arguments);

        ASSERT_EQ(result.exitCode, 0) << c.name << "\n" << result.err;
        EXPECT_EQ(result.out, "") << c.name;
        std::map<std::string, std::pair<long long, long long>> last;
        for (const std::string& line : test::Lines(result.err)) {
            std::smatch match;
            // Any line of standard error that is not progress for one of the requested outputs
            // stops the case.
            ASSERT_TRUE(std::regex_match(line, match, progressLine)) << c.name << ": " << line;
            ASSERT_NE(std::find(c.exports.begin(), c.exports.end(), match[1].str()), c.exports.end())
                << c.name << ": " << line;
            const long long done = std::stoll(match[2].str());
            const long long total = std::stoll(match[3].str());
            EXPECT_LE(done, total) << c.name << ": " << line;
            // Only the last report for each file is kept, and that report must reach its total.
            last[match[1].str()] = { done, total };
        }
        for (const std::string& target : c.exports) {
            ASSERT_EQ(last.count(target), 1u) << c.name << ": no progress for " << target;
            EXPECT_EQ(last[target].first, last[target].second) << c.name << ": " << target;
        }
        // The run must leave the TMPDIR folder empty.
        EXPECT_EQ(test::ListTree(temporary), std::vector<std::string>()) << c.name;
    }
}

// A download broken in one way, and the line of standard error that names the problem.
struct BrokenDownload {
    const char* name;
    // Takes the fixture as const; Replace and Download are const members, so the lambdas can call
    // them.
    void (*breakIt)(const ViewerCommandLineTest& test);
    std::string message;
};

class BrokenDownloadTest : public ViewerCommandLineTest, public ::testing::WithParamInterface<BrokenDownload> { };

TEST_P(BrokenDownloadTest, ExitsWithOneAndNamesTheProblem)
{
    // The download is broken before the listing, so the broken state is the baseline the run must
    // leave unchanged.
    GetParam().breakIt(*this);
    const std::vector<std::string> before = test::ListTree(Download());

    const test::ProgramResult result = RunViewer({ "--export", OutFile("profile.tsv"), Manifest() });

    EXPECT_EQ(result.exitCode, 1);
    // Every case prints the same general line first. Each parameter then adds its own specific
    // message.
    EXPECT_TRUE(Contains(result.err, "userinfo-viewer: " + Manifest() + ": the download holds no readable profile\n"))
        << result.err;
    EXPECT_TRUE(Contains(result.err, GetParam().message)) << result.err;
    EXPECT_FALSE(fs::exists(OutFile("profile.tsv")));
    EXPECT_EQ(test::ListTree(Download()), before);
}

// The name function makes each instance's test name end in the case name, for example
// ".../NoManifest".
INSTANTIATE_TEST_SUITE_P(Cases, BrokenDownloadTest,
    ::testing::Values(BrokenDownload { "NoUserInfoEntry",
                          [](const ViewerCommandLineTest& t) {
                              t.Replace("Manifest/Manifest.xml",
                                  "<?xml version=\"1.0\"?><Backup><CategoriesData></CategoriesData></Backup>");
                          },
                          ": the manifest lists no usable User Info entry\n" },
        BrokenDownload { "ProfileDoesNotParse",
            [](const ViewerCommandLineTest& t) { t.Replace("UserInfo/UserInfo.xml", "<GoogleUserInfo><Id>1</Id>"); },
            "UserInfo.xml: no readable profile in this document\n" },
        BrokenDownload { "NoManifest",
            [](const ViewerCommandLineTest& t) { fs::remove(t.Download() / "Manifest" / "Manifest.xml"); },
            "Manifest.xml: no such manifest file\n" }),
    [](const ::testing::TestParamInfo<BrokenDownload>& info) { return std::string(info.param.name); });

// A profile shaped as real ones are: fields away from their place or in
// other structures, values that do not convert, dates that are not calendar
// dates, flags that are missing. Every row shows what the document holds.
TEST_F(ViewerCommandLineTest, ExportsTheProfileAsTheDocumentHoldsIt)
{
    std::string profile = test::ReadFile(Download() / "UserInfo" / "UserInfo.xml");
    // Each pair replaces the first occurrence of its text in the sample profile.
    const std::pair<const char*, const char*> edits[] = {
        { "<DisplayName>", "<Extra><DisplayName>Injected</DisplayName></Extra>\n  <DisplayName>" },
        { "  <Url>https://plus.google.com/104857600123456789012</Url>\n", "" },
        { "<Birthday>1985-07-14<", "<Birthday>0000-07-14<" },
        { "  <IsPlusUser>1</IsPlusUser>\n", "" },
        { "<Verified>0<", "<Verified>yes<" },
        { "<PlusOneCount>37<", "<PlusOneCount> 37 <" },
        { "<CircledByCount>152<", "<CircledByCount>12345678901234567890<" },
        { "    <IsDefault>0</IsDefault>\n", "" },
        { "<StartDate>2011-09-01<", "<StartDate>1985-07<" },
    };
    for (const auto& [from, to] : edits) {
        const std::size_t at = profile.find(from);
        // An edit that no longer finds its text stops the test rather than leaving the profile
        // unchanged.
        ASSERT_NE(at, std::string::npos) << from;
        profile.replace(at, std::string(from).size(), to);
    }
    Replace("UserInfo/UserInfo.xml", profile);

    const test::ProgramResult result = RunViewer({ "--export", OutFile("profile.tsv"), Manifest() });

    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> rows = test::Lines(test::ReadFile(OutFile("profile.tsv")));
    const auto has = [&rows](const std::string& row) { return std::find(rows.begin(), rows.end(), row) != rows.end(); };
    // rfind(key, 0) == 0 is a prefix test, so hasKey ignores the value.
    const auto hasKey = [&rows](const std::string& key) {
        return std::any_of(rows.begin(), rows.end(), [&key](const std::string& row) { return row.rfind(key, 0) == 0; });
    };
    EXPECT_TRUE(has("Display name:\t\u00c9lodie Varga-Nov\u00e1k"));
    EXPECT_FALSE(hasKey("Profile:"));
    EXPECT_TRUE(has("Birthday:\t0000-07-14"));
    // The edited start date is shown as it was written, while the row for the organization with
    // the unedited start date "2005" is still present.
    EXPECT_TRUE(has("Organization start date:\t1985-07"));
    EXPECT_TRUE(has("Organization start date:\t2005"));
    EXPECT_TRUE(has("Verified account:\tyes"));
    EXPECT_FALSE(hasKey("Is G+ account:"));
    EXPECT_FALSE(hasKey("Default avatar"));
    // " 37 " with surrounding spaces still shows as 37. 12345678901234567890 is above the signed
    // 64-bit maximum of 9223372036854775807, and it is shown as written while being reported as
    // not a number.
    EXPECT_TRUE(has("Plus One (+1):\t37"));
    EXPECT_TRUE(has("In Circles:\t12345678901234567890"));
    EXPECT_EQ(rows.at(1), "Picture\t[image 2955 bytes .png]");
    // The display name at its place wins over the one in the unknown wrapper, with no warning.
    EXPECT_FALSE(Contains(result.err, "DisplayName")) << result.err;
    // The line numbers refer to the edited document. Changing the edits or the sample moves them.
    for (const char* warning : { "userinfo-viewer: [User Info]: GoogleUserInfo/Verified (line 30) is not a number",
             "userinfo-viewer: [User Info]: GoogleUserInfo/CircledByCount (line 32) is not a number",
             "userinfo-viewer: [User Info]: GoogleUserInfo/Birthday (line 29) is not a calendar date",
             "userinfo-viewer: [User Info]: GoogleUserInfo/Organizations/Organization/StartDate (line 84) is not a "
             "calendar date" })
        EXPECT_TRUE(Contains(result.err, warning)) << warning << "\n" << result.err;
}

TEST_F(ViewerCommandLineTest, AMissingAvatarLeavesTheRestOfTheProfile)
{
    fs::remove(Download() / "UserInfo" / "Avatar" / "104857600123456789012");

    const test::ProgramResult result = RunViewer({ "--export", OutFile("profile.tsv"), Manifest() });

    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> rows = test::Lines(test::ReadFile(OutFile("profile.tsv")));
    ASSERT_GE(rows.size(), 3u);
    // A missing avatar file changes only the Picture row, to "Cannot save picture".
    EXPECT_EQ(rows[1], "Picture\tCannot save picture");
    EXPECT_NE(std::find(rows.begin(), rows.end(), "Display name:\tÉlodie Varga-Novák"), rows.end());
}

// The report's header names and hashes the avatar file the parse read: found
// without regard to letter case, never through a link out of the download.
TEST_F(ViewerCommandLineTest, TheReportVouchesForTheAvatarFileThatWasRead)
{
    const fs::path avatars = Download() / "UserInfo" / "aVaTaR";
    // The folder name's letter case no longer matches the name the viewer looks for.
    fs::rename(Download() / "UserInfo" / "Avatar", avatars);
    const std::string avatar = test::ReadFile(avatars / "104857600123456789012");

    test::ProgramResult result = RunViewer({ "--export", OutFile("found.html"), Manifest() });
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::string html = test::ReadFile(OutFile("found.html"));
    // The report names the path with the letter case it has on disk.
    EXPECT_TRUE(Contains(html, (avatars / "104857600123456789012").string())) << html;
    EXPECT_TRUE(Contains(html, Sha256(avatar)));
    EXPECT_TRUE(Contains(html, "data:image/png"));

    fs::rename(avatars / "104857600123456789012", m_temp.Path() / "outside");
    // The avatar now lies outside the download, with a link to it left in its place.
    fs::create_symlink(m_temp.Path() / "outside", avatars / "104857600123456789012");
    result = RunViewer({ "--export", OutFile("refused.html"), Manifest() });
    ASSERT_EQ(result.exitCode, 0) << result.err;
    html = test::ReadFile(OutFile("refused.html"));
    // Neither the file's digest nor an inline picture may appear, so the link was not read.
    EXPECT_FALSE(Contains(html, Sha256(avatar))) << html;
    EXPECT_FALSE(Contains(html, "data:image/png")) << "the picture was read through the link";
}

TEST_F(ViewerCommandLineTest, AnOutputThatCannotBeWrittenExitsWithOne)
{
    // The folder does not exist, so this output cannot be written.
    const std::string target = OutFile("missing-folder/profile.tsv");

    const test::ProgramResult result
        = RunViewer({ "--export", target, "--export", OutFile("profile.html"), Manifest() });

    // A failed write gives exit code 1, not the usage code 2.
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_TRUE(Contains(result.err, "Cannot write " + target)) << result.err;
    // The other outputs are still written.
    EXPECT_TRUE(fs::exists(OutFile("profile.html")));
}

}  // namespace
