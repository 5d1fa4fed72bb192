// The viewer's window on a virtual X server, driven like a user: open the
// sample, search it, switch languages, export it through the view's button
// and the Report menu, drop a manifest on the window, and look where values
// come from and what the page leaves out.

#include "contract/IExportButtonWidget.h"
#include "host/viewer/CaseDetails.h"
#include "host/viewer/CaseDetailsDialog.h"
#include "host/viewer/JournalFeed.h"
#include "host/viewer/MainWindow.h"
#include "host/viewer/ModuleHost.h"
#include "host/viewer/UnshownPane.h"
#include "host/viewer/UserNotifier.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/DesktopRecorder.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/SampleDownload.h"
#include "tests/support/TempDir.h"
#include "tests/support/TakeoutArchives.h"
#include "ui/ExportButton.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTreeWidget>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWidgetAction>

#include <boost/filesystem/operations.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// Waits, in the event loop, for the widget that find returns and acts on it
// until that widget is gone (a dialog may ignore an answer while it still
// loads); runs inside the modal loops of menus and dialogs.
template <typename Widget> void WhenShown(std::function<Widget*()> find, std::function<void(Widget*)> act)
{
    // The timer is parented to qApp so it outlives this call, and it polls every 50 ms. Timer
    // events are still delivered while a menu's or dialog's modal loop spins, so the caller can
    // start that loop right after this returns.
    auto* timer = new QTimer(qApp);
    // Shared so that every copy of the lambda sees the same slot. An empty optional means the
    // widget has not yet been seen. Once it is set, it stays set, and the QPointer turns null if
    // the widget is deleted, so the pointer is never left dangling.
    auto found = std::make_shared<std::optional<QPointer<Widget>>>();
    QObject::connect(timer, &QTimer::timeout, [timer, find, act, found] {
        // First phase: ignore ticks until find returns a widget that is visible. A hidden or
        // not-yet-created dialog keeps the timer polling.
        if (!*found) {
            Widget* widget = find();
            if (!widget || !widget->isVisible())
                return;
            *found = widget;
        }
        Widget* widget = **found;
        // Second phase: once the seen widget is hidden or deleted, the timer stops and deletes
        // itself. Each call therefore serves one widget. Until then act runs again at every tick,
        // which repeats an answer that a still-loading dialog ignored.
        if (!widget || !widget->isVisible()) {
            timer->stop();
            timer->deleteLater();
            return;
        }
        act(widget);
    });
    timer->start(50);
}

// The menu action of the window with this text.
QAction* MenuAction(QWidget* window, const QString& text)
{
    // Searches every menu of the window and returns the first action whose text matches exactly,
    // mnemonic ampersands included. For example, "Save &HTML Report..." matches but "Save HTML
    // Report..." does not. Returns null when no menu has it.
    for (const QMenu* menu : window->findChildren<QMenu*>()) {
        for (QAction* action : menu->actions()) {
            if (action->text() == text)
                return action;
        }
    }
    return nullptr;
}

// Answers the next save dialog with path, typed as a user types it, and
// keeps the dialog's name filters.
void WhenSaveDialogShown(const QString& path, QStringList* filters)
{
    // Only the active modal widget is considered, so a popup menu watched by another WhenShown at
    // the same time is never taken for the dialog.
    WhenShown<QFileDialog>([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); },
        [path, filters](QFileDialog* dialog) {
            *filters = dialog->nameFilters();
            // The name field is found by object name, so this only works when the dialog is Qt's
            // widget-based one. A failed ASSERT_NE returns from this lambda only, and the next
            // tick tries again while the dialog stays open.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(path);
            // accept() makes the dialog read the name field as though the user had pressed its
            // default button. That closes it and ends the WhenShown.
            static_cast<QDialog*>(dialog)->accept();
        });
}

// Whether some label of the view displays text.
bool ShowsLabel(QWidget* view, const QString& text)
{
    // Matches substrings of the label's raw text with exact letter case, so HTML markup in a
    // rich-text label is part of what is searched.
    const QList<QLabel*> labels = view->findChildren<QLabel*>();
    return std::any_of(labels.begin(), labels.end(), [&](const QLabel* label) { return label->text().contains(text); });
}

// The labels and text boxes of the view whose displayed text holds text,
// ignoring letter case.
QList<QWidget*> WidgetsShowing(QWidget* view, const QString& text)
{
    QList<QWidget*> found;
    for (QLabel* label : view->findChildren<QLabel*>()) {
        // Rich-text labels hold markup. Rendering it through a QTextDocument and taking the plain
        // text means a value inside a link's anchor still matches what the user reads.
        QTextDocument shown;
        shown.setHtml(label->text());
        if (shown.toPlainText().contains(text, Qt::CaseInsensitive))
            found << label;
    }
    // Only QTextEdit children are searched here; a QPlainTextEdit is not a QTextEdit, so such
    // boxes are never counted.
    for (QTextEdit* edit : view->findChildren<QTextEdit*>()) {
        if (edit->toPlainText().contains(text, Qt::CaseInsensitive))
            found << edit;
    }
    // Labels come first, then text boxes; callers count the result, so a widget that shows the
    // text twice still counts once.
    return found;
}

