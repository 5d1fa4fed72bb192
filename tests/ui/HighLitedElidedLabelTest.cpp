/*
 * Drives HighLitedElidedLabel inside a LabelPage and checks the rich text it produces: search
 * matches wrapped in a background span, HTML special characters escaped, everything wrapped in a
 * pre-whitespace span, and no mark on text cut off by the ellipsis. Mark and Shown build the
 * expected markup. Rendered and RunsWith read the label's HTML back through QTextDocument as plain
 * text or as coloured runs, and LeftmostInk scans a screenshot. The usual order is SetText, then
 * OnSearchTag, then a page resize, because the label recomputes its text from the page's resize
 * event; some tests also check the text before any resize.
 */
#include "tests/support/QStringPrinter.h"
#include "tests/ui/LabelPage.h"
#include "ui/HighLitedElidedLabel.h"

#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

using pluginGui::HighLitedElidedLabel;

namespace {

// Builds the span the label is expected to put around a match; tests also search the label's HTML
// for this colour string to count marks.
QString Mark(const QString& match)
{
    return "<span style=\" background: #FFF100;\">" + match + "</span>";
}

// What the label displays for the given escaped and marked text.
QString Shown(const QString& html)
{
    return "<span style=\"white-space:pre\">" + html + "</span>";
}

// Parses the HTML into a throwaway document so a test can check that escaping and marking leave
// the displayed characters identical to the input.
QString Rendered(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

TEST(HighLitedElidedLabelTest, MarksEveryMatchAndEscapesTheRest)
{
    // Matching ignores case and keeps the text's own case ("NN" marks "nn"). The search runs on
    // the unescaped text, so "<B" marks the escaped "&lt;b", and "lt" never matches inside an
    // escape. A search with no match, or an empty one, marks nothing.
    const struct {
        const char* text;
        const char* search;
        QString expected;
    } cases[] = {
        { "Anna Joanna", "ann", Mark("Ann") + "a Jo" + Mark("ann") + "a" },
        { "Joanna", "NN", "Joa" + Mark("nn") + "a" },
        { "a<b>c", "<B", "a" + Mark("&lt;b") + "&gt;c" },
        { "a<b>c", "<i>", "a&lt;b&gt;c" },
        { "<b>x</b>", "", "&lt;b&gt;x&lt;/b&gt;" },
        { "Tom & Jerry", "m & j", "To" + Mark("m &amp; J") + "erry" },
        // Never inside an escape sequence, and blanks stay as they are.
        { "a<b", "lt", "a&lt;b" },
        { "x &amp; y", "amp", "x &amp;" + Mark("amp") + "; y" },
        { "two  blanks", "", "two  blanks" },
    };
    // A fresh page per case keeps any search or width from carrying over; a width of 500 is used
    // as wide enough that nothing is elided.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        test::LabelPage<HighLitedElidedLabel> page;
        page.Item().SetText(c.text, true);
        page.Item().OnSearchTag(c.search);
        page.Resize(500);
        EXPECT_EQ(page.Item().textFormat(), Qt::RichText);
        EXPECT_EQ(page.Item().text(), Shown(c.expected));
        // The rendered text must equal the input, including the doubled blank, which only survives
        // because of the white-space:pre wrapper.
        EXPECT_EQ(Rendered(page.Item().text()), c.text);
    }
}

TEST(HighLitedElidedLabelTest, TextIsEscapedBeforeTheFirstResize)
{
    test::LabelPage<HighLitedElidedLabel> page;
    page.Item().SetText("<b>x</b>", true);
    // Escaping already applies to text set before any resize event reaches the label.
    EXPECT_EQ(page.Item().text(), Shown("&lt;b&gt;x&lt;/b&gt;"));
}

TEST(HighLitedElidedLabelTest, MatchCutByTheEllipsisIsNotMarked)
{
    test::LabelPage<HighLitedElidedLabel> page;
    page.Item().SetText("Alexander", true);
    page.Item().OnSearchTag("der");
    // The page is only as wide as "Alexa", so the label must elide, and "der" falls in the cut
    // part; no mark colour may appear anywhere.
    page.Resize(page.Item().fontMetrics().horizontalAdvance("Alexa"));
    EXPECT_TRUE(Rendered(page.Item().text()).endsWith(QChar(0x2026)));
    EXPECT_FALSE(page.Item().text().contains("#FFF100"));
}

TEST(HighLitedElidedLabelTest, SearchShowsAtOnce)
{
    // Before the page was ever resized the whole text shows, marked.
    test::LabelPage<HighLitedElidedLabel> page;
    page.Item().SetText("Anna", true);
    page.Item().OnSearchTag("nn");
    EXPECT_EQ(page.Item().text(), Shown("A" + Mark("nn") + "a"));

    // Afterwards the text shortened to the page's width: the second match
    // lies beyond the ellipsis.
    page.Item().SetText("Anna Joanna", true);
    // A width of "Anna Jo" leaves room for the first "Ann" and puts the "ann" of "Joanna" past the
    // ellipsis.
    page.Resize(page.Item().fontMetrics().horizontalAdvance("Anna Jo"));
    page.Item().OnSearchTag("ann");
    EXPECT_TRUE(Rendered(page.Item().text()).endsWith(QChar(0x2026)));
    // chopped(7) drops the outer closing "</span>", so the expected prefix is the pre wrapper's
    // opening tag followed by the marked "Ann"; the elided tail may follow, and the next line
    // expects exactly one mark.
    EXPECT_TRUE(page.Item().text().startsWith(Shown(Mark("Ann")).chopped(7)));
    EXPECT_EQ(page.Item().text().count("#FFF100"), 1);

    // Widening again and then clearing the search must give back the whole text with no marks.
    page.Resize(500);
    page.Item().OnSearchTag("");
    EXPECT_EQ(page.Item().text(), Shown("Anna Joanna"));
}

// The runs of the rendered text whose format has the property, each run
// of neighbouring fragments joined.
QStringList RunsWith(const QString& html, QTextFormat::Property property, const QColor& colour)
{
    // A fragment counts only if its format has the property and the brush colour matches. inRun is
    // not reset between blocks, so matching fragments that follow each other, even across a block
    // boundary, are joined into one run.
    QTextDocument document;
    document.setHtml(html);
    QStringList runs;
    bool inRun = false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const bool has = fragment.charFormat().brushProperty(property).color() == colour
                && fragment.charFormat().hasProperty(property);
            if (has && inRun)
                runs.last() += fragment.text();
            else if (has)
                runs << fragment.text();
            inRun = has;
        }
    }
    return runs;
}

