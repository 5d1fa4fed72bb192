#include "common/OutputPlace.h"

#include "tests/support/TempDir.h"

#include <QDir>
#include <QString>

#include <boost/filesystem/operations.hpp>

#include <gtest/gtest.h>

namespace {

namespace fs = boost::filesystem;
using cmn::utils::IsInsideFolder;
using cmn::utils::ResolveLinks;

QString Q(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// A download with a file in it, an output folder beside it, and links from
// the output folder into the download: existing, dangling, chained, relative.
class OutputPlaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(m_download / "UserInfo");
        fs::create_directories(m_out);
        m_root.WriteFile("download/UserInfo/UserInfo.xml", "<a/>");
        fs::create_directory_symlink(m_download / "UserInfo", m_out / "folder");
        fs::create_symlink(m_download / "UserInfo" / "new.tsv", m_out / "dangling.tsv");
        fs::create_symlink("dangling.tsv", m_out / "chain.tsv");
        fs::create_symlink("folder/../new.pdf", m_out / "up.pdf");
        fs::create_symlink("loop-b", m_out / "loop-a");
        fs::create_symlink("loop-a", m_out / "loop-b");
    }

    test::TempDir m_root;
    const fs::path m_download = fs::canonical(m_root.Path()) / "download";
    const fs::path m_out = fs::canonical(m_root.Path()) / "out";
};

TEST_F(OutputPlaceTest, FollowsEveryLinkOfTheChainWhetherItsTargetExistsOrNot)
{
    struct Case {
        fs::path path;
        fs::path resolved;
    };
    const Case cases[] = {
        { m_out / "plain.tsv", m_out / "plain.tsv" },
        { m_out / "folder" / "UserInfo.xml", m_download / "UserInfo" / "UserInfo.xml" },
        { m_out / "dangling.tsv", m_download / "UserInfo" / "new.tsv" },
        { m_out / "chain.tsv", m_download / "UserInfo" / "new.tsv" },
        // ".." after a linked folder is the parent of the link's target.
        { m_out / "up.pdf", m_download / "new.pdf" },
        { m_out / "folder" / ".." / "x" / "." / "y", m_download / "x" / "y" },
        // Too many links (40 followed, an even number): left as they are from there.
        { m_out / "loop-a" / "x", m_out / "loop-a" / "x" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResolveLinks(Q(c.path)), Q(c.resolved)) << c.path;
        EXPECT_EQ(IsInsideFolder(Q(c.path), Q(m_download)), c.resolved.string().rfind(m_download.string(), 0) == 0)
            << c.path;
    }
}

TEST_F(OutputPlaceTest, ARelativePathStartsAtTheCurrentFolder)
{
    const QString current = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(Q(m_out)));
    const QString resolved = ResolveLinks("folder/../new.html");
    QDir::setCurrent(current);
    EXPECT_EQ(resolved, Q(m_download / "new.html"));
}

}  // namespace
