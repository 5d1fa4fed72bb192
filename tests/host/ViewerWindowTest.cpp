// The viewer's window on a virtual X server, driven like a user: open the
// sample, search it, and export it through the view's button.

#include "export/ExportButton.h"
#include "export/IExportButtonWidget.h"
#include "host/viewer/JournalFeed.h"
#include "host/viewer/MainWindow.h"
#include "host/viewer/ModuleHost.h"
#include "host/viewer/UserNotifier.h"
#include "tests/support/SampleDownload.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWidgetAction>

#include <boost/filesystem/operations.hpp>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Waits, in the event loop, for a widget that find returns and then acts
// on it; runs inside the modal loops of menus and dialogs.
template <typename Widget> void WhenShown(std::function<Widget*()> find, std::function<void(Widget*)> act)
{
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [timer, find, act] {
        if (Widget* widget = find(); widget && widget->isVisible()) {
            timer->deleteLater();
            timer->stop();
            act(widget);
        }
    });
    timer->start(50);
}

// Whether some label of the view displays text.
bool ShowsLabel(QWidget* view, const QString& text)
{
    const QList<QLabel*> labels = view->findChildren<QLabel*>();
    return std::any_of(labels.begin(), labels.end(), [&](const QLabel* label) { return label->text().contains(text); });
}

class ViewerWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_journal.Load());
        ASSERT_TRUE(m_module.Load(QStringLiteral(MODULE_PATH))) << m_module.ErrorString().toStdString();
        m_window = std::make_unique<viewer::MainWindow>(m_module, m_journal, m_notifier);
        m_window->resize(1200, 900);
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->OpenDownload(QString::fromStdString(test::SampleManifest().string()));
        ASSERT_TRUE(QTest::qWaitFor([this] { return m_window->View() != nullptr; }, 30000));
    }

    void TearDown() override { m_window.reset(); }

    viewer::UserNotifier m_notifier;
    viewer::JournalFeed m_journal;
    viewer::ModuleHost m_module { &m_notifier };
    std::unique_ptr<viewer::MainWindow> m_window;
};

TEST_F(ViewerWindowTest, ListsTheCategoryWithItsSize)
{
    auto* categories = m_window->findChild<QListWidget*>(QStringLiteral("categories"));
    ASSERT_NE(categories, nullptr);
    ASSERT_EQ(categories->count(), 1);
    EXPECT_EQ(categories->item(0)->text(), "User Info (1)");
    QDir().mkpath(ARTIFACT_DIR);
    m_window->grab().save(QStringLiteral(ARTIFACT_DIR "/viewer-window.png"));
}

TEST_F(ViewerWindowTest, SearchMarksTheTextInTheView)
{
    auto* search = m_window->findChild<QLineEdit*>(QStringLiteral("search"));
    ASSERT_NE(search, nullptr);

    QTest::keyClicks(search, QStringLiteral("Cartograph"));
    QApplication::processEvents();

    const QList<QLabel*> labels = m_window->View()->findChildren<QLabel*>();
    const auto marked = std::find_if(labels.begin(), labels.end(),
        [](const QLabel* label) { return label->text().contains(QStringLiteral("#FFF100;\">Cartograph</span>er")); });
    EXPECT_NE(marked, labels.end());
}

TEST_F(ViewerWindowTest, TheLanguageMenuInstallsTheModulesCatalogues)
{
    const struct {
        const char* language;
        QString caption;
    } cases[] = { { "Russian", QStringLiteral("Отображаемое имя:") }, { "Chinese", QStringLiteral("显示名称:") },
        { "English", QStringLiteral("Display name:") } };
    QMenu* menu = nullptr;
    for (QMenu* candidate : m_window->findChildren<QMenu*>()) {
        if (candidate->title() == "&Language")
            menu = candidate;
    }
    ASSERT_NE(menu, nullptr);

    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const auto actions = menu->actions();
        const auto action
            = std::find_if(actions.begin(), actions.end(), [&](const QAction* a) { return a->text() == c.language; });
        ASSERT_NE(action, actions.end());
        (*action)->trigger();
        EXPECT_TRUE((*action)->isChecked());
        EXPECT_TRUE(ShowsLabel(m_window->View(), c.caption));
    }
}

TEST_F(ViewerWindowTest, TheViewsExportButtonWritesTheChosenSpreadsheet)
{
    const test::TempDir out;
    const QString target = QString::fromStdString((out.Path() / "profile.xlsx").string());
    auto* withButton = static_cast<pluginGui::IExportButtonWidget*>(
        m_window->View()->qt_metacast("orb.pluginGui.IExportButtonWidget"));
    ASSERT_NE(withButton, nullptr);
    QWidget* button = withButton->GetExportButton();

    WhenShown<QMenu>([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
        [](QMenu* menu) {
            for (QAction* action : menu->actions()) {
                if (action->isVisible())
                    QTest::mouseClick(qobject_cast<QWidgetAction*>(action)->defaultWidget(), Qt::LeftButton);
            }
        });
    WhenShown<QFileDialog>([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); },
        [target](QFileDialog* dialog) {
            EXPECT_EQ(dialog->nameFilters(), QStringList { "Excel file (*.xlsx)" });
            dialog->selectFile(target);
            static_cast<QDialog*>(dialog)->accept();
        });
    QTest::mouseClick(button, Qt::LeftButton);

    ASSERT_TRUE(QTest::qWaitFor([&] { return boost::filesystem::exists(target.toStdString()); }, 10000));
    EXPECT_EQ(test::ReadFile(target.toStdString()).substr(0, 2), "PK");
}

}  // namespace
