// The viewer's command line, run as a separate program on the sample and on
// broken copies of it: exit codes, messages, the files it writes, and the
// download left as it was.

#include "tests/host/ViewerCommandLineFixture.h"
#include "tests/support/TextLines.h"

#include <QCryptographicHash>
#include <QImage>
#include <QString>

#include <boost/filesystem.hpp>

#include <gtest/gtest.h>

#include <regex>

namespace fs = boost::filesystem;

namespace {

std::string Sha256(const std::string& bytes)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256).toHex().toStdString();
}

TEST_F(ViewerCommandLineTest, HelpDescribesTheCommandLine)
{
    const test::ProgramResult result = RunViewer({ "--help" });

    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(test::Lines(result.out).front(),
        "Usage: userinfo-viewer [--export FILE]... [--screenshot FILE] [--width N --height N] [MANIFEST]");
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
    const std::vector<Case> cases = {
        { { "--bogus", Manifest() }, "Unknown option 'bogus'" },
        { { "--export", tsv }, "--export and --screenshot need a MANIFEST" },
        { { "--export", OutFile("profile.doc"), Manifest() }, "unknown format" },
        { { "--screenshot", OutFile("v.png"), "--width", "0", Manifest() }, "--width needs a whole number" },
        { { "--screenshot", OutFile("v.png"), "--height", "tall", Manifest() }, "--height needs a whole number" },
        { { "--export", tsv, Manifest(), Manifest() }, "only one MANIFEST" },
        { { "--export", inside, Manifest() }, "refusing to write inside the download folder" },
        { { "--screenshot", (Download() / "view.png").string(), Manifest() }, "refusing to write inside" },
        { { "--export", (Download() / "Manifest" / ".." / ".." / "download" / "x.pdf").string(), Manifest() },
            "refusing to write inside" },
        { { "--export", (Out() / "link" / "x.html").string(), Manifest() }, "refusing to write inside" },
    };
    fs::create_directory_symlink(Download() / "UserInfo", Out() / "link");
    const std::vector<std::string> before = test::ListTree(Download());
    for (const Case& c : cases) {
        const test::ProgramResult result = RunViewer(c.arguments);

        EXPECT_EQ(result.exitCode, 2) << c.message;
        EXPECT_TRUE(Contains(result.err, c.message)) << result.err;
        EXPECT_EQ(test::ListTree(Out()), std::vector<std::string> { (Out() / "link").string() + " -1" }) << c.message;
        EXPECT_EQ(test::ListTree(Download()), before) << c.message;
    }
}

TEST_F(ViewerCommandLineTest, ExportsTheSampleInEveryFormat)
{
    const std::vector<std::string> before = test::ListTree(Download());
    const std::string manifestBytes = test::ReadFile(Manifest());

    const test::ProgramResult result = RunViewer({ "--export", OutFile("profile.tsv"), "--export",
        OutFile("profile.xlsx"), "--export", OutFile("profile.html"), "--export", OutFile("profile.pdf"),
        "--screenshot", OutFile("view.png"), "--width", "640", "--height", "480", Manifest() });

    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(Contains(result.err, OutFile("profile.tsv") + ": 1/1")) << result.err;
    EXPECT_EQ(test::ListTree(Download()), before);
    EXPECT_EQ(test::ReadFile(Manifest()), manifestBytes);

    const std::vector<std::string> rows = test::Lines(test::ReadFile(OutFile("profile.tsv")));
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0], "Key\tValue");
    EXPECT_EQ(rows[1], "Picture\t[image 2955 bytes .png]");
    for (const std::string& row : rows)
        EXPECT_EQ(std::count(row.begin(), row.end(), '\t'), 1) << row;
    EXPECT_NE(std::find(rows.begin(), rows.end(), "Display name:\tÉlodie Varga-Novák"), rows.end());
    EXPECT_NE(std::find(rows.begin(), rows.end(),
                  "About user:\tMap-maker by trade.\\n\\nWeekends: the trails above Bled,\\nor the map archive in "
                  "Ljubljana."),
        rows.end());

    EXPECT_EQ(test::ReadFile(OutFile("profile.xlsx")).substr(0, 2), "PK");
    EXPECT_EQ(test::ReadFile(OutFile("profile.pdf")).substr(0, 5), "%PDF-");
    const std::string html = test::ReadFile(OutFile("profile.html"));
    EXPECT_TRUE(Contains(html, Sha256(manifestBytes)));
    EXPECT_TRUE(Contains(html, Sha256(test::ReadFile(Download() / "UserInfo" / "UserInfo.xml"))));
    EXPECT_TRUE(Contains(html, Sha256(test::ReadFile(Download() / "UserInfo" / "Avatar" / "104857600123456789012"))));
    EXPECT_TRUE(Contains(html, "2.20.33820.0"));
    EXPECT_TRUE(Contains(html, "<h1>User Info report</h1>"));

    const QImage shot(QString::fromStdString(OutFile("view.png")));
    EXPECT_EQ(shot.size(), QSize(640, 480));
}