// Pixels of a picture of the widget in the search marking's colour.
int MarkedPixels(QWidget* widget)
{
    // grab() paints the widget as it would appear, search marking included. Only pixels of exactly
    // this colour count, so blended edge pixels do not, and a single exact pixel is enough for a
    // non-zero result.
    const QImage shot = widget->grab().toImage();
    int marked = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x)
            marked += shot.pixelColor(x, y) == QColor(0xFF, 0xF1, 0x00) ? 1 : 0;
    }
    return marked;
}

// The rows of the "Not shown" pane as "path | line | text".
QStringList PaneRows(const QTreeWidget& pane)
{
    // One row per top-level item, columns 0 to 2 joined by " | ". Empty columns keep their
    // separators, so a row with text only in the first column reads "none |  | ".
    QStringList rows;
    for (int i = 0; i < pane.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = pane.topLevelItem(i);
        rows << QStringList { item->text(0), item->text(1), item->text(2) }.join(QStringLiteral(" | "));
    }
    return rows;
}

// Each test gets a fresh main window built on a loaded journal and module, with the sample
// manifest already opened and its view shown.
class ViewerWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp ends the test before the window is built, so no test body runs
        // against a half-made fixture.
        ASSERT_TRUE(m_journal.Load());
        ASSERT_TRUE(m_module.Load(QStringLiteral(MODULE_PATH))) << m_module.ErrorString().toStdString();
        m_window = std::make_unique<viewer::MainWindow>(m_module, m_journal, m_notifier);
        m_window->resize(1200, 900);
        m_window->show();
        // Waiting for exposure makes later grabs, clicks and sent events reach a mapped, painted
        // window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        // The open finishes later in the event loop. View() stays null until the sample is read,
        // hence the wait of up to 30 seconds.
        m_window->OpenPaths({ QString::fromStdString(test::SampleManifest().string()) });
        ASSERT_TRUE(QTest::qWaitFor([this] { return m_window->View() != nullptr; }, 30000));
    }

    // The window is destroyed before the module, journal and notifier it was built from.
    void TearDown() override { m_window.reset(); }

    // Opens a copy of the sample in download's folder and waits for its view.
    void OpenCopyOfSample(const test::TempDir& download)
    {
        // Only these three files of the sample are copied. Anything the caller has already put
        // into the folder, such as a large file, is opened along with them.
        for (const char* file :
            { "Manifest/Manifest.xml", "UserInfo/UserInfo.xml", "UserInfo/Avatar/104857600123456789012" })
            download.WriteFile(file, test::ReadFile(test::SampleFolder() / file));
        // Starts the open and returns without waiting; each caller waits for the view or for the
        // state it checks.
        m_window->OpenPaths({ QString::fromStdString((download.Path() / "Manifest" / "Manifest.xml").string()) });
    }

    // Saves the HTML report through the Report menu and its save dialog;
    // returns at once, the report is written from the dialog.
    void SaveHtmlReportAs(const std::string& target)
    {
        // The dialog's filters are collected but not checked here; the report tests that check
        // them use their own list.
        QStringList filters;
        WhenSaveDialogShown(QString::fromStdString(target), &filters);
        MenuAction(m_window.get(), QStringLiteral("Save &HTML Report..."))->trigger();
    }

    // The one value widget of the view that shows the text, with the pointer
    // moved onto it; null, failing the test, when there is not exactly one.
    QWidget* PointAtValue(const QString& text)
    {
        // Case-insensitive substring match over labels and text boxes. A value that also appears
        // in a caption or another field gives more than one widget and fails the test.
        const QList<QWidget*> found = WidgetsShowing(m_window->View(), text);
        EXPECT_EQ(found.size(), 1) << text.toStdString();
        if (found.size() != 1)
            return nullptr;
        QWidget* value = found.front();
        // Scrolls the view so the widget lies inside the viewport, as it would under a real
        // pointer. This requires the view to have a scroll area.
        m_window->View()->findChild<QScrollArea*>()->ensureWidgetVisible(value);
        const QPoint inside(5, 5);
        // The enter event carries the same point in widget, window and screen coordinates. Sending
        // it directly runs the widget's hover handling without moving the real pointer.
        QEnterEvent enter(inside, value->mapTo(m_window.get(), inside), value->mapToGlobal(inside));
        QApplication::sendEvent(value, &enter);
        return value;
    }

    QWidget* ExportButton() const
    {
        // Asks the view for the export-button interface by its string id. qt_metacast returns null
        // when the view does not declare that interface, and then so does this method.
        auto* withButton = static_cast<pluginGui::IExportButtonWidget*>(
            m_window->View()->qt_metacast("orb.pluginGui.IExportButtonWidget"));
        return withButton ? withButton->GetExportButton() : nullptr;
    }

    viewer::UserNotifier m_notifier;
    viewer::JournalFeed m_journal;
    // Built with the notifier's address, which is why m_notifier is declared, and so constructed,
    // before it.
    viewer::ModuleHost m_module { &m_notifier };
    std::unique_ptr<viewer::MainWindow> m_window;
};

