// Finding the downloads and Takeout exports of a case and naming their
// output folders.

#include "host/viewer/CaseDownloads.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"
#include "tests/support/TakeoutArchives.h"

#include <QCryptographicHash>
#include <QString>

#include <boost/filesystem/operations.hpp>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace fs = boost::filesystem;

namespace {

// Going by the table, letters, digits and '-' are kept and '/' becomes '+'. '_', '+', '.', '~',
// space, tab and non-ASCII are each written as '_' plus two uppercase hex digits per UTF-8 byte,
// so 'é', bytes C3 A9, gives "_C3_A9". The empty path gives "+".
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
    // These pairs would merge under a lossy mapping, e.g. "a/b_c" and "a_b/c". Escaping '_' keeps
    // "a b/c" ("a_20b+c") apart from "a_20b/c" ("a_5F20b+c"), and case is kept, so "A/b/c" differs
    // from "a/b/c".
    const char* paths[] = { "a/b_c", "a_b/c", "a/b/c", "a+b/c", "a b/c", "a_20b/c", "A/b/c", "" };
    std::set<std::string> names;
    for (const char* path : paths)
        names.insert(viewer::OutputFolderName(QString::fromUtf8(path)).toStdString());
    // std::size gives eight paths, so every name must be distinct.
    EXPECT_EQ(names.size(), std::size(paths));
}

TEST(OutputFolderNameTest, ALongNameIsCutAndEndsInTheDigestOfTheWhole)
{
    // Both lengths are over the limit. Each name is cut to 190 characters, then '~', then 64
    // digest characters. Since '~' is always encoded elsewhere, a literal '~' can only mark a cut
    // name.
    const QString first = viewer::OutputFolderName(QString(300, QLatin1Char('a')));
    const QString second = viewer::OutputFolderName(QString(301, QLatin1Char('a')));

    EXPECT_EQ(first.size(), 190 + 1 + 64);
    EXPECT_TRUE(first.startsWith(QString(190, QLatin1Char('a')) + QLatin1Char('~'))) << first.toStdString();
    // 300 and 301 'a's share the same 190-character prefix, so only the digest of the whole name
    // tells them apart.
    EXPECT_NE(first, second);
    // Under the file systems' limit of 255 bytes.
    EXPECT_LE(first.toUtf8().size(), 255);
}

// Each test gets its own temporary folder, with the case root as its "case" subfolder, so targets
// outside the root can sit beside it.
class FindDownloadsTest : public ::testing::Test {
public:
    fs::path Root() const { return m_temp.Path() / "case"; }
    void AddManifest(const fs::path& download) const
    {
        // WriteFile takes a path relative to the temporary folder, so the path is made relative
        // first. A download at the root itself gives case/Manifest/Manifest.xml.
        m_temp.WriteFile((download / "Manifest" / "Manifest.xml").lexically_relative(m_temp.Path()).string(), "<x/>");
    }

    test::TempDir m_temp;
};

TEST_F(FindDownloadsTest, FindsEveryManifestInOrderAndFollowsNoLinkOutOfTheRoot)
{
    // The downloads are created out of order, and the empty name stands for the root itself, so
    // the expected list shows results sorted by path rather than by creation.
    for (const char* download : { "zeta", "alpha/inner", "alpha", "" })
        AddManifest(Root() / download);
    // A real download outside the root, used as the target of the links below; it must never be
    // reported.
    AddManifest(m_temp.Path() / "outside");
    // A folder named Manifest.xml is a download too, whose run fails.
    fs::create_directories(Root() / "folder" / "Manifest" / "Manifest.xml");
    // Not entered: a linked folder, inside or out.
    fs::create_directory_symlink(m_temp.Path() / "outside", Root() / "linked-out");
    // A link to a folder inside the root is not followed either, so zeta is reported once and
    // linked-in not at all.
    fs::create_directory_symlink(Root() / "zeta", Root() / "linked-in");
    // A linked manifest counts only when it leads inside the root.
    fs::create_directories(Root() / "link-out" / "Manifest");
    fs::create_symlink(
        m_temp.Path() / "outside" / "Manifest" / "Manifest.xml", Root() / "link-out" / "Manifest" / "Manifest.xml");
    fs::create_directories(Root() / "link-in" / "Manifest");
    // The relative target resolves from the link's own folder, two levels up to the root and then
    // to zeta's manifest. Unlike the absolute link leading outside, it counts.
    fs::create_symlink("../../zeta/Manifest/Manifest.xml", Root() / "link-in" / "Manifest" / "Manifest.xml");
    // Other names are no manifests.
    m_temp.WriteFile("case/other/Manifest/manifest.xml", "<x/>");
    m_temp.WriteFile("case/other/Manifests/Manifest.xml", "<x/>");
    // A snapshot of the tree, compared at the end to show that the search creates and removes
    // nothing.
    const std::vector<std::string> before = test::ListTree(Root());

    const viewer::CaseDownloads found = viewer::FindDownloads(QString::fromStdString(Root().string()));

    std::vector<std::string> manifests;
    std::vector<std::string> names;
    for (const viewer::CaseDownload& download : found.downloads) {
        manifests.push_back(download.input.toStdString());
        names.push_back(download.outputName.toStdString());
    }
    const std::string root = Root().string();
    // Sorted by path: the root's own manifest comes first and alpha comes before alpha/inner. The
    // folder named Manifest.xml is included. linked-out, linked-in, link-out and other are absent.
    EXPECT_EQ(manifests,
        (std::vector<std::string> { root + "/Manifest/Manifest.xml", root + "/alpha/Manifest/Manifest.xml",
            root + "/alpha/inner/Manifest/Manifest.xml", root + "/folder/Manifest/Manifest.xml",
            root + "/link-in/Manifest/Manifest.xml", root + "/zeta/Manifest/Manifest.xml" }));
    // Each name is OutputFolderName of the download folder relative to the root, so the root
    // itself becomes "+".
    EXPECT_EQ(names, (std::vector<std::string> { "+", "alpha", "alpha+inner", "folder", "link-in", "zeta" }));
    EXPECT_TRUE(found.unsearched.isEmpty());
    EXPECT_EQ(test::ListTree(Root()), before);
}

