/*
 * Checks, for each of five writers, how saving puts a file on disk. Each case's prepare function
 * builds the content without writing and returns a SaveStep that writes it. This lets a test list
 * the folder between the two and set up links, permissions, unusable folders or a full disk before
 * the write. Failures are checked by the message of WriteError and by the folder listing being
 * unchanged.
 */
#include "host/writers/ExaminerHeader.h"
#include "host/writers/HtmlReport.h"
#include "host/writers/PdfReport.h"
#include "host/writers/ReportDocument.h"
#include "host/writers/TableFile.h"
#include "host/writers/TsvReportTable.h"
#include "host/writers/WriteError.h"

#include "tests/host/WriterTestData.h"
#include "tests/support/FullDisk.h"

#include <boost/filesystem/operations.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// What every writer promises about its file, whatever the format: nothing at
// the path before Save(), then the whole file and nothing beside it; a file
// that cannot be written gives WriteError and leaves no trace.
namespace {

using SaveStep = std::function<void()>;

SaveStep PrepareTableFile(writers::Format format, const QString& path)
{
    // The shared pointer is captured by the returned step, which keeps the table file alive until
    // Save() runs.
    std::shared_ptr<writers::TableFile> file = writers::CreateTableFile(format, path);
    test::WriteSampleRows(*file->CreateTable("UserInfo", 0));
    return [file] { file->Save(); };
}

SaveStep PrepareTsvReportTable(const QString& path)
{
    const writers::ReportTable table { "Sources", { "Label", "Value" }, { { "Name", "Ann Example" } } };
    // The table is captured by value, so the step holds its own copy.
    return [table, path] { writers::SaveTsvReportTable(table, path); };
}

// The save function is a template argument, so one helper serves both report formats that share
// this signature.
template <void (*Save)(const writers::ReportDocument&, const writers::ExaminerHeader&, const QString&)>
SaveStep PrepareReport(const QString& path)
{
    auto report = std::make_shared<writers::ReportDocument>();
    test::WriteSampleReport(*report);
    // The examiner header is built inside the step, so preparing does nothing beyond filling the
    // report.
    return [report, path] {
        writers::ExaminerHeader header;
        header.lines = { { "Manifest", "/case/Manifest.xml" } };
        Save(*report, header, path);
    };
}

struct WriterCase {
    const char* fileName;
    std::function<SaveStep(const QString&)> prepare;
};

// Lets the test output name a case by its file name rather than by its bytes.
void PrintTo(const WriterCase& writer, std::ostream* out)
{
    *out << writer.fileName;
}

class WriterSaveTest : public ::testing::TestWithParam<WriterCase> {
protected:
    // A new folder for each test, so every listing starts from a known state.
    test::TempDir folder;
};

TEST_P(WriterSaveTest, WritesOnlyOnSaveAndLeavesNothingBeside)
{
    const boost::filesystem::path path = folder.Path() / GetParam().fileName;
    const SaveStep save = GetParam().prepare(test::QPath(path));
    // Preparing must leave the folder empty.
    EXPECT_TRUE(test::ListTree(folder.Path()).empty());

    save();
    const std::vector<std::string> listing = test::ListTree(folder.Path());
    ASSERT_EQ(listing.size(), 1u);
    // The one entry's listing starts with the file's path followed by a space, so no temporary or
    // backup file is left beside it.
    EXPECT_EQ(listing[0].rfind(path.string() + " ", 0), 0u) << listing[0];
    EXPECT_FALSE(test::ReadFile(path).empty());
}

TEST_P(WriterSaveTest, ReplacesAnExistingFileKeepingItsPermissions)
{
    const boost::filesystem::path path = folder.WriteFile(GetParam().fileName, "old content");
    // 0640 gives the owner read and write and the group read. The replaced file must end up with
    // the same mode, whatever way the writer replaces it.
    boost::filesystem::permissions(path, boost::filesystem::perms(0640));
    GetParam().prepare(test::QPath(path))();
    EXPECT_NE(test::ReadFile(path), "old content");
    EXPECT_EQ(test::ListTree(folder.Path()).size(), 1u);
    EXPECT_EQ(boost::filesystem::status(path).permissions(), boost::filesystem::perms(0640));
}

TEST_P(WriterSaveTest, ReplacesALinkAtThePathInsteadOfWritingThroughIt)
{
    // Two targets: a path that does not exist, giving a dangling link, and a file with content.
    const boost::filesystem::path elsewhere = folder.Path() / "elsewhere";
    const boost::filesystem::path existing = folder.WriteFile("existing", "kept");
    for (const boost::filesystem::path& target : { elsewhere, existing }) {
        const boost::filesystem::path path = folder.Path() / GetParam().fileName;
        // The path is cleared first because create_symlink fails when something already exists at
        // it, as the link from the first pass does.
        boost::filesystem::remove(path);
        boost::filesystem::create_symlink(target, path);

        GetParam().prepare(test::QPath(path))();

        // symlink_status does not follow links, so this proves the link itself was replaced by a
        // regular file.
        EXPECT_TRUE(boost::filesystem::is_regular_file(boost::filesystem::symlink_status(path))) << target;
        EXPECT_FALSE(boost::filesystem::exists(elsewhere)) << target;
        EXPECT_EQ(test::ReadFile(existing), "kept") << target;
        // Two entries: the kept file and the newly written one. The link's target was never
        // created and its content was never changed.
        EXPECT_EQ(test::ListTree(folder.Path()).size(), 2u) << target;
    }
}

TEST_P(WriterSaveTest, FailsWithWriteErrorAndLeavesNothingWhenTheFolderIsUnusable)
{
    folder.WriteFile("plain-file", "x");
    const std::vector<std::string> before = test::ListTree(folder.Path());
    // One parent that does not exist and one that is a file, not a folder; neither can hold the
    // new file.
    for (const char* parent : { "missing", "plain-file" }) {
        const QString path = test::QPath(folder.Path() / parent / GetParam().fileName);
        const SaveStep save = GetParam().prepare(path);
        try {
            save();
            // ADD_FAILURE does not stop the test, so the listing check below still runs after a
            // save that wrongly succeeds.
            ADD_FAILURE() << "no error saving into " << parent;
        } catch (const writers::WriteError& error) {
            const std::string prefix = "Cannot write " + path.toStdString() + ": ";
            const std::string message = error.what();
            EXPECT_EQ(message.rfind(prefix, 0), 0u) << message;
            // The message must go on past "Cannot write <path>: " with a cause.
            EXPECT_GT(message.size(), prefix.size()) << "no cause in " << message;
        }
        EXPECT_EQ(test::ListTree(folder.Path()), before) << parent;
    }
}

TEST_P(WriterSaveTest, AFullDiskKeepsTheOldFileAndLeavesNothingElse)
{
    // The disk is made holding the file with the old content and filled; when it cannot be mounted
    // here, the test is skipped with the reason.
    const test::FullDisk disk(folder.Path() / "disk", GetParam().fileName, "old content");
    if (!disk.Mounted())
        GTEST_SKIP() << disk.Reason();
    ASSERT_TRUE(disk.Full());
    const boost::filesystem::path path = disk.Path() / GetParam().fileName;
    const std::vector<std::string> before = test::ListTree(disk.Path());

    const QString target = test::QPath(path);
    try {
        GetParam().prepare(target)();
        ADD_FAILURE() << "no error on a full disk";
    } catch (const writers::WriteError& error) {
        // The cause must be the system's text for a full device, following the same prefix as
        // other write failures.
        EXPECT_EQ(std::string(error.what()), "Cannot write " + path.string() + ": No space left on device");
    }
    EXPECT_EQ(test::ReadFile(path), "old content");
    EXPECT_EQ(test::ListTree(disk.Path()), before);
}

// Five formats: two table files, a source table, and two reports; each is named by its file name
// in the test output.
INSTANTIATE_TEST_SUITE_P(Formats, WriterSaveTest,
    ::testing::Values(WriterCase { "profile.xlsx",
                          [](const QString& path) { return PrepareTableFile(writers::Format::Xlsx, path); } },
        WriterCase { "profile.tsv", [](const QString& path) { return PrepareTableFile(writers::Format::Tsv, path); } },
        WriterCase { "profile.sources.tsv", PrepareTsvReportTable },
        WriterCase { "report.html", PrepareReport<writers::SaveHtmlReport> },
        WriterCase { "report.pdf", PrepareReport<writers::SavePdfReport> }));

}  // namespace
