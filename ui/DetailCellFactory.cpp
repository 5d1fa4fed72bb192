/*
 * Builds the profile page's rows as unparented horizontal box layouts around new caption labels,
 * link labels or a read-only text box. Every label and text box is registered with the page's
 * resize relay so it is shortened again when the page is resized, and every value widget is tied
 * to its profile source through ValueSources. Made hides each new widget while m_growing is set,
 * so SetGrowing(true) has to be called before the rows are built for them to appear together. The
 * widgets are created without a parent and are reparented by Qt once a cell is installed in the
 * page.
 */
#include "ui/DetailCellFactory.h"

#include "ui/ElideHyperLabel.h"
#include "ui/HighLitedTextEdit.h"
#include "ui/PageResizeRelay.h"
#include "ui/StyleRegistry.h"
#include "ui/ValueSources.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

// The value links of the page.
class ElideWorkaround : public pluginGui::ElideHyperLabel {
public:
    using pluginGui::ElideHyperLabel::ElideHyperLabel;
};

// ElideHyperLabel::SetLink puts the encoded, HTML-escaped click target in place of %1, and
// Decorate closes the anchor with "</a>".
const QString kAnchorFormat = QStringLiteral("<a href=\"%1\"  style=\"color: #1A75BC; text-decoration: none;\">");
// ElideWidget::DisplayedText also caps the shortening width at a label's maximum width, so a long
// caption is shortened to this bound less its margins instead of being cut off.
constexpr int kCaptionWidth = 129;
constexpr int kRowHeight = 24;
// Left margin of value, list and text cells; caption cells have none, so values sit indented under
// their caption.
constexpr int kValueIndent = 40;

void SetStyleClass(QWidget* widget, int styleClass)
{
    StyleRegistry::Instance().SetClass(styleClass, widget);
}

}  // namespace

