#include "ui/UserInfoDetailWidget.h"

#include "common/PictureDecoding.h"
#include "ui/DetailCellFactory.h"
#include "ui/FluidFormLayout.h"
#include "ui/ImageWidget.h"
#include "ui/ValueSources.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QPainter>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace {

const QString kSpacePlaceholder = QStringLiteral("SPACE_PLACEHOLDER");
constexpr int kPlacesSpacing = 22;
// Steps (a row, or a line of a list) made at once, in the walk itself: a
// page of an ordinary profile is whole when the walk returns.
constexpr int kStepsAtOnce = 500;
// How long one slice from the event loop makes rows before the window
// handles its other events again.
constexpr qint64 kSliceMilliseconds = 20;

// The picture shown when the profile's own cannot be decoded.
const QImage& DefaultPicture()
{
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
    painter.drawText(picture.rect().adjusted(inset, inset, -inset, -inset), Qt::AlignCenter | Qt::TextWordWrap, text);
    return picture;
}

}  // namespace

namespace userinfo::ui {

UserInfoDetailWidget::UserInfoDetailWidget(
    QWidget* parent, const QString& downloadFolder, const QString& document, const QString& documentText)
    : QWidget(parent)
    , m_form(new FluidFormLayout)
    , m_sources(new ValueSources(document, documentText, this))
    , m_downloadFolder(downloadFolder)
{
    SetupForm();
    m_cells = std::make_unique<DetailCellFactory>(scrollAreaWidgetUserInfo, m_sources);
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
    m_waiting.clear();
    // The form owns the avatar; it goes before the widgets it arranges.
    delete m_form;
}

bool UserInfoDetailWidget::IsBuilt() const
{
    return !m_building;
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

    progressBuilding = new QProgressBar(this);
    progressBuilding->setObjectName(QStringLiteral("progressBuilding"));
    progressBuilding->setFormat(tr("Building the page: %p%"));
    progressBuilding->hide();

    scrollAreaUserInfo->setWidget(scrollAreaWidgetUserInfo);
    layoutDetails->addWidget(scrollAreaUserInfo);
    layoutDetails->addWidget(progressBuilding);
    layoutUserInfoDetailWidget->addLayout(layoutDetails);
    QMetaObject::connectSlotsByName(this);
}

void UserInfoDetailWidget::Schedule(std::function<void()> step)
{
    ++m_stepsScheduled;
    if (!m_building && m_stepsRun < kStepsAtOnce) {
        step();
        ++m_stepsRun;
        return;
    }
    m_waiting.push_back(std::move(step));
    if (!m_building) {
        // Each widget added to a shown page would be shown on its own, and
        // each showing lays out and repaints the whole page: until the last
        // row is made, the form stays as it is and the cells' widgets are
        // made hidden.
        m_building = true;
        m_form->setEnabled(false);
        m_cells->SetGrowing(true);
        m_shownChildren = scrollAreaWidgetUserInfo->children().size();
        QTimer::singleShot(0, this, &UserInfoDetailWidget::BuildSlice);
    }
}

void UserInfoDetailWidget::BuildSlice()
{
    QElapsedTimer clock;
    clock.start();
    do {
        const std::function<void()> step = std::move(m_waiting.front());
        m_waiting.pop_front();
        step();
        ++m_stepsRun;
    } while (!m_waiting.empty() && clock.elapsed() < kSliceMilliseconds);
    if (!m_waiting.empty()) {
        progressBuilding->setRange(0, m_stepsScheduled);
        progressBuilding->setValue(m_stepsRun);
        progressBuilding->show();
        QTimer::singleShot(0, this, &UserInfoDetailWidget::BuildSlice);
        return;
    }
    EndBuild();
}

void UserInfoDetailWidget::EndBuild()
{
    // A widget shown in a shown page, or a label that changes its text there,
    // asks for a repaint of its own, and each such request looks through all
    // the page's children. The page is hidden while its new widgets are
    // shown, laid out and shortened, and then repainted once. The page's
    // children come in the order they were added.
    scrollAreaWidgetUserInfo->hide();
    const QObjectList& children = scrollAreaWidgetUserInfo->children();
    for (int i = m_shownChildren; i < children.size(); ++i) {
        if (auto* widget = qobject_cast<QWidget*>(children.at(i)))
            widget->show();
    }
    m_form->setEnabled(true);
    m_form->activate();
    m_cells->SetGrowing(false);
    scrollAreaWidgetUserInfo->show();
    QCoreApplication::removePostedEvents(nullptr, QEvent::UpdateLater);
    scrollAreaWidgetUserInfo->update();
    progressBuilding->hide();
    m_building = false;
    emit Built();
}

// Each sink operation decides at once whether it adds a row, so that the walk
// learns whether the last row is a space row before the row is made: the
// cells are null exactly when their text is empty.

void UserInfoDetailWidget::AddRow(const QString& label, const QString& value, const QString& link,
    const QString& picturePath, bool bold, const UserInfoView::Source& source)
{
    if (label.isEmpty() || value.isEmpty())
        return;
    m_lastRowIsSpacer = false;
    Schedule([this, label, value, link, picturePath, bold, source] {
        m_form->AppendRow(m_cells->CaptionCell(label), m_cells->ValueCell(value, link, picturePath, bold, source));
    });
}

void UserInfoDetailWidget::AddText(const QString& label, const QString& text, const UserInfoView::Source& source)
{
    if (label.isEmpty() || text.isEmpty())
        return;
    m_lastRowIsSpacer = false;
    Schedule([this, label, text, source] {
        m_form->AppendRow(m_cells->CaptionCell(label), m_cells->TextCell(text, source));
    });
}

void UserInfoDetailWidget::AddList(const QString& label, std::vector<DetailCellFactory::ListEntry> entries)
{
    m_lastRowIsSpacer = false;
    // The row comes first, its lines one step each after it.
    auto list = std::make_shared<QLayout*>();
    Schedule([this, label, list] {
        *list = m_cells->ListCell();
        m_form->AppendRow(m_cells->CaptionCell(label), *list);
    });
    for (DetailCellFactory::ListEntry& entry : entries)
        Schedule([this, list, entry = std::move(entry)] { m_cells->AddToList(*list, entry); });
}

void UserInfoDetailWidget::AddEmails(const std::vector<UserInfoView::Email>& emails)
{
    if (emails.empty())
        return;
    std::vector<DetailCellFactory::ListEntry> entries;
    entries.reserve(emails.size());
    for (const auto& email : emails)
        entries.push_back(
            { email.value, email.value, false, pluginGui::ElideHyperLabel::LinkKind::Mail, email.source });
    AddList(QCoreApplication::translate("cmn", "E-mails:"), std::move(entries));
}

void UserInfoDetailWidget::AddPlacesLived(const std::vector<UserInfoView::Place>& places)
{
    if (places.empty())
        return;
    std::vector<DetailCellFactory::ListEntry> entries;
    entries.reserve(places.size());
    for (const auto& place : places)
        entries.push_back({ place.value, QString(), false, pluginGui::ElideHyperLabel::LinkKind::Web, place.source });
    AddSpacer(kPlacesSpacing, !IsLastRowSpacer());
    AddList(QCoreApplication::translate("cmn", "Places lived:"), std::move(entries));
    AddSpacer(kPlacesSpacing, true);
}

void UserInfoDetailWidget::AddSpacer(int height, bool add)
{
    if (!add)
        return;
    m_lastRowIsSpacer = true;
    Schedule([this, height] { AppendSpacerRow(height); });
}

void UserInfoDetailWidget::AppendSpacerRow(int height)
{
    auto* space = new QHBoxLayout;
    space->setObjectName(kSpacePlaceholder);
    space->addItem(new QSpacerItem(0, height, QSizePolicy::Fixed, QSizePolicy::Fixed));
    m_form->AppendRow(new QHBoxLayout, space);
}

bool UserInfoDetailWidget::IsLastRowSpacer() const
{
    return m_lastRowIsSpacer;
}

void UserInfoDetailWidget::InsertImage(
    const std::vector<char>& avatar, int size, const QString& id, const UserInfoView::Flag& isDefault, QWidget* context)
{
    const QByteArray bytes(avatar.data(), static_cast<int>(avatar.size()));
    const cmn::PictureHeader header = cmn::ReadPictureHeader(bytes);
    const QString tooLarge = header.tooLarge ? cmn::TooLargePictureText(header.dimensions) : QString();
    QImage picture = header.tooLarge
        ? TextPicture(tooLarge, size)
        : cmn::DecodePictureToShow(bytes, QSize(size, size), Qt::KeepAspectRatioByExpanding);
    const bool decoded = !header.tooLarge && !picture.isNull();
    if (!decoded && !header.tooLarge)
        picture = DefaultPicture();
    // Saving offers the profile's own picture only: never a placeholder.
    auto* image = new ImageWidget(
        scrollAreaWidgetUserInfo, &picture, id, true, size, size, decoded && !isDefault.value, context);
    if (decoded)
        image->SetOriginal(bytes);
    image->SetDownloadFolder(m_downloadFolder);
    image->setToolTip(tooLarge);
    image->SetButtonMargins(QMargins(-20, 0, 0, 0));
    image->setContentsMargins(40, 0, 0, 30);
    image->RebuildLayout();
    m_form->SetCentralElement(image);
}

}  // namespace userinfo::ui
