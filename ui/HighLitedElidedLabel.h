#pragma once

#include "ui/ElideLabel.h"

#include <QPointer>

namespace pluginGui {

// An eliding label that marks every occurrence of a search text in what it
// displays. It displays rich text built from the escaped text, so the text
// itself never becomes markup; a text that reads from right to left keeps
// its direction but starts at the left edge, as the others do.
class HighLitedElidedLabel : public viewers::gui::ElideLabel {
    Q_OBJECT

public:
    explicit HighLitedElidedLabel(QWidget* parent = nullptr, Qt::TextElideMode mode = Qt::ElideRight);

    // Remembers the watched widget once it has seen it resized or change
    // parent.
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    // Marks the text from now on, at once: the text shortened to the watched
    // widget's width, or the whole text before the label has seen it.
    void OnSearchTag(const QString& text);

protected:
    QString Decorate(const cmn::utils::VisibleText& shown) const override;
    void SetDisplayText(const QString& text) override;

private:
    QString m_searchText;
    QPointer<QWidget> m_watched;
};

}  // namespace pluginGui
