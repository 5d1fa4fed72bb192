#include "host/writers/ExaminerHeader.h"
#include "host/writers/PdfReport.h"
#include "host/writers/ReportDocument.h"

#include "tests/host/WriterTestData.h"
#include "tests/support/ChildProcess.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

class PdfReportTest : public ::testing::Test {
protected:
    std::string Saved()
    {
        writers::SavePdfReport(report, header, test::QPath(path));
        return test::ReadFile(path);
    }

    // The text of the saved report as pdftotext reads it, in reading order.
    std::string SavedText()
    {
        writers::SavePdfReport(report, header, test::QPath(path));
        const test::ProgramResult result = test::RunProgram(PDFTOTEXT_PROGRAM, { path.string(), "-" });
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return result.out;
    }

    static long PageCount(const std::string& pdf)
    {
        const std::regex page("/Type\\s*/Page[^s]");
        return std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator());
    }

    test::TempDir folder;
    boost::filesystem::path path = folder.Path() / "report.pdf";
    writers::ReportDocument report;
    writers::ExaminerHeader header { "Report", { { "Manifest", "/case/Manifest.xml" } } };
};

TEST_F(PdfReportTest, PrintsTheReportWithItsPicture)
{
    test::WriteSampleReport(report);
    const std::string pdf = Saved();

    EXPECT_THAT(pdf, StartsWith("%PDF-"));
    EXPECT_EQ(PageCount(pdf), 1);
    EXPECT_THAT(pdf, HasSubstr("/Subtype /Image"));
}

TEST_F(PdfReportTest, ShowsPicturesQtCannotReadAsText)
{
    report.AddImage("Unknown", "hello", 5, ".png");
    const std::string pdf = Saved();

    EXPECT_THAT(pdf, StartsWith("%PDF-"));
    EXPECT_THAT(pdf, Not(HasSubstr("/Subtype /Image")));
}

TEST_F(PdfReportTest, BreaksALongReportIntoPages)
{
    for (int i = 0; i < 200; ++i)
        report.AddField("Field " + std::to_string(i), "value");
    EXPECT_GT(PageCount(Saved()), 2);
}

TEST_F(PdfReportTest, PrintsTheAddressAfterTheTextOfALink)
{
    report.AddHyperlink("Social profile:", "https://b.example.org/fi", "Profile");
    report.AddHyperlink("Profile:", "https://example.org/ann", "");
    const std::string text = SavedText();

    EXPECT_THAT(text, HasSubstr("Profile <https://b.example.org/fi>"));
    EXPECT_THAT(text, HasSubstr("https://example.org/ann"));
    EXPECT_THAT(text, Not(HasSubstr("<https://example.org/ann>")));
}

}  // namespace
