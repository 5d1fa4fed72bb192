// What the viewer's exports hold and what they leave behind, run as a
// separate program on copies of the sample: every fact of the profile in
// every format, and the download left as it was.

#include "tests/host/ViewerCommandLineFixture.h"
#include "tests/support/TextLines.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class ViewerExportTest : public ViewerCommandLineTest { };

bool HasLine(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_F(ViewerExportTest, EveryLinkKeepsItsAddress)
{
    const std::vector<std::string> before = test::ListTree(Download());

    const test::ProgramResult result
        = RunViewer({ "--export", OutFile("profile.tsv"), "--export", OutFile("profile.html"), Manifest() });

    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(test::ListTree(Download()), before);
    const std::vector<std::string> rows = test::Lines(test::ReadFile(OutFile("profile.tsv")));
    for (const char* row : {
             "Profile:\thttps://plus.google.com/104857600123456789012",
             "Social profile:\tPersonal profile <https://profiles.example.org/elodie>",
             "Social profile:\tFacebook <https://www.facebook.com/elodie.varga.example>",
             "Social profile:\thttps://twitter.com/elodie_maps_example",
             "Link:\tMap blog <https://maps.example.org/blog>",
             "Link:\tNo Name <https://example.org/portfolio>",
         })
        EXPECT_TRUE(HasLine(rows, row)) << row;
    const std::string html = test::ReadFile(OutFile("profile.html"));
    EXPECT_TRUE(Contains(html,
        "<a href=\"https://profiles.example.org/elodie\">Personal profile</a> "
        "&lt;https://profiles.example.org/elodie&gt;"));
    EXPECT_TRUE(
        Contains(html, "<a href=\"https://example.org/portfolio\">No Name</a> &lt;https://example.org/portfolio&gt;"));
}

}  // namespace
