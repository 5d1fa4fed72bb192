/*
 * Tests DocumentPane on a generated XML file. The tests cover marking the element a path names and
 * scrolling to it, showing the file read-only with CRLF ends split into lines, reporting a file
 * that cannot be read and reading it again later, and showing held text instead of opening the
 * file. Each test gets a fixture that writes the document into a temporary folder and places the
 * pane in a page widget.
 */
#include "ui/DocumentPane.h"

#include "tests/support/QStringPrinter.h"
#include "tests/support/TempDir.h"
#include "ui/LineNumberedText.h"

#include <QLabel>
#include <QScrollBar>
#include <QTextBlock>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

using userinfo::ui::DocumentPane;
using userinfo::ui::LineNumberedText;

// Lines end in "\r\n"; a comment names an element; two same-named siblings
// share a line; an element spans lines; the last ones are far down.
std::string Document()
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"                              // 1
                       "<!-- <Emails><Email><Value>no@example.org</Value></Email></Emails> -->\r\n"  // 2
                       "<GoogleUserInfo>\r\n"                                                        // 3
                       "  <Name lang=\"sl\">\r\n"                                                    // 4
                       "    <GivenName>\xC3\x89lodie</GivenName>\r\n"                                // 5
                       "  </Name>\r\n"                                                               // 6
                       "  <Emails><Email><Value>a@example.org</Value></Email>"
                       "<Email><Type>home</Type><Value>b@example.org</Value></Email></Emails>\r\n"  // 7
                       "  <AboutMe>two\r\n"                                                         // 8
                       "lines</AboutMe>\r\n";                                                       // 9
    for (int line = 10; line < 200; ++line)
        text += "  <Padding>" + std::to_string(line) + "</Padding>\r\n";
    text += "  <Name>\r\n"                           // 200
            "    <GivenName>Second</GivenName>\r\n"  // 201
            "  </Name>\r\n"                          // 202
            "  <Empty/>\r\n"                         // 203
            "</GoogleUserInfo>\r\n";
    return text;
}

class DocumentPaneTest : public ::testing::Test {
protected:
    QString DocumentPath() const { return QString::fromStdString(m_document.string()); }
    // The text view is reached as a child of the pane.
    LineNumberedText* Text() const { return m_pane.findChild<LineNumberedText*>(); }

    // The marked text, with its line breaks as '\n'.
    QString Marked() const
    {
        const QList<QTextEdit::ExtraSelection> marks = Text()->extraSelections();
        // Any count other than one is returned as text, such as "<0 marks>", so a failing
        // comparison shows how many marks there were.
        if (marks.size() != 1)
            return QStringLiteral("<%1 marks>").arg(marks.size());
        // selectedText separates blocks with U+2029; replacing it lets a multi-line mark be
        // compared with "\n".
        return marks.front().cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    }

    // The folder is declared before the document so it exists when WriteFile runs, and the pane is
    // declared after the page so the pane is destroyed first and leaves its parent before the page
    // would delete it.
    const test::TempDir m_folder;
    const boost::filesystem::path m_document = m_folder.WriteFile("UserInfo.xml", Document());
    QWidget m_page;
    DocumentPane m_pane { &m_page };
};

TEST_F(DocumentPaneTest, MarksTheElementAtThePathAndScrollsToIt)
{
    // Each case gives a path, the 1-based line it is shown at, and the expected marked text; when
    // the path leads to a different line, the whole given line is marked, indentation included.
    const struct {
        const char* path;
        int line;
        QString marked;
    } cases[] = {
        { "/GoogleUserInfo/Name[1]/GivenName", 5, QStringLiteral("<GivenName>\u00C9lodie</GivenName>") },
        // The second of two on one line, not the first, nor the comment's.
        { "/GoogleUserInfo/Emails/Email[2]/Value", 7, QStringLiteral("<Value>b@example.org</Value>") },
        { "/GoogleUserInfo/Name[1]/@lang", 4, QStringLiteral("<Name lang=\"sl\">") },
        { "/GoogleUserInfo/AboutMe", 8, QStringLiteral("<AboutMe>two\nlines</AboutMe>") },
        { "/GoogleUserInfo/Name[2]/GivenName", 201, QStringLiteral("<GivenName>Second</GivenName>") },
        { "/GoogleUserInfo/Empty", 203, QStringLiteral("<Empty/>") },
        // A path that leads nowhere, or to another line: the line.
        { "/GoogleUserInfo/Missing", 3, QStringLiteral("<GoogleUserInfo>") },
        { "/GoogleUserInfo/Name[1]/GivenName", 201, QStringLiteral("    <GivenName>Second</GivenName>") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + std::string(" line ") + std::to_string(c.line));
        m_pane.Show({ DocumentPath(), QString::fromUtf8(c.path), c.line });
        // Waits until the pane is on screen, so geometry and scrolling are settled before the
        // checks.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_pane));

        EXPECT_TRUE(m_pane.isVisible());
        EXPECT_EQ(Marked(), c.marked);
        // blockNumber counts from 0, while the cases count lines from 1.
        EXPECT_EQ(Text()->textCursor().blockNumber() + 1, c.line);
        // The cursor lying inside the viewport shows that the marked line was scrolled into view.
        EXPECT_TRUE(Text()->viewport()->rect().contains(Text()->cursorRect()));
    }
    // The far lines were reached by scrolling.
    EXPECT_GT(Text()->verticalScrollBar()->maximum(), 0);
}