// The sample download, the Takeout sample unpacked, in two zip parts and in a
// tar.gz; beside them what is no export: a folder holding a "Takeout" without
// a profile, and a linked archive. A file named like an archive that is none
// is an export that cannot be read, whose run fails.
TEST_F(FindDownloadsTest, FindsEachTakeoutExportOnceWithItsProfileDocumentsDigest)
{
    const test::TakeoutArchives archives;
    const fs::path& packed = archives.Folder();
    const fs::path sample = test::TakeoutSample();
    AddManifest(Root() / "download");
    // The unpacked sample is reported at its parent folder, "unpacked", not at "unpacked/Takeout".
    test::CopyTree(sample / "Takeout", Root() / "unpacked" / "Takeout");
    const std::string split = "takeout-20261201T101010Z-00";
    fs::create_directories(Root() / "split");
    // The two zip parts share a name and differ only in the last digit. Only part 1 is reported,
    // and it lists both parts.
    for (const char* part : { "1.zip", "2.zip" })
        fs::copy_file(packed / "split" / (split + part), Root() / "split" / (split + part));
    fs::create_directories(Root() / "tgz");
    fs::copy_file(packed / "tgz" / (split + "1.tgz"), Root() / "tgz" / (split + "1.tgz"));
    // A Takeout folder without a profile document is no export, so no-profile is not reported.
    m_temp.WriteFile("case/no-profile/Takeout/archive_browser.html", "<html></html>");
    // The fake archive is still reported, as a Takeout with one part and an empty digest, so its
    // run can fail visibly.
    m_temp.WriteFile("case/broken/notes.zip", "not an archive");
    fs::create_directories(Root() / "linked");
    // A linked archive is not an export, so export.tgz is not reported.
    fs::create_symlink(Root() / "tgz" / (split + "1.tgz"), Root() / "linked" / "export.tgz");
    const std::vector<std::string> before = test::ListTree(Root());

    const viewer::CaseDownloads found = viewer::FindDownloads(QString::fromStdString(Root().string()));

    // The expected value is the hex SHA-256 of the sample's Profile.json. It is the same for every
    // readable export, because each is built from that sample.
    const QString profileSha256 = QString::fromLatin1(
        QCryptographicHash::hash(QByteArray::fromStdString(test::ReadFile(sample / "Takeout/Profile/Profile.json")),
            QCryptographicHash::Sha256)
            .toHex());
    const std::string root = Root().string();
    const struct {
        std::string input;
        std::string outputName;
        bool takeout;
        std::size_t parts;
        QString sha256;
    } expected[] = {
        { root + "/broken/notes.zip", "broken+notes_2Ezip", true, 1, "" },
        { root + "/download/Manifest/Manifest.xml", "download", false, 0, "" },
        { root + "/split/" + split + "1.zip", "split+" + split + "1_2Ezip", true, 2, profileSha256 },
        { root + "/tgz/" + split + "1.tgz", "tgz+" + split + "1_2Etgz", true, 1, profileSha256 },
        { root + "/unpacked", "unpacked", true, 0, profileSha256 },
    };
    // The order is by input path, as in the previous test: broken, download, split, tgz, unpacked.
    ASSERT_EQ(found.downloads.size(), std::size(expected));
    for (std::size_t i = 0; i < found.downloads.size(); ++i) {
        const viewer::CaseDownload& download = found.downloads[i];
        SCOPED_TRACE(expected[i].input);
        EXPECT_EQ(download.input.toStdString(), expected[i].input);
        EXPECT_EQ(download.outputName.toStdString(), expected[i].outputName);
        // ASSERT stops the test on a mismatch, because the checks after the loop dereference
        // takeout for two of the entries.
        ASSERT_EQ(download.takeout.has_value(), expected[i].takeout);
        EXPECT_EQ(download.documentSha256, expected[i].sha256);
        // A plain download has no takeout, so its part count of 0 is never compared.
        if (download.takeout) {
            EXPECT_EQ(download.takeout->parts.size(), expected[i].parts);
        }
    }
    // For an unpacked export, the folder is the export's own folder, not its Takeout subfolder.
    EXPECT_EQ(found.downloads[4].takeout->folder.string(), root + "/unpacked");
    // The parts are kept in order, ending with the second zip.
    EXPECT_EQ(found.downloads[2].takeout->parts.back().string(), root + "/split/" + split + "2.zip");
    // Reading the archives unpacked and wrote nothing inside the root.
    EXPECT_EQ(test::ListTree(Root()), before);
}

}  // namespace
