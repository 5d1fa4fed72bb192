/*
 * Tests for the two-column form layout. Rows of caption and value cells are added with AppendRow
 * and an optional central element with SetCentralElement; setGeometry and heightForWidth are then
 * checked against exact rectangles and heights. HintWidget gives each cell a fixed size hint, and
 * Cell wraps it in a box without margins. CentralWidget stands in for a picture, and its ImageRect
 * and left margin move the split line. Further tests cover range checks and ownership of added
 * items.
 */
#include "ui/FluidFormLayout.h"
#include "ui/ICentralElement.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

using userinfo::ui::FluidFormLayout;
using userinfo::ui::ICentralElement;
using Row = std::pair<QLayoutItem*, QLayoutItem*>;

namespace {

class HintWidget : public QWidget {
public:
    explicit HintWidget(QSize hint)
        : m_hint(hint)
    {
    }
    // Returns the given size, so each cell asks for an exact size.
    QSize sizeHint() const override { return m_hint; }

private:
    QSize m_hint;
};

// A picture of the given width behind a left contents margin, like the avatar.
class CentralWidget : public QWidget, public ICentralElement {
public:
    CentralWidget(QWidget* parent, int pictureWidth, int leftMargin, int height)
        : QWidget(parent)
        , m_pictureWidth(pictureWidth)
    {
        // The widget is exactly margin plus picture wide, and ImageRect is a square at the picture
        // width.
        setContentsMargins(leftMargin, 0, 0, 0);
        resize(leftMargin + pictureWidth, height);
    }
    QRect ImageRect() const override { return QRect(0, 0, m_pictureWidth, m_pictureWidth); }
    // The const_cast lets the const interface method hand out the widget itself.
    QWidget* Widget() const override { return const_cast<CentralWidget*>(this); }

private:
    int m_pictureWidth;
};

// A cell as the page builds it: a box layout without margins around a widget.
QHBoxLayout* Cell(QSize hint)
{
    auto* cell = new QHBoxLayout;
    cell->setContentsMargins(0, 0, 0, 0);
    cell->addWidget(new HintWidget(hint));
    return cell;
}

class FluidFormLayoutTest : public ::testing::Test {
protected:
    FluidFormLayout* NewLayout(QMargins margins = {})
    {
        // Made on m_page, which can hold only one layout, so a test that builds several deletes
        // each one first.
        auto* layout = new FluidFormLayout(&m_page);
        layout->setContentsMargins(margins);
        return layout;
    }