// A download broken in one way, and the line of standard error that names the problem.
struct BrokenDownload {
    const char* name;
    void (*breakIt)(const ViewerCommandLineTest& test);
    std::string message;
};

class BrokenDownloadTest : public ViewerCommandLineTest, public ::testing::WithParamInterface<BrokenDownload> { };

TEST_P(BrokenDownloadTest, ExitsWithOneAndNamesTheProblem)
{
    GetParam().breakIt(*this);
    const std::vector<std::string> before = test::ListTree(Download());

    const test::ProgramResult result = RunViewer({ "--export", OutFile("profile.tsv"), Manifest() });

    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(Contains(result.err, "userinfo-viewer: " + Manifest() + ": the download holds no readable profile\n"))
        << result.err;
    EXPECT_TRUE(Contains(result.err, GetParam().message)) << result.err;
    EXPECT_FALSE(fs::exists(OutFile("profile.tsv")));
    EXPECT_EQ(test::ListTree(Download()), before);
}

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
        BrokenDownload { "ANumberThatIsNotOne",
            [](const ViewerCommandLineTest& t) {
                const std::string profile = test::ReadFile(t.Download() / "UserInfo" / "UserInfo.xml");
                t.Replace("UserInfo/UserInfo.xml",
                    std::regex_replace(profile, std::regex("<PlusOneCount>37<"), "<PlusOneCount>lots<"));
            },
            "userinfo-viewer: [User Info]: Can't convert string to number\n" },
        BrokenDownload { "NoManifest",
            [](const ViewerCommandLineTest& t) { fs::remove(t.Download() / "Manifest" / "Manifest.xml"); },
            "Manifest.xml: no such manifest file\n" }),
    [](const ::testing::TestParamInfo<BrokenDownload>& info) { return std::string(info.param.name); });

TEST_F(ViewerCommandLineTest, AMissingAvatarLeavesTheRestOfTheProfile)
{
    fs::remove(Download() / "UserInfo" / "Avatar" / "104857600123456789012");

    const test::ProgramResult result = RunViewer({ "--export", OutFile("profile.tsv"), Manifest() });

    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> rows = test::Lines(test::ReadFile(OutFile("profile.tsv")));
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[1], "Picture\tCannot save picture");
    EXPECT_NE(std::find(rows.begin(), rows.end(), "Display name:\tÉlodie Varga-Novák"), rows.end());
}

// The report's header names and hashes the avatar file the parse read: found
// without regard to letter case, never through a link out of the download.
TEST_F(ViewerCommandLineTest, TheReportVouchesForTheAvatarFileThatWasRead)
{
    const fs::path avatars = Download() / "UserInfo" / "aVaTaR";
    fs::rename(Download() / "UserInfo" / "Avatar", avatars);
    const std::string avatar = test::ReadFile(avatars / "104857600123456789012");

    test::ProgramResult result = RunViewer({ "--export", OutFile("found.html"), Manifest() });
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::string html = test::ReadFile(OutFile("found.html"));
    EXPECT_TRUE(Contains(html, (avatars / "104857600123456789012").string())) << html;
    EXPECT_TRUE(Contains(html, Sha256(avatar)));
    EXPECT_TRUE(Contains(html, "data:image/png"));

    fs::rename(avatars / "104857600123456789012", m_temp.Path() / "outside");
    fs::create_symlink(m_temp.Path() / "outside", avatars / "104857600123456789012");
    result = RunViewer({ "--export", OutFile("refused.html"), Manifest() });
    ASSERT_EQ(result.exitCode, 0) << result.err;
    html = test::ReadFile(OutFile("refused.html"));
    EXPECT_FALSE(Contains(html, Sha256(avatar))) << html;
    EXPECT_FALSE(Contains(html, "data:image/png")) << "the picture was read through the link";
}

TEST_F(ViewerCommandLineTest, AnOutputThatCannotBeWrittenExitsWithOne)
{
    const std::string target = OutFile("missing-folder/profile.tsv");

    const test::ProgramResult result
        = RunViewer({ "--export", target, "--export", OutFile("profile.html"), Manifest() });

    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(Contains(result.err, "Cannot write " + target)) << result.err;
    // The other outputs are still written.
    EXPECT_TRUE(fs::exists(OutFile("profile.html")));
}

}  // namespace