// The sample holds one profile, so the only category shows a count of 1 in parentheses; the
// screenshot is kept as an artifact of the run.
TEST_F(ViewerWindowTest, ListsTheCategoryWithItsSize)
{
    auto* categories = m_window->findChild<QListWidget*>(QStringLiteral("categories"));
    ASSERT_NE(categories, nullptr);
    ASSERT_EQ(categories->count(), 1);
    EXPECT_EQ(categories->item(0)->text(), "User Info (1)");
    // Creates the artifact folder if it is missing; an existing folder is left as it is.
    QDir().mkpath(ARTIFACT_DIR);
    m_window->grab().save(QStringLiteral(ARTIFACT_DIR "/viewer-window.png"));
}

TEST_F(ViewerWindowTest, SearchMarksEveryCaptionValueAndTextThatHoldsIt)
{
    auto* search = m_window->findChild<QLineEdit*>(QStringLiteral("search"));
    ASSERT_NE(search, nullptr);
    // Each case pairs a search text with how many widgets must show it. Every one of those widgets
    // must then carry marking.
    const struct {
        QString search;
        int widgets;
    } cases[] = {
        // A value.
        { QStringLiteral("married"), 1 },
        // The organisation's title and the occupation.
        { QStringLiteral("Cartograph"), 2 },
        // Captions, in another letter case: three names, the nickname and
        // the two organisations' names.
        { QStringLiteral("NAME:"), 6 },
        // The "about me" text box.
        { QStringLiteral("trails"), 1 },
    };
    // The same field is reused, so each case clears it before typing, or the texts would run
    // together.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.search.toStdString());
        search->clear();
        // keyClicks types one character at a time, as a user does, so the search is updated after
        // every key and not only on the final text.
        QTest::keyClicks(search, c.search);
        // Lets the view update and repaint its marks before the widgets are grabbed.
        QApplication::processEvents();

        // The widget count uses the same case-insensitive match as the search. For example,
        // "NAME:" finds the six captions that read "Name:" in some letter case, and each of them
        // must show marked pixels.
        const QList<QWidget*> holding = WidgetsShowing(m_window->View(), c.search);
        EXPECT_EQ(holding.size(), c.widgets);
        for (QWidget* widget : holding)
            EXPECT_GT(MarkedPixels(widget), 0) << widget->metaObject()->className();
    }

    // An emptied search field takes the marks away.
    search->clear();
    // After the field is emptied the widget that held "married" must paint with no pixel of the
    // marking colour left.
    QApplication::processEvents();
    for (QWidget* widget : WidgetsShowing(m_window->View(), QStringLiteral("married")))
        EXPECT_EQ(MarkedPixels(widget), 0);
}

TEST_F(ViewerWindowTest, ClickedAddressesOpenAsMailAndLinksAsWritten)
{
    // What is shown versus what is opened: a plain address opens as a mailto: URL, a link shown by
    // its name opens the URL behind it, and a link shown as its URL opens that same URL.
    const struct {
        QString shown;
        QString opens;
    } cases[] = {
        { QStringLiteral("e.varga@geodesy.example.org"), QStringLiteral("mailto:e.varga@geodesy.example.org") },
        { QStringLiteral("Facebook"), QStringLiteral("https://www.facebook.com/elodie.varga.example") },
        { QStringLiteral("https://plus.google.com/104857600123456789012"),
            QStringLiteral("https://plus.google.com/104857600123456789012") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        const QList<QWidget*> labels = WidgetsShowing(m_window->View(), c.shown);
        ASSERT_EQ(labels.size(), 1);
        QWidget* label = labels.front();
        // The label must be scrolled into view before the click, or the click lands outside the
        // visible area.
        auto* scrollArea = m_window->View()->findChild<QScrollArea*>();
        ASSERT_NE(scrollArea, nullptr);
        scrollArea->ensureWidgetVisible(label);
        // A fresh recorder for each click, so the list compared below holds only what this click
        // asked the desktop to open.
        test::DesktopRecorder desktop;
        // Clicks 5 pixels in at mid-height, on the start of the text where the link is.
        QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(5, label->height() / 2));
        EXPECT_EQ(desktop.Opened(), QStringList { c.opens });
    }
}

