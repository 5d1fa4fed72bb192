#include "host/viewer/BatchRun.h"

#include "common/OutputPlace.h"
#include "host/viewer/DownloadSession.h"
#include "host/viewer/ExitCode.h"
#include "host/viewer/JournalFeed.h"
#include "host/viewer/LedgerProgressLines.h"
#include "host/viewer/ModuleHost.h"
#include "host/viewer/ProfileExporter.h"
#include "host/viewer/ProfileFacts.h"
#include "host/viewer/StderrProgress.h"
#include "host/viewer/UserNotifier.h"
#include "host/viewer/ViewerOptions.h"
#include "host/writers/AtomicFile.h"
#include "host/writers/WriteError.h"

#include <QApplication>
#include <QEventLoop>
#include <QHash>
#include <QImage>
#include <QLayout>
#include <QScopeGuard>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace viewer {
namespace {

void Complain(const QString& text)
{
    std::fprintf(stderr, "userinfo-viewer: %s\n", qUtf8Printable(text));
}

// The test hook of --wait-before-verify: says so, then waits for a line on
// standard input.
void WaitForALine()
{
    std::fputs("userinfo-viewer: waiting before verifying the download\n", stderr);
    std::fflush(stderr);
    for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar()) { }
}

// Names on standard error what the verification before writing target found,
// unless the download was unchanged; false when it changed.
bool ReportVerification(const QString& target, const Verification& verification)
{
    switch (verification.outcome) {
    case Verification::Outcome::kUnchanged: return true;
    case Verification::Outcome::kNotVerified:
        Complain(target + QStringLiteral(": the download was not verified: ") + verification.reason);
        return true;
    case Verification::Outcome::kChanged: break;
    }
    Complain(target + QStringLiteral(": THE DOWNLOAD CHANGED WHILE IT WAS EXAMINED"));
    for (const QString& change : verification.changes)
        Complain(change);
    return false;
}

// Opens the input and waits for the parse; true when it gave a profile.
bool OpenAndWait(DownloadSession& session, const ViewerInput& input)
{
    QEventLoop loop;
    bool hasProfile = false;
    QObject::connect(&session, &DownloadSession::Opened, &loop, [&](bool opened) {
        hasProfile = opened;
        loop.quit();
    });
    session.Open(input);
    loop.exec();
    return hasProfile;
}

// Two outputs that name one file, however spelled or linked: the second
// would replace the first.
QStringList SameFileProblems(const QStringList& outputs)
{
    QStringList problems;
    QHash<QString, QString> named;
    for (const QString& output : outputs) {
        if (output.isEmpty())
            continue;
        const QString resolved = cmn::utils::ResolveLinks(output);
        const auto first = named.constFind(resolved);
        if (first == named.constEnd())
            named.insert(resolved, output);
        else
            problems << QStringLiteral("%1 and %2 are the same file; give each output its own").arg(*first, output);
    }
    return problems;
}

// The smallest size the view takes; a smaller one would be enlarged.
QSize MinimumSizeOf(QWidget& view)
{
    if (QLayout* layout = view.layout())
        layout->activate();
    return view.minimumSize();
}

// Runs the event loop until every page of the view holds all its rows: the
// page of a long profile makes them from the event loop and tells through
// its "built" property.
void WaitUntilBuilt(const QWidget& view)
{
    QObjectList pages;
    for (QObject* child : view.findChildren<QObject*>()) {
        if (child->metaObject()->indexOfProperty("built") >= 0)
            pages << child;
    }
    const auto built = [&pages] {
        return std::all_of(
            pages.begin(), pages.end(), [](const QObject* page) { return page->property("built").toBool(); });
    };
    while (!built())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Throws WriteError when the picture cannot be written.
void SaveScreenshot(QWidget& view, const QSize& size, const QString& path)
{
    // Fixed, so that rows or a progress bar that the page adds once shown
    // leave the window's size and its size limits as they are.
    view.setFixedSize(size);
    view.show();
    WaitUntilBuilt(view);
    // Let the resizes run through the layouts and the labels.
    QApplication::processEvents();
    const QImage picture = view.grab().toImage();
    writers::WriteFileAtomically(path, [&](QIODevice& file) {
        if (!picture.save(&file, "PNG"))
            throw writers::WriteError(path, file.errorString());
    });
}

}  // namespace

