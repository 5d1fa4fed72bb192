/*
 * Drives the user-information plug-in's table export and report writing against recording fakes.
 * The fixture first points the plug-in at the sample download and parses it. Each test hands
 * Export a one-table factory, or hands SaveReport a recording writer, then checks what reached the
 * table or writer, the progress calls and the warnings captured from the log. Failing fakes
 * separate two outcomes: an ordinary exception is logged as a warning and the run still completes
 * its progress, while a stream failure escapes to the caller as a common exception.
 */
#include "common/CommonExceptions.h"
#include "contract/ExportParams.h"
#include "contract/IExportTableFactory.h"
#include "contract/ReportParams.h"
#include "module/UserInfoPlugIn.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingWriters.h"
#include "tests/support/SampleDownload.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ios>
#include <stdexcept>

namespace {

// Built once and shared by every fixture that parses the sample.
const QString kSampleManifest = QString::fromStdString(test::SampleManifest().string());

// Hands out one table, or none when it is null.
class OneTableFactory : public exportReport::IExportTableFactory {
public:
    explicit OneTableFactory(std::shared_ptr<exportReport::IExportTable> table)
        : m_table(std::move(table))
    {
    }
    // Records each request as "name|option", such as "User Info|0", so a test can check which
    // table was asked for. It returns the same table on every call.
    std::shared_ptr<exportReport::IExportTable> CreateTable(const std::string& name, int option) override
    {
        requests.push_back(name + "|" + std::to_string(option));
        return m_table;
    }
    std::vector<std::string> requests;

private:
    std::shared_ptr<exportReport::IExportTable> m_table;
};

// A table whose first text cell fails with the given exception.
template <typename Failure> class FailingTable : public test::RecordingTable {
public:
    // Failure must be constructible from a message. The tests use runtime_error for the logged
    // path and ios_base::failure for the path that escapes to the host.
    void WriteText(const std::string&, const std::string&) override { throw Failure("disk gone"); }
};

// A report writer whose first field fails with a stream failure.
class StreamFailingWriter : public test::RecordingReportWriter {
public:
    void AddField(const std::string&, const std::string&) override { throw std::ios_base::failure("disk gone"); }
};

// Parses in the constructor, so every test starts from a parsed sample profile.
class UserInfoPlugInExportTest : public ::testing::Test {
protected:
    UserInfoPlugInExportTest()
    {
        plugIn.SetDataPath(kSampleManifest);
        plugIn.RunParse();
    }

    // The factory is kept in a member so the test can read its requests afterwards. The params
    // hold raw pointers to the progress and the factory, and both outlive the call.
    void Export(std::shared_ptr<exportReport::IExportTable> table)
    {
        factory = std::make_unique<OneTableFactory>(std::move(table));
        exportReport::ExportParams params;
        params.progress = &progress;
        params.tableFactory = factory.get();
        plugIn.Export(params);
    }
    void SaveReport(exportReport::IReportWriter& writer)
    {
        exportReport::ReportParams params;
        params.progress = &progress;
        params.reportWriter = &writer;
        plugIn.SaveReport(params);
    }

    // Declared first, so the capture is installed before the plug-in is constructed and parses.
    test::LogCapture& log = test::LogCapture::Install();
    google::userinfo::UserInfoPlugIn plugIn;
    test::RecordingProgress progress;
    std::unique_ptr<OneTableFactory> factory;
};

TEST_F(UserInfoPlugInExportTest, ExportsTheProfileIntoATableNamedAfterTheCategory)
{
    const auto table = std::make_shared<test::RecordingTable>();
    Export(table);

    // Exactly one table is requested, named after the category, with option 0.
    EXPECT_EQ(factory->requests, std::vector<std::string> { "User Info|0" });
    const auto rows = table->Rows();
    // Asserting the size first keeps the indexing below in range; only the first two rows are
    // pinned.
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0], test::RecordingTable::Row("Picture", "WriteImage Value|2955 bytes|.png"));
    EXPECT_EQ(rows[1], test::RecordingTable::Row("Default avatar", "WriteText Value|No"));
    // The total is 1 because the sample holds one profile record.
    EXPECT_EQ(progress.calls, (std::vector<std::string> { "SetTotal 1", "Complete 1" }));
}

TEST_F(UserInfoPlugInExportTest, WithoutATableNothingIsWrittenAndTheProgressNeverCompletes)
{
    Export(nullptr);

    // With a null table, Complete is never reported.
    EXPECT_EQ(progress.calls, std::vector<std::string> { "SetTotal 1" });
    const auto records = log.RecordsOf("userinfo::UserInfoPlugInBase::Export");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].severity, plog::warning);
    EXPECT_EQ(records[0].line, 104u);
    EXPECT_EQ(records[0].message, "Table for exporting was not created");
}

