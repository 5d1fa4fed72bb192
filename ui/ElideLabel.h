#pragma once

#include "ui/ElideWidget.h"

#include <QLabel>

namespace viewers::gui {

// A one-line plain-text label that shortens its text to fit. Install it as
// event filter on the widget that will be its parent: every resize of that
// widget recomputes the shortened text.
class ElideLabel : public QLabel, public ElideWidget {
    Q_OBJECT

public:
    explicit ElideLabel(QWidget* parent = nullptr, Qt::TextElideMode mode = Qt::ElideRight);

    // Never stops the event; with a fixed width it filters one resize only.
    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void SetDisplayText(const QString& text) override;
    void SetWidgetFixedWidth(int width) override;
};

}  // namespace viewers::gui
