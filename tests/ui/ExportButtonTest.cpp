/*
 * Tests for the export button and its save menu. QTest clicks on a button in a shown window are
 * checked against how often the menu shows, where it appears and what the two spied signals
 * report. The state set through OnBackupDownloadingStateChanged decides whether a left click opens
 * the menu or only reports an attempt. Choosing an item in the open menu reports its
 * ExportReportActionType.
 */
#include "ui/ExportButton.h"
#include "ui/ExportSaveMenu.h"
#include "ui/StyleRegistry.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidgetAction>

#include <gtest/gtest.h>

#include <functional>

namespace {

using exportReport::ExportReportActionType;
using pluginGui::ExportButton;
using pluginGui::ExportSaveMenu;

// A shown button in a window. The menu runs modally, so each time it shows the
// fixture notes its geometry, runs the test's step inside the menu and closes
// it.
class ExportButtonTest : public ::testing::Test {
protected:
    ExportButtonTest()
    {
        m_window.setGeometry(50, 60, 400, 300);
        m_button->move(120, 200);
        m_window.show();
        QObject::connect(Menu(), &QMenu::aboutToShow, Menu(), [this] {
            ++m_menuShown;
            // Deferred with a zero timer because aboutToShow comes before the menu is placed and
            // shown. The timer fires inside the menu's modal loop, where the geometry is final and
            // closing ends that loop.
            QTimer::singleShot(0, Menu(), [this] {
                m_menuGeometry = Menu()->geometry();
                m_whileShown();
                Menu()->close();
            });
        });
    }

    // Cast again on each call; qobject_cast gives null if the button's menu is not an
    // ExportSaveMenu.
    ExportSaveMenu* Menu() const { return qobject_cast<ExportSaveMenu*>(m_button->menu()); }

    QWidget m_window;
    ExportButton* m_button = new ExportButton(&m_window);
    // The spies are declared after m_button, so they are built once the button exists, since
    // members are initialised in declaration order.
    QSignalSpy m_downloadTries { m_button, &ExportButton::DownloadInProgressExportTry };
    QSignalSpy m_chosen { m_button, &ExportButton::ActionTypeTriggered };
    int m_menuShown = 0;
    QRect m_menuGeometry;
    // Does nothing by default, so a test that only opens the menu sees it closed at once.
    std::function<void()> m_whileShown = [] {};
};

TEST_F(ExportButtonTest, LooksLikeTheExportButton)
{
    EXPECT_EQ(m_button->size(), QSize(80, 24));
    EXPECT_EQ(m_button->minimumSize(), m_button->maximumSize());
    EXPECT_EQ(m_button->contentsMargins(), QMargins(6, 0, 0, 7));

    const auto& registry = StyleRegistry::Instance();
    EXPECT_EQ(m_button->property("export_button").toString(), "true");
    EXPECT_EQ(m_button->styleSheet(), registry.Sheet(StyleRegistry::ToolButtonGroup));
    EXPECT_EQ(Menu()->property("export_button").toString(), "true");
    EXPECT_EQ(Menu()->styleSheet(), registry.Sheet(StyleRegistry::MenuGroup));
    // Every label inside the menu must carry the same property, the widget group sheet and
    // 12-pixel side margins.
    for (QLabel* label : Menu()->findChildren<QLabel*>()) {
        EXPECT_EQ(label->property("export_button").toString(), "true");
        EXPECT_EQ(label->styleSheet(), registry.Sheet(StyleRegistry::WidgetGroup));
        EXPECT_EQ(label->contentsMargins(), QMargins(12, 0, 12, 0));
    }
}

// Neither right nor middle clicks, in either download state, may show the menu or emit a signal.
TEST_F(ExportButtonTest, OnlyTheLeftButtonOpensTheMenu)
{
    struct Case {
        Qt::MouseButton mouseButton;
        bool downloading;
    };
    const Case cases[] = {
        { Qt::RightButton, false },
        { Qt::MiddleButton, false },
        { Qt::RightButton, true },
        { Qt::MiddleButton, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "button " << c.mouseButton << ", downloading " << c.downloading);
        m_button->OnBackupDownloadingStateChanged(c.downloading);
        QTest::mouseClick(m_button, c.mouseButton);
        EXPECT_EQ(m_menuShown, 0);
        EXPECT_EQ(m_downloadTries.count(), 0);
        EXPECT_EQ(m_chosen.count(), 0);
    }
}

TEST_F(ExportButtonTest, LeftPressOpensTheMenuAboveTheButton)
{
    QTest::mouseClick(m_button, Qt::LeftButton);

    EXPECT_EQ(m_menuShown, 1);
    EXPECT_EQ(m_downloadTries.count(), 0);
    // The expected place comes from PositionAbove, given the button's global top left, its width
    // and the menu's size hint. The next check makes sure the menu ends above the button's top
    // edge.
    const QPoint expected
        = ExportSaveMenu::PositionAbove(m_button->mapToGlobal(QPoint(0, 0)), m_button->width(), Menu()->sizeHint());
    EXPECT_EQ(m_menuGeometry.topLeft(), expected);
    EXPECT_LT(m_menuGeometry.bottom(), m_button->mapToGlobal(QPoint(0, 0)).y());
}

// While downloading, a left click emits one attempt and shows no menu; once the state is cleared,
// the next click opens the menu and adds no attempt.
TEST_F(ExportButtonTest, WhileDownloadingAPressOnlyReportsTheAttempt)
{
    m_button->OnBackupDownloadingStateChanged(true);
    QTest::mouseClick(m_button, Qt::LeftButton);
    EXPECT_EQ(m_downloadTries.count(), 1);
    EXPECT_EQ(m_menuShown, 0);

    m_button->OnBackupDownloadingStateChanged(false);
    QTest::mouseClick(m_button, Qt::LeftButton);
    EXPECT_EQ(m_downloadTries.count(), 1);
    EXPECT_EQ(m_menuShown, 1);
}

TEST_F(ExportButtonTest, ClickingAllInTheOpenMenuChoosesAll)
{
    // Runs inside the open menu. Only the All item is expected visible, so the loop ends on its
    // widget, which is then clicked.
    m_whileShown = [this] {
        QWidget* item = nullptr;
        for (QAction* action : Menu()->actions()) {
            if (action->isVisible())
                item = qobject_cast<QWidgetAction*>(action)->defaultWidget();
        }
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isVisible());
        QTest::mouseClick(item, Qt::LeftButton);
    };
    QTest::mouseClick(m_button, Qt::LeftButton);

    ASSERT_EQ(m_chosen.count(), 1);
    // The signal argument comes back as a QVariant holding the enum.
    EXPECT_EQ(m_chosen.at(0).at(0).value<ExportReportActionType>(), ExportReportActionType::All);
}

}  // namespace