TEST_F(ViewerWindowTest, TheLanguageMenuInstallsTheModulesCatalogues)
{
    // English comes last so the view ends in the language the other checks of this test read; each
    // caption is the same field in another catalogue.
    const struct {
        const char* language;
        QString caption;
    } cases[] = { { "Russian", QStringLiteral("Отображаемое имя:") }, { "Chinese", QStringLiteral("显示名称:") },
        { "English", QStringLiteral("Display name:") } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Language actions are found by their plain menu text, which has no mnemonic.
        QAction* action = MenuAction(m_window.get(), c.language);
        ASSERT_NE(action, nullptr);
        action->trigger();
        // The chosen language's action becomes checked, so the menu shows which catalogue is
        // installed.
        EXPECT_TRUE(action->isChecked());
        EXPECT_TRUE(ShowsLabel(m_window->View(), c.caption));
    }
}

TEST_F(ViewerWindowTest, TheViewsExportButtonWritesTheChosenSpreadsheet)
{
    const test::TempDir out;
    const QString target = QString::fromStdString((out.Path() / "profile.xlsx").string());
    QWidget* button = ExportButton();
    ASSERT_NE(button, nullptr);

    // Answers the popup that the button opens by clicking the widget of every visible entry; each
    // visible action must be a QWidgetAction, since its default widget is what gets clicked.
    WhenShown<QMenu>([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
        [](QMenu* menu) {
            for (QAction* action : menu->actions()) {
                if (action->isVisible())
                    QTest::mouseClick(qobject_cast<QWidgetAction*>(action)->defaultWidget(), Qt::LeftButton);
            }
        });
    // The save dialog is awaited at the same time; it is found as the modal widget, so it is never
    // mistaken for the popup.
    QStringList filters;
    WhenSaveDialogShown(target, &filters);
    // Both the popup and the save dialog open inside this click; the two WhenShown timers answer
    // them in turn.
    QTest::mouseClick(button, Qt::LeftButton);

    ASSERT_TRUE(QTest::qWaitFor([&] { return boost::filesystem::exists(target.toStdString()); }, 10000));
    // The dialog offered exactly one filter, so the button's spreadsheet export only writes this
    // format.
    EXPECT_EQ(filters, QStringList { "Excel file (*.xlsx)" });
    // An .xlsx file is a ZIP container, so its first two bytes are the ZIP signature "PK".
    EXPECT_EQ(test::ReadFile(target.toStdString()).substr(0, 2), "PK");
}

TEST_F(ViewerWindowTest, TheReportMenuSavesTheReportInEveryFormat)
{
    // Each case gives the menu text, the file typed into the dialog, the only filter the dialog
    // may offer, and the bytes the written file must start with.
    const struct {
        const char* action;
        const char* file;
        QString filter;
        std::string start;
    } cases[] = { { "Save &HTML Report...", "report.html", "HTML report (*.html)", "<!DOCTYPE html>" },
        { "Save &PDF Report...", "report.pdf", "PDF report (*.pdf)", "%PDF-" },
        { "Save CASE/UCO &Bundle...", "report.jsonld", "CASE/UCO bundle (*.jsonld)", "{\n    \"@context\"" } };
    const test::TempDir out;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        const std::string target = (out.Path() / c.file).string();
        QAction* action = MenuAction(m_window.get(), c.action);
        ASSERT_NE(action, nullptr);
        // With the sample open, every report action must be enabled.
        ASSERT_TRUE(action->isEnabled());

        QStringList filters;
        WhenSaveDialogShown(QString::fromStdString(target), &filters);
        // The save dialog opens inside trigger(); the file then appears on disk, which the wait
        // below watches for.
        action->trigger();

        ASSERT_TRUE(QTest::qWaitFor([&] { return boost::filesystem::exists(target); }, 10000));
        EXPECT_EQ(filters, QStringList { c.filter });
        // Only the leading bytes are compared; for example the bundle must begin with "{", a
        // newline, four spaces and the "@context" key.
        EXPECT_EQ(test::ReadFile(target).substr(0, c.start.size()), c.start);
    }
}

