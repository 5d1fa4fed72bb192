/*
 * Tests for the save menu inside the export button. The menu has four widget-action items, each
 * tagged with an ExportReportActionType in its saveMenu property. The tests cover how triggering
 * an item is reported through the menu's and the button's ActionTypeTriggered signals. They also
 * cover how bad property values, stray slot calls and throwing receivers are handled, and the
 * menu's position and painted shape. The fixture holds one button without a parent and finds items
 * by their property.
 */
#include "tests/support/LogCapture.h"
#include "ui/ExportButton.h"
#include "ui/ExportSaveMenu.h"

#include <QLabel>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QTranslator>
#include <QVariant>
#include <QWidgetAction>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using exportReport::ExportReportActionType;
using pluginGui::ExportSaveMenu;

// Marks every text of the context "cmn", to show which texts were translated.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // Any other context returns an empty string, so Qt falls back to the source text for it.
        return QByteArray(context) == "cmn" ? QStringLiteral("<%1>").arg(QString::fromUtf8(sourceText)) : QString();
    }
    bool isEmpty() const override { return false; }
};

class ExportSaveMenuTest : public ::testing::Test {
protected:
    ExportSaveMenu* Menu() const { return qobject_cast<ExportSaveMenu*>(m_button.menu()); }

    // Compares the property with a QVariant of the enum and returns null when no action carries
    // that type.
    QAction* ActionOfType(ExportReportActionType type) const
    {
        for (QAction* action : Menu()->actions()) {
            if (action->property("saveMenu") == QVariant::fromValue(type))
                return action;
        }
        return nullptr;
    }

    pluginGui::ExportButton m_button { nullptr };
};

TEST_F(ExportSaveMenuTest, OffersOnlyAllOfItsFourItems)
{
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // A second button is built while the translator is installed, because the fixture's button was
    // built before it. The translator is removed straight after, so the marked texts show
    // translation happened at construction.
    pluginGui::ExportButton button(nullptr);
    QCoreApplication::removeTranslator(&translator);

    struct Item {
        QString text;
        ExportReportActionType type;
        bool visible;
    };
    const std::vector<Item> expected = {
        { "<Selected...>", ExportReportActionType::Selected, false },
        { "<Filtered...>", ExportReportActionType::Filtered, false },
        { "<All...>", ExportReportActionType::All, true },
        { "<Filtered dictionary...>", ExportReportActionType::FilteredDictionary, false },
    };
    const QList<QAction*> actions = button.menu()->actions();
    ASSERT_EQ(actions.size(), static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].text.toStdString());
        auto* action = qobject_cast<QWidgetAction*>(actions[static_cast<int>(i)]);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), expected[i].text);
        auto* label = action->defaultWidget()->findChild<QLabel*>();
        ASSERT_NE(label, nullptr);
        // Both the action text and the label inside its widget must carry the translated text.
        EXPECT_EQ(label->text(), expected[i].text);
        // The property must hold the enum's own metatype, not a plain int.
        EXPECT_EQ(action->property("saveMenu").userType(), qMetaTypeId<ExportReportActionType>());
        EXPECT_EQ(action->property("saveMenu").value<ExportReportActionType>(), expected[i].type);
        EXPECT_EQ(action->isVisible(), expected[i].visible);
    }
}

// One trigger must emit exactly once on the menu and once on the button, with the enum as the
// button's argument.
TEST_F(ExportSaveMenuTest, ChoosingAnItemReportsItsTypeThroughTheButton)
{
    QSignalSpy menuSpy(Menu(), &ExportSaveMenu::ActionTypeTriggered);
    QSignalSpy buttonSpy(&m_button, &pluginGui::ExportButton::ActionTypeTriggered);
    ASSERT_TRUE(buttonSpy.isValid());

    ActionOfType(ExportReportActionType::All)->trigger();

    ASSERT_EQ(buttonSpy.count(), 1);
    const QVariant argument = buttonSpy.at(0).at(0);
    EXPECT_EQ(argument.userType(), qMetaTypeId<ExportReportActionType>());
    EXPECT_EQ(argument.value<ExportReportActionType>(), ExportReportActionType::All);
    EXPECT_EQ(menuSpy.count(), 1);
}

TEST_F(ExportSaveMenuTest, ActionWithoutUsableTypeReportsZero)
{
    struct Case {
        const char* name;
        QVariant property;
        int reported;
    };
    // The cases run in turn on one action, each with a fresh spy. Values that cannot become the
    // enum are reported as 0, while a plain int is reported as its number.
    const Case cases[] = {
        { "missing", QVariant(), 0 },
        { "text", QVariant(QStringLiteral("not a number")), 0 },
        { "point", QVariant(QPoint(1, 2)), 0 },
        { "plain number", QVariant(2), 2 },
    };
    QAction* action = ActionOfType(ExportReportActionType::All);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        action->setProperty("saveMenu", c.property);
        QSignalSpy spy(&m_button, &pluginGui::ExportButton::ActionTypeTriggered);
        action->trigger();
        ASSERT_EQ(spy.count(), 1);
        EXPECT_EQ(static_cast<int>(spy.at(0).at(0).value<ExportReportActionType>()), c.reported);
    }
}

