#pragma once

#include "ui/HighLitedElidedLabel.h"

#include <memory>

class QMenu;

namespace pluginGui {

// A highlighting label that shows its text as a link, with a context menu to
// copy the text or the link. The wheel is left to the surrounding scroll
// area.
class ElideHyperLabel : public HighLitedElidedLabel {
    Q_OBJECT

public:
    // What a link is, and so what a click on it opens.
    enum class LinkKind {
        // An address to open as written, when it is a web or mail URL.
        Web,
        // A mail address, opened as a mailto: URL.
        Mail,
    };

    explicit ElideHyperLabel(QWidget* parent = nullptr, Qt::TextElideMode mode = Qt::ElideRight);

    // Keeps url as the label's link, which "Copy Link Location" copies as
    // it is, and makes the text a link that a click opens when url is a web
    // or mail URL (kind Web) or a mail address (kind Mail); format is the
    // anchor's opening tag with %1 for what the click opens. Enables the
    // context menu in any case.
    void SetLink(const QString& url, const QString& format, LinkKind kind = LinkKind::Web);
    const QString& Link() const { return m_link; }

    // The context menu: "Copy", "Copy Link Location" when there is a link,
    // then the label's own actions (QWidget::addAction).
    std::unique_ptr<QMenu> CreateContextMenu();

public slots:
    void CopyTextToClipboard();
    void CopyLinkToClipBoard();
    void ShowCustomMenu(const QPoint& pointAt);

protected:
    QString Decorate(const cmn::utils::VisibleText& shown) const override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QString m_link;
    QString m_anchor;
};

}  // namespace pluginGui
