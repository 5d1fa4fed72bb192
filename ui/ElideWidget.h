#pragma once

#include "common/VisibleText.h"

#include <QString>
#include <Qt>

class QSize;
class QWidget;

namespace viewers::gui {

// Mix-in of a one-line label that shortens its full text to the width it
// gets and then shows the full text as a tool tip. The label class inherits
// it second, passes itself in, and computes the displayed text whenever the
// widget it watches is resized. What it shows is the text's visible form
// (cmn::utils::MakeVisible): invisible format characters as their codes.
class ElideWidget {
public:
    ElideWidget(QWidget* label, Qt::TextElideMode mode);
    virtual ~ElideWidget() = default;

    // Stores and displays the full text; it is shortened at the next resize
    // of the watched widget. With toolTip, a shortened text gets the full one
    // as tool tip.
    virtual void SetText(const QString& text, bool toolTip);
    // Gives the label a fixed width, which also bounds the shortened text.
    virtual void SetFixedWidth(int width);

    // The text as it was set, not its visible form.
    const QString& FullText() const { return m_fullText; }

protected:
    virtual void SetDisplayText(const QString& text) = 0;
    virtual void SetWidgetFixedWidth(int width) = 0;
    // Turns the shortened visible text into what the label displays; the
    // codes are those the shortened text still shows whole.
    virtual QString Decorate(const cmn::utils::VisibleText& shown) const;

    const cmn::utils::VisibleText& Visible() const { return m_visible; }

    // The text to display when the watched widget has the given size; also
    // sets or clears the tool tip.
    QString DisplayedText(const QSize& size, const QWidget* watched) const;
    bool HasFixedWidth() const { return m_fixedWidth; }

private:
    QWidget* m_label;
    Qt::TextElideMode m_mode;
    QString m_fullText;
    cmn::utils::VisibleText m_visible;
    bool m_toolTip = false;
    bool m_fixedWidth = false;
};

}  // namespace viewers::gui