TEST_F(ExportSaveMenuTest, SlotCalledByOtherThanAnActionReportsNothing)
{
    QSignalSpy spy(Menu(), &ExportSaveMenu::ActionTypeTriggered);
    // Invoked by name, with no action as sender, the slot must emit nothing.
    ASSERT_TRUE(QMetaObject::invokeMethod(Menu(), "OnActionTriggered"));
    EXPECT_EQ(spy.count(), 0);
}

// A receiver that throws must not let the exception out of trigger; a single error record from
// OnActionTriggered must carry the exception's message.
TEST_F(ExportSaveMenuTest, FailingReceiverIsLoggedAndSwallowed)
{
    test::LogCapture& log = test::LogCapture::Install();
    QObject::connect(&m_button, &pluginGui::ExportButton::ActionTypeTriggered,
        [](ExportReportActionType) { throw std::runtime_error("no table"); });

    EXPECT_NO_THROW(ActionOfType(ExportReportActionType::All)->trigger());

    const auto records = log.RecordsOf("pluginGui::ExportSaveMenu::OnActionTriggered");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].severity, plog::error);
    EXPECT_EQ(records[0].line, 120u);
    EXPECT_EQ(records[0].message, "no table");
}

TEST_F(ExportSaveMenuTest, ActionTypeIsKnownByBothNames)
{
    // The enum is registered under its full name and under an alias; both give one id, whose name
    // is the full one.
    const int id = QMetaType::type("exportReport::ExportReportActionType");
    EXPECT_NE(id, QMetaType::UnknownType);
    EXPECT_EQ(QMetaType::type("ExportBtn"), id);
    EXPECT_STREQ(QMetaType::typeName(id), "exportReport::ExportReportActionType");
    // The signals name the type so that queued connections can carry it.
    EXPECT_EQ(QMetaMethod::fromSignal(&pluginGui::ExportButton::ActionTypeTriggered).parameterType(0), id);
    EXPECT_EQ(QMetaMethod::fromSignal(&ExportSaveMenu::ActionTypeTriggered).parameterType(0), id);
}

TEST_F(ExportSaveMenuTest, HostReceivesTheChoiceOverAQueuedConnection)
{
    QObject host;
    int received = 0;
    QObject::connect(
        &m_button, &pluginGui::ExportButton::ActionTypeTriggered, &host,
        [&received](ExportReportActionType type) { received = static_cast<int>(type); }, Qt::QueuedConnection);
    ActionOfType(ExportReportActionType::All)->trigger();
    // A queued call has not run yet right after trigger; it runs during processEvents, where All
    // arrives as 1.
    EXPECT_EQ(received, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(received, 1);
}

TEST(ExportSaveMenuPositionTest, CentresAboveTheButtonShiftedTowardsTheTip)
{
    struct Case {
        QPoint buttonTopLeft;
        int buttonWidth;
        QSize menuSize;
        QPoint expected;
    };
    // The cases fit x = left + buttonWidth / 2 - menuWidth / 2 + 24 and y = top - menuHeight - 5;
    // for the first, 100 + 40 - 50 + 24 = 114 and 300 - 60 - 5 = 235. With 81, (81 - 100) / 2
    // would give -9 and x 115.
    const Case cases[] = {
        { { 100, 300 }, 80, { 100, 60 }, { 114, 235 } },
        // Each half is rounded on its own: 40 - 50, not (81 - 100) / 2.
        { { 100, 300 }, 81, { 100, 60 }, { 114, 235 } },
        { { 0, 0 }, 80, { 200, 40 }, { -36, -45 } },
        { { -50, 20 }, 0, { 0, 0 }, { -26, 15 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.buttonWidth << " " << c.menuSize.width());
        EXPECT_EQ(ExportSaveMenu::PositionAbove(c.buttonTopLeft, c.buttonWidth, c.menuSize), c.expected);
    }
}

// The menu is grabbed at 60 pixels tall and sampled. The body near the top left and the tip 10
// pixels right of centre near the bottom must be grey, while points beside the tip near the bottom
// must not.
TEST_F(ExportSaveMenuTest, PaintsAGreyBubblePointingDown)
{
    ExportSaveMenu* menu = Menu();
    menu->resize(menu->width(), 60);
    const QImage image = menu->grab().toImage();
    const QColor grey("#808285");
    const int tipX = (menu->width() - 1) / 2 + 10;
    EXPECT_EQ(image.pixelColor(4, 4), grey);
    EXPECT_EQ(image.pixelColor(tipX, 55), grey);
    EXPECT_NE(image.pixelColor(tipX - 9, 57), grey);
    EXPECT_NE(image.pixelColor(2, 57), grey);
}

}  // namespace
