/*
 * Exercises HighLitedTextEdit directly. SetText loads plain text with invisible characters turned
 * into styled codes. OnSearchTag records a search that only Update applies, as background format
 * ranges on each block's layout. Mouse and wheel handling emit Clicked for a lone left press and
 * leave wheel events unaccepted. MarkedRanges reads the layout format ranges back as absolute
 * document positions, which the search tests compare with expected start and length pairs.
 */
#include "ui/HighLitedTextEdit.h"
#include "ui/StyleRegistry.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using pluginGui::HighLitedTextEdit;

namespace {

using Ranges = std::vector<std::pair<int, int>>;

// Start (in the document) and length of every marked range.
Ranges MarkedRanges(const HighLitedTextEdit& edit)
{
    // Only ranges whose background equals this colour count. The block's position is added to make
    // starts absolute: in "ab\nab" the second block starts at 3, so its "b" at 1 becomes 4.
    const QColor match(255, 241, 0, 255);
    Ranges ranges;
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next()) {
        for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
            if (range.format.background() == QBrush(match))
                ranges.emplace_back(block.position() + range.start, range.length);
        }
    }
    return ranges;
}

TEST(HighLitedTextEditTest, MarksEveryMatchOverlapsIncluded)
{
    const struct {
        const char* text;
        const char* search;
        Ranges marked;
    } cases[] = {
        { "aaaa", "aa", { { 0, 4 } } },
        { "aaa", "aa", { { 0, 3 } } },
        { "Anna Joanna", "ANN", { { 0, 3 }, { 7, 3 } } },
        { "ab\nab", "b", { { 1, 1 }, { 4, 1 } } },
        { "aaaa", "", {} },
        { "aaaa", "b", {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        HighLitedTextEdit edit;
        edit.SetText(c.text);
        edit.OnSearchTag(c.search);
        edit.Update();
        EXPECT_EQ(MarkedRanges(edit), c.marked) << c.search;
    }
}

TEST(HighLitedTextEditTest, SearchTakesEffectAtUpdate)
{
    HighLitedTextEdit edit;
    edit.SetText("Anna");
    edit.OnSearchTag("nn");
    // Before Update nothing is marked yet.
    EXPECT_TRUE(MarkedRanges(edit).empty());
    edit.Update();
    EXPECT_EQ(MarkedRanges(edit), Ranges({ { 1, 2 } }));

    edit.OnSearchTag("a");
    // A new search keeps the old marks until the next Update.
    EXPECT_EQ(MarkedRanges(edit), Ranges({ { 1, 2 } }));
}

TEST(HighLitedTextEditTest, TextIsPlain)
{
    HighLitedTextEdit edit;
    edit.SetText("<b>x</b>\n<img src=\"y\">");
    // Markup is kept as literal text, not interpreted.
    EXPECT_EQ(edit.toPlainText(), "<b>x</b>\n<img src=\"y\">");
}

TEST(HighLitedTextEditTest, InvisibleCharactersShowAsTheirCodesAndSearchFindsThem)
{
    HighLitedTextEdit edit;
    edit.SetText(QString::fromUtf8("\u202Elive\r\nx\u2067y"));
    // CRLF becomes a single line break and each invisible character becomes its bracketed code, so
    // positions shift against the input.
    EXPECT_EQ(edit.toPlainText(), QString::fromUtf8("\u27E8U+202E\u27E9live\nx\u27E8U+2067\u27E9y"));

    // The codes have a look of their own; the rest has none.
    QStringList codes;
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (format.hasProperty(QTextFormat::ForegroundBrush))
                codes << fragment.fragment().text();
            // A fragment has a foreground brush and a font-size adjustment together or not at all,
            // so only the codes are styled.
            EXPECT_EQ(
                format.hasProperty(QTextFormat::FontSizeAdjustment), format.hasProperty(QTextFormat::ForegroundBrush));
        }
    }
    EXPECT_EQ(codes, QStringList({ QString::fromUtf8("\u27E8U+202E\u27E9"), QString::fromUtf8("\u27E8U+2067\u27E9") }));

    edit.OnSearchTag(QString::fromUtf8("\u202El"));
    edit.Update();
    // The code is 8 characters (bracket, U, +, four hex digits, bracket) at 0 to 7 and "l" is at
    // 8, so searching with the character itself plus "l" marks {0,9}; "iv" then lies at 9 and 10.
    EXPECT_EQ(MarkedRanges(edit), Ranges({ { 0, 9 } }));
    edit.OnSearchTag("iv");
    edit.Update();
    EXPECT_EQ(MarkedRanges(edit), Ranges({ { 9, 2 } }));
}