// File > Case details... sets what heads the reports, and Settings.ini
// keeps it for the next window.
TEST_F(ViewerWindowTest, TheCaseDetailsHeadTheReportAndAreRemembered)
{
    // Fills the dialog's fields, found by object name, and accepts it. The time-zone box is chosen
    // by its item data, the zone id, and not by its display text.
    WhenShown<viewer::CaseDetailsDialog>(
        [] { return qobject_cast<viewer::CaseDetailsDialog*>(QApplication::activeModalWidget()); },
        [](viewer::CaseDetailsDialog* dialog) {
            dialog->findChild<QLineEdit*>(QStringLiteral("case"))->setText(QStringLiteral("W-1/2026"));
            dialog->findChild<QLineEdit*>(QStringLiteral("examiner"))->setText(QStringLiteral("Window Examiner"));
            dialog->findChild<QPlainTextEdit*>(QStringLiteral("notes"))->setPlainText(QStringLiteral("two\nlines"));
            auto* zone = dialog->findChild<QComboBox*>(QStringLiteral("timeZone"));
            zone->setCurrentIndex(zone->findData(QStringLiteral("Europe/Berlin")));
            dialog->accept();
        });
    QAction* details = MenuAction(m_window.get(), QStringLiteral("&Case details..."));
    ASSERT_NE(details, nullptr);
    // The dialog's modal loop runs inside trigger(), so by the next line the details have been
    // accepted and stored.
    details->trigger();

    // Read back from stored settings and not from the window, which shows they persist beyond this
    // window.
    const viewer::CaseDetails remembered = viewer::RememberedCaseDetails();
    EXPECT_EQ(remembered.caseNumber, QStringLiteral("W-1/2026"));
    EXPECT_EQ(remembered.examiner, QStringLiteral("Window Examiner"));
    EXPECT_EQ(remembered.notes, QStringLiteral("two\nlines"));
    EXPECT_EQ(remembered.timeZone, QStringLiteral("Europe/Berlin"));
    const test::TempDir out;
    const std::string target = (out.Path() / "report.html").string();
    SaveHtmlReportAs(target);
    ASSERT_TRUE(QTest::qWaitFor([&] { return boost::filesystem::exists(target); }, 10000));
    const std::string report = test::ReadFile(target);
    // The report must carry the case number, the examiner, the zone in parentheses, and the
    // statement that the download was unchanged between the open and the report.
    for (const char* text : { "W-1/2026", "Window Examiner", "(Europe/Berlin)", "unchanged between" })
        EXPECT_NE(report.find(text), std::string::npos) << text;
}

// The status bar's Cancel button stops the ledger of an open; the report
// then says that the ledger is incomplete, and claims nothing unchanged.
TEST_F(ViewerWindowTest, ACancelledLedgerIsStatedAndClaimsNothing)
{
    const test::TempDir download;
    // Long enough to read that the button shows before the end; sparse, so
    // that it takes no disk.
    const auto large = download.WriteFile("large.bin", "");
    // 4LL << 30 is 4,294,967,296 bytes (4 GiB). The 64-bit literal keeps the shift from
    // overflowing an int.
    boost::filesystem::resize_file(large, 4LL << 30);
    // The button exists before any open; the test relies on it being shown only while a ledger
    // runs.
    auto* cancel = m_window->findChild<QPushButton*>(QStringLiteral("cancelLedger"));
    ASSERT_NE(cancel, nullptr);

    // The large file sits in the download folder beside the copied sample, so the ledger of this
    // open must read it too.
    OpenCopyOfSample(download);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cancel->isVisible(); }, 30000));
    QTest::mouseClick(cancel, Qt::LeftButton);
    // The open goes on to a view even after the ledger is cancelled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_window->View() != nullptr; }, 30000));

    // The button is hidden again once the open is done.
    EXPECT_FALSE(cancel->isVisible());
    const test::TempDir out;
    const std::string target = (out.Path() / "report.html").string();
    SaveHtmlReportAs(target);
    ASSERT_TRUE(QTest::qWaitFor([&] { return boost::filesystem::exists(target); }, 10000));
    const std::string report = test::ReadFile(target);
    // The report names the cancelled ledger as the reason nothing was verified.
    EXPECT_NE(report.find("not verified: the ledger taken when the download was opened was cancelled and is "
                          "incomplete"),
        std::string::npos);
    // No form of "unchanged" may appear anywhere in the report, so no part of it claims the
    // download was verified.
    EXPECT_EQ(report.find("unchanged"), std::string::npos);
}

// A file that changes between the open and a report: the report is written
// and says so, and the window warns of it.
TEST_F(ViewerWindowTest, ADownloadThatChangedIsWarnedOf)
{
    const test::TempDir download;
    OpenCopyOfSample(download);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_window->View() != nullptr; }, 30000));
    // The file is added after the view is up, so it is not in the ledger taken at the open, and
    // the report finds the difference.
    download.WriteFile("UserInfo/added.txt", "appeared after the open");

    QString warning;
    // The warning box is modal; its text is captured and the box accepted, so report writing can
    // go on.
    WhenShown<QMessageBox>([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
        [&warning](QMessageBox* box) {
            warning = box->text();
            box->accept();
        });
    const test::TempDir out;
    const std::string target = (out.Path() / "report.html").string();
    SaveHtmlReportAs(target);

    // The warning appears while the report is being saved; waiting on it rather than on the file
    // ensures the box was shown.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !warning.isEmpty(); }, 10000));
    EXPECT_TRUE(warning.startsWith("The download changed while it was examined")) << warning.toStdString();
    // The warning names the added file by its path relative to the download folder.
    EXPECT_TRUE(warning.contains("UserInfo/added.txt")) << warning.toStdString();
    const std::string report = test::ReadFile(target);
    // The report itself carries the same finding as an upper-case heading, so it is written even
    // though the download changed.
    EXPECT_NE(report.find("THE DOWNLOAD CHANGED WHILE IT WAS EXAMINED"), std::string::npos);
}

