/*
 * Lays out caption and value pairs, kept as alternating items: even indexes are captions and odd
 * ones are values. An optional central element sits above the pairs. setGeometry and
 * heightForWidth share DoLayout, which either places the items or only measures them, so the
 * reported height follows the width. The layout owns its items and the central element and deletes
 * them when it is destroyed.
 */
#include "ui/FluidFormLayout.h"

#include "ui/ICentralElement.h"

#include <QWidget>

#include <algorithm>

namespace userinfo::ui {

namespace {

// Gives an item the cell at (x, y) of the given width and its hinted height,
// or only measures it when place is false; returns the height. Items with
// neither a widget nor a layout take no room.
int PlaceItem(QLayoutItem* item, int x, int y, int width, bool place)
{
    if (QWidget* widget = item->widget()) {
        const int height = widget->sizeHint().height();
        if (place)
            widget->setGeometry(x, y, width, height);
        return height;
    }
    if (QLayout* layout = item->layout()) {
        const int height = layout->sizeHint().height();
        if (place)
            layout->setGeometry(QRect(x, y, width, height));
        return height;
    }
    return 0;
}

}  // namespace

FluidFormLayout::FluidFormLayout(QWidget* parent)
    : QLayout(parent)
{
}

FluidFormLayout::~FluidFormLayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
    delete m_centralElement;
}

int FluidFormLayout::AppendRow(QLayout* caption, QLayout* value)
{
    // A half row would shift every later caption into the value column, so both parts must be
    // given.
    if (caption && value) {
        addLayout(caption);
        addLayout(value);
    }
    return RowCount();
}

int FluidFormLayout::RowCount() const
{
    // An unpaired trailing item, which addItem can leave, is not counted: five items make two
    // rows.
    return count() / 2;
}

std::pair<QLayoutItem*, QLayoutItem*> FluidFormLayout::ItemsAtRow(int row) const
{
    return { itemAt(2 * row), itemAt(2 * row + 1) };
}

void FluidFormLayout::SetCentralElement(ICentralElement* element)
{
    m_centralElement = element;
}

void FluidFormLayout::addLayout(QLayout* layout)
{
    // addChildLayout reparents the layout under this one before it joins the items.
    addChildLayout(layout);
    addItem(layout);
}

void FluidFormLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

QLayoutItem* FluidFormLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem* FluidFormLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

int FluidFormLayout::count() const
{
    return m_items.size();
}

QSize FluidFormLayout::sizeHint() const
{
    return minimumSize();
}

QSize FluidFormLayout::minimumSize() const
{
    QSize size;
    // The minimum is the largest single item's minimum plus the margins, not the stacked height of
    // the rows.
    for (const QLayoutItem* item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

Qt::Orientations FluidFormLayout::expandingDirections() const
{
    return {};
}

void FluidFormLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    DoLayout(rect, true);
}

bool FluidFormLayout::hasHeightForWidth() const
{
    return true;
}

int FluidFormLayout::heightForWidth(int width) const
{
    return DoLayout(QRect(0, 0, width, 0), false);
}

int FluidFormLayout::DoLayout(const QRect& rect, bool place) const
{
    const QMargins margins = contentsMargins();
    const QRect r = rect.adjusted(margins.left(), margins.top(), -margins.right(), -margins.bottom());
    const int x = r.left();
    // Without a central element the split is the middle. For r from 10 to 210, half and the value
    // width are both 100 and the split is at 110.
    int half = (r.right() - r.left()) / 2;
    int split = (r.left() + r.right()) / 2;
    int valueWidth = (r.right() - r.left()) / 2;
    int y = r.top();

    // The picture is centred; the split line lies at the widget's left edge,
    // one left contents margin left of the picture.
    if (QWidget* widget = m_centralElement ? m_centralElement->Widget() : nullptr) {
        const int centre = (r.left() + r.right()) / 2;
        // With r from 0 to 400, a picture 100 wide and a widget left margin of 4, the split is 200
        // - 50 - 4 = 146. Captions then get 146 and values get 400 - 146 = 254.
        split = centre - m_centralElement->ImageRect().width() / 2 - widget->contentsMargins().left();
        valueWidth = r.right() - split;
        half = split - x;
        if (place)
            widget->move(split, y);
        // The rows start below the element's current height, even when the layout is only
        // measuring.
        y += widget->height();
    }

    // Captions narrower than the left half hug the split line; otherwise they
    // start at the left edge and get the half.
    const std::optional<int> widest = MaxLabelWidth();
    // With captions 60, 80 and 70 wide and a half of 146, every caption gets width 80 and starts
    // at split - 80.
    const bool narrow = widest && *widest < half;
    const int captionWidth = narrow ? *widest : half;
    const int captionX = narrow ? split - *widest : x;

    int captionHeight = 0;
    for (int i = 0; i < m_items.size(); ++i) {
        if (i % 2 == 0) {
            captionHeight = PlaceItem(m_items.at(i), captionX, y, captionWidth, place);
        } else {
            const int valueHeight = PlaceItem(m_items.at(i), split, y, valueWidth, place);
            // Each row moves y down by the taller of its caption and value; a trailing unpaired
            // caption is placed but adds no height.
            y += std::max(captionHeight, valueHeight);
        }
    }
    return y + margins.bottom();
}

std::optional<int> FluidFormLayout::MaxLabelWidth() const
{
    std::optional<int> widest;
    for (int i = 0; i < m_items.size(); i += 2) {
        QLayoutItem* item = m_items.at(i);
        int width = 0;
        if (const QWidget* widget = item->widget())
            width = widget->sizeHint().width();
        else if (const QLayout* layout = item->layout())
            width = layout->sizeHint().width();
        else
            continue;
        // value_or lets the first counted caption seed the maximum, so a caption with neither a
        // widget nor a layout never counts as zero.
        widest = std::max(widest.value_or(width), width);
    }
    return widest;
}

}  // namespace userinfo::ui
