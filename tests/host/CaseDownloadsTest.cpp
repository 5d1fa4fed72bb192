// Finding the downloads of a case and naming their output folders.

#include "host/viewer/CaseDownloads.h"
#include "tests/support/TempDir.h"

#include <QString>

#include <boost/filesystem/operations.hpp>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace fs = boost::filesystem;

namespace {

TEST(OutputFolderNameTest, KeepsSafeCharactersAndEncodesTheRest)
{
    const struct {
        const char* relative;
        const char* name;
    } cases[] = {
        { "", "+" },
        { "alice", "alice" },
        { "Case-7/alice", "Case-7+alice" },
        { "a b", "a_20b" },
        { "a_b", "a_5Fb" },
        { "a+b", "a_2Bb" },
        { ".hidden", "_2Ehidden" },
        { "summary.tsv", "summary_2Etsv" },
        { "..", "_2E_2E" },
        { "é", "_C3_A9" },
        { "tab\there", "tab_09here" },
        { "a~2", "a_7E2" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(viewer::OutputFolderName(QString::fromUtf8(c.relative)).toStdString(), c.name) << c.relative;
}

TEST(OutputFolderNameTest, PathsThatLookAlikeGetNamesOfTheirOwn)
{
    const char* paths[] = { "a/b_c", "a_b/c", "a/b/c", "a+b/c", "a b/c", "a_20b/c", "A/b/c", "" };
    std::set<std::string> names;
    for (const char* path : paths)
        names.insert(viewer::OutputFolderName(QString::fromUtf8(path)).toStdString());
    EXPECT_EQ(names.size(), std::size(paths));
}

TEST(OutputFolderNameTest, ALongNameIsCutAndEndsInTheDigestOfTheWhole)
{
    const QString first = viewer::OutputFolderName(QString(300, QLatin1Char('a')));
    const QString second = viewer::OutputFolderName(QString(301, QLatin1Char('a')));

    EXPECT_EQ(first.size(), 190 + 1 + 64);
    EXPECT_TRUE(first.startsWith(QString(190, QLatin1Char('a')) + QLatin1Char('~'))) << first.toStdString();
    EXPECT_NE(first, second);
    // Under the file systems' limit of 255 bytes.
    EXPECT_LE(first.toUtf8().size(), 255);
}

class FindDownloadsTest : public ::testing::Test {
public:
    fs::path Root() const { return m_temp.Path() / "case"; }
    void AddManifest(const fs::path& download) const
    {
        m_temp.WriteFile((download / "Manifest" / "Manifest.xml").lexically_relative(m_temp.Path()).string(), "<x/>");
    }

    test::TempDir m_temp;
};

TEST_F(FindDownloadsTest, FindsEveryManifestInOrderAndFollowsNoLinkOutOfTheRoot)
{
    for (const char* download : { "zeta", "alpha/inner", "alpha", "" })
        AddManifest(Root() / download);
    AddManifest(m_temp.Path() / "outside");
    // A folder named Manifest.xml is a download too, whose run fails.
    fs::create_directories(Root() / "folder" / "Manifest" / "Manifest.xml");
    // Not entered: a linked folder, inside or out.
    fs::create_directory_symlink(m_temp.Path() / "outside", Root() / "linked-out");
    fs::create_directory_symlink(Root() / "zeta", Root() / "linked-in");
    // A linked manifest counts only when it leads inside the root.
    fs::create_directories(Root() / "link-out" / "Manifest");
    fs::create_symlink(
        m_temp.Path() / "outside" / "Manifest" / "Manifest.xml", Root() / "link-out" / "Manifest" / "Manifest.xml");
    fs::create_directories(Root() / "link-in" / "Manifest");
    fs::create_symlink("../../zeta/Manifest/Manifest.xml", Root() / "link-in" / "Manifest" / "Manifest.xml");
    // Other names are no manifests.
    m_temp.WriteFile("case/other/Manifest/manifest.xml", "<x/>");
    m_temp.WriteFile("case/other/Manifests/Manifest.xml", "<x/>");
    const std::vector<std::string> before = test::ListTree(Root());

    const viewer::CaseDownloads found = viewer::FindDownloads(QString::fromStdString(Root().string()));

    std::vector<std::string> manifests;
    std::vector<std::string> names;
    for (const viewer::CaseDownload& download : found.downloads) {
        manifests.push_back(download.manifest.toStdString());
        names.push_back(download.outputName.toStdString());
    }
    const std::string root = Root().string();
    EXPECT_EQ(manifests,
        (std::vector<std::string> { root + "/Manifest/Manifest.xml", root + "/alpha/Manifest/Manifest.xml",
            root + "/alpha/inner/Manifest/Manifest.xml", root + "/folder/Manifest/Manifest.xml",
            root + "/link-in/Manifest/Manifest.xml", root + "/zeta/Manifest/Manifest.xml" }));
    EXPECT_EQ(names, (std::vector<std::string> { "+", "alpha", "alpha+inner", "folder", "link-in", "zeta" }));
    EXPECT_TRUE(found.unsearched.isEmpty());
    EXPECT_EQ(test::ListTree(Root()), before);
}

}  // namespace