TEST_F(ViewerWindowTest, WhileADownloadRunsTheButtonExplainsInsteadOfExporting)
{
    QAction* downloading = MenuAction(m_window.get(), QStringLiteral("Simulate &Download in Progress"));
    ASSERT_NE(downloading, nullptr);
    // setChecked switches the simulated state on without going through the menu.
    downloading->setChecked(true);
    QString explained;
    WhenShown<QMessageBox>([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
        [&explained](QMessageBox* box) {
            explained = box->text();
            box->accept();
        });

    // The export button is clicked with the simulated state on, so it shows an explanation instead
    // of its format menu.
    QTest::mouseClick(ExportButton(), Qt::LeftButton);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !explained.isEmpty(); }, 10000));
    EXPECT_EQ(explained, "The download is still in progress. Export once it has finished.");
    // No popup is open afterwards, so the format menu never appeared.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // Switches the simulated state off again once the check is done.
    downloading->setChecked(false);
}

TEST_F(ViewerWindowTest, ADroppedManifestOpensItsDownload)
{
    // A download whose manifest lists no profile.
    const test::TempDir download;
    // The manifest's category list is empty, so the download has no profile to show.
    const auto manifest = download.WriteFile(
        "Manifest/Manifest.xml", "<?xml version=\"1.0\"?><Backup><CategoriesData></CategoriesData></Backup>");
    const QString path = QString::fromStdString(manifest.string());
    QMimeData data;
    data.setUrls({ QUrl::fromLocalFile(path) });
    // The drag-enter must be accepted before a drop is sent, as a real drag would require; sending
    // both events directly skips the platform's drag machinery.
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);

    QApplication::sendEvent(m_window.get(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QApplication::sendEvent(m_window.get(), &drop);

    // The title starts with the dropped path once the open is done, even though nothing can be
    // shown.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_window->windowTitle().startsWith(path); }, 30000));
    // No profile means no view; the window explains why in labels instead.
    EXPECT_EQ(m_window->View(), nullptr);
    EXPECT_TRUE(ShowsLabel(m_window.get(), QStringLiteral("This download holds no readable profile.")));
    EXPECT_TRUE(ShowsLabel(m_window.get(), QStringLiteral("the manifest lists no usable User Info entry")));
    // The dropped manifest is offered again as a menu entry whose text is its path.
    const QAction* recent = MenuAction(m_window.get(), path);
    ASSERT_NE(recent, nullptr);
}

// The status bar names a value's source while the pointer is on it; its
// context menu opens the document at the element, marked.
TEST_F(ViewerWindowTest, AValueShowsItsSourceAndItsElementInTheDocument)
{
    // Moving onto the value sets the status bar to the source file, the element's path with a
    // 1-based index among siblings ([3] is the third Email), and the line.
    QWidget* value = PointAtValue(QStringLiteral("elodie@home.example.net"));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(m_window->statusBar()->currentMessage(), "UserInfo.xml, /GoogleUserInfo/Emails/Email[3]/Value, line 52");

    // Picks the enabled "Show in document" entry of the value's context menu. If there is none, it
    // fails the test and closes the menu so that the popup's loop ends and the test does not hang.
    WhenShown<QMenu>([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
        [](QMenu* menu) {
            const QList<QAction*> actions = menu->actions();
            const auto show = std::find_if(actions.begin(), actions.end(),
                [](const QAction* action) { return action->text() == "Show in document" && action->isEnabled(); });
            if (show == actions.end()) {
                ADD_FAILURE() << "no enabled \"Show in document\"";
                menu->close();
                return;
            }
            // Clicks the centre of the entry's rectangle, as a user would, and not trigger() on
            // the action.
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(*show).center());
        });
    const QPoint at(5, value->height() / 2);
    // The context-menu event carries the same point in widget and screen coordinates. The popup's
    // loop, and the click above, run inside sendEvent.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, value->mapToGlobal(at));
    QApplication::sendEvent(value, &rightClick);

    QWidget* pane = m_window->View()->findChild<QWidget*>(QStringLiteral("documentPane"));
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pane));
    auto* text = pane->findChild<QPlainTextEdit*>();
    ASSERT_NE(text, nullptr);
    // Exactly one mark, covering the whole element from its opening to its closing tag.
    const QList<QTextEdit::ExtraSelection> marks = text->extraSelections();
    ASSERT_EQ(marks.size(), 1);
    EXPECT_EQ(marks.front().cursor.selectedText(), "<Value>elodie@home.example.net</Value>");
    // blockNumber() counts from 0, so adding 1 gives the line number, which must match the 52
    // named in the status bar.
    EXPECT_EQ(text->textCursor().blockNumber() + 1, 52);
    // The cursor's rectangle lies inside the viewport, so the document scrolled to the marked
    // line.
    EXPECT_TRUE(text->viewport()->rect().contains(text->cursorRect()));
    QDir().mkpath(ARTIFACT_DIR);
    pane->grab().save(QStringLiteral(ARTIFACT_DIR "/show-in-document.png"));
}

