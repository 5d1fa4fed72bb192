#pragma once

#include <QPlainTextEdit>

namespace userinfo::ui {

// A read-only plain text box, without wrapping, with the line numbers in a
// margin on its left.
class LineNumberedText : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit LineNumberedText(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class Margin;

    int MarginWidth() const;
    void UpdateMarginWidth();
    void UpdateMargin(const QRect& rect, int dy);
    void PaintMargin(QPaintEvent* event);

    Margin* m_margin;
};

}  // namespace userinfo::ui