int RunBatch(const ViewerOptions& options, const ViewerInput& input)
{
    const QString downloadFolder = input.EvidenceFolder();
    QStringList problems;
    for (const QString& target : options.exports)
        problems << ProfileExporter::CheckTarget(target, downloadFolder);
    if (!options.screenshot.isEmpty())
        problems << cmn::utils::CheckOutsideDownload(options.screenshot, downloadFolder);
    problems << SameFileProblems(options.exports + QStringList(options.screenshot));
    problems.removeAll(QString());
    if (!problems.isEmpty()) {
        for (const QString& problem : problems)
            Complain(problem);
        return ExitCode::kUsage;
    }

    UserNotifier notifier;
    QObject::connect(&notifier, &UserNotifier::Noticed, [](const QString& text, bool) { Complain(text); });
    JournalFeed journal;
    if (!journal.Load())
        Complain(QStringLiteral("the journal plug-in is missing; the module's messages go to its log file only"));
    ModuleHost module(&notifier);
    if (!module.Load()) {
        Complain(module.ErrorString());
        return ExitCode::kFailure;
    }
    DownloadSession session(module, journal, options.digestKinds);
    LedgerProgressLines ledgerProgress;
    QObject::connect(&session, &DownloadSession::LedgerProgress,
        [&ledgerProgress](qint64 doneMiB, qint64 totalMiB) { ledgerProgress.Show(doneMiB, totalMiB); });
    const ProfileExporter exporter(
        module, session, options.caseDetails, options.waitBeforeVerify ? WaitForALine : std::function<void()>());

    const bool hasProfile = OpenAndWait(session, input);
    if (!hasProfile) {
        Complain(
            (input.takeout ? QCoreApplication::translate("viewer", "%1: the Takeout export holds no readable profile")
                           : QStringLiteral("%1: the download holds no readable profile"))
                .arg(input.Name()));
    }
    for (const QString& problem : session.JournalProblems() + session.FileProblems())
        Complain(problem);
    if (!hasProfile) {
        for (const QString& reason : session.NoProfileReason())
            Complain(reason);
        return ExitCode::kFailure;
    }
    if (options.printProfileFacts) {
        std::fputs(ToLine(ReadProfileFacts(module)).constData(), stdout);
        std::fflush(stdout);
    }
    // The view is made first: a screenshot size it cannot take is bad usage,
    // and then nothing is written.
    const std::unique_ptr<QWidget> view(options.screenshot.isEmpty() ? nullptr : module.CreateView());
    const auto shutdown = qScopeGuard([&] {
        if (view)
            module.ShutdownView();
    });
    if (view) {
        const QSize minimum = MinimumSizeOf(*view);
        if (options.size.width() < minimum.width() || options.size.height() < minimum.height()) {
            Complain(QStringLiteral("a screenshot of %1 by %2 pixels is too small: the view needs at least %3 by %4 "
                                    "pixels (--width, --height)")
                         .arg(options.size.width())
                         .arg(options.size.height())
                         .arg(minimum.width())
                         .arg(minimum.height()));
            return ExitCode::kUsage;
        }
    }
    int exitCode = ExitCode::kSuccess;
    for (const QString& target : options.exports) {
        StderrProgress progress(target);
        try {
            if (!ReportVerification(target, exporter.ExportTo(target, &progress)))
                exitCode = ExitCode::kFailure;
        } catch (const std::exception& e) {
            Complain(QString::fromUtf8(e.what()));
            exitCode = ExitCode::kFailure;
        }
    }
    if (view) {
        try {
            SaveScreenshot(*view, options.size, options.screenshot);
        } catch (const std::exception& e) {
            Complain(QString::fromUtf8(e.what()));
            exitCode = ExitCode::kFailure;
        }
    }
    return exitCode;
}

}  // namespace viewer
