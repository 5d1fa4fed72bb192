/*
 * Tests HighLitedElidedLabel, which shows its text as rich text inside a white-space:pre span. The
 * text is HTML-escaped, and each case-insensitive match of the search tag is wrapped in a marking
 * span. Matching works on the unescaped text, so a match never begins or ends inside an escape
 * sequence. A match cut off by the ellipsis is left unmarked. SetText and OnSearchTag update the
 * shown text at once, and Resize shortens it to the page's width.
 */
#include "presentation/widgets/HighLitedElidedLabel.h"
#include "tests/presentation/LabelPage.h"
#include "tests/support/QStringPrinter.h"

#include <QTextDocument>

#include <gtest/gtest.h>

using pluginGui::HighLitedElidedLabel;

namespace {

// Builds the marking span exactly as the label writes it, including the blank before "background"
// in the style.
QString Mark(const QString& match)
{
    return "<span style=\" background: #FFF100;\">" + match + "</span>";
}

// What the label displays for the given escaped and marked text.
QString Shown(const QString& html)
{
    return "<span style=\"white-space:pre\">" + html + "</span>";
}

QString Rendered(const QString& html)
{
    // Converts label HTML back to plain text. Each case must render as its original text, so
    // neither marking nor escaping may change what is read.
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

TEST(HighLitedElidedLabelTest, MarksEveryMatchAndEscapesTheRest)
{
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
    // Example: "Anna Joanna" searched with "ann" marks "Ann" and "ann". The text inside each span
    // keeps the text's own case, not the case of the search.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        test::LabelPage<HighLitedElidedLabel> page;
        page.Item().SetText(c.text, true);
        page.Item().OnSearchTag(c.search);
        page.Resize(500);
        // The label must be in rich text mode; otherwise the spans would show as literal
        // characters.
        EXPECT_EQ(page.Item().textFormat(), Qt::RichText);
        EXPECT_EQ(page.Item().text(), Shown(c.expected));
        EXPECT_EQ(Rendered(page.Item().text()), c.text);
    }
}

TEST(HighLitedElidedLabelTest, TextIsEscapedBeforeTheFirstResize)
{
    test::LabelPage<HighLitedElidedLabel> page;
    page.Item().SetText("<b>x</b>", true);
    // Escaping happens as soon as SetText runs, so the raw markup never shows, even before any
    // resize.
    EXPECT_EQ(page.Item().text(), Shown("&lt;b&gt;x&lt;/b&gt;"));
}

TEST(HighLitedElidedLabelTest, MatchCutByTheEllipsisIsNotMarked)
{
    test::LabelPage<HighLitedElidedLabel> page;
    page.Item().SetText("Alexander", true);
    page.Item().OnSearchTag("der");
    page.Resize(page.Item().fontMetrics().horizontalAdvance("Alexa"));
    EXPECT_TRUE(Rendered(page.Item().text()).endsWith(QChar(0x2026)));
    // #FFF100 is the marking colour, so its absence means there is no marking span at all.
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
    // At this width only "Anna Jo" fits. The first match is marked, the second lies past the
    // ellipsis, and so exactly one mark appears.
    page.Resize(page.Item().fontMetrics().horizontalAdvance("Anna Jo"));
    page.Item().OnSearchTag("ann");
    EXPECT_TRUE(Rendered(page.Item().text()).endsWith(QChar(0x2026)));
    // chopped(7) drops the outer span's closing "</span>", so only the prefix up to and including
    // the marked match is compared.
    EXPECT_TRUE(page.Item().text().startsWith(Shown(Mark("Ann")).chopped(7)));
    EXPECT_EQ(page.Item().text().count("#FFF100"), 1);

    page.Resize(500);
    // An empty search removes every mark, and at width 500 the full text shows again.
    page.Item().OnSearchTag("");
    EXPECT_EQ(page.Item().text(), Shown("Anna Joanna"));
}

}  // namespace
