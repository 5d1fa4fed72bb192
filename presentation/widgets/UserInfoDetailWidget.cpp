#include "presentation/widgets/UserInfoDetailWidget.h"

#include "presentation/widgets/ElideHyperLabel.h"
#include "presentation/widgets/ElideLabel.h"
#include "presentation/widgets/FluidFormLayout.h"
#include "presentation/widgets/HighLitedTextEdit.h"
#include "presentation/widgets/ImageWidget.h"
#include "presentation/widgets/StyleRegistry.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// The value links of the page.
class ElideWorkaround : public pluginGui::ElideHyperLabel {
public:
    using pluginGui::ElideHyperLabel::ElideHyperLabel;
};

const QString kSpacePlaceholder = QStringLiteral("SPACE_PLACEHOLDER");
const QString kAnchorFormat = QStringLiteral("<a href=\"%1\"  style=\"color: #1A75BC; text-decoration: none;\">");
constexpr int kCaptionWidth = 129;
constexpr int kRowHeight = 24;
constexpr int kValueIndent = 40;
constexpr int kPlacesSpacing = 22;

void ApplyLabelStyle(QWidget* widget, int styleClass)
{
    StyleRegistry::Instance().ApplyStyle(StyleRegistry::LabelGroup, styleClass, widget);
}

// The picture shown when the profile's own cannot be decoded.
const QImage& DefaultPicture()
{
    static const QImage picture(QStringLiteral(":/Resources/images/default-photo.png"));
    return picture;
}

}  // namespace

namespace userinfo::ui {

UserInfoDetailWidget::UserInfoDetailWidget(QWidget* parent)
    : QWidget(parent)
    , m_form(new FluidFormLayout)
{
    SetupForm();
    m_form->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_form->setContentsMargins(30, 30, 30, 30);
    scrollAreaWidgetUserInfo->setLayout(m_form);

    QPalette palette = scrollAreaUserInfo->palette();
    palette.setColor(QPalette::Window, Qt::transparent);
    scrollAreaUserInfo->setPalette(palette);
    scrollAreaUserInfo->update();
    scrollAreaUserInfo->setFrameStyle(0);
}

UserInfoDetailWidget::~UserInfoDetailWidget()
{
    // The form owns the avatar; it goes before the widgets it arranges.
    delete m_form;
}

void UserInfoDetailWidget::SetupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("UserInfoDetailWidget"));
    resize(754, 291);
    setAutoFillBackground(false);

    layoutUserInfoDetailWidget = new QHBoxLayout(this);
    layoutUserInfoDetailWidget->setObjectName(QStringLiteral("layoutUserInfoDetailWidget"));
    layoutUserInfoDetailWidget->setSpacing(0);
    layoutUserInfoDetailWidget->setContentsMargins(0, 0, 0, 0);

    layoutDetails = new QVBoxLayout;
    layoutDetails->setObjectName(QStringLiteral("layoutDetails"));
    layoutDetails->setSpacing(0);

    scrollAreaUserInfo = new QScrollArea(this);
    scrollAreaUserInfo->setObjectName(QStringLiteral("scrollAreaUserInfo"));
    scrollAreaUserInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollAreaUserInfo->setWidgetResizable(true);
    scrollAreaUserInfo->setAlignment(Qt::AlignCenter);

    scrollAreaWidgetUserInfo = new QWidget;
    scrollAreaWidgetUserInfo->setObjectName(QStringLiteral("scrollAreaWidgetUserInfo"));
    scrollAreaWidgetUserInfo->setEnabled(true);
    scrollAreaWidgetUserInfo->setGeometry(QRect(0, 0, 750, 287));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    policy.setHeightForWidth(scrollAreaWidgetUserInfo->sizePolicy().hasHeightForWidth());
    scrollAreaWidgetUserInfo->setSizePolicy(policy);
    scrollAreaWidgetUserInfo->setMinimumSize(QSize(675, 0));

    const QBrush white(QColor(255, 255, 255), Qt::SolidPattern);
    const QBrush light(QColor(241, 241, 242), Qt::SolidPattern);
    QPalette palette;
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
        palette.setBrush(group, QPalette::Base, white);
        palette.setBrush(group, QPalette::Window, light);
    }
    palette.setBrush(QPalette::Disabled, QPalette::Base, light);
    palette.setBrush(QPalette::Disabled, QPalette::Window, light);
    scrollAreaWidgetUserInfo->setPalette(palette);
    scrollAreaWidgetUserInfo->setAutoFillBackground(true);

    scrollAreaUserInfo->setWidget(scrollAreaWidgetUserInfo);
    layoutDetails->addWidget(scrollAreaUserInfo);
    layoutUserInfoDetailWidget->addLayout(layoutDetails);
    QMetaObject::connectSlotsByName(this);
}

