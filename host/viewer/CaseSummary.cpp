/*
 * Writes a batch's summary.tsv, one escaped TSV line per download. Each line pairs the download's
 * input with its run status, the facts parsed from its run's standard output, and a digest. The
 * digest is the manifest hashed at writing time, or, for a Takeout export, the profile document's
 * digest taken during the search. StatusText turns a ChildOutcome into text and tells crash
 * signals from other signals.
 */
#include "host/viewer/CaseSummary.h"

#include "host/viewer/CaseDownloads.h"
#include "host/viewer/ChildRunner.h"
#include "host/viewer/ProfileFacts.h"
#include "host/writers/AtomicFile.h"
#include "host/writers/TsvTable.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <signal.h>
#include <string.h>

namespace viewer {
namespace {

// The SHA-256 of a regular file's content, lower-case hexadecimal; empty for
// anything else and for a file that cannot be read.
QString Sha256OfRegularFile(const QString& path)
{
    // Only a regular file is read: a FIFO would keep the reader waiting.
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // addData reads the device to its end and returns false on a read error, which leaves the
    // digest empty.
    if (!hash.addData(&file))
        return {};
    return QString::fromLatin1(hash.result().toHex());
}

// The signals that a fault of the program itself raises.
bool IsCrash(int signal)
{
    // Any other signal, such as SIGTERM or SIGKILL, is reported as "killed".
    for (const int crash : { SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP, SIGSYS }) {
        if (signal == crash)
            return true;
    }
    return false;
}

QString SignalName(int signal)
{
    // sigabbrev_np gives the name without "SIG", so 9 becomes "SIGKILL". A number with no name
    // gives null and is shown as "signal N".
    const char* name = ::sigabbrev_np(signal);
    return name ? QStringLiteral("SIG%1").arg(QString::fromLatin1(name)) : QStringLiteral("signal %1").arg(signal);
}

QByteArray Line(const QStringList& cells)
{
    QStringList escaped;
    for (const QString& cell : cells)
        escaped << writers::EscapeTsvCell(cell);
    // Every cell passes through EscapeTsvCell before the tabs join them; each line ends in "\n"
    // and is encoded as UTF-8.
    return escaped.join(QLatin1Char('\t')).toUtf8() + '\n';
}

}  // namespace

QString StatusText(const ChildOutcome& outcome)
{
    switch (outcome.kind) {
    case ChildOutcome::Kind::Exited: return QString::number(outcome.code);
    case ChildOutcome::Kind::Signalled:
        return QStringLiteral("%1 (%2)").arg(
            IsCrash(outcome.code) ? QStringLiteral("crashed") : QStringLiteral("killed"), SignalName(outcome.code));
    case ChildOutcome::Kind::NotStarted: return QStringLiteral("not started");
    // A run that was stopped and one that never started are both reported as "not run".
    case ChildOutcome::Kind::Stopped:
    case ChildOutcome::Kind::NotRun: break;
    }
    return QStringLiteral("not run");
}

void WriteSummary(
    const QString& path, const std::vector<CaseDownload>& downloads, const std::vector<ChildOutcome>& outcomes)
{
    QByteArray text = Line({ QStringLiteral("Manifest"), QStringLiteral("Exit status"), QStringLiteral("Profile ID"),
        QStringLiteral("Display name"), QStringLiteral("Manifest SHA-256") });
    for (std::size_t i = 0; i < downloads.size(); ++i) {
        // Output with no facts gives empty Profile ID and Display name cells.
        const ProfileFacts facts = FromLastLine(outcomes[i].out).value_or(ProfileFacts {});
        const QString sha256
            = downloads[i].takeout ? downloads[i].documentSha256 : Sha256OfRegularFile(downloads[i].input);
        text += Line({ downloads[i].input, StatusText(outcomes[i]), facts.id, facts.displayName,
            sha256.isEmpty() ? QStringLiteral("unreadable") : sha256 });
    }
    // The whole table is built in memory first, then handed to WriteFileAtomically in a single
    // write.
    writers::WriteFileAtomically(path, [&text](QIODevice& file) { file.write(text); });
}

}  // namespace viewer
