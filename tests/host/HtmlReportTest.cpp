/*
 * Checks the HTML that writers::SaveHtmlReport and writers::RenderReportHtmlParts make from a
 * ReportDocument and an ExaminerHeader. The fixture holds both. Saved writes them into a temporary
 * folder and reads the file back. Each test searches the text for exact fragments, often in order
 * by resuming each find at the last hit. The cases cover escaping of markup and of characters HTML
 * forbids or hides, and the order of alerts, case details, examination details, profile and
 * tables. They also cover the policy meta tag, link rules, pictures embedded or linked, and the
 * cutting into parts.
 */
#include "host/writers/ExaminerHeader.h"
#include "host/writers/HtmlReport.h"
#include "host/writers/ReportDocument.h"
#include "host/writers/ReportHtml.h"

#include "tests/host/WriterTestData.h"
#include "tests/support/BlankPng.h"

#include <QByteArray>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Counts overlapping occurrences too, because each new search starts one character after the
// previous hit.
std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t found = text.find(part); found != std::string::npos; found = text.find(part, found + 1))
        ++count;
    return count;
}

class HtmlReportTest : public ::testing::Test {
protected:
    // Writes the current report and header to path and returns the file's bytes, so a test sets
    // both before calling it.
    std::string Saved()
    {
        writers::SaveHtmlReport(report, header, test::QPath(path));
        return test::ReadFile(path);
    }

    // The bytes of the data: URI that follows prefix in html.
    static std::string DataUriBytes(const std::string& html, const std::string& prefix)
    {
        // Decodes the base64 text between prefix and the next double quote. A missing prefix
        // returns a readable marker in place of bytes, so a failed comparison shows what was
        // absent.
        const std::size_t start = html.find(prefix);
        if (start == std::string::npos)
            return "(no " + prefix + ")";
        // If no closing quote follows, end is npos and substr takes the rest of the text.
        const std::size_t end = html.find('"', start + prefix.size());
        const std::string base64 = html.substr(start + prefix.size(), end - start - prefix.size());
        return QByteArray::fromBase64(QByteArray::fromStdString(base64)).toStdString();
    }

    test::TempDir folder;
    // Declared after folder because members initialise in declaration order, so folder exists when
    // path is built from it.
    boost::filesystem::path path = folder.Path() / "report.html";
    writers::ReportDocument report;
    writers::ExaminerHeader header;
};

TEST_F(HtmlReportTest, ShowsHostileTextAsText)
{
    // Markup in the title, a header line, a field name and a value must all come out escaped, so
    // none of the raw tags may appear.
    header.title = QStringLiteral("<i>Case</i>");
    header.lines = { { "Case <b>", "\"A&B\"" } };
    report.AddField("<script>alert(1)</script>", "<img src=x onerror=alert(1)>");
    const std::string html = Saved();

    EXPECT_THAT(html, Not(HasSubstr("<img")));
    EXPECT_THAT(html, Not(HasSubstr("<script")));
    EXPECT_THAT(html, Not(HasSubstr("<b>")));
    EXPECT_THAT(html, Not(HasSubstr("<i>")));
    EXPECT_THAT(html, HasSubstr("<title>&lt;i&gt;Case&lt;/i&gt;</title>"));
    EXPECT_THAT(html, HasSubstr("&lt;script&gt;alert(1)&lt;/script&gt;"));
    EXPECT_THAT(html, HasSubstr("&lt;img src=x onerror=alert(1)&gt;"));
    // Quotes and ampersands are escaped as entities too, as in the header value.
    EXPECT_THAT(html, HasSubstr("&quot;A&amp;B&quot;"));
}

TEST_F(HtmlReportTest, StartsWithTheHeaderLinesInOrder)
{
    header.lines = { { "Manifest", "/case/Manifest.xml" }, { "SHA-256", "ab12" }, { "Time (UTC)", "2026-01-02" } };
    test::WriteSampleReport(report);
    const std::string html = Saved();

    // Each find resumes from the previous hit, so the texts must appear in this order, the header
    // lines before the sample report's Name field.
    std::size_t position = 0;
    for (const char* text : { "Examination details", "Manifest", "/case/Manifest.xml", "SHA-256", "ab12", "Time (UTC)",
             "2026-01-02", "Name", "Ann Example" }) {
        const std::size_t found = html.find(text, position);
        ASSERT_NE(found, std::string::npos) << text << " missing or out of order";
        position = found;
    }
}

