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

#include <algorithm>
#include <cctype>
#include <regex>
#include <sstream>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// The page's margin, in points.
constexpr double kMargin = 15 / 25.4 * 72;

// A word on a page as pdftotext -bbox finds it, in points from the page's top left.
struct Word {
    double left;
    double top;
    double right;
    double bottom;
    std::string text;
};

struct PageWords {
    double width;
    std::vector<Word> words;
};

class PdfReportTest : public ::testing::Test {
protected:
    PdfReportTest() { header.lines = { { "Manifest", "/case/Manifest.xml" } }; }

    std::string Saved()
    {
        writers::SavePdfReport(report, header, test::QPath(path));
        return test::ReadFile(path);
    }

    // The text of the saved report as pdftotext reads it, in reading order.
    std::string SavedText()
    {
        writers::SavePdfReport(report, header, test::QPath(path));
        return PdfText({});
    }

    // The same, page by page.
    std::vector<std::string> SavedPages()
    {
        const std::string text = SavedText();
        std::vector<std::string> pages;
        for (std::size_t start = 0, end; (end = text.find('\f', start)) != std::string::npos; start = end + 1)
            pages.push_back(text.substr(start, end - start));
        return pages;
    }

    // The words of each page of the saved report, as written in the PDF.
    std::vector<PageWords> SavedWords()
    {
        writers::SavePdfReport(report, header, test::QPath(path));
        const std::regex page(R"re(<page width="([0-9.]+)")re");
        const std::regex word(
            R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">(.*)</word>)re");
        std::istringstream lines(PdfText({ "-bbox" }));
        std::vector<PageWords> pages;
        std::smatch match;
        for (std::string line; std::getline(lines, line);) {
            if (std::regex_search(line, match, page))
                pages.push_back({ std::stod(match[1]), {} });
            else if (std::regex_search(line, match, word) && !pages.empty())
                pages.back().words.push_back(
                    { std::stod(match[1]), std::stod(match[2]), std::stod(match[3]), std::stod(match[4]), match[5] });
        }
        return pages;
    }

    std::string PdfText(std::vector<std::string> options)
    {
        options.insert(options.end(), { path.string(), "-" });
        const test::ProgramResult result = test::RunProgram(PDFTOTEXT_PROGRAM, options);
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
    writers::ExaminerHeader header;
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

// The page that holds text, once; -1 when none does, or it is there more than once.
int PageHolding(const std::vector<std::string>& pages, const std::string& text)
{
    int holding = -1;
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const std::size_t first = pages[page].find(text);
        if (first == std::string::npos)
            continue;
        if (holding >= 0 || pages[page].find(text, first + 1) != std::string::npos)
            return -1;
        holding = static_cast<int>(page);
    }
    return holding;
}

std::string Joined(const std::vector<Word>& words)
{
    std::string text;
    for (const Word& word : words)
        text += (text.empty() ? "" : " ") + word.text;
    return text;
}

// Rows of 1 to 20 lines; a value of 1,000 wide letters and one of 20 lines
// of wide letters, the tallest rows a long value is cut into: each row on one
// page.
TEST_F(PdfReportTest, PutsEveryRowWholeOnOnePage)
{
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < 60; ++i) {
        const std::string key = "Row " + std::to_string(i) + ".";
        std::vector<std::string> marks { key };
        std::string value;
        for (int line = 0; line <= i * 7 % 20; ++line) {
            marks.push_back("r" + std::to_string(i) + "l" + std::to_string(line) + ".");
            value += marks.back() + "\n";
        }
        report.AddField(key, value);
        rows.push_back(marks);
    }
    report.AddField("Wide.", "Q1A" + std::string(994, 'W') + "Q1Z");
    rows.push_back({ "Wide.", "Q1A", "Q1Z" });
    std::string lines = "Q2A";
    for (int line = 0; line < 20; ++line)
        lines += std::string(line == 0 || line == 19 ? 46 : 49, 'W') + (line < 19 ? "\n" : "Q2Z");
    ASSERT_EQ(lines.size(), 999u);
    report.AddField("Wide lines.", lines);
    rows.push_back({ "Wide lines.", "Q2A", "Q2Z" });
    const std::vector<std::string> pages = SavedPages();

    ASSERT_GT(pages.size(), 3u);
    for (const std::vector<std::string>& marks : rows) {
        const int page = PageHolding(pages, marks.front());
        EXPECT_NE(page, -1) << marks.front();
        for (const std::string& mark : marks)
            EXPECT_EQ(PageHolding(pages, mark), page) << mark;
    }
}