// A Takeout export opens from the folder dialog, the file dialog (two parts
// chosen at once) and a drop of its parts, and its category, values and
// sources read as a download's; the recent list offers each way in again.
TEST_F(ViewerWindowTest, OpensATakeoutExportFromTheDialogsAndADrop)
{
    const test::TakeoutArchives archives;
    const QString folder = QString::fromStdString(test::TakeoutSample().string());
    const QString split = QString::fromStdString(archives.Path("split").string());
    // The two parts of one split export; each must be opened together with the other to give the
    // whole profile.
    const QStringList parts { split + "/takeout-20261201T101010Z-001.zip",
        split + "/takeout-20261201T101010Z-002.zip" };

    struct Case {
        const char* what;
        std::function<void()> open;
        QString title;
    };
    // Each case opens the export one way and gives the title it must produce. Paths appear in the
    // order they were given: the drop lists part 2 before part 1, and so does its title.
    const std::vector<Case> cases {
        { "folder dialog",
            [&] {
                WhenShown<QFileDialog>([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); },
                    [&](QFileDialog* dialog) {
                        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(folder);
                        static_cast<QDialog*>(dialog)->accept();
                    });
                MenuAction(m_window.get(), QStringLiteral("Open Takeout &Folder..."))->trigger();
            },
            folder },
        { "file dialog",
            [&] {
                WhenShown<QFileDialog>([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); },
                    [&](QFileDialog* dialog) {
                        EXPECT_TRUE(dialog->nameFilters().contains("Takeout archives (*.zip *.tgz *.tar.gz)"));
                        // Bare file names in the field are resolved against the dialog's
                        // directory, so it is pointed at the parts' folder first.
                        dialog->setDirectory(split);
                        // Several files chosen at once are written as quoted names separated by a
                        // space, as the dialog itself fills the field when several files are
                        // picked.
                        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                            ->setText(QStringLiteral("\"%1\" \"%2\"")
                                          .arg(QFileInfo(parts[0]).fileName(), QFileInfo(parts[1]).fileName()));
                        static_cast<QDialog*>(dialog)->accept();
                    });
                MenuAction(m_window.get(), QStringLiteral("&Open..."))->trigger();
            },
            parts.join(", ") },
        { "drop",
            [&] {
                // The mime data lives on this lambda's stack; both events are sent synchronously,
                // so it outlives them.
                QMimeData data;
                data.setUrls({ QUrl::fromLocalFile(parts[1]), QUrl::fromLocalFile(parts[0]) });
                QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(m_window.get(), &enter);
                // An ASSERT inside the lambda ends only the lambda; the title wait below then
                // fails for this case.
                ASSERT_TRUE(enter.isAccepted());
                QApplication::sendEvent(m_window.get(), &drop);
            },
            parts[1] + ", " + parts[0] },
    };
    auto* categories = m_window->findChild<QListWidget*>(QStringLiteral("categories"));
    ASSERT_NE(categories, nullptr);
    // Each open replaces the previous one in the same window.
    for (const Case& c : cases) {
        c.open();

        // The title is the opened path or paths followed by " - userinfo-viewer", and the view
        // must exist too, so the wait ends only once this open is done.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return m_window->windowTitle() == c.title + " - userinfo-viewer" && m_window->View(); }, 30000))
            << c.what << ": " << m_window->windowTitle().toStdString();
        ASSERT_EQ(categories->count(), 1) << c.what;
        EXPECT_EQ(categories->item(0)->text(), "User Info (1)") << c.what;
        EXPECT_EQ(WidgetsShowing(m_window->View(), QStringLiteral("Aino Kallio-Brennan")).isEmpty(), false) << c.what;
        // Each way in leaves a menu entry whose text is the title's path part, so it can be
        // reopened.
        EXPECT_NE(MenuAction(m_window.get(), c.title), nullptr) << c.what;
    }

    // A value of the archived export names its source as a download's do,
    // and shows the document from the text the parse read: the path inside
    // the archive is no file to open.
    QWidget* value = PointAtValue(QStringLiteral("a.kallio@example.net"));
    ASSERT_NE(value, nullptr);
    // For JSON the source names the file, a path of member names and array indices, and the line
    // of the value.
    EXPECT_EQ(m_window->statusBar()->currentMessage(), "Profile.json, /emails/1/value, line 13");
    // The "Show in document" action is also attached to the value widget itself, so it can be
    // triggered without opening the context menu.
    const QList<QAction*> actions = value->actions();
    const auto show = std::find_if(
        actions.begin(), actions.end(), [](const QAction* action) { return action->text() == "Show in document"; });
    ASSERT_NE(show, actions.end());
    (*show)->trigger();
    QWidget* pane = m_window->View()->findChild<QWidget*>(QStringLiteral("documentPane"));
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pane));
    // The document is named by the archive file's path followed by the entry's path inside it, and
    // marked read-only.
    const QString document = parts[1] + "/Takeout/Profile/Profile.json";
    EXPECT_TRUE(ShowsLabel(pane, document + " (read-only)"));
    auto* text = pane->findChild<QPlainTextEdit*>();
    ASSERT_NE(text, nullptr);
    // The pane shows exactly the entry's text, which must equal the unpacked sample file byte for
    // byte.
    EXPECT_EQ(text->toPlainText().toStdString(),
        test::ReadFile(
            boost::filesystem::path(SAMPLES_DIR) / "google-takeout" / "Takeout" / "Profile" / "Profile.json"));
    const QList<QTextEdit::ExtraSelection> marks = text->extraSelections();
    ASSERT_EQ(marks.size(), 1);
    EXPECT_TRUE(marks.front().cursor.selectedText().contains("\"value\": \"a.kallio@example.net\""))
        << marks.front().cursor.selectedText().toStdString();

    // The archives' folder lists exactly what was made, so opening wrote nothing beside the
    // archives.
    EXPECT_EQ(test::ListTree(archives.Folder()), archives.Made());
    QDir().mkpath(ARTIFACT_DIR);
    m_window->grab().save(QStringLiteral(ARTIFACT_DIR "/viewer-window-takeout.png"));
}

