#include "host/viewer/BatchRun.h"

#include "host/viewer/DownloadSession.h"
#include "host/viewer/Evidence.h"
#include "host/viewer/ExitCode.h"
#include "host/viewer/JournalFeed.h"
#include "host/viewer/ModuleHost.h"
#include "host/viewer/ProfileExporter.h"
#include "host/viewer/StderrProgress.h"
#include "host/viewer/UserNotifier.h"
#include "host/viewer/ViewerOptions.h"

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace viewer {
namespace {

void Complain(const QString& text)
{
    std::fprintf(stderr, "userinfo-viewer: %s\n", qUtf8Printable(text));
}

// Opens the download and waits for the parse; true when it gave a profile.
bool OpenAndWait(DownloadSession& session, const QString& manifest)
{
    QEventLoop loop;
    bool hasProfile = false;
    QObject::connect(&session, &DownloadSession::Opened, &loop, [&](bool opened) {
        hasProfile = opened;
        loop.quit();
    });
    session.Open(manifest);
    loop.exec();
    return hasProfile;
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

bool SaveScreenshot(QWidget& view, const QSize& size, const QString& path)
{
    view.resize(size);
    view.show();
    WaitUntilBuilt(view);
    // Let the resizes run through the layouts and the labels.
    QApplication::processEvents();
    return view.grab().toImage().save(path, "PNG");
}

}  // namespace

int RunBatch(const ViewerOptions& options)
{
    const QString downloadFolder = DownloadFolderOf(options.manifest);
    QStringList problems;
    for (const QString& target : options.exports)
        problems << ProfileExporter::CheckTarget(target, downloadFolder);
    if (!options.screenshot.isEmpty())
        problems << CheckOutsideDownload(options.screenshot, downloadFolder);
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
    DownloadSession session(module, journal);
    const ProfileExporter exporter(module, session);

    const bool hasProfile = OpenAndWait(session, options.manifest);
    if (!hasProfile)
        Complain(QStringLiteral("%1: the download holds no readable profile").arg(options.manifest));
    for (const QString& problem : session.JournalProblems() + session.FileProblems())
        Complain(problem);
    if (!hasProfile) {
        for (const QString& reason : session.NoProfileReason())
            Complain(reason);
        return ExitCode::kFailure;
    }
    int exitCode = ExitCode::kSuccess;
    for (const QString& target : options.exports) {
        StderrProgress progress(target);
        try {
            exporter.ExportTo(target, &progress);
        } catch (const std::exception& e) {
            Complain(QString::fromUtf8(e.what()));
            exitCode = ExitCode::kFailure;
        }
    }
    if (!options.screenshot.isEmpty()) {
        const std::unique_ptr<QWidget> view(module.CreateView());
        if (!SaveScreenshot(*view, options.size, options.screenshot)) {
            Complain(QStringLiteral("cannot write the screenshot %1").arg(options.screenshot));
            exitCode = ExitCode::kFailure;
        }
        module.ShutdownView();
    }
    return exitCode;
}

}  // namespace viewer