TEST_F(UserInfoPlugInExportTest, AFailingTableIsLoggedAndTheExportEnds)
{
    Export(std::make_shared<FailingTable<std::runtime_error>>());

    const auto records = log.RecordsOf("userinfo::UserInfoPlugInBase::Export");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].severity, plog::warning);
    EXPECT_EQ(records[0].line, 117u);
    EXPECT_EQ(records[0].message, "User Info data was not exported:disk gone");
    // The progress still completes although the table failed.
    EXPECT_EQ(progress.calls, (std::vector<std::string> { "SetTotal 1", "Complete 1" }));
}

TEST_F(UserInfoPlugInExportTest, AStreamFailureReachesTheHostAsACommonException)
{
    try {
        Export(std::make_shared<FailingTable<std::ios_base::failure>>());
        // This is reached only if Export returns normally.
        FAIL() << "no exception";
    } catch (const orb::cmn::CommonException& e) {
        EXPECT_STREQ(e.GetFunction(), "userinfo::UserInfoPlugInBase::Export");
        EXPECT_EQ(e.GetLine(), 113);
    }
    // The escaping failure leaves the progress at its total, with no Complete.
    EXPECT_EQ(progress.calls, std::vector<std::string> { "SetTotal 1" });
}

TEST_F(UserInfoPlugInExportTest, WritesTheReportSectionOfTheProfile)
{
    test::RecordingReportWriter writer;
    SaveReport(writer);

    // At least four calls are needed: the opening, the picture, one field and the closing.
    ASSERT_GE(writer.calls.size(), 4u);
    EXPECT_EQ(writer.calls.front(), "BeginSection");
    // The sample's avatar is named by the numeric profile Id: no extension.
    EXPECT_EQ(writer.calls[1], "AddImage Picture|2955 bytes|");
    EXPECT_EQ(writer.calls[2], "AddField Default avatar|No");
    EXPECT_EQ(writer.calls.back(), "EndSection");
    EXPECT_EQ(progress.calls, (std::vector<std::string> { "SetTotal 1", "Complete 1" }));
}

TEST_F(UserInfoPlugInExportTest, AFailureInsideTheSectionClosesItAndLeavesAWarningItem)
{
    test::RecordingReportWriter writer;
    // Makes the recording writer throw partway through the section; the logged message below shows
    // that the throw comes from AddField.
    writer.throwAtField = 3;
    SaveReport(writer);

    ASSERT_GE(writer.calls.size(), 3u);
    // EndSection comes second to last, so the section is closed before the warning item is added
    // after it.
    EXPECT_EQ(writer.calls[writer.calls.size() - 2], "EndSection");
    EXPECT_EQ(writer.calls.back(), "AddField WARNING|User Info was not saved");
    const auto records = log.RecordsOf("userinfo::UserInfoPlugInBase::SaveReport");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].severity, plog::warning);
    EXPECT_EQ(records[0].line, 82u);
    EXPECT_EQ(records[0].message, "User Info data was not saved:AddField failed");
    EXPECT_EQ(progress.calls, (std::vector<std::string> { "SetTotal 1", "Complete 1" }));
}

TEST_F(UserInfoPlugInExportTest, AFailureToCloseTheSectionIsNotTheReports)
{
    test::RecordingReportWriter writer;
    writer.throwAtEndSection = true;
    SaveReport(writer);

    // The last call still starts with "AddField ", so nothing was recorded after the failed
    // EndSection. No warning item and no log record follow.
    EXPECT_EQ(writer.calls.back().rfind("AddField ", 0), 0u);
    EXPECT_EQ(std::count(writer.calls.begin(), writer.calls.end(), "AddField WARNING|User Info was not saved"), 0);
    EXPECT_TRUE(log.RecordsOf("userinfo::UserInfoPlugInBase::SaveReport").empty());
    EXPECT_EQ(progress.calls, (std::vector<std::string> { "SetTotal 1", "Complete 1" }));
}

TEST_F(UserInfoPlugInExportTest, AStreamFailureInTheReportClosesTheSectionAndReachesTheHost)
{
    StreamFailingWriter writer;
    try {
        SaveReport(writer);
        FAIL() << "no exception";
    } catch (const orb::cmn::CommonException& e) {
        EXPECT_STREQ(e.GetFunction(), "userinfo::UserInfoPlugInBase::SaveReport");
        EXPECT_EQ(e.GetLine(), 78);
    }
    // The section is closed even though the stream failure escaped.
    EXPECT_EQ(writer.calls.back(), "EndSection");
}

}  // namespace
