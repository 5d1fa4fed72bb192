// What the viewer's exports hold and what they leave behind, run as a
// separate program on copies of the sample: every fact of the profile in
// every format, and the download left as it was.

#include "tests/host/ViewerCommandLineFixture.h"
#include "tests/support/FullDisk.h"
#include "tests/support/TextLines.h"

#include <boost/filesystem/operations.hpp>

#include <gtest/gtest.h>

#include <csignal>
#include <algorithm>
#include <chrono>
#include <thread>

namespace fs = boost::filesystem;

namespace {

// Adds nothing to the command-line fixture; it only gives these tests their own suite name.
class ViewerExportTest : public ViewerCommandLineTest { };

// Waits until the process holds a file open below folder; false when it
// ended (or became a zombie) first.
bool WaitForFileOpenBelow(pid_t pid, const fs::path& folder)
{
    // The trailing slash keeps a sibling folder whose name merely starts with the same letters,
    // such as "out2" beside "out", from counting as below folder.
    const std::string prefix = folder.string() + "/";
    // On Linux each entry under /proc/<pid>/fd is a symlink to whatever that descriptor has open,
    // so reading the links lists the process's open files by path.
    const fs::path descriptors = fs::path("/proc") / std::to_string(pid) / "fd";
    for (;;) {
        boost::system::error_code error;
        bool any = false;
        // Errors end the scan instead of throwing: once the process is gone, opening or stepping
        // the directory fails and any stays false.
        for (fs::directory_iterator entry(descriptors, error), end; !error && entry != end; entry.increment(error)) {
            any = true;
            boost::system::error_code unreadable;
            const fs::path target = fs::read_symlink(entry->path(), unreadable);
            // A descriptor closed between listing and reading fails read_symlink and is skipped;
            // rfind at position 0 is a prefix test.
            if (!unreadable && target.string().rfind(prefix, 0) == 0)
                return true;
        }
        // No readable descriptors means the process ended or is a zombie, so further waiting could
        // never succeed.
        if (!any)
            return false;
        // Polls every 100 microseconds so the check can land inside a short writing window.
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

bool HasLine(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_F(ViewerExportTest, EveryLinkKeepsItsAddress)
{
    // Snapshot of the download tree, compared after the run to show the exports leave the input
    // unchanged.
    const std::vector<std::string> before = test::ListTree(Download());

    const test::ProgramResult result
        = RunViewer({ "--export", OutFile("profile.tsv"), "--export", OutFile("profile.html"), Manifest() });

    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(test::ListTree(Download()), before);
    const std::vector<std::string> rows = test::Lines(test::ReadFile(OutFile("profile.tsv")));
    // Each link must be a row of its own with label and address; a link without a label comes out
    // as "No Name".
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
    // The HTML must carry the address twice, once in the href and once escaped as visible text, so
    // a wrong href cannot hide behind a correct label.
    EXPECT_TRUE(Contains(html,
        "<a href=\"https://profiles.example.org/elodie\" rel=\"noreferrer noopener\">Personal profile</a> "
        "&lt;https://profiles.example.org/elodie&gt;"));
    EXPECT_TRUE(Contains(html,
        "<a href=\"https://example.org/portfolio\" rel=\"noreferrer noopener\">No Name</a> "
        "&lt;https://example.org/portfolio&gt;"));
}

TEST_F(ViewerExportTest, AFullDiskFailsTheExportAndKeepsTheOldFile)
{
    // FullDisk places profile.tsv with old content on a filesystem that has no space left; where
    // it cannot be mounted, the test skips and reports why.
    const test::FullDisk disk(m_temp.Path() / "disk", "profile.tsv", "old content");
    if (!disk.Mounted())
        GTEST_SKIP() << disk.Reason();
    ASSERT_TRUE(disk.Full());
    const std::vector<std::string> before = test::ListTree(Download());
    const std::string target = (disk.Path() / "profile.tsv").string();

    const test::ProgramResult result = RunViewer({ "--export", target, Manifest() });

    // Exit code 1 is the failure to write; the message must quote the target path and the system's
    // error text.
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(Contains(result.err, "Cannot write " + target + ": No space left on device\n")) << result.err;
    // The target must still hold its old bytes after the failed write, not be left empty or
    // partial.
    EXPECT_EQ(test::ReadFile(target), "old content");
    EXPECT_EQ(test::ListTree(Download()), before);
}

TEST_F(ViewerExportTest, ASpreadsheetExportStoppedMidwayLeavesNothing)
{
    // A hundred thousand e-mail entries make the spreadsheet large, so writing it lasts long
    // enough to be caught.
    Replace("UserInfo/UserInfo.xml", ProfileWithEmails(100000));
    const std::vector<std::string> before = test::ListTree(Download());
    const std::string target = OutFile("profile.xlsx");

    test::RunningProgram viewer(VIEWER_PATH, { "--export", target, Manifest() }, (m_temp.Path() / "stdout").string(),
        (m_temp.Path() / "stderr").string());
    // False when the viewer ended before opening anything under the output folder; the signal then
    // reaches a process that has already exited.
    const bool caughtWriting = WaitForFileOpenBelow(viewer.Pid(), Out());
    // Sent while a file below Out() is open, so the viewer is stopped in the middle of writing.
    viewer.Signal(SIGTERM);
    viewer.Wait();

    // Stopped while it wrote, nothing is left; a moment later, the whole file.
    const std::vector<std::string> left = test::ListTree(Out());
    if (!left.empty()) {
        ASSERT_EQ(left.size(), 1u) << left[0];
        // ListTree entries begin with the path and a space, so a survivor must be the target
        // itself; a leftover file under any other name fails here.
        EXPECT_EQ(left[0].rfind(target + " ", 0), 0u) << left[0];
    }
    // Passes if the write was caught in progress or the whole file already stood; fails only when
    // neither happened.
    EXPECT_TRUE(caughtWriting || !left.empty()) << "the viewer ended without writing";
    EXPECT_EQ(test::ListTree(Download()), before);
}

}  // namespace