// The sample's elements that no row shows are listed beside the journal.
TEST_F(ViewerWindowTest, TheNotShownPaneListsTheSamplesUnshownElements)
{
    // The pane lives in a dock that is not hidden, so it shows by default.
    auto* dock = m_window->findChild<QWidget*>(QStringLiteral("unshownDock"));
    auto* pane = m_window->findChild<QTreeWidget*>(QStringLiteral("unshownPane"));
    ASSERT_NE(dock, nullptr);
    ASSERT_NE(pane, nullptr);
    EXPECT_FALSE(dock->isHidden());
    const QStringList rows = PaneRows(*pane);
    // Each unshown element is listed with its path, line number and text; accented text must
    // survive the conversion from UTF-8.
    for (const char* unshown : { "/GoogleUserInfo/Name/Formatted | 8 | Dr. \u00C9lodie Ilona Varga-Nov\u00E1k PhD",
             "/GoogleUserInfo/Name/MiddleName | 11 | Ilona", "/GoogleUserInfo/Name/HonorificPrefix | 12 | Dr." })
        EXPECT_TRUE(rows.contains(QString::fromUtf8(unshown))) << unshown;
    for (const QString& row : rows) {
        // The trailing " |" makes these exact-path checks, so a longer path that merely starts the
        // same way would not match.
        for (const char* shown : { "/GoogleUserInfo/DisplayName |", "/GoogleUserInfo/Emails/Email[3]/Value |" })
            EXPECT_FALSE(row.startsWith(shown)) << row.toStdString();
    }
    // Brings the dock to the front, in case it shares its place with another dock, before the
    // screenshot.
    dock->raise();
    QDir().mkpath(ARTIFACT_DIR);
    m_window->grab().save(QStringLiteral(ARTIFACT_DIR "/not-shown.png"));
}

// The same pane is reused across the cases, so each Show must replace the earlier rows: no sources
// gives no rows, sources with nothing unshown give a single "none" row, and two unshown elements
// give two rows in their order, with their text kept as is, newline included.
TEST(UnshownPaneTest, ListsTheElementsOrSaysNoneOrStaysEmptyWithoutSources)
{
    core::ProfileSources none;
    none.document = QStringLiteral("/evidence/UserInfo.xml");
    core::ProfileSources two = none;
    two.unshown = { { "/GoogleUserInfo/Name/@lang", 7, "sl" }, { "/GoogleUserInfo/Extra", 9, "a\nb" } };
    const struct {
        const char* name;
        std::optional<core::ProfileSources> sources;
        QStringList rows;
    } cases[] = {
        { "without sources", std::nullopt, {} },
        { "with none", none, { "none |  | " } },
        { "with two", two, { "/GoogleUserInfo/Name/@lang | 7 | sl", "/GoogleUserInfo/Extra | 9 | a\nb" } },
    };
    // Created with no parent widget; the pane is never shown, only its rows are read.
    viewer::UnshownPane pane(nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pane.Show(c.sources);
        EXPECT_EQ(PaneRows(pane), c.rows);
    }
}

}  // namespace
