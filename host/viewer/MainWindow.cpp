/*
 * Shows an opened profile in a window. A category list and a search field sit beside a stack that
 * holds either a message or the module's view. Journal and Not shown docks sit below, and the
 * status bar holds a busy bar and a ledger Cancel button. Open disables the open actions, drops
 * the old view and hands the input to DownloadSession. OnOpened turns them back on and shows
 * either the reasons no profile came out or a fresh view. SaveAs adds a suffix where needed, and
 * ExportTo checks the target and runs ProfileExporter under a progress dialog.
 */
#include "host/viewer/MainWindow.h"

#include "contract/ICategoryPlugIn.h"
#include "contract/IExportButtonFormat.h"
#include "host/viewer/CaseDetailsDialog.h"
#include "host/viewer/DialogProgress.h"
#include "host/viewer/DownloadSession.h"
#include "host/viewer/JournalPane.h"
#include "host/viewer/LanguageMenu.h"
#include "host/viewer/ModuleHost.h"
#include "host/viewer/ProfileExporter.h"
#include "host/viewer/RecentDownloads.h"
#include "host/viewer/UnshownPane.h"
#include "host/viewer/UserNotifier.h"
#include "host/viewer/ViewSearch.h"

#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <optional>

namespace viewer {
namespace {

// The local files a drag carries; none when it carries anything else.
QStringList DroppedFiles(const QMimeData* data)
{
    QStringList files;
    // One non-local URL rejects the whole drag, so a mixed drop opens nothing.
    const QList<QUrl> urls = data->urls();
    for (const QUrl& url : urls) {
        if (!url.isLocalFile())
            return {};
        files << url.toLocalFile();
    }
    return files;
}

// The export button of a category view, null when it has none. The button's
// class is the module's own; the host knows it by its class name, as it
// knows the interfaces by their identities, and talks to it through its
// signals and slots.
QObject* ExportButtonOf(QWidget* view)
{
    // The view must declare the export-button interface before its children are searched by class
    // name; the first match is returned.
    if (!view->qt_metacast("orb.pluginGui.IExportButtonWidget"))
        return nullptr;
    const QList<QObject*> children = view->findChildren<QObject*>();
    for (QObject* child : children) {
        if (child->inherits("pluginGui::ExportButton"))
            return child;
    }
    return nullptr;
}

QString CategoryText(core::ICategoryPlugIn& category)
{
    const qint64 size = category.GetCategoryDataSize();
    // Only -2 is shown as unreadable; any other value, negative ones included, is shown as a
    // number.
    if (size == -2)
        return MainWindow::tr("%1 (unreadable)").arg(category.GetName());
    return MainWindow::tr("%1 (%2)").arg(category.GetName()).arg(size);
}

// Each detail given replaces the remembered one.
CaseDetails WithGiven(CaseDetails details, const CaseDetails& given)
{
    // Member pointers let one loop cover the six text fields. A given examiner, for example,
    // replaces the remembered one, while an empty given agency keeps the remembered agency.
    for (auto field : { &CaseDetails::caseNumber, &CaseDetails::examiner, &CaseDetails::agency, &CaseDetails::exhibit,
             &CaseDetails::notes, &CaseDetails::timeZone }) {
        if (!(given.*field).isEmpty())
            details.*field = given.*field;
    }
    return details;
}

}  // namespace

MainWindow::MainWindow(
    ModuleHost& module, const JournalFeed& journal, UserNotifier& notifier, const ViewerOptions& options)
    : m_module(module)
    , m_session(new DownloadSession(module, journal, options.digestKinds, this))
    , m_caseDetails(WithGiven(RememberedCaseDetails(), options.caseDetails))
{
    setWindowTitle(QStringLiteral("userinfo-viewer"));
    setAcceptDrops(true);
    CreateMenus();
    CreatePages();

    auto* journalDock = new QDockWidget(tr("Journal"), this);
    journalDock->setObjectName(QStringLiteral("journalDock"));
    journalDock->setWidget(new JournalPane(journal, journalDock));
    addDockWidget(Qt::BottomDockWidgetArea, journalDock);
    // The journal dock starts 140 pixels tall.
    resizeDocks({ journalDock }, { 140 }, Qt::Vertical);
    // Beside the journal, shown once a profile is open whose module tells.
    m_unshownDock = new QDockWidget(tr("Not shown"), this);
    m_unshownDock->setObjectName(QStringLiteral("unshownDock"));
    m_unshown = new UnshownPane(m_unshownDock);
    m_unshownDock->setWidget(m_unshown);
    addDockWidget(Qt::BottomDockWidgetArea, m_unshownDock);
    // Tabbed with the journal, which stays in front; the Not shown tab stays hidden until OnOpened
    // finds sources.
    tabifyDockWidget(journalDock, m_unshownDock);
    journalDock->raise();
    m_unshownDock->hide();

    m_busy = new QProgressBar(this);
    // A 0..0 range makes the bar an indefinite busy indicator until ledger progress gives it a
    // real range.
    m_busy->setRange(0, 0);
    m_busy->setMaximumWidth(160);
    m_busy->hide();
    statusBar()->addPermanentWidget(m_busy);
    m_cancelLedger = new QPushButton(tr("Cancel"), this);
    m_cancelLedger->setObjectName(QStringLiteral("cancelLedger"));
    m_cancelLedger->setToolTip(tr("Stop reading the download's files; the ledger stays incomplete"));
    m_cancelLedger->hide();
    statusBar()->addPermanentWidget(m_cancelLedger);
    // CancelLedger takes the session's builder lock, so it can be called while the ledger is being
    // taken on a worker.
    connect(m_cancelLedger, &QPushButton::clicked, m_session, &DownloadSession::CancelLedger);

    connect(m_session, &DownloadSession::Opened, this, &MainWindow::OnOpened);
    connect(m_session, &DownloadSession::LedgerProgress, this, &MainWindow::OnLedgerProgress);
    connect(&notifier, &UserNotifier::Noticed, this, &MainWindow::OnNotice);
    // Called after CreateMenus has created m_languages, so the saved choice is both installed and
    // checked.
    m_languages->ApplySaved();
    ShowMessage(tr("Open a download's manifest or a Takeout export with File > Open, or drop it on this window."));
}

MainWindow::~MainWindow()
{
    // The module hears of the end of its view before the view goes.
    m_module.ShutdownView();
}

void MainWindow::CreateMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    m_openAction = file->addAction(tr("&Open..."), this, &MainWindow::ChooseFiles, QKeySequence::Open);
    m_openFolderAction = file->addAction(tr("Open Takeout &Folder..."), this, &MainWindow::ChooseTakeoutFolder);
    m_recent = new RecentDownloads(file);
    file->addMenu(m_recent);
    connect(m_recent, &RecentDownloads::OpenRequested, this, &MainWindow::OpenPaths);
    file->addSeparator();
    file->addAction(tr("&Case details..."), this, &MainWindow::EditCaseDetails);
    file->addSeparator();
    file->addAction(tr("&Quit"), this, &QWidget::close, QKeySequence::Quit);