TEST_F(HtmlReportTest, StartsWithAlertsThenCaseDetailsThenExaminationDetails)
{
    header.alerts = QStringList { "The download changed while it was examined.", "Changed: <UserInfo/UserInfo.xml>" };
    header.caseLines = { { "Case", "IC-2026/017" }, { "Examiner", "J. Doe" } };
    header.lines = { { "Manifest", "/case/Manifest.xml" } };
    test::WriteSampleReport(report);
    const std::string html = Saved();

    // Starts at the first <h1>, so the alerts table must come after the title heading.
    std::size_t position = html.find("<h1>");
    for (const char* text : { "<table class=\"alerts\"", "The download changed while it was examined.",
             "Changed: &lt;UserInfo/UserInfo.xml&gt;", "</table>", "<h2>Case details</h2>", "IC-2026/017", "J. Doe",
             "<h2>Examination details</h2>", "/case/Manifest.xml", "Ann Example" }) {
        const std::size_t found = html.find(text, position);
        ASSERT_NE(found, std::string::npos) << text << " missing or out of order";
        position = found;
    }
    // Each line in bold on a red background, in attributes QTextDocument also draws.
    EXPECT_THAT(html, HasSubstr("<td bgcolor=\"#FDECEA\""));
    EXPECT_THAT(html, HasSubstr("<b>The download changed while it was examined.</b>"));
    // Only the two alert lines are bold; nothing else in the page, the sample report included, may
    // use <b>.
    EXPECT_EQ(Count(html, "<b>"), 2u);
}

TEST_F(HtmlReportTest, ShowsNoAlertsBoxAndNoCaseDetailsWhenThereAreNone)
{
    header.lines = { { "Manifest", "/case/Manifest.xml" } };
    test::WriteSampleReport(report);
    const std::string html = Saved();

    // 'alerts' must not occur anywhere, not even as a class name, when header.alerts is empty.
    EXPECT_THAT(html, Not(HasSubstr("alerts")));
    EXPECT_THAT(html, Not(HasSubstr("#FDECEA")));
    EXPECT_THAT(html, Not(HasSubstr("Case details")));
    EXPECT_THAT(html, HasSubstr("<h2>Examination details</h2>"));
}

TEST_F(HtmlReportTest, ShowsTheTablesAfterTheProfileWithAHeaderRowAndEscapedCells)
{
    // The title, header cells and cells are escaped like other text, and the 0x01 byte must show
    // as a visible U+0001 marker. The literal is split after \x01 so the following 'cd' is not
    // read as more hex digits of the escape.
    header.tables = { { "Files <ledger>", { "Path", "SHA-256 & <more>" },
        { { "UserInfo/<b>x</b>.xml",
              "ab\x01"
              "cd" },
            { "Manifest/Manifest.xml", "\"quoted\"" } } } };
    test::WriteSampleReport(report);
    const std::string html = Saved();

    const std::size_t table
        = html.find("<h2>Files &lt;ledger&gt;</h2>\n<table class=\"columns\" width=\"100%\">\n"
                    "<tr><th scope=\"col\">Path</th><th scope=\"col\">SHA-256 &amp; &lt;more&gt;</th></tr>\n"
                    "<tr><td>UserInfo/&lt;b&gt;x&lt;/b&gt;.xml</td><td>ab<span style=\"color: #B3261E; "
                    "font-size: small;\">\u27E8U+0001\u27E9</span>cd</td></tr>\n"
                    "<tr><td>Manifest/Manifest.xml</td><td>&quot;quoted&quot;</td></tr>\n</table>");
    ASSERT_NE(table, std::string::npos) << html;
    // The tables follow the profile: the table must start after the sample report's name value.
    EXPECT_GT(table, html.find("Ann Example"));
}

