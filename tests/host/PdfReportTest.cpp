#include "host/writers/ExaminerHeader.h"
#include "host/writers/PdfReport.h"
#include "host/writers/ReportDocument.h"
#include "host/writers/ReportHtml.h"

#include "tests/host/WriterTestData.h"
#include "tests/support/BlankPng.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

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

TEST_F(PdfReportTest, PrintsAPictureTooLargeToShowAsItsDimensions)
{
    const std::string bomb = test::BlankPng(30000, 30000);
    report.AddImage("Picture", bomb.data(), bomb.size(), ".png");

    const QString printed = writers::RenderReportHtml(report, header, writers::ImageMode::Resource);
    EXPECT_TRUE(printed.contains("<td>[image 30000 x 30000 pixels, too large to show]</td>")) << printed.toStdString();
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

// The page the PDF prints, as the printed document holds it.
TEST_F(PdfReportTest, PrintsInvisibleCharactersAsTheirCodesAndRightToLeftTextInItsOwnDirection)
{
    report.AddField("Name", "\u202Elive");
    report.AddField("Hebrew", "\u05E9\u05DC\u05D5\u05DD 123!");
    QTextDocument printed;
    printed.setHtml(writers::RenderReportHtml(report, header, writers::ImageMode::Resource));

    const QString text = printed.toPlainText();
    EXPECT_FALSE(text.contains(QChar(0x202E)));
    EXPECT_TRUE(text.contains(QString::fromUtf8("\u27E8U+202E\u27E9live")));
    const QTextCursor found = printed.find(QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD 123!"));
    ASSERT_FALSE(found.isNull());
    const QTextBlockFormat block = found.block().blockFormat();
    EXPECT_EQ(block.layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(block.alignment() & (Qt::AlignHorizontal_Mask | Qt::AlignAbsolute), Qt::AlignLeft | Qt::AlignAbsolute);
}

}  // namespace