    QMenu* report = menuBar()->addMenu(tr("&Report"));
    m_profileActions << report->addAction(
        tr("&Export Spreadsheet..."), this, [this] { OnExportRequested(exportReport::ExportReportActionType::All); });
    m_profileActions << report->addAction(tr("Save &HTML Report..."), this,
        [this] { SaveAs(tr("Save Report"), tr("HTML report (*.html)"), QStringLiteral("html")); });
    m_profileActions << report->addAction(tr("Save &PDF Report..."), this,
        [this] { SaveAs(tr("Save Report"), tr("PDF report (*.pdf)"), QStringLiteral("pdf")); });
    m_profileActions << report->addAction(tr("Save CASE/UCO &Bundle..."), this,
        [this] { SaveAs(tr("Save CASE/UCO Bundle"), tr("CASE/UCO bundle (*.jsonld)"), QStringLiteral("jsonld")); });
    report->addSeparator();
    // SetDownloading passes the toggle on to the view's export button.
    m_downloadingAction = report->addAction(tr("Simulate &Download in Progress"));
    m_downloadingAction->setCheckable(true);
    connect(m_downloadingAction, &QAction::toggled, this, &MainWindow::SetDownloading);
    // Every profile action starts disabled, and OnOpened enables them only when a profile came
    // out.
    for (QAction* action : qAsConst(m_profileActions))
        action->setEnabled(false);

    m_languages = new LanguageMenu(this);
    menuBar()->addMenu(m_languages);
    // A new language rebuilds the view so that it picks up the new catalogue; with no view nothing
    // happens.
    connect(m_languages, &LanguageMenu::LanguageChanged, this, [this] {
        if (m_view)
            ShowView();
    });
}

void MainWindow::CreatePages()
{
    m_categories = new QListWidget(this);
    m_categories->setObjectName(QStringLiteral("categories"));
    m_categories->setIconSize(QSize(24, 24));
    m_categories->setMaximumWidth(240);

    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("search"));
    m_search->setPlaceholderText(tr("Search"));
    m_search->setClearButtonEnabled(true);
    // Marks are updated on every keystroke, and ShowView marks the current text again on each new
    // view.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_view)
            MarkSearchText(m_view, text);
    });

    m_message = new QLabel(this);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->setTextFormat(Qt::PlainText);
    m_pages = new QStackedWidget(this);
    // The message label is the stack's first page and is shown whenever no view is.
    m_pages->addWidget(m_message);

    auto* right = new QWidget(this);
    auto* layout = new QVBoxLayout(right);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_search);
    layout->addWidget(m_pages, 1);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(m_categories);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 1);
    setCentralWidget(splitter);
}