TEST_F(HtmlReportTest, ForbidsLoadingAnythingFirstInTheHeadOfEveryPart)
{
    // The policy must be the first thing in each part's head, before the charset meta. Under it
    // only data: images and inline styles may load.
    const std::string policy = "<head>\n<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
                               "img-src data:; style-src 'unsafe-inline'\">\n";
    header.lines = { { "Manifest", "/case/Manifest.xml" } };
    test::WriteSampleReport(report);
    report.AddHyperlink("Link", "https://example.com/x", "x");
    const std::vector<QString> parts = writers::RenderReportHtmlParts(report, header, writers::ImageMode::DataUri, 2);
    // At this limit the sample report plus a link must give more than one part, so the policy is
    // also checked in a continuation part.
    ASSERT_GT(parts.size(), 1u);
    for (const QString& part : parts) {
        const std::string html = part.toStdString();
        EXPECT_THAT(html, HasSubstr(policy));
        // Two meta tags per part: the policy and the charset, and no other.
        EXPECT_EQ(Count(html, "<meta"), 2u);
        EXPECT_LT(html.find(policy), html.find("<meta charset"));
    }
    EXPECT_THAT(Saved(), HasSubstr(policy));
}

TEST_F(HtmlReportTest, OpensEveryLinkWithoutReferrerOrOpener)
{
    // The oversized PNG is shown as a link rather than an image, so it adds a third <a> beside the
    // two hyperlinks.
    const std::string bomb = test::BlankPng(30000, 30000);
    report.AddHyperlink("Link", "https://example.com/a", "");
    report.AddHyperlink("Mail", "mailto:ann@example.com", "Ann");
    report.AddImage("Picture", bomb.data(), bomb.size(), ".png");
    const std::string html = Saved();

    // Each one's address, then the rel, and nothing else.
    const std::string opening = "<a href=\"";
    const std::string rel = "\" rel=\"noreferrer noopener\">";
    std::size_t links = 0;
    for (std::size_t at = html.find("<a "); at != std::string::npos; at = html.find("<a ", at + 1)) {
        ++links;
        const std::string tag = html.substr(at, html.find('>', at) + 1 - at);
        // Each tag must begin with <a href=", have its first quote after the address sit right
        // where rel begins, and end with rel. No other attribute can then sit before, between or
        // after them.
        EXPECT_EQ(tag.rfind(opening, 0), 0u) << tag.substr(0, 80);
        EXPECT_EQ(tag.find('"', opening.size()), tag.size() - rel.size()) << tag.substr(0, 80);
        EXPECT_THAT(tag, ::testing::EndsWith(rel)) << tag.substr(0, 80);
    }
    EXPECT_EQ(links, 3u);
}

TEST_F(HtmlReportTest, CutsTablesIntoPartsRepeatingTheirHeaderRow)
{
    header.alerts = QStringList { "first alert", "second alert", "third alert" };
    header.tables = { { "Ledger", { "Path", "Size" }, { { "a", "1" }, { "b", "2" }, { "c", "3" } } } };
    // With a limit of 2 rows per part, three alerts and three ledger rows make six rows and three
    // parts: alerts one and two; alert three and row a; rows b and c.
    const std::vector<QString> parts = writers::RenderReportHtmlParts(report, header, writers::ImageMode::DataUri, 2);

    // Two alerts; the third, then the ledger's first row; its last two rows.
    ASSERT_EQ(parts.size(), 3u);
    // The continuation part repeats the header row and opens a new table right after <body>,
    // without the heading.
    const std::string headRow = "<tr><th scope=\"col\">Path</th><th scope=\"col\">Size</th></tr>\n";
    EXPECT_THAT(parts[0].toStdString(), HasSubstr("second alert"));
    EXPECT_THAT(parts[1].toStdString(), HasSubstr("<table class=\"alerts\""));
    EXPECT_THAT(parts[1].toStdString(), HasSubstr("third alert"));
    EXPECT_THAT(parts[1].toStdString(),
        HasSubstr("<h2>Ledger</h2>\n<table class=\"columns\" width=\"100%\">\n" + headRow
            + "<tr><td>a</td><td>1</td></tr>\n</table>"));
    EXPECT_THAT(parts[2].toStdString(),
        HasSubstr("<body>\n<table class=\"columns\" width=\"100%\">\n" + headRow
            + "<tr><td>b</td><td>2</td></tr>\n<tr><td>c</td><td>3</td></tr>\n</table>"));
}

