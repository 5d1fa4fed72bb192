/*
 * Builds the cells of the profile page's rows. Each cell is a new box layout holding new
 * parentless widgets, which are reparented when the caller installs the layout in a widget. Every
 * label and text box is installed as an event filter on the page, so it sees the page's resize and
 * parent-change events. Captions are capped at 129 px, value cells are indented 40 px and label
 * rows are 24 px high.
 */
#include "presentation/widgets/DetailCellFactory.h"

#include "presentation/widgets/ElideHyperLabel.h"
#include "presentation/widgets/HighLitedTextEdit.h"
#include "presentation/widgets/StyleRegistry.h"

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

// SetLink fills %1 with the link to form the anchor's opening tag.
const QString kAnchorFormat = QStringLiteral("<a href=\"%1\"  style=\"color: #1A75BC; text-decoration: none;\">");
constexpr int kCaptionWidth = 129;
constexpr int kRowHeight = 24;
// This is the left margin of every value, list and text cell.
constexpr int kValueIndent = 40;

void ApplyLabelStyle(QWidget* widget, int styleClass)
{
    StyleRegistry::Instance().ApplyStyle(StyleRegistry::LabelGroup, styleClass, widget);
}

}  // namespace

namespace userinfo::ui {

DetailCellFactory::DetailCellFactory(QWidget* page)
    : m_page(page)
{
}

QLayout* DetailCellFactory::CaptionCell(const QString& caption) const
{
    if (caption.isEmpty())
        return nullptr;
    auto* cell = new QHBoxLayout;
    cell->setContentsMargins(0, 0, 0, 0);
    // Captions take search marks as values do.
    auto* label = new pluginGui::HighLitedElidedLabel(nullptr, Qt::ElideRight);
    // The label now receives the page's events; on a resize or parent change it takes the page as
    // the width it elides against.
    m_page->installEventFilter(label);
    // ElideWidget also limits the available width to the maximum width, so a caption shortens to
    // at most 129 px rather than being cut off.
    label->setMaximumWidth(kCaptionWidth);
    label->setContentsMargins(0, 0, 0, 0);
    // true asks for a tooltip with the full text whenever the caption is shortened.
    label->SetText(caption, true);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    label->setFixedHeight(kRowHeight);
    ApplyLabelStyle(label, StyleRegistry::foreground_gray_post_middle);
    ApplyLabelStyle(label, StyleRegistry::font_pre_small);
    cell->addWidget(label);
    return cell;
}

QWidget* DetailCellFactory::LinkLabel(
    const QString& text, const QString& link, pluginGui::ElideHyperLabel::LinkKind linkKind, bool bold) const
{
    auto* label = new ElideWorkaround(nullptr, Qt::ElideRight);
    m_page->installEventFilter(label);
    label->SetText(text, true);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    label->setFixedHeight(kRowHeight);
    label->setContentsMargins(0, 0, 0, 0);
    // Clicking the link opens it outside the application instead of emitting a signal for the page
    // to handle.
    label->setOpenExternalLinks(true);
    label->setTextInteractionFlags(
        Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label->SetLink(link, kAnchorFormat, linkKind);
    ApplyLabelStyle(label, StyleRegistry::foreground_gray_dark);
    ApplyLabelStyle(label, StyleRegistry::font_large);
    // Bold is an extra style class layered on the regular ones.
    if (bold)
        ApplyLabelStyle(label, StyleRegistry::font_bold);
    return label;
}

QLayout* DetailCellFactory::ValueCell(
    const QString& value, const QString& link, const QString& iconPath, bool bold) const
{
    // An empty value gives no cell, even when a link or icon is given.
    if (value.isEmpty())
        return nullptr;
    auto* cell = new QHBoxLayout;
    cell->setContentsMargins(kValueIndent, 0, 0, 0);
    cell->addWidget(LinkLabel(value, link, pluginGui::ElideHyperLabel::LinkKind::Web, bold));
    // The spacer is added only with an icon; it keeps the label and icon together at the left.
    if (!iconPath.isEmpty()) {
        auto* icon = new QLabel;
        icon->setPixmap(QPixmap(iconPath));
        cell->addWidget(icon);
        cell->addItem(new QSpacerItem(0, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    }
    return cell;
}

QLayout* DetailCellFactory::ListCell(const std::vector<ListEntry>& entries) const
{
    // Only an empty vector gives null. Entries that all have empty text, for example {""}, still
    // give a cell with an empty column.
    if (entries.empty())
        return nullptr;
    auto* cell = new QHBoxLayout;
    cell->setContentsMargins(kValueIndent, 0, 0, 0);
    auto* lines = new QVBoxLayout;
    cell->addLayout(lines);
    for (const ListEntry& entry : entries) {
        // Blank entries add no line, so they take no row height.
        if (!entry.text.isEmpty())
            lines->addWidget(LinkLabel(entry.text, entry.link, entry.linkKind, entry.bold));
    }
    return cell;
}

QLayout* DetailCellFactory::TextCell(const QString& text) const
{
    if (text.isEmpty())
        return nullptr;
    auto* cell = new QHBoxLayout;
    cell->setSpacing(10);
    cell->setContentsMargins(kValueIndent, 0, 0, 0);
    auto* edit = new pluginGui::HighLitedTextEdit(nullptr);
    m_page->installEventFilter(edit);
    edit->SetText(text);
    edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    edit->setContentsMargins(0, 0, 0, 0);
    edit->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // With the scroll bars off and sizeHint following the document height, the box grows to fit
    // its text instead of scrolling.
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setLineWrapMode(QTextEdit::WidgetWidth);
    edit->setReadOnly(true);
    // A zero document margin lines the text up with the page's labels, which also have zero
    // margins.
    edit->document()->setDocumentMargin(0);
    auto& registry = StyleRegistry::Instance();
    for (int styleClass :
        { StyleRegistry::foreground_gray_dark, StyleRegistry::font_large, StyleRegistry::border_none })
        registry.ApplyStyle(StyleRegistry::TextEditGroup, styleClass, edit);
    QPalette palette = edit->palette();
    // The box's Base colour is set to the page's Window colour, so its background matches the
    // page.
    palette.setColor(QPalette::Base, m_page->palette().color(QPalette::Window));
    edit->setPalette(palette);
    cell->addWidget(edit);
    return cell;
}

}  // namespace userinfo::ui
