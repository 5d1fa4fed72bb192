/*
 * Runs a batch. It finds the downloads below the root, refuses output places that lie inside it,
 * makes each output folder and builds one argument list per download. ChildRunner then runs copies
 * of this program, at most jobs at a time. Its callback stores each outcome by index and prints
 * failures and progress. Once the runs end, summary.tsv is written from the stored outcomes. The
 * exit code reflects a stop signal, a failed summary, or any download that did not succeed.
 */
#include "host/viewer/CaseRun.h"

#include "common/OutputPlace.h"
#include "host/viewer/CaseDownloads.h"
#include "host/viewer/CaseSummary.h"
#include "host/viewer/ChildRunner.h"
#include "host/viewer/ExitCode.h"
#include "host/viewer/ViewerOptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <utility>
#include <cstdio>
#include <cstring>

namespace viewer {
namespace {

constexpr char kPrefix[] = "userinfo-viewer: ";

void Complain(const QString& text)
{
    std::fprintf(stderr, "%s%s\n", kPrefix, qUtf8Printable(text));
}

// Only a normal exit with kSuccess counts. A signal, a stop or a failed start is a failure.
bool Succeeded(const ChildOutcome& outcome)
{
    return outcome.kind == ChildOutcome::Kind::Exited && outcome.code == ExitCode::kSuccess;
}

// Why the batch may not run as asked; empty when it may.
QString CheckPlaces(const QString& root, const QString& out, const std::vector<CaseDownload>& downloads)
{
    // Checked first: for a missing root, RunCase passes an empty list, so only this message
    // explains it.
    if (!QFileInfo(root).isDir())
        return QStringLiteral("%1: no such folder (--batch)").arg(root);
    if (cmn::utils::IsInsideFolder(out, root))
        return QStringLiteral("%1 lies inside %2: nothing is ever written among the downloads").arg(out, root);
    // A link already there would lead the exports elsewhere.
    for (const CaseDownload& download : downloads) {
        const QString folder = QDir(out).filePath(download.outputName);
        if (cmn::utils::IsInsideFolder(folder, root))
            return QStringLiteral("%1 leads inside %2: nothing is ever written among the downloads").arg(folder, root);
    }
    return {};
}

// The options of the batch that each run takes as they were given.
QStringList PassedOn(const ViewerOptions& options)
{
    QStringList arguments;
    const CaseDetails& details = options.caseDetails;
    // An empty detail is not passed at all.
    const std::pair<const char*, QString> given[] = { { "--case", details.caseNumber },
        { "--examiner", details.examiner }, { "--agency", details.agency }, { "--exhibit", details.exhibit },
        { "--notes", details.notes }, { "--time-zone", details.timeZone } };
    for (const auto& [option, value] : given) {
        if (!value.isEmpty())
            arguments << QString::fromLatin1(option) << value;
    }
    QStringList kinds;
    for (const ledger::DigestKind kind : options.digestKinds)
        kinds << ledger::DigestName(kind).remove(QLatin1Char('-')).toLower();
    arguments << QStringLiteral("--hash") << kinds.join(QLatin1Char(','));
    return arguments;
}

QStringList ArgumentsFor(const CaseDownload& download, const QString& out, const ViewerOptions& options)
{
    // Each format adds one --export into the download's own folder, for example
    // out/NAME/profile.csv for "csv". The input comes last, after every option.
    QStringList arguments = QStringList { QStringLiteral("--profile-facts") } + PassedOn(options);
    for (const QString& format : options.batchFormats)
        arguments << QStringLiteral("--export") << QDir(out).filePath(download.outputName + "/profile." + format);
    arguments << download.input;
    return arguments;
}

}  // namespace

int RunCase(const ViewerOptions& options)
{
    // Made absolute before the place checks and before being built into the children's export
    // paths.
    const QString root = QFileInfo(options.batchRoot).absoluteFilePath();
    const QString out = QFileInfo(options.batchOut).absoluteFilePath();
    // A missing root gives an empty list rather than a search; CheckPlaces then reports it.
    const CaseDownloads found = QFileInfo(root).isDir() ? FindDownloads(root) : CaseDownloads {};
    const QString problem = CheckPlaces(root, out, found.downloads);
    if (!problem.isEmpty()) {
        Complain(problem);
        return ExitCode::kUsage;
    }
    for (const QString& folder : found.unsearched)
        Complain(QStringLiteral("%1: the folder cannot be read; downloads in it are not exported").arg(folder));
    // With nothing found, the batch still writes a summary holding only the header, and exits with
    // kFailure below.
    if (found.downloads.empty())
        Complain(QStringLiteral("%1: no download (Manifest/Manifest.xml) or Takeout export found").arg(root));

    std::vector<QStringList> argumentLists;
    for (const CaseDownload& download : found.downloads) {
        // A folder that cannot be made fails that download's exports, which say so.
        QDir().mkpath(QDir(out).filePath(download.outputName));
        argumentLists.push_back(ArgumentsFor(download, out, options));
    }
    std::vector<ChildOutcome> outcomes(found.downloads.size());
    std::size_t done = 0;
    // A jobs value of zero or less uses the thread count that Qt suggests.
    const int jobs = options.jobs > 0 ? options.jobs : QThread::idealThreadCount();
    const ChildRunner runner(QCoreApplication::applicationFilePath(), jobs, kPrefix);
    // Called once per run that ends or fails to start, with that download's index. Stopped runs
    // are neither reported nor counted in the progress line.
    const int stopSignal = runner.Run(argumentLists, [&](std::size_t index, const ChildOutcome& outcome) {
        outcomes[index] = outcome;
        if (outcome.kind == ChildOutcome::Kind::Stopped)
            return;
        if (!Succeeded(outcome)) {
            const QString status = outcome.kind == ChildOutcome::Kind::Exited
                ? QStringLiteral("exit status %1").arg(outcome.code)
                : StatusText(outcome);
            // Empty pieces are removed. For example, a run with no prefixed error line gives
            // "input: exit status 3".
            QStringList parts { found.downloads[index].input, status, outcome.firstError };
            parts.removeAll(QString());
            Complain(parts.join(QStringLiteral(": ")));
        }
        std::fprintf(stderr, "%zu of %zu downloads done\n", ++done, outcomes.size());
    });

    int exitCode = ExitCode::kSuccess;
    try {
        // The summary is written even after a stop. mkpath covers an out that no download's folder
        // has made yet.
        QDir().mkpath(out);
        WriteSummary(QDir(out).filePath(QStringLiteral("summary.tsv")), found.downloads, outcomes);
    } catch (const std::exception& e) {
        Complain(QString::fromUtf8(e.what()));
        exitCode = ExitCode::kFailure;
    }
    // A stop overrides every other result, with the usual 128 + signal code; SIGINT (2) gives 130.
    if (stopSignal != 0) {
        Complain(QStringLiteral("stopped by %1; the downloads not finished are marked \"not run\"")
                     .arg(QString::fromLatin1(::strsignal(stopSignal))));
        return 128 + stopSignal;
    }
    // Fails when nothing was found or when any outcome is not a kSuccess exit.
    if (found.downloads.empty() || !std::all_of(outcomes.begin(), outcomes.end(), Succeeded))
        exitCode = ExitCode::kFailure;
    return exitCode;
}

}  // namespace viewer