void MainWindow::OpenPaths(const QStringList& paths)
{
    QString error;
    const std::optional<ViewerInput> input = RecogniseInput(paths, error);
    if (input)
        Open(*input);
    else
        QMessageBox::warning(this, tr("Open"), error);
}

void MainWindow::Open(const ViewerInput& input)
{
    // Requests are ignored while an open is under way, since the session holds one input at a
    // time.
    if (m_session->IsBusy())
        return;
    // Named absolutely in the title and the recent list.
    ViewerInput absolute = input;
    for (QString& path : absolute.paths)
        path = QFileInfo(path).absoluteFilePath();
    // The title and the recent list see absolute paths, while the caller's input is left
    // untouched.
    m_recent->Add(absolute.paths);
    m_openAction->setEnabled(false);
    m_openFolderAction->setEnabled(false);
    m_recent->setEnabled(false);
    for (QAction* action : qAsConst(m_profileActions))
        action->setEnabled(false);
    m_categories->clear();
    // Everything left from the previous profile is cleared before the parse starts.
    m_unshown->Show(std::nullopt);
    m_unshownDock->hide();
    // The old view reads the record that the parse is about to replace.
    m_module.ShutdownView();
    delete m_view;
    ShowMessage(tr("Reading %1...").arg(absolute.Name()));
    // Back to an indefinite bar; ledger progress gives it a range later.
    m_busy->setRange(0, 0);
    m_busy->show();
    m_session->Open(absolute);
}

void MainWindow::OnOpened(bool hasProfile)
{
    m_busy->hide();
    m_cancelLedger->hide();
    m_openAction->setEnabled(true);
    m_openFolderAction->setEnabled(true);
    m_recent->setEnabled(true);
    setWindowTitle(QStringLiteral("%1 - userinfo-viewer").arg(m_session->Input().Name()));
    // The category item is added whether or not a profile came out.
    if (core::ICategoryPlugIn* category = m_module.Category())
        m_categories->addItem(new QListWidgetItem(QIcon(category->GetIconPath()), CategoryText(*category)));
    if (!hasProfile) {
        const QString none = m_session->Takeout() ? tr("This Takeout export holds no readable profile.")
                                                  : tr("This download holds no readable profile.");
        // The no-profile page lists the heading, then this open's journal errors and warnings,
        // then the session's reasons, one per line.
        const QStringList lines = QStringList { none } + m_session->JournalProblems() + m_session->NoProfileReason();
        ShowMessage(lines.join(QLatin1Char('\n')));
        return;
    }
    m_categories->setCurrentRow(0);
    const std::optional<core::ProfileSources>& sources = m_session->Examined().sources;
    m_unshown->Show(sources);
    // The Not shown dock is shown only when the module supplied sources.
    m_unshownDock->setVisible(sources.has_value());
    for (QAction* action : qAsConst(m_profileActions))
        action->setEnabled(true);
    ShowView();
}

void MainWindow::ShowView()
{
    // The new view is created before the old one is deleted; the download flag and the search
    // marks are then carried over to it.
    QWidget* view = m_module.CreateView();
    delete m_view;
    m_view = view;
    m_pages->addWidget(view);
    m_pages->setCurrentWidget(view);
    // String-based connects are used because the button's class is known only by name.
    if (QObject* button = ExportButtonOf(view)) {
        connect(button, SIGNAL(ActionTypeTriggered(exportReport::ExportReportActionType)), this,
            SLOT(OnExportRequested(exportReport::ExportReportActionType)));
        connect(button, SIGNAL(DownloadInProgressExportTry()), this, SLOT(OnExportWhileDownloading()));
    }
    SetDownloading(m_downloadingAction->isChecked());
    if (!m_search->text().isEmpty())
        MarkSearchText(view, m_search->text());
}

void MainWindow::ShowMessage(const QString& text)
{
    m_message->setText(text);
    m_pages->setCurrentWidget(m_message);
}

void MainWindow::ChooseFiles()
{
    const QStringList paths = QFileDialog::getOpenFileNames(this, tr("Open Download or Takeout Archives"), QString(),
        tr("Manifest (*.xml);;Takeout archives (*.zip *.tgz *.tar.gz);;All files (*)"), nullptr,
        QFileDialog::DontUseNativeDialog);
    if (!paths.isEmpty())
        OpenPaths(paths);
}

