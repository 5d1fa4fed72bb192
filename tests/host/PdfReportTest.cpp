#include "host/writers/ExaminerHeader.h"
#include "host/writers/PdfReport.h"
#include "host/writers/ReportDocument.h"
#include "host/writers/ReportHtml.h"

#include "tests/host/WriterTestData.h"
#include "tests/support/BlankPng.h"
#include "tests/support/ChildProcess.h"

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

TEST_F(PdfReportTest, PrintsTheAddressAfterTheTextOfALink)
{
    report.AddHyperlink("Social profile:", "https://b.example.org/fi", "Profile");
    report.AddHyperlink("Profile:", "https://example.org/ann", "");
    const std::string text = SavedText();

    EXPECT_THAT(text, HasSubstr("Profile <https://b.example.org/fi>"));
    EXPECT_THAT(text, HasSubstr("https://example.org/ann"));
    EXPECT_THAT(text, Not(HasSubstr("<https://example.org/ann>")));
}

// Numbered sentences, one a line: "Sentence 000000." and on.
std::string Sentences(int count)
{
    std::string text;
    char line[32];
    for (int i = 0; i < count; ++i) {
        std::snprintf(line, sizeof line, "Sentence %06d.\n", i);
        text += line;
    }
    return text;
}

// Where each part occurs in text, in order; npos for the first one missing or out of order.
std::size_t FindInOrder(const std::string& text, const std::vector<std::string>& parts)
{
    std::size_t position = 0;
    for (const std::string& part : parts) {
        position = text.find(part, position);
        if (position == std::string::npos)
            return std::string::npos;
    }
    return position;
}

TEST_F(PdfReportTest, PrintsEveryRowAndTheWholeOfALongText)
{
    std::vector<std::string> expected;
    for (int i = 0; i < 2500; ++i) {
        const std::string address = "user" + std::to_string(100000 + i) + "@example.org";
        report.AddField("E-mails", address);
        expected.push_back(address);
    }
    report.AddField("About user:", Sentences(300) + "The last sentence.");
    for (int i = 0; i < 300; ++i)
        expected.push_back("Sentence "
            + std::string(i < 10 ? "00000"
                    : i < 100    ? "0000"
                                 : "000")
            + std::to_string(i) + ".");
    expected.push_back("The last sentence.");
    const std::string text = SavedText();

    EXPECT_NE(FindInOrder(text, expected), std::string::npos);
    EXPECT_THAT(text, HasSubstr("About user: (continued)"));
}

// Qt's text layout drops what lies deeper than 2^23 device pixels into one
// document, about 2,660 pages at 300 dpi: rows after it were blank.
TEST_F(PdfReportTest, PrintsPastTheDepthQtCanLayOut)
{
    report.AddField("About user:", Sentences(200000) + "The last sentence.");
    for (int i = 0; i < 1500; ++i)
        report.AddField("E-mails", "user" + std::to_string(100000 + i) + "@example.org");
    const std::string text = SavedText();

    EXPECT_THAT(text, HasSubstr("Sentence 199999."));
    EXPECT_THAT(text, HasSubstr("The last sentence."));
    EXPECT_THAT(text, HasSubstr("user101499@example.org"));
}

}  // namespace
