/*
 * Builds the export drop-down from four items, each tagged with its export type through a
 * property; only the all-rows item stays visible. A trigger reads the tag back and emits it. The
 * menu is frameless and translucent, is shown modally above the button by PopupAbove, and paints
 * its own grey bubble with a tip pointing down.
 */
#include "ui/ExportSaveMenu.h"

#include "logging/Log.h"
#include "ui/ExportButton.h"
#include "ui/ExportMenuAction.h"
#include "ui/StyleRegistry.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <exception>

namespace pluginGui {

using exportReport::ExportReportActionType;

namespace {

// The action type travels in queued signals and QVariants, also under its
// short name.
void RegisterActionType()
{
    // The static initializer runs the registration only on the first call, so building several
    // menus registers the type once.
    static const bool registered = [] {
        qRegisterMetaType<ExportReportActionType>();
        qRegisterMetaType<ExportReportActionType>("ExportBtn");
        return true;
    }();
    Q_UNUSED(registered);
}

// The property of each action that holds its ExportReportActionType.
const char* const kActionTypeProperty = "saveMenu";

}  // namespace

ExportSaveMenu::ExportSaveMenu(ExportButton* parent)
    : QMenu(parent)
{
    auto* all = new ExportMenuAction(QCoreApplication::translate("cmn", "All..."), this);
    auto* filtered = new ExportMenuAction(QCoreApplication::translate("cmn", "Filtered..."), this);
    auto* selected = new ExportMenuAction(QCoreApplication::translate("cmn", "Selected..."), this);
    auto* filteredDictionary = new ExportMenuAction(QCoreApplication::translate("cmn", "Filtered dictionary..."), this);
    RegisterActionType();

    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    StyleRegistry::Instance().ApplyStyle(StyleRegistry::MenuGroup, StyleRegistry::export_button, this);

    // The items are added in this order, so the menu lists selected, filtered, all and filtered
    // dictionary.
    AddActionOfType(selected, ExportReportActionType::Selected);
    AddActionOfType(filtered, ExportReportActionType::Filtered);
    AddActionOfType(all, ExportReportActionType::All);
    AddActionOfType(filteredDictionary, ExportReportActionType::FilteredDictionary);

    // The width is fixed before three items are hidden, so hiding them leaves it unchanged.
    setFixedWidth(width());
    for (QAction* hidden : { selected, filtered, filteredDictionary })
        hidden->setVisible(false);
    // The larger bottom margin leaves room for the tip drawn below the items.
    setContentsMargins(0, 11, 0, 21);
}

void ExportSaveMenu::AddActionOfType(QAction* action, ExportReportActionType type)
{
    action->setProperty(kActionTypeProperty, QVariant::fromValue(type));
    connect(action, &QAction::triggered, this, &ExportSaveMenu::OnActionTriggered);
    addAction(action);
}

void ExportSaveMenu::PopupAbove(QWidget* button)
{
    exec(PositionAbove(button->mapToGlobal(QPoint(0, 0)), button->width(), sizeHint()));
}

QPoint ExportSaveMenu::PositionAbove(const QPoint& buttonTopLeft, int buttonWidth, const QSize& menuSize)
{
    // Centres the menu on the button, shifts it 24 to the right, and puts its bottom 5 above the
    // button's top. For example, a button at (100, 500) that is 80 wide, with a menu of 120 by 60,
    // gives (100 + 40 - 60 + 24, 500 - 5 - 60) = (104, 435).
    return { buttonTopLeft.x() + (buttonWidth / 2 - menuSize.width() / 2) + 24,
        buttonTopLeft.y() - 5 - menuSize.height() };
}

void ExportSaveMenu::OnActionTriggered()
{
    try {
        // sender is null when the slot is called directly, and the check turns that case into no
        // signal.
        const auto* action = qobject_cast<QAction*>(sender());
        if (!action)
            return;
        // An action without a usable type reports 0.
        emit ActionTypeTriggered(action->property(kActionTypeProperty).value<ExportReportActionType>());
    } catch (const std::exception& e) {
        LOG_AT(plog::error, "pluginGui::ExportSaveMenu::OnActionTriggered", 120) << e.what();
    }
}

void ExportSaveMenu::paintEvent(QPaintEvent* event)
{
    QMenu::paintEvent(event);

    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor("#808285"));
    painter.setRenderHint(QPainter::Antialiasing);

    // The bubble's body, and below it the tip pointing down at the button.
    const QRect body(rect().topLeft(), QSize(width(), height() - 10));
    painter.drawRect(body);
    // The tip is centred 10 to the right of the body's middle, is 18 wide, and fills the 10 pixels
    // below the body.
    const qreal tipX = (body.left() + body.right()) / 2 + 10;
    QPainterPath tip;
    tip.moveTo(tipX, rect().bottom());
    tip.lineTo(tipX - 9, body.bottom());
    tip.lineTo(tipX + 9, body.bottom());
    tip.lineTo(tipX, rect().bottom());
    painter.setClipPath(tip);
    painter.drawPath(tip);
}

}  // namespace pluginGui
