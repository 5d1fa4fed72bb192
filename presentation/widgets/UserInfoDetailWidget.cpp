/*
 * Builds the profile page: a scroll area whose inner widget carries a FluidFormLayout. The sink
 * overrides fill it with caption/value rows made by DetailCellFactory, and the avatar becomes the
 * form's central element. Each row method builds the caption before the value, and a row is added
 * only when both cells exist. Spacer rows are tagged through the object name of their value
 * layout; this is how IsLastRowSpacer recognises them and how the places block avoids stacking two
 * gaps. InsertImage chooses between the decoded avatar, a text square for oversized pictures and a
 * default photo, and offers saving only for a decoded, non-default picture.
 */
#include "presentation/widgets/UserInfoDetailWidget.h"

#include "common/PictureDecoding.h"
#include "presentation/widgets/DetailCellFactory.h"
#include "presentation/widgets/FluidFormLayout.h"
#include "presentation/widgets/ImageWidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// The object name that tags the value layout of a spacer row; IsLastRowSpacer compares against it.
const QString kSpacePlaceholder = QStringLiteral("SPACE_PLACEHOLDER");
// The height in pixels of the gaps placed above and below the places-lived row.
constexpr int kPlacesSpacing = 22;

// The picture shown when the profile's own cannot be decoded.
const QImage& DefaultPicture()
{
    // The image is loaded from the resource once, on first use, and shared by every later call.
    static const QImage picture(QStringLiteral(":/Resources/images/default-photo.png"));
    return picture;
}

// A square of the given side that says, in its middle, what the text says.
QImage TextPicture(const QString& text, int side)
{
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(220, 220, 222));
    QPainter painter(&picture);
    painter.setPen(QColor(60, 60, 60));
    // The circle the page clips to holds this middle square whole.
    const int inset = side * 3 / 20;
    // Example: side 200 gives an inset of 30 and a 140-pixel text square; its corners lie 70·√2 ≈
    // 99 pixels from the centre, inside the radius of 100. In general, 0.35·√2 ≈ 0.495 of the side
    // stays below 0.5.
    painter.drawText(picture.rect().adjusted(inset, inset, -inset, -inset), Qt::AlignCenter | Qt::TextWordWrap, text);
    return picture;
}

}  // namespace

namespace userinfo::ui {

UserInfoDetailWidget::UserInfoDetailWidget(QWidget* parent)
    : QWidget(parent)
    , m_form(new FluidFormLayout)
{
    // SetupForm must run first, because it creates scrollAreaWidgetUserInfo, which the cell
    // factory is given.
    SetupForm();
    m_cells = std::make_unique<DetailCellFactory>(scrollAreaWidgetUserInfo);
    m_form->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_form->setContentsMargins(30, 30, 30, 30);
    // Installing the layout on the inner widget makes that widget its parent.
    scrollAreaWidgetUserInfo->setLayout(m_form);

    QPalette palette = scrollAreaUserInfo->palette();
    // The scroll area gets a transparent window colour and, a few lines below, no frame, so the
    // inner widget's palette alone colours the page.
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
    // Only vertical scrolling is used: with widgetResizable the inner widget follows the
    // viewport's width, and the minimum width of 675 set below bounds how narrow it can get.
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
    // The active and inactive states share white input fields on a light window; the disabled
    // state makes both light.
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
        palette.setBrush(group, QPalette::Base, white);
        palette.setBrush(group, QPalette::Window, light);
    }
    palette.setBrush(QPalette::Disabled, QPalette::Base, light);
    palette.setBrush(QPalette::Disabled, QPalette::Window, light);
    scrollAreaWidgetUserInfo->setPalette(palette);
    // Without autoFillBackground, the inner widget would not paint its Window colour.
    scrollAreaWidgetUserInfo->setAutoFillBackground(true);

    scrollAreaUserInfo->setWidget(scrollAreaWidgetUserInfo);
    layoutDetails->addWidget(scrollAreaUserInfo);
    layoutUserInfoDetailWidget->addLayout(layoutDetails);
    // Connects any slots named in Qt's on_<object>_<signal> style to the children named above.
    QMetaObject::connectSlotsByName(this);
}

void UserInfoDetailWidget::AppendRowOrDiscard(QLayout* caption, QLayout* value)
{
    // Neither half has been handed to the form yet, so deleting the lone half here is the only
    // thing that releases it.
    if (caption && value) {
        m_form->AppendRow(caption, value);
        return;
    }
    delete caption;
    delete value;
}

