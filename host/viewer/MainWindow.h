#pragma once

#include "contract/ExportReportActionType.h"
#include "host/viewer/CaseDetails.h"
#include "host/viewer/ViewerInput.h"
#include "host/viewer/ViewerOptions.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QDockWidget;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStackedWidget;

namespace viewer {

class DownloadSession;
class JournalFeed;
class LanguageMenu;
class ModuleHost;
class RecentDownloads;
class UnshownPane;
class UserNotifier;

// The viewer's window: the download's categories, the category view with a
// search field, the journal and the document's elements the view does not
// show. Downloads and Takeout exports open from the File menu, the recent
// list or by dropping a manifest, an export's folder or its archives on the
// window. The case details are
// those the Case details dialog remembered, each one given on the command
// line (in options) taking the place of the remembered one.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // The module must be loaded.
    MainWindow(ModuleHost& module, const JournalFeed& journal, UserNotifier& notifier,
        const ViewerOptions& options = ViewerOptions());
    ~MainWindow() override;

    // Opens the input on a worker thread; the window stays responsive.
    void Open(const ViewerInput& input);
    // Opens what the paths name (RecogniseInput); says why when they name
    // nothing the viewer opens.
    void OpenPaths(const QStringList& paths);
    // The category view on display, null when there is none.
    QWidget* View() const { return m_view; }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    void OnOpened(bool hasProfile);
    void OnExportRequested(exportReport::ExportReportActionType actionType);
    void OnExportWhileDownloading();
    void OnNotice(const QString& text, bool warning);
    void OnLedgerProgress(qint64 doneMiB, qint64 totalMiB);

private:
    void CreateMenus();
    void CreatePages();
    void ShowView();
    void ShowMessage(const QString& text);
    void ChooseFiles();
    void ChooseTakeoutFolder();
    void EditCaseDetails();
    // Asks for a file (the suffix added when none is typed) and writes it.
    void SaveAs(const QString& title, const QString& filter, const QString& suffix);
    void ExportTo(const QString& path);
    void SetDownloading(bool downloading);

    ModuleHost& m_module;
    DownloadSession* m_session;
    LanguageMenu* m_languages = nullptr;
    RecentDownloads* m_recent = nullptr;
    QAction* m_openAction = nullptr;
    QAction* m_openFolderAction = nullptr;
    QAction* m_downloadingAction = nullptr;
    QList<QAction*> m_profileActions;
    QListWidget* m_categories = nullptr;
    QLineEdit* m_search = nullptr;
    QStackedWidget* m_pages = nullptr;
    QLabel* m_message = nullptr;
    QProgressBar* m_busy = nullptr;
    QPushButton* m_cancelLedger = nullptr;
    QDockWidget* m_unshownDock = nullptr;
    UnshownPane* m_unshown = nullptr;
    CaseDetails m_caseDetails;
    QPointer<QWidget> m_view;
};

}  // namespace viewer
