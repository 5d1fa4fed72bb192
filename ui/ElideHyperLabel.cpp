/*
 * Adds a link and a copy menu to the highlighting, shortening label. SetLink keeps the raw link
 * and builds the anchor's opening tag from the computed click target. Decorate wraps the label's
 * highlighted, shortened text in that anchor each time it is displayed. The context menu is built
 * anew for each request, and wheel events are passed on to the parent.
 */
#include "ui/ElideHyperLabel.h"

#include "common/WebLink.h"
#include "logging/Log.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QUrl>
#include <QWheelEvent>

namespace pluginGui {

namespace {

void CopyToClipboard(const QString& text)
{
    // With no clipboard available the text is dropped and a warning is logged.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text, QClipboard::Clipboard);
    else
        LOG_AT(plog::warning, "pluginGui::CopyToClipboard", __LINE__)
            << "Cannot copy to clipboard. Clipboard currently unavailable.";
}

// What a click on the link opens: a web or mail URL as written, a mail
// address as mailto: URL, otherwise nothing (an invalid URL).
QUrl Target(const QString& link, ElideHyperLabel::LinkKind kind)
{
    if (link.isEmpty())
        return {};
    if (kind == ElideHyperLabel::LinkKind::Mail) {
        QUrl mail;
        mail.setScheme(QStringLiteral("mailto"));
        mail.setPath(link, QUrl::DecodedMode);
        return mail;
    }
    // Only links that IsWebLink accepts and that parse in strict mode get a target; any other link
    // gives an invalid URL and so no anchor.
    return cmn::utils::IsWebLink(link) ? QUrl(link, QUrl::StrictMode) : QUrl();
}

}  // namespace

ElideHyperLabel::ElideHyperLabel(QWidget* parent, Qt::TextElideMode mode)
    : HighLitedElidedLabel(parent, mode)
{
}

void ElideHyperLabel::SetLink(const QString& url, const QString& format, LinkKind kind)
{
    m_link = url;
    const QUrl target = Target(url, kind);
    // Escaped for HTML after encoding, so a '&' in the URL becomes "&amp;" in the attribute. An
    // empty anchor makes Decorate return the text unwrapped.
    m_anchor = target.isValid() ? format.arg(target.toString(QUrl::FullyEncoded).toHtmlEscaped()) : QString();
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &ElideHyperLabel::ShowCustomMenu);
}

std::unique_ptr<QMenu> ElideHyperLabel::CreateContextMenu()
{
    auto menu = std::make_unique<QMenu>(this);
    menu->addAction(tr("Copy"), this, &ElideHyperLabel::CopyTextToClipboard);
    if (!m_link.isEmpty())
        menu->addAction(tr("Copy Link Location"), this, &ElideHyperLabel::CopyLinkToClipBoard);
    if (!actions().isEmpty()) {
        menu->addSeparator();
        menu->addActions(actions());
    }
    return menu;
}

void ElideHyperLabel::CopyTextToClipboard()
{
    // Copies the text as set, not its shortened or visible form.
    CopyToClipboard(FullText());
}

void ElideHyperLabel::CopyLinkToClipBoard()
{
    // Copies the link as given, not the encoded target.
    CopyToClipboard(m_link);
}

void ElideHyperLabel::ShowCustomMenu(const QPoint& pointAt)
{
    // exec blocks until the menu closes; the temporary unique_ptr then deletes the menu.
    CreateContextMenu()->exec(mapToGlobal(pointAt));
}

QString ElideHyperLabel::Decorate(const cmn::utils::VisibleText& shown) const
{
    const QString marked = HighLitedElidedLabel::Decorate(shown);
    return m_anchor.isEmpty() ? marked : m_anchor + marked + "</a>";
}

void ElideHyperLabel::wheelEvent(QWheelEvent* event)
{
    // Ignored, so the event goes on to the parent scroll area.
    event->ignore();
}

}  // namespace pluginGui