TEST(HighLitedTextEditTest, RightToLeftLinesKeepTheirDirectionAndStartAtTheLeft)
{
    HighLitedTextEdit edit;
    // Three lines: right-to-left letters followed by digits, a plain line, and an invisible mark
    // before a right-to-left letter. Each block must take its direction from its own line.
    edit.SetText(QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD 123!\nAnna\n\u200F\u05E9"));
    edit.resize(400, 120);
    edit.show();
    // Processing events lets the shown widget lay out its blocks before lineAt is read.
    QCoreApplication::processEvents();

    std::vector<Qt::LayoutDirection> directions;
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next()) {
        directions.push_back(block.blockFormat().layoutDirection());
        // Each line's first character sits at the left edge of the box.
        const QTextLine line = block.layout()->lineAt(0);
        EXPECT_LT(line.naturalTextRect().left(), 8) << block.text().toStdString();
    }
    EXPECT_EQ(directions, std::vector<Qt::LayoutDirection>({ Qt::RightToLeft, Qt::LeftToRight, Qt::RightToLeft }));
}

TEST(HighLitedTextEditTest, OnlyALeftPressAloneClicks)
{
    // Clicked needs the left button pressed with no other button held; a right press or a chord
    // including the left button emits nothing.
    const struct {
        Qt::MouseButton button;
        Qt::MouseButtons buttons;
        int clicks;
    } cases[] = {
        { Qt::LeftButton, Qt::LeftButton, 1 },
        { Qt::RightButton, Qt::RightButton, 0 },
        { Qt::RightButton, Qt::LeftButton | Qt::RightButton, 0 },
        { Qt::LeftButton, Qt::LeftButton | Qt::RightButton, 0 },
    };
    for (const auto& c : cases) {
        HighLitedTextEdit edit;
        int clicks = 0;
        QObject::connect(&edit, &HighLitedTextEdit::Clicked, [&clicks] { ++clicks; });
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), c.button, c.buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(edit.viewport(), &press);
        EXPECT_EQ(clicks, c.clicks) << "buttons " << int(c.buttons);
    }
}

// The wheel is left to the page's scroll area, even over a long text.
TEST(HighLitedTextEditTest, WheelIsIgnored)
{
    HighLitedTextEdit edit;
    edit.resize(200, 100);
    edit.show();
    edit.SetText(QString("line\n").repeated(200));
    // Making sure there is something to scroll means an unchanged scroll value proves the wheel
    // was ignored rather than having no effect.
    ASSERT_GT(edit.verticalScrollBar()->maximum(), 0);

    // One wheel step downwards (-120 angle delta) at the top-left of the viewport.
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(edit.viewport(), &wheel);
    // An unaccepted event propagates to the parent, which is how the page's scroll area gets it.
    EXPECT_FALSE(wheel.isAccepted());
    EXPECT_EQ(edit.verticalScrollBar()->value(), 0);
}

TEST(HighLitedTextEditTest, VerticalScrollBarGetsItsGroupSheetWithoutAClass)
{
    HighLitedTextEdit edit;
    QScrollBar* bar = edit.verticalScrollBar();
    EXPECT_EQ(bar->styleSheet(), StyleRegistry::Instance().Sheet(StyleRegistry::VerticalScrollBarGroup));
    // No style class: Qt's own "_q_" properties are all it may carry.
    for (const QByteArray& name : bar->dynamicPropertyNames())
        EXPECT_TRUE(name.startsWith("_q_")) << name.constData();
    // Only the vertical scroll bar gets the group sheet; the horizontal one stays without a sheet.
    EXPECT_TRUE(edit.horizontalScrollBar()->styleSheet().isEmpty());
}

}  // namespace