// A second section after first sections of 1 to 60 rows, so that its
// heading falls at every place near the foot of a page once: on the page of
// its first row.
TEST_F(PdfReportTest, PutsAHeadingOnThePageOfItsFirstRow)
{
    for (int rows = 1; rows <= 60; ++rows) {
        SCOPED_TRACE(std::to_string(rows) + " rows before");
        report = writers::ReportDocument();
        report.BeginSection();
        for (int row = 0; row < rows; ++row)
            report.AddField("Before", "value");
        report.BeginSection();
        report.AddField("First.", "value");
        report.AddField("Second.", "value");
        report.EndSection();
        const std::vector<std::string> pages = SavedPages();

        const int page = PageHolding(pages, "Section 2\n");
        EXPECT_NE(page, -1);
        EXPECT_EQ(PageHolding(pages, "First."), page);
    }
}

// Only a row taller than a page goes on over the next one, and it is cut
// between its lines, not through one.
TEST_F(PdfReportTest, CutsARowTallerThanAPageBetweenItsLines)
{
    std::string notes;
    std::vector<std::string> words;
    for (int i = 0; i < 900; ++i) {
        words.push_back("n" + std::to_string(1000 + i) + ".");
        notes += words.back() + " ";
    }
    header.lines.emplace_back("Notes", QString::fromStdString(notes));
    const std::vector<std::string> pages = SavedPages();

    ASSERT_GE(pages.size(), 2u);
    for (const std::string& word : words)
        EXPECT_NE(PageHolding(pages, word), -1) << word;
}

// Digests, paths and addresses without spaces, in the narrow column of keys
// as in that of values: wrapped, whole, and within the page's margins.
TEST_F(PdfReportTest, WrapsLongValuesWithinThePage)
{
    const std::string digest = "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08";
    const std::string keyDigest = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
    std::string file = "/";
    while (file.size() < 300)
        file += "folder" + std::to_string(file.size()) + "/";
    const std::string url = "https://example.org/" + std::string(200, 'u') + "?sha256=" + digest;
    report.AddField("SHA-256", digest);
    report.AddField(keyDigest, "key");
    report.AddField("Path", file);
    report.AddHyperlink("Link:", url, "");
    const std::vector<PageWords> pages = SavedWords();
    std::string text = PdfText({});
    text.erase(std::remove_if(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); }), text.end());

    for (const std::string& value : { digest, keyDigest, file, url })
        EXPECT_THAT(text, HasSubstr(value));
    ASSERT_FALSE(pages.empty());
    for (const PageWords& page : pages) {
        for (const Word& word : page.words) {
            EXPECT_GE(word.left, kMargin - 1) << word.text;
            EXPECT_LE(word.right, page.width - kMargin + 1) << word.text;
        }
    }
}

class PdfReportFootTest : public PdfReportTest, public ::testing::WithParamInterface<std::string> { };

// More rows than one part of the layout holds: every page ends in a line of
// its own with the footer on the left and "Page N of M" on the right, M
// counting the pages of every part.
TEST_P(PdfReportFootTest, EndsEveryPageWithTheFooterAndItsNumberOfAll)
{
    const std::string footer = GetParam();
    header.footer = QString::fromStdString(footer);
    for (int i = 0; i < 1200; ++i)
        report.AddField("E-mails", "user" + std::to_string(100000 + i) + "@example.org");
    const std::vector<PageWords> pages = SavedWords();

    ASSERT_GT(pages.size(), 20u);
    EXPECT_EQ(static_cast<long>(pages.size()), PageCount(test::ReadFile(path)));
    for (std::size_t n = 0; n < pages.size(); ++n) {
        SCOPED_TRACE("page " + std::to_string(n + 1));
        std::vector<Word> words = pages[n].words;
        ASSERT_FALSE(words.empty());
        const double lastTop = std::max_element(words.begin(), words.end(), [](const Word& a, const Word& b) {
            return a.top < b.top;
        })->top;
        const auto body = std::stable_partition(
            words.begin(), words.end(), [&](const Word& word) { return word.top < lastTop - 1; });
        std::vector<Word> foot(body, words.end());
        std::sort(foot.begin(), foot.end(), [](const Word& a, const Word& b) { return a.left < b.left; });
        const std::string numbers = "Page " + std::to_string(n + 1) + " of " + std::to_string(pages.size());

        EXPECT_EQ(Joined(foot), footer.empty() ? numbers : footer + " " + numbers);
        EXPECT_NEAR(foot.back().right, pages[n].width - kMargin, 1);
        if (!footer.empty()) {
            EXPECT_NEAR(foot.front().left, kMargin, 1);
        }
        ASSERT_NE(body, words.begin());
        for (auto word = words.begin(); word != body; ++word)
            EXPECT_LT(word->bottom, foot.front().top) << word->text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Footers, PdfReportFootTest, ::testing::Values("Case 2026-0042 \u00B7 Report time 2026-12-13 12:00:00 UTC", ""));

}  // namespace