// The column of the leftmost dark pixel of the widget's picture, -1 if
// there is none.
int LeftmostInk(QWidget& widget)
{
    // Scans column by column, top to bottom, so the first column holding any pixel with a grey
    // value below 128 is the one returned.
    const QImage shot = widget.grab().toImage();
    for (int x = 0; x < shot.width(); ++x) {
        for (int y = 0; y < shot.height(); ++y) {
            if (qGray(shot.pixel(x, y)) < 128)
                return x;
        }
    }
    return -1;
}

TEST(HighLitedElidedLabelTest, InvisibleCharactersShowAsTheirCodesAndSearchFindsThem)
{
    // held is what the label is given, shown is the expected rendering with each invisible
    // character replaced by its bracketed code, and codeA and codeB are those codes alone.
    const QString held = QString::fromUtf8("\u202Elive\u200B");
    const QString shown = QString::fromUtf8("\u27E8U+202E\u27E9live\u27E8U+200B\u27E9");
    const QString codeA = QString::fromUtf8("\u27E8U+202E\u27E9");
    const QString codeB = QString::fromUtf8("\u27E8U+200B\u27E9");
    // A search matches both the held characters and the codes as shown: typing the invisible
    // character before "li" marks its whole code plus "li", while "U+20" marks that part of each
    // of the two codes.
    const struct {
        QString search;
        QStringList marked;
    } cases[] = {
        { "", {} },
        { "live", { "live" } },
        // Typed or pasted with the character itself, or as its code.
        { QString::fromUtf8("\u202Eli"), { codeA + "li" } },
        { "U+20", { "U+20", "U+20" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.search.toStdString());
        test::LabelPage<HighLitedElidedLabel> page;
        page.Item().SetText(held, true);
        page.Item().OnSearchTag(c.search);
        page.Resize(500);
        EXPECT_EQ(Rendered(page.Item().text()), shown);
        // The invisible character itself must not reach the label's HTML, only its code.
        EXPECT_FALSE(page.Item().text().contains(QChar(0x202E)));
        // Whatever is searched, exactly the two codes carry the code foreground colour.
        EXPECT_EQ(RunsWith(page.Item().text(), QTextFormat::ForegroundBrush, QColor(0xB3, 0x26, 0x1E)),
            QStringList({ codeA, codeB }));
        EXPECT_EQ(RunsWith(page.Item().text(), QTextFormat::BackgroundBrush, QColor(0xFF, 0xF1, 0x00)), c.marked);
        // FullText still returns the held characters, not the codes.
        EXPECT_EQ(page.Item().FullText(), held);
    }
}

TEST(HighLitedElidedLabelTest, ShortenedTextKeepsTheCodesItShowsWholeAndTheToolTipShowsThemAll)
{
    test::LabelPage<HighLitedElidedLabel> page;
    page.Item().SetText(QString::fromUtf8("a\u2066bcdefghijklmnopqrstuvwxyz\u2069"), true);
    // The width fits "a", the first code and "bcdef", so the tail with the second code is elided;
    // the visible code must stay whole and styled, while the tooltip shows the full text with both
    // codes.
    page.Resize(page.Item().fontMetrics().horizontalAdvance(QString::fromUtf8("a\u27E8U+2066\u27E9bcdef")));
    EXPECT_TRUE(Rendered(page.Item().text()).startsWith(QString::fromUtf8("a\u27E8U+2066\u27E9")));
    EXPECT_TRUE(Rendered(page.Item().text()).endsWith(QChar(0x2026)));
    EXPECT_EQ(RunsWith(page.Item().text(), QTextFormat::ForegroundBrush, QColor(0xB3, 0x26, 0x1E)),
        QStringList({ QString::fromUtf8("\u27E8U+2066\u27E9") }));
    EXPECT_EQ(Rendered(page.Item().toolTip()),
        QString::fromUtf8("a\u27E8U+2066\u27E9bcdefghijklmnopqrstuvwxyz\u27E8U+2069\u27E9"));
}

TEST(HighLitedElidedLabelTest, RightToLeftTextKeepsItsDirectionAndStartsAtTheLeft)
{
    // Right-to-left letters give a right-to-left block even when digits and punctuation follow; a
    // left-to-right text leaves the block direction at Auto.
    const struct {
        QString text;
        Qt::LayoutDirection direction;
    } cases[] = {
        { QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD 123!"), Qt::RightToLeft },
        // The direction of the text held, before its mark became a code.
        { QString::fromUtf8("\u200F\u05E9\u05DC\u05D5\u05DD"), Qt::RightToLeft },
        { "Anna 123!", Qt::LayoutDirectionAuto },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        test::LabelPage<HighLitedElidedLabel> page;
        page.Item().SetText(c.text, true);
        // The label is made wider than its text, so drawing aligned to the right would leave the
        // left edge empty and fail the ink check.
        page.Item().resize(400, 30);
        page.Resize(500);
        page.Item().OnSearchTag("1");

        QTextDocument document;
        document.setHtml(page.Item().text());
        EXPECT_EQ(document.begin().blockFormat().layoutDirection(), c.direction);
        const int left = LeftmostInk(page.Item());
        EXPECT_GE(left, 0);
        // Whatever the direction, the first dark pixel must lie within 8 pixels of the label's
        // left edge.
        EXPECT_LT(left, 8);
    }
}

}  // namespace