    QWidget m_page;
};

struct ColumnsCase {
    const char* name;
    QMargins margins;
    int width;
    std::vector<int> captionWidths;
    std::vector<QRect> captions;
    std::vector<QRect> values;
    int height;
};

TEST_F(FluidFormLayoutTest, ColumnsMeetAtTheSplitLine)
{
    // For width 600 the split line is at x 299. Both captions take the widest caption's 120 pixels
    // and end at it: 179 + 120 = 299. With margins of 30 everything shifts to 30 + 299 = 329 and
    // the height becomes 2 × 24 + 30 + 30 = 108. A 400-pixel caption is cut to the left half, 0 to
    // 299.
    const ColumnsCase cases[] = {
        { "narrow captions hug the split line", {}, 600, { 100, 120 },
            { QRect(179, 0, 120, 24), QRect(179, 24, 120, 24) }, { QRect(299, 0, 299, 24), QRect(299, 24, 299, 24) },
            48 },
        { "margins shrink the rectangle", QMargins(30, 30, 30, 30), 660, { 100, 120 },
            { QRect(209, 30, 120, 24), QRect(209, 54, 120, 24) }, { QRect(329, 30, 299, 24), QRect(329, 54, 299, 24) },
            108 },
        { "a caption wider than half starts at the left edge", {}, 600, { 400, 100 },
            { QRect(0, 0, 299, 24), QRect(0, 24, 299, 24) }, { QRect(299, 0, 299, 24), QRect(299, 24, 299, 24) }, 48 },
    };
    for (const ColumnsCase& c : cases) {
        SCOPED_TRACE(c.name);
        FluidFormLayout* layout = NewLayout(c.margins);
        for (int width : c.captionWidths)
            layout->AppendRow(Cell(QSize(width, 24)), Cell(QSize(50, 24)));

        // Checked before setGeometry, so the height must not depend on an earlier layout pass.
        EXPECT_EQ(layout->heightForWidth(c.width), c.height);
        layout->setGeometry(QRect(0, 0, c.width, 400));
        for (int row = 0; row < layout->RowCount(); ++row) {
            EXPECT_EQ(layout->ItemsAtRow(row).first->geometry(), c.captions.at(row)) << "row " << row;
            EXPECT_EQ(layout->ItemsAtRow(row).second->geometry(), c.values.at(row)) << "row " << row;
        }
        // Frees m_page for the next case's layout.
        delete layout;
    }
}

TEST_F(FluidFormLayoutTest, CentralElementMovesTheSplitLineToItsWidget)
{
    FluidFormLayout* layout = NewLayout();
    auto* central = new CentralWidget(&m_page, 220, 40, 250);
    layout->SetCentralElement(central);
    layout->AppendRow(Cell(QSize(100, 24)), Cell(QSize(50, 24)));

    // The central widget is 250 high and the row starts below it, so 250 + 24 = 274.
    EXPECT_EQ(layout->heightForWidth(600), 274);
    layout->setGeometry(QRect(0, 0, 600, 400));
    // The picture's centre lands at 299: 299 - 220 / 2 - 40 = 149. The row then splits at 149, so
    // the caption spans 49 to 148 and the value starts at 149.
    EXPECT_EQ(central->pos(), QPoint(149, 0));
    EXPECT_EQ(layout->ItemsAtRow(0).first->geometry(), QRect(49, 250, 100, 24));
    EXPECT_EQ(layout->ItemsAtRow(0).second->geometry(), QRect(149, 250, 450, 24));
}

// The next row starts below the taller cell, so caption 50 and value 40 give 50.
TEST_F(FluidFormLayoutTest, RowAdvancesByItsTallerCell)
{
    const struct {
        int captionHeight;
        int valueHeight;
        int nextTop;
    } cases[] = { { 24, 40, 40 }, { 50, 40, 50 }, { 24, 24, 24 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.captionHeight << " and " << c.valueHeight);
        FluidFormLayout* layout = NewLayout();
        layout->AppendRow(Cell(QSize(100, c.captionHeight)), Cell(QSize(50, c.valueHeight)));
        layout->AppendRow(Cell(QSize(100, 24)), Cell(QSize(50, 24)));
        layout->setGeometry(QRect(0, 0, 600, 400));
        EXPECT_EQ(layout->ItemsAtRow(1).first->geometry().top(), c.nextTop);
        EXPECT_EQ(layout->ItemsAtRow(1).second->geometry().top(), c.nextTop);
        EXPECT_EQ(layout->heightForWidth(600), c.nextTop + 24);
        delete layout;
    }
}

TEST_F(FluidFormLayoutTest, EmptyLayoutMeasuresItsMargins)
{
    FluidFormLayout* layout = NewLayout(QMargins(30, 20, 10, 5));
    // The hint of an empty layout is 39 × 24, whatever its margins; heightForWidth is only top
    // plus bottom margin, 20 + 5 = 25, at any width.
    EXPECT_EQ(layout->sizeHint(), QSize(39, 24));
    EXPECT_EQ(layout->heightForWidth(0), 25);
    EXPECT_EQ(layout->heightForWidth(600), 25);

    layout->SetCentralElement(new CentralWidget(&m_page, 220, 40, 250));
    // The central element adds its 250 to heightForWidth but leaves sizeHint unchanged.
    EXPECT_EQ(layout->heightForWidth(600), 275);
    EXPECT_EQ(layout->sizeHint(), QSize(39, 24));
}

TEST_F(FluidFormLayoutTest, AppendRowNeedsBothHalves)
{
    FluidFormLayout* layout = NewLayout();
    QHBoxLayout caption;
    QHBoxLayout value;
    // AppendRow returns 0 when either half is null and leaves both layouts unparented, so these
    // stack-owned layouts are not taken over; a real append returns 1 below.
    EXPECT_EQ(layout->AppendRow(&caption, nullptr), 0);
    EXPECT_EQ(layout->AppendRow(nullptr, &value), 0);
    EXPECT_EQ(layout->count(), 0);
    EXPECT_EQ(caption.parent(), nullptr);
    EXPECT_EQ(value.parent(), nullptr);
}

TEST_F(FluidFormLayoutTest, ItemsAtRowGivesNullOutOfRange)
{
    FluidFormLayout* layout = NewLayout();
    QHBoxLayout* caption = Cell(QSize(10, 10));
    QHBoxLayout* value = Cell(QSize(10, 10));
    EXPECT_EQ(layout->AppendRow(caption, value), 1);

    EXPECT_EQ(layout->ItemsAtRow(0), Row(caption, value));
    // Rows below zero or past the last one give a pair of nulls rather than failing.
    for (int row : { -1, 1 })
        EXPECT_EQ(layout->ItemsAtRow(row), Row(nullptr, nullptr)) << row;
    // takeAt out of range gives null.
    EXPECT_EQ(layout->takeAt(2), nullptr);
    EXPECT_EQ(layout->takeAt(-1), nullptr);
}

TEST_F(FluidFormLayoutTest, OwnsItsRowsAndCentralElement)
{
    FluidFormLayout* layout = NewLayout();
    QPointer<QLayout> caption = Cell(QSize(10, 10));
    QPointer<QLayout> value = Cell(QSize(10, 10));
    QPointer<QWidget> central = new CentralWidget(&m_page, 220, 40, 250);
    layout->AppendRow(caption, value);
    layout->SetCentralElement(static_cast<CentralWidget*>(central.data()));

    // QPointer becomes null when its object is destroyed. The checks below therefore show that
    // deleting the layout deletes both cell layouts and the central widget, even though the
    // widget's parent is the page.
    delete layout;
    EXPECT_TRUE(caption.isNull());
    EXPECT_TRUE(value.isNull());
    EXPECT_TRUE(central.isNull());
}

}  // namespace
