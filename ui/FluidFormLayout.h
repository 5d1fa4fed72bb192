#pragma once

#include <QLayout>
#include <QList>

#include <optional>
#include <utility>

namespace userinfo::ui {

class ICentralElement;

// Rows of a caption and a value in two columns that meet at a split line near
// the middle: captions hug the line from the left, values start at it. An
// optional central element sits centred above the rows and moves the split
// line to its widget's left edge. No spacing between rows; the height follows
// the width.
class FluidFormLayout : public QLayout {
    Q_OBJECT

public:
    explicit FluidFormLayout(QWidget* parent = nullptr);
    ~FluidFormLayout() override;

    // Adds both layouts as one row and returns the number of rows; adds
    // nothing when either is null.
    int AppendRow(QLayout* caption, QLayout* value);
    int RowCount() const;
    // The caption and value items of a row; null where out of range.
    std::pair<QLayoutItem*, QLayoutItem*> ItemsAtRow(int row) const;
    // Takes ownership of the element.
    void SetCentralElement(ICentralElement* element);

    void addLayout(QLayout* layout);

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect& rect) override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

private:
    // Places the central element and the rows in rect, or only measures when
    // place is false; returns the height used, bottom margin included.
    int DoLayout(const QRect& rect, bool place) const;
    // The widest size hint among the captions that have a widget or a layout.
    std::optional<int> MaxLabelWidth() const;

    QList<QLayoutItem*> m_items;
    ICentralElement* m_centralElement = nullptr;
};

}  // namespace userinfo::ui