void MainWindow::ChooseTakeoutFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Open Takeout Folder"), QString(), QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    if (folder.isEmpty())
        return;
    QString error;
    const std::optional<ViewerInput> input = RecogniseInput({ folder }, error);
    if (input && input->takeout)
        Open(*input);
    else
        QMessageBox::warning(
            this, tr("Open Takeout Folder"), input ? tr("%1 holds no Takeout folder.").arg(folder) : error);
}

void MainWindow::OnExportRequested(exportReport::ExportReportActionType)
{
    // Every export action type writes the module's own file format, with xlsx as the default
    // suffix.
    SaveAs(tr("Export"), m_module.ButtonFormat()->GetFileFilter(), QStringLiteral("xlsx"));
}

void MainWindow::OnExportWhileDownloading()
{
    QMessageBox::information(this, tr("Export"), tr("The download is still in progress. Export once it has finished."));
}

void MainWindow::SaveAs(const QString& title, const QString& filter, const QString& suffix)
{
    QString path
        = QFileDialog::getSaveFileName(this, title, QString(), filter, nullptr, QFileDialog::DontUseNativeDialog);
    if (path.isEmpty())
        return;
    // A suffix is added only when the chosen name has none: "report" becomes "report.html", while
    // "report.v2" stays as it is.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + suffix;
    ExportTo(path);
}

void MainWindow::ExportTo(const QString& path)
{
    // A nonempty answer from CheckTarget stops the export before anything is written.
    const QString problem = ProfileExporter::CheckTarget(path, m_session->DownloadFolder());
    if (!problem.isEmpty()) {
        QMessageBox::warning(this, tr("Export"), problem);
        return;
    }
    try {
        // The dialog lives only for this export and is given to the exporter as its progress.
        DialogProgress progress(tr("Writing %1...").arg(path), this);
        const Verification verification
            = ProfileExporter(m_module, *m_session, m_caseDetails).ExportTo(path, &progress);
        m_busy->hide();
        statusBar()->showMessage(tr("Wrote %1").arg(path));
        // A changed download still leaves the written file, and the examiner is warned with each
        // change on its own line.
        if (verification.outcome == Verification::Outcome::kChanged) {
            QMessageBox::warning(this, tr("The download changed"),
                tr("The download changed while it was examined; %1 says so.\n\n%2")
                    .arg(path, verification.changes.join(QLatin1Char('\n'))));
        }
    } catch (const std::exception& e) {
        // Any std::exception from the export becomes a warning; the busy bar is hidden on both
        // paths.
        m_busy->hide();
        QMessageBox::warning(this, tr("Export"), QString::fromUtf8(e.what()));
    }
}

void MainWindow::EditCaseDetails()
{
    CaseDetailsDialog dialog(m_caseDetails, this);
    // A cancelled dialog keeps the current details, while accepted ones are also remembered for
    // later starts.
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_caseDetails = dialog.Details();
    RememberCaseDetails(m_caseDetails);
}

void MainWindow::OnLedgerProgress(qint64 doneMiB, qint64 totalMiB)
{
    // The total is clamped into int's range and done never exceeds the total, so the bar's value
    // stays within its range.
    m_busy->setRange(0, static_cast<int>(std::min<qint64>(totalMiB, std::numeric_limits<int>::max())));
    m_busy->setValue(static_cast<int>(std::min(doneMiB, totalMiB)));
    m_busy->setFormat(tr("%v/%m MiB"));
    m_busy->show();
    // The ledger of an open may be cancelled; a verification runs under the
    // export's own dialog.
    m_cancelLedger->setVisible(m_session->IsBusy());
}

void MainWindow::SetDownloading(bool downloading)
{
    // invokeMethod reaches the module's slot by name; nothing happens when there is no view or no
    // button.
    if (QObject* button = m_view ? ExportButtonOf(m_view) : nullptr)
        QMetaObject::invokeMethod(button, "OnBackupDownloadingStateChanged", Q_ARG(bool, downloading));
}

void MainWindow::OnNotice(const QString& text, bool warning)
{
    statusBar()->showMessage(text);
    auto* box = new QMessageBox(
        warning ? QMessageBox::Warning : QMessageBox::Information, tr("User Info"), text, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // open() shows the box without blocking, and the box deletes itself when closed, so several
    // notices can be up at once.
    box->open();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Only drags that carry local files are accepted.
    if (!DroppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QStringList paths = DroppedFiles(event->mimeData());
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    OpenPaths(paths);
}

}  // namespace viewer
