#pragma once

#include "presentation/widgets/HighLitedElidedLabel.h"

#include <memory>

class QMenu;

namespace pluginGui {

// A highlighting label that shows its text as a link, with a context menu to
// copy the text or the link. The wheel is left to the surrounding scroll
// area.
class ElideHyperLabel : public HighLitedElidedLabel {
    Q_OBJECT

public:
    explicit ElideHyperLabel(QWidget* parent = nullptr, Qt::TextElideMode mode = Qt::ElideRight);

    // Makes the text a link to url ("http://" in front unless it starts with
    // "http"); format is the anchor's opening tag with %1 for the link.
    // Enables the context menu in any case.
    void SetLink(const QString& url, const QString& format);
    const QString& Link() const { return m_link; }

    // The context menu: "Copy", and "Copy Link Location" when there is a link.
    std::unique_ptr<QMenu> CreateContextMenu();

public slots:
    void CopyTextToClipboard();
    void CopyLinkToClipBoard();
    void ShowCustomMenu(const QPoint& pointAt);

protected:
    QString Decorate(const QString& text) const override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QString m_link;
    QString m_anchor;
};

}  // namespace pluginGui
