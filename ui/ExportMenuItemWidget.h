#pragma once

#include <QWidget>

class QLabel;

namespace pluginGui {

// The look of one item of the export menu: its text on a grey highlight while
// the mouse is over it.
class ExportMenuItemWidget : public QWidget {
    Q_OBJECT

public:
    ExportMenuItemWidget(const QString& text, QWidget* parent);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_label;
    bool m_hovered = false;
};

}  // namespace pluginGui
