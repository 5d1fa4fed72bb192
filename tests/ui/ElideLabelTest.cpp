/*
 * Tests for the eliding plain-text label on a LabelPage. Resizing the page, a maximum or fixed
 * width, or moving the page to a new parent must make the label shorten its text and show the full
 * text in a tool tip. Expected shortenings come from ShortenedByOneMore, which starts from the
 * font's own right elision and drops one more character. The fixture's Narrow width, "Alexa"
 * measured in the label's font, is too narrow for "Alexander".
 */
#include "tests/ui/LabelPage.h"
#include "ui/ElideLabel.h"

#include <QHBoxLayout>
#include <QTextDocument>

#include <gtest/gtest.h>

using viewers::gui::ElideLabel;

namespace {

const QChar kEllipsis(0x2026);

// The toolkit's right elision, checked to be a real shortening, one
// character shorter.
QString ShortenedByOneMore(const QWidget& label, const QString& text, int width)
{
    const QString toolkit = label.fontMetrics().elidedText(text, Qt::ElideRight, width);
    EXPECT_NE(toolkit, text) << "the width must be too narrow for the text";
    // Removes the toolkit's ellipsis and the last character it kept, then adds the ellipsis back;
    // for a toolkit result "Alexa…" (6 characters) this gives "Alex…".
    return toolkit.left(toolkit.length() - 2) + kEllipsis;
}

// Renders the tool tip HTML to plain text, so the check is on what a reader sees.
QString Rendered(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

class ElideLabelTest : public ::testing::Test {
protected:
    // Measured in the label's own font on each call, so it matches the metrics the label elides
    // with.
    int Narrow() { return m_page.Item().fontMetrics().horizontalAdvance("Alexa"); }

    test::LabelPage<ElideLabel> m_page;
};

// Before any resize the text is whole; after the narrow resize the tool tip wraps the full text in
// a white-space:pre paragraph.
TEST_F(ElideLabelTest, NarrowPageShortensOneCharacterMoreThanTheToolkit)
{
    m_page.Item().SetText("Alexander", true);
    EXPECT_EQ(m_page.Item().text(), "Alexander");

    m_page.Resize(Narrow());
    const QString shown = m_page.Item().text();
    EXPECT_EQ(shown, ShortenedByOneMore(m_page.Item(), "Alexander", Narrow()));
    EXPECT_TRUE(shown.endsWith(kEllipsis));
    EXPECT_EQ(m_page.Item().toolTip(), "<p style='white-space:pre'>Alexander</p>");
}

// The maximum width, not the 500-pixel page, decides the elision.
TEST_F(ElideLabelTest, MaximumWidthBoundsTheTextOnAWidePage)
{
    m_page.Item().setMaximumWidth(Narrow());
    m_page.Item().SetText("Alexander", true);
    m_page.Resize(500);
    EXPECT_EQ(m_page.Item().text(), ShortenedByOneMore(m_page.Item(), "Alexander", Narrow()));
    EXPECT_EQ(m_page.Item().toolTip(), "<p style='white-space:pre'>Alexander</p>");
}

// Widening the page again restores the whole text and empties the tool tip, so a shortening is not
// kept once the text fits.
TEST_F(ElideLabelTest, TextThatFitsIsShownWholeAndClearsTheToolTip)
{
    m_page.Item().SetText("Alexander", true);
    m_page.Resize(Narrow());
    ASSERT_FALSE(m_page.Item().toolTip().isEmpty());

    m_page.Resize(500);
    EXPECT_EQ(m_page.Item().text(), "Alexander");
    EXPECT_EQ(m_page.Item().toolTip(), "");
}

// The second argument of SetText decides whether a shortened text gets a tool tip, and false
// leaves it empty. With true, "&&" is expected as a single ampersand, escaped to &amp;, and tags
// are escaped so the tool tip renders them literally.
TEST_F(ElideLabelTest, ToolTipOfAShortenedText)
{
    const struct {
        const char* text;
        bool toolTip;
        const char* expected;
        const char* rendered;
    } cases[] = {
        { "Alexander", false, "", "" },
        { "Tom && Jerry", true, "<p style='white-space:pre'>Tom &amp; Jerry</p>", "Tom & Jerry" },
        { "<b>Alexander</b>", true, "<p style='white-space:pre'>&lt;b&gt;Alexander&lt;/b&gt;</p>", "<b>Alexander</b>" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        test::LabelPage<ElideLabel> page;
        page.Item().SetText(c.text, c.toolTip);
        page.Resize(Narrow());
        EXPECT_EQ(page.Item().toolTip(), c.expected);
        EXPECT_EQ(Rendered(page.Item().toolTip()), c.rendered);
    }
}

TEST_F(ElideLabelTest, MarkupInTheTextIsShownLiterally)
{
    m_page.Item().SetText("<b>x</b>", true);
    m_page.Resize(500);
    // The format is plain text, so the tags are shown as characters rather than as bold.
    EXPECT_EQ(m_page.Item().textFormat(), Qt::PlainText);
    EXPECT_EQ(m_page.Item().text(), "<b>x</b>");
}

// Here the page is resized before the text is set and the text stays whole. Only reparenting the
// page makes the label shorten, at the size the page already has.
TEST_F(ElideLabelTest, ParentChangeOfThePageShortensAtItsCurrentSize)
{
    QWidget holder;
    test::LabelPage<ElideLabel> page;
    page.Resize(Narrow());
    page.Item().SetText("Alexander", true);
    ASSERT_EQ(page.Item().text(), "Alexander");

    page.Page().setParent(&holder);
    EXPECT_EQ(page.Item().text(), ShortenedByOneMore(page.Item(), "Alexander", Narrow()));
}

TEST_F(ElideLabelTest, FixedWidthBoundsTheTextAndFiltersOneResizeOnly)
{
    // The fixed width must hold on a 500-pixel page. A second SetText followed by a resize to 600
    // is expected to show the whole text, so the fixed width bounds only one resize.
    m_page.Item().SetFixedWidth(Narrow());
    m_page.Item().SetText("Alexander", true);
    m_page.Resize(500);
    EXPECT_EQ(m_page.Item().width(), Narrow());
    EXPECT_EQ(m_page.Item().text(), ShortenedByOneMore(m_page.Item(), "Alexander", Narrow()));

    m_page.Item().SetText("Alexander", true);
    m_page.Resize(600);
    EXPECT_EQ(m_page.Item().text(), "Alexander");
}

// The room left is the page width less the label's margins, its place in its
// parent and the places and right layout margins of the widgets between.
TEST(ElideLabelPlacement, NestedLabelLosesItsOffsetInsideThePage)
{
    QWidget page;
    auto* row = new QWidget(&page);
    row->move(50, 0);
    (new QHBoxLayout(row))->setContentsMargins(0, 0, 7, 0);
    auto* label = new ElideLabel(nullptr, Qt::ElideRight);
    // The label filters the page's events before it joins the row, so page resizes reach it even
    // though the page is not its parent.
    page.installEventFilter(label);
    label->setParent(row);
    label->move(10, 0);
    label->setContentsMargins(3, 0, 4, 0);
    page.show();

    const QString text = "Alexander of Macedonia";
    label->SetText(text, true);
    // The 74 is the offsets listed above: row at 50, layout right margin 7, label at 10, label
    // margins 3 and 4, so 50 + 7 + 10 + 3 + 4 = 74, leaving room for "Alexander of".
    const int width = 74 + label->fontMetrics().horizontalAdvance("Alexander of");
    page.resize(width, 40);
    EXPECT_EQ(label->text(), ShortenedByOneMore(*label, text, width - 74));
}

}  // namespace