void UserInfoDetailWidget::AppendRowOrDiscard(QLayout* caption, QLayout* value)
{
    if (caption && value) {
        m_form->AppendRow(caption, value);
        return;
    }
    delete caption;
    delete value;
}

QLayout* UserInfoDetailWidget::CreateCaptionCell(const QString& caption)
{
    if (caption.isEmpty())
        return nullptr;
    auto* cell = new QHBoxLayout;
    cell->setContentsMargins(0, 0, 0, 0);
    auto* label = new viewers::gui::ElideLabel(nullptr, Qt::ElideRight);
    scrollAreaWidgetUserInfo->installEventFilter(label);
    label->setMaximumWidth(kCaptionWidth);
    label->setContentsMargins(0, 0, 0, 0);
    label->SetText(caption, true);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    label->setFixedHeight(kRowHeight);
    ApplyLabelStyle(label, StyleRegistry::foreground_gray_post_middle);
    ApplyLabelStyle(label, StyleRegistry::font_pre_small);
    cell->addWidget(label);
    return cell;
}

QWidget* UserInfoDetailWidget::CreateLinkLabel(const QString& text, const QString& link, bool bold)
{
    auto* label = new ElideWorkaround(nullptr, Qt::ElideRight);
    scrollAreaWidgetUserInfo->installEventFilter(label);
    label->SetText(text, true);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    label->setFixedHeight(kRowHeight);
    label->setContentsMargins(0, 0, 0, 0);
    label->setOpenExternalLinks(true);
    label->setTextInteractionFlags(
        Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label->SetLink(link, kAnchorFormat);
    ApplyLabelStyle(label, StyleRegistry::foreground_gray_dark);
    ApplyLabelStyle(label, StyleRegistry::font_large);
    if (bold)
        ApplyLabelStyle(label, StyleRegistry::font_bold);
    return label;
}

QLayout* UserInfoDetailWidget::CreateValueCell(
    const QString& value, const QString& link, const QString& iconPath, bool bold)
{
    if (value.isEmpty())
        return nullptr;
    auto* cell = new QHBoxLayout;
    cell->setContentsMargins(kValueIndent, 0, 0, 0);
    cell->addWidget(CreateLinkLabel(value, link, bold));
    if (!iconPath.isEmpty()) {
        auto* icon = new QLabel;
        icon->setPixmap(QPixmap(iconPath));
        cell->addWidget(icon);
        cell->addItem(new QSpacerItem(0, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    }
    return cell;
}

QLayout* UserInfoDetailWidget::CreateListCell(const std::vector<ListEntry>& entries)
{
    if (entries.empty())
        return nullptr;
    auto* cell = new QHBoxLayout;
    cell->setContentsMargins(kValueIndent, 0, 0, 0);
    auto* lines = new QVBoxLayout;
    cell->addLayout(lines);
    for (const ListEntry& entry : entries) {
        if (!entry.text.isEmpty())
            lines->addWidget(CreateLinkLabel(entry.text, entry.link, entry.bold));
    }
    return cell;
}

QLayout* UserInfoDetailWidget::CreateTextCell(const QString& text)
{
    if (text.isEmpty())
        return nullptr;
    auto* cell = new QHBoxLayout;
    cell->setSpacing(10);
    cell->setContentsMargins(kValueIndent, 0, 0, 0);
    auto* edit = new pluginGui::HighLitedTextEdit(nullptr);
    scrollAreaWidgetUserInfo->installEventFilter(edit);
    edit->SetText(text);
    edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    edit->setContentsMargins(0, 0, 0, 0);
    edit->setTextInteractionFlags(Qt::TextSelectableByMouse);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setLineWrapMode(QTextEdit::WidgetWidth);
    edit->setReadOnly(true);
    edit->document()->setDocumentMargin(0);
    auto& registry = StyleRegistry::Instance();
    for (int styleClass :
        { StyleRegistry::foreground_gray_dark, StyleRegistry::font_large, StyleRegistry::border_none })
        registry.ApplyStyle(StyleRegistry::TextEditGroup, styleClass, edit);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, scrollAreaWidgetUserInfo->palette().color(QPalette::Window));
    edit->setPalette(palette);
    cell->addWidget(edit);
    return cell;
}

void UserInfoDetailWidget::AddRow(
    const QString& label, const QString& value, const QString& link, const QString& picturePath, bool bold)
{
    QLayout* caption = CreateCaptionCell(label);
    AppendRowOrDiscard(caption, CreateValueCell(value, link, picturePath, bold));
}

void UserInfoDetailWidget::AddText(const QString& label, const QString& text)
{
    QLayout* caption = CreateCaptionCell(label);
    AppendRowOrDiscard(caption, CreateTextCell(text));
}

void UserInfoDetailWidget::AddEmails(const std::vector<UserInfoView::Email>& emails)
{
    std::vector<ListEntry> entries;
    for (const auto& email : emails)
        entries.push_back({ email.value, email.value, false });
    QLayout* caption = CreateCaptionCell(QCoreApplication::translate("cmn", "E-mails:"));
    AppendRowOrDiscard(caption, CreateListCell(entries));
}

void UserInfoDetailWidget::AddPlacesLived(const std::vector<UserInfoView::Place>& places)
{
    std::vector<ListEntry> entries;
    for (const auto& place : places)
        entries.push_back({ place.value, QString(), false });
    QLayout* caption = CreateCaptionCell(QCoreApplication::translate("cmn", "Places lived:"));
    QLayout* list = CreateListCell(entries);
    if (!caption || !list) {
        AppendRowOrDiscard(caption, list);
        return;
    }
    AddSpacer(kPlacesSpacing, !places.empty() && !IsLastRowSpacer());
    m_form->AppendRow(caption, list);
    AddSpacer(kPlacesSpacing, !places.empty());
}

void UserInfoDetailWidget::AddSpacer(int height, bool add)
{
    if (!add)
        return;
    auto* space = new QHBoxLayout;
    space->setObjectName(kSpacePlaceholder);
    space->addItem(new QSpacerItem(0, height, QSizePolicy::Fixed, QSizePolicy::Fixed));
    m_form->AppendRow(new QHBoxLayout, space);
}

bool UserInfoDetailWidget::IsLastRowSpacer() const
{
    const auto [caption, value] = m_form->ItemsAtRow(m_form->RowCount() - 1);
    if (!caption || !value)
        return false;
    const auto* layout = qobject_cast<const QHBoxLayout*>(value->layout());
    return layout && layout->objectName() == kSpacePlaceholder;
}

void UserInfoDetailWidget::InsertImage(
    const std::vector<char>& avatar, int size, const QString& id, bool isDefault, QWidget* context)
{
    QImage picture;
    const bool decoded = !avatar.empty()
        && picture.loadFromData(reinterpret_cast<const uchar*>(avatar.data()), static_cast<int>(avatar.size()));
    if (!decoded)
        picture = DefaultPicture();
    // Saving offers the profile's own picture only: never the placeholder.
    auto* image
        = new ImageWidget(scrollAreaWidgetUserInfo, &picture, id, true, size, size, decoded && !isDefault, context);
    image->SetButtonMargins(QMargins(-20, 0, 0, 0));
    image->setContentsMargins(40, 0, 0, 30);
    image->RebuildLayout();
    m_form->SetCentralElement(image);
}

}  // namespace userinfo::ui