void UserInfoDetailWidget::AddRow(
    const QString& label, const QString& value, const QString& link, const QString& picturePath, bool bold)
{
    // The caption is built in its own statement so that it is created before the value; as two
    // arguments of one call, their order would be unspecified.
    QLayout* caption = m_cells->CaptionCell(label);
    AppendRowOrDiscard(caption, m_cells->ValueCell(value, link, picturePath, bold));
}

void UserInfoDetailWidget::AddText(const QString& label, const QString& text)
{
    QLayout* caption = m_cells->CaptionCell(label);
    AppendRowOrDiscard(caption, m_cells->TextCell(text));
}

void UserInfoDetailWidget::AddEmails(const std::vector<UserInfoView::Email>& emails)
{
    std::vector<DetailCellFactory::ListEntry> entries;
    for (const auto& email : emails)
        entries.push_back({ email.value, email.value, false });
    QLayout* caption = m_cells->CaptionCell(QCoreApplication::translate("cmn", "E-mails:"));
    AppendRowOrDiscard(caption, m_cells->ListCell(entries));
}

void UserInfoDetailWidget::AddPlacesLived(const std::vector<UserInfoView::Place>& places)
{
    std::vector<DetailCellFactory::ListEntry> entries;
    // Places carry no link.
    for (const auto& place : places)
        entries.push_back({ place.value, QString(), false });
    QLayout* caption = m_cells->CaptionCell(QCoreApplication::translate("cmn", "Places lived:"));
    QLayout* list = m_cells->ListCell(entries);
    // Without both cells, neither the row nor any spacer is added.
    if (!caption || !list) {
        AppendRowOrDiscard(caption, list);
        return;
    }
    // The gap above is skipped when the previous row is already a spacer, so two gaps never stack.
    // For an empty list both gaps are skipped, but the row itself is still added.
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
    // An empty layout fills the caption column; the value layout carries the fixed-height spacer
    // and the tag.
    m_form->AppendRow(new QHBoxLayout, space);
}

bool UserInfoDetailWidget::IsLastRowSpacer() const
{
    // Reads the last row's caption and value items; a row missing either one is not treated as a
    // spacer.
    const auto [caption, value] = m_form->ItemsAtRow(m_form->RowCount() - 1);
    if (!caption || !value)
        return false;
    // Only a QHBoxLayout carrying the kSpacePlaceholder name counts, so other rows with horizontal
    // value layouts are told apart by that name.
    const auto* layout = qobject_cast<const QHBoxLayout*>(value->layout());
    return layout && layout->objectName() == kSpacePlaceholder;
}

void UserInfoDetailWidget::InsertImage(
    const std::vector<char>& avatar, int size, const QString& id, bool isDefault, QWidget* context)
{
    const QByteArray bytes(avatar.data(), static_cast<int>(avatar.size()));
    // The header is read before any decoding, so a picture with too large dimensions is never
    // decoded; its size text becomes both the square's caption and the tooltip, which stays empty
    // otherwise.
    const cmn::PictureHeader header = cmn::ReadPictureHeader(bytes);
    const QString tooLarge = header.tooLarge ? cmn::TooLargePictureText(header.dimensions) : QString();
    QImage picture = header.tooLarge
        ? TextPicture(tooLarge, size)
        : cmn::DecodePictureToShow(bytes, QSize(size, size), Qt::KeepAspectRatioByExpanding);
    const bool decoded = !header.tooLarge && !picture.isNull();
    // Example: empty or corrupt bytes decode to a null image and fall back to the default photo,
    // while an oversized picture keeps its text square.
    if (!decoded && !header.tooLarge)
        picture = DefaultPicture();
    // Saving offers the profile's own picture only: never a placeholder.
    auto* image
        = new ImageWidget(scrollAreaWidgetUserInfo, &picture, id, true, size, size, decoded && !isDefault, context);
    image->setToolTip(tooLarge);
    // A left button margin of -20 pulls the save button 20 pixels over the picture's right edge;
    // 40 and 30 are the left and bottom content margins.
    image->SetButtonMargins(QMargins(-20, 0, 0, 0));
    image->setContentsMargins(40, 0, 0, 30);
    // The margins changed after construction, so the displayed image, the button positions and the
    // fixed size are recomputed.
    image->RebuildLayout();
    m_form->SetCentralElement(image);
}

}  // namespace userinfo::ui