namespace userinfo::ui {

DetailCellFactory::DetailCellFactory(QWidget* page, ValueSources* sources)
    : m_page(page)
    , m_relay(new PageResizeRelay(page))
    , m_sources(sources)
{
    // The cells' labels and text boxes take their look from the page's sheet.
    auto& registry = StyleRegistry::Instance();
    registry.Load();
    registry.ApplyStyle(StyleRegistry::LabelGroup, -1, page, registry.Sheet(StyleRegistry::TextEditGroup));
}

void DetailCellFactory::SetGrowing(bool growing)
{
    // Both flags are needed: m_growing only decides whether Made hides new widgets, and the
    // relay's flag decides how page resizes are handled. Widgets made before the call keep their
    // visibility.
    m_growing = growing;
    m_relay->SetGrowing(growing);
}

QWidget* DetailCellFactory::Made(QWidget* widget) const
{
    if (m_growing)
        widget->hide();
    return widget;
}

QLayout* DetailCellFactory::CaptionCell(const QString& caption) const
{
    // No widget is made or registered with the relay for an empty caption.
    if (caption.isEmpty())
        return nullptr;
    auto* cell = new QHBoxLayout;
    cell->setContentsMargins(0, 0, 0, 0);
    // Captions take search marks as values do.
    auto* label = new pluginGui::HighLitedElidedLabel(nullptr, Qt::ElideRight);
    // Hidden first, then registered, so that the relay's next pass shortens it.
    Made(label);
    m_relay->Add(label);
    label->setMaximumWidth(kCaptionWidth);
    label->setContentsMargins(0, 0, 0, 0);
    // With toolTip true, a shortened caption shows its full text as a tool tip.
    label->SetText(caption, true);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    label->setFixedHeight(kRowHeight);
    SetStyleClass(label, StyleRegistry::foreground_gray_post_middle);
    SetStyleClass(label, StyleRegistry::font_pre_small);
    cell->addWidget(label);
    return cell;
}

QWidget* DetailCellFactory::LinkLabel(const QString& text, const QString& link,
    pluginGui::ElideHyperLabel::LinkKind linkKind, bool bold, const UserInfoView::Source& source) const
{
    auto* label = new ElideWorkaround(nullptr, Qt::ElideRight);
    Made(label);
    m_relay->Add(label);
    label->SetText(text, true);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    label->setFixedHeight(kRowHeight);
    label->setContentsMargins(0, 0, 0, 0);
    // QLabel opens the anchor's href itself; a label whose link gave no valid target has no
    // anchor, so a click opens nothing.
    label->setOpenExternalLinks(true);
    label->setTextInteractionFlags(
        Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label->SetLink(link, kAnchorFormat, linkKind);
    m_sources->Attach(label, source);
    SetStyleClass(label, StyleRegistry::foreground_gray_dark);
    SetStyleClass(label, StyleRegistry::font_large);
    if (bold)
        SetStyleClass(label, StyleRegistry::font_bold);
    return label;
}

QLayout* DetailCellFactory::ValueCell(const QString& value, const QString& link, const QString& iconPath, bool bold,
    const UserInfoView::Source& source) const
{
    // An empty value gives no cell even when an icon path is given.
    if (value.isEmpty())
        return nullptr;
    auto* cell = new QHBoxLayout;
    cell->setContentsMargins(kValueIndent, 0, 0, 0);
    // Values of this kind always use LinkKind::Web; a mail address opened as mailto: has to come
    // through a ListEntry of kind Mail.
    cell->addWidget(LinkLabel(value, link, pluginGui::ElideHyperLabel::LinkKind::Web, bold, source));
    // The icon is not registered with the relay, so it is never shortened. The spacer after it
    // keeps label and icon together at the left; without an icon the label takes the whole width.
    if (!iconPath.isEmpty()) {
        auto* icon = new QLabel;
        Made(icon);
        icon->setPixmap(QPixmap(iconPath));
        cell->addWidget(icon);
        cell->addItem(new QSpacerItem(0, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    }
    return cell;
}

QLayout* DetailCellFactory::ListCell() const
{
    auto* cell = new QHBoxLayout;
    cell->setContentsMargins(kValueIndent, 0, 0, 0);
    // This inner vertical layout must stay item 0, because AddToList finds it there.
    cell->addLayout(new QVBoxLayout);
    return cell;
}

void DetailCellFactory::AddToList(QLayout* cell, const ListEntry& entry) const
{
    if (entry.text.isEmpty())
        return;
    // Only valid for cells made by ListCell; any other layout breaks this cast.
    auto* lines = static_cast<QVBoxLayout*>(cell->itemAt(0)->layout());
    lines->addWidget(LinkLabel(entry.text, entry.link, entry.linkKind, entry.bold, entry.source));
}

QLayout* DetailCellFactory::TextCell(const QString& text, const UserInfoView::Source& source) const
{
    if (text.isEmpty())
        return nullptr;
    auto* cell = new QHBoxLayout;
    cell->setSpacing(10);
    cell->setContentsMargins(kValueIndent, 0, 0, 0);
    auto* edit = new pluginGui::HighLitedTextEdit(nullptr);
    Made(edit);
    m_relay->Add(edit);
    edit->SetText(text);
    edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    edit->setContentsMargins(0, 0, 0, 0);
    // Selectable but read-only, with no scroll bars and wrapped at the widget's width, so the
    // whole text is laid out in the box.
    edit->setTextInteractionFlags(Qt::TextSelectableByMouse);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setLineWrapMode(QTextEdit::WidgetWidth);
    edit->setReadOnly(true);
    m_sources->Attach(edit, source);
    // Zero margin lines the text up with the labels, whose margins are zero too.
    edit->document()->setDocumentMargin(0);
    for (int styleClass :
        { StyleRegistry::foreground_gray_dark, StyleRegistry::font_large, StyleRegistry::border_none })
        SetStyleClass(edit, styleClass);
    // The box's Base colour is taken from the page's Window colour, so its background matches the
    // page.
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, m_page->palette().color(QPalette::Window));
    edit->setPalette(palette);
    cell->addWidget(edit);
    return cell;
}

}  // namespace userinfo::ui