TEST_F(HtmlReportTest, LinksOnlyToWebAddresses)
{
    struct LinkCase {
        std::string url;
        std::string text;
        std::string shown;
    };
    // Only the https and mailto addresses shown here become links. The javascript and file
    // addresses, and an address holding a quote, stay escaped text. Given text is followed by the
    // address in angle brackets unless the text is empty or equals the address.
    const std::vector<LinkCase> cases = {
        { "https://example.com/?a=1&b=2", "",
            "<a href=\"https://example.com/?a=1&amp;b=2\" rel=\"noreferrer "
            "noopener\">https://example.com/?a=1&amp;b=2</a>" },
        { "mailto:ann@example.com", "Mail <Ann>",
            "<td><a href=\"mailto:ann@example.com\" rel=\"noreferrer noopener\">Mail &lt;Ann&gt;</a> "
            "&lt;mailto:ann@example.com&gt;</td>" },
        { "https://example.com/b", "https://example.com/b",
            "<td><a href=\"https://example.com/b\" rel=\"noreferrer noopener\">https://example.com/b</a></td>" },
        { "javascript:alert(1)", "", "<td>javascript:alert(1)</td>" },
        { "file:///etc/passwd", "local", "<td>local &lt;file:///etc/passwd&gt;</td>" },
        { "https://example.com/\" onclick=\"alert(1)", "",
            "<td>https://example.com/&quot; onclick=&quot;alert(1)</td>" },
    };
    for (const LinkCase& link : cases)
        report.AddHyperlink("Link", link.url, link.text);
    const std::string html = Saved();

    for (const LinkCase& link : cases)
        EXPECT_THAT(html, HasSubstr(link.shown)) << link.url;
    // Three of the six cases are links.
    EXPECT_EQ(Count(html, "<a "), 3u);
}

TEST_F(HtmlReportTest, EmbedsPicturesAsDataUris)
{
    const std::string avatar = test::SampleAvatar();
    // The capital '.PNG' still gives image/png, while the unknown .dat picture is listed by its
    // size and extension instead of shown.
    report.AddImage("Picture", avatar.data(), avatar.size(), ".PNG");
    report.AddImage("Unknown", "hello", 5, ".dat");
    report.AddImageFile("Avatar file", "", test::SampleAvatarPath().string());
    const std::string html = Saved();

    // The first PNG data URI must decode to exactly the avatar bytes.
    EXPECT_EQ(DataUriBytes(html, "<img src=\"data:image/png;base64,"), avatar);
    // The file has no extension: its type comes from its first bytes.
    const std::size_t fileRow = html.find("Avatar file");
    ASSERT_NE(fileRow, std::string::npos);
    // Searching only after the 'Avatar file' label makes this check the second image, the one read
    // from the file.
    EXPECT_EQ(DataUriBytes(html.substr(fileRow), "<img src=\"data:image/png;base64,"), avatar);
    EXPECT_THAT(html, HasSubstr("<td>[image 5 bytes .dat]</td>"));
    // Two images: the in-memory PNG and the file; the .dat adds none.
    EXPECT_EQ(Count(html, "<img "), 2u);
}

TEST_F(HtmlReportTest, LinksAPictureTooLargeToShowInsteadOfShowingIt)
{
    const std::string bomb = test::BlankPng(30000, 30000);
    report.AddImage("Picture", bomb.data(), bomb.size(), ".png");
    const std::string html = Saved();

    // A 30000 by 30000 picture is not drawn; it becomes a link to its own data URI, with its pixel
    // size as the link text.
    EXPECT_THAT(html, HasSubstr("\">[image 30000 x 30000 pixels, too large to show]</a>"));
    EXPECT_EQ(DataUriBytes(html, "<a href=\"data:image/png;base64,"), bomb);
    EXPECT_THAT(html, HasSubstr("\" rel=\"noreferrer noopener\">[image 30000 x 30000 pixels, too large to show]</a>"));
    EXPECT_EQ(Count(html, "<img "), 0u);
}