TEST_F(DocumentPaneTest, ShowsTheDocumentReadOnlyWithLineEndsAsLines)
{
    m_pane.Show({ DocumentPath(), QStringLiteral("/GoogleUserInfo"), 3 });

    EXPECT_TRUE(Text()->isReadOnly());
    // 205 blocks: the document's 204 lines plus the empty block that follows the final CRLF.
    EXPECT_EQ(Text()->blockCount(), 205);
    EXPECT_EQ(
        Text()->document()->findBlockByNumber(4).text(), QStringLiteral("    <GivenName>\u00C9lodie</GivenName>"));
    // Showing the file leaves its bytes on disk unchanged.
    EXPECT_EQ(test::ReadFile(m_document), Document());
}

TEST_F(DocumentPaneTest, AFileThatCannotBeReadIsSaidNothingMarkedAndTriedAgain)
{
    const QString missing = QString::fromStdString((m_folder.Path() / "Gone.xml").string());
    m_pane.Show({ missing, QStringLiteral("/GoogleUserInfo"), 3 });

    // Only the path and ": " are checked; the reason text after them is not.
    EXPECT_TRUE(m_pane.findChild<QLabel*>()->text().startsWith(missing + " cannot be read: "));
    EXPECT_TRUE(Text()->toPlainText().isEmpty());
    EXPECT_TRUE(Text()->extraSelections().isEmpty());

    // Read again at the next value, once it can be.
    m_folder.WriteFile("Gone.xml", Document());
    // The same path is read anew once it exists, and the label switches to the read-only note.
    m_pane.Show({ missing, QStringLiteral("/GoogleUserInfo/Empty"), 203 });
    EXPECT_EQ(m_pane.findChild<QLabel*>()->text(), missing + " (read-only)");
    EXPECT_EQ(Marked(), QStringLiteral("<Empty/>"));
}

// A document held as the parse read it, such as an archive's member, is
// shown from the text held and never opened as a file; other files are read.
TEST_F(DocumentPaneTest, AHeldDocumentIsShownFromItsTextAndNeverOpened)
{
    const QString member = QString::fromStdString(
        (m_folder.Path() / "takeout-001.zip" / "Takeout" / "Profile" / "Profile.json").string());
    // A plain file occupies the archive's name, so opening the member path as a file would fail.
    m_folder.WriteFile("takeout-001.zip", "not an archive: opening the member as a file must fail");
    // Hold registers text under the member's path, and Show then takes the text from there.
    m_pane.Hold(
        member, QStringLiteral("{\r\n  \"displayName\": \"Aino\",\r\n  \"gender\": { \"type\": \"female\" }\r\n}"));

    m_pane.Show({ member, QStringLiteral("/gender/type"), 3 });

    EXPECT_EQ(m_pane.findChild<QLabel*>()->text(), member + " (read-only)");
    // Three CRLFs and no trailing one give four blocks.
    EXPECT_EQ(Text()->blockCount(), 4);
    EXPECT_EQ(Marked(), QStringLiteral("  \"gender\": { \"type\": \"female\" }"));

    // A path that is not held is still read from disk.
    m_pane.Show({ DocumentPath(), QStringLiteral("/GoogleUserInfo/Empty"), 203 });
    EXPECT_EQ(m_pane.findChild<QLabel*>()->text(), DocumentPath() + " (read-only)");
    EXPECT_EQ(Marked(), QStringLiteral("<Empty/>"));
}

}  // namespace