TEST_F(HtmlReportTest, ShowsCharactersHtmlForbidsAsVisibleEscapes)
{
    // The raw bytes hold a NUL and other characters HTML forbids, each of which the expected text
    // below lists by code point. The literal is split so no hex escape absorbs the letter after
    // it.
    const char raw[] = "a\0b\x01"
                       "c\x7F\xC2\x85"
                       "d\xEF\xBF\xBE"
                       "e\xEF\xB7\x90"
                       "f\xF0\x9F\xBF\xBF"
                       "g\t\r\nh<";
    // The explicit length keeps the NUL at index 1, where a const char* constructor would stop,
    // and drops the terminator.
    const std::string value(raw, sizeof raw - 1);
    report.AddField("Value", value);
    // Built with an explicit length, as above, so the header value holds 0x02 between x and y.
    header.lines = { { "Case", std::string("x\x02y", 3).c_str() } };
    const std::string html = Saved();

    const auto escape = [](const char* code) {
        return std::string("<span style=\"color: #B3261E; font-size: small;\">\u27E8U+") + code + "\u27E9</span>";
    };
    EXPECT_THAT(html,
        HasSubstr("<td>a" + escape("0000") + "b" + escape("0001") + "c" + escape("007F") + escape("0085") + "d"
            + escape("FFFE") + "e" + escape("FDD0") + "f" + escape("1FFFF") + "g\t\r\nh&lt;</td>"));
    EXPECT_THAT(html, HasSubstr("<td>x" + escape("0002") + "y</td>"));
    // No byte below 0x20 other than tab, LF and CR may appear anywhere in the page.
    for (const char c : html)
        EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r')
            << "raw control character " << static_cast<int>(c);
}

TEST_F(HtmlReportTest, KeepsLineBreaksInValues)
{
    report.AddField("About me", "first line\n  second line");
    const std::string html = Saved();

    EXPECT_THAT(html, HasSubstr("<td>first line\n  second line</td>"));
    // Line breaks and leading spaces are kept in the cell, and the pre-wrap style makes them show.
    EXPECT_THAT(html, HasSubstr("white-space: pre-wrap"));
}

TEST_F(HtmlReportTest, ShowsInvisibleCharactersAsTheirCodesAndRightToLeftTextInItsOwnDirection)
{
    const std::string code202E = "<span style=\"color: #B3261E; font-size: small;\">\u27E8U+202E\u27E9</span>";
    // U+202E, U+200B and U+2066 are placed in a header path, a field name, a value and link text,
    // and each must be replaced by its code. The Hebrew value keeps its letters and gets its own
    // rtl div, aligned left.
    header.lines = { { "Manifest", QString::fromUtf8("/case/\u202Egpj.exe/Manifest.xml") } };
    report.AddField("Name\u200B", "\u202Elive");
    report.AddField("Hebrew", "\u05E9\u05DC\u05D5\u05DD 123!");
    report.AddHyperlink("Link", "https://example.com/", "text\u2066");
    report.AddHyperlink("Not a link", "x\u200B.example", "");
    const std::string html = Saved();

    // None of the three invisible characters may appear raw anywhere.
    for (const char* invisible : { "\u202E", "\u200B", "\u2066" })
        EXPECT_THAT(html, Not(HasSubstr(invisible)));
    EXPECT_THAT(html, HasSubstr("<td>/case/" + code202E + "gpj.exe/Manifest.xml</td>"));
    EXPECT_THAT(html, HasSubstr("<td>" + code202E + "live</td>"));
    EXPECT_THAT(html, HasSubstr("Name<span style=\"color: #B3261E; font-size: small;\">\u27E8U+200B\u27E9</span>"));
    EXPECT_THAT(html, HasSubstr("<td><div dir=\"rtl\" align=\"left\">\u05E9\u05DC\u05D5\u05DD 123!</div></td>"));
    EXPECT_THAT(html,
        HasSubstr(
            "<a href=\"https://example.com/\" rel=\"noreferrer noopener\">text<span style=\"color: #B3261E; font-size: "
            "small;\">\u27E8U+2066\u27E9</span></a>"));
    // The address holding U+200B stays plain text, not a link, with the code shown in place of the
    // character.
    EXPECT_THAT(html,
        HasSubstr("<td>x<span style=\"color: #B3261E; font-size: small;\">\u27E8U+200B\u27E9</span>.example</td>"));
}

}  // namespace
