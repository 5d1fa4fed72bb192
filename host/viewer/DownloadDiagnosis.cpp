/*
 * Builds the lines that explain why an open gave no profile. For a download, the manifest's own
 * state comes first: missing, with a hint when its path lost non-UTF-8 bytes, or unreadable. After
 * that come the module's readout outcome and the parse's failure, through ReadoutReason. The
 * reader's own failure text goes on a second line whenever there is one. A Takeout export has no
 * manifest, so it starts from why its profile was not found.
 */
#include "host/viewer/DownloadDiagnosis.h"

#include <QChar>

namespace viewer {
namespace {

// A reason, and the reader's own words for it on a line of their own.
QStringList WithDetail(const QString& reason, const QString& detail)
{
    // An empty detail adds no blank line; the list then holds the reason alone.
    return detail.isEmpty() ? QStringList { reason } : QStringList { reason, detail };
}

// What the readout says of a parse that gave no profile.
QStringList ReadoutReason(const QString& manifestPath, const core::ParseReadout& readout, const QString& parseFailure)
{
    switch (readout.outcome) {
    // kNotParsed gives no reason at all, while the three manifest outcomes share one message about
    // the User Info entry.
    case core::ParseOutcome::kNotParsed: return {};
    case core::ParseOutcome::kNoManifest:
    case core::ParseOutcome::kManifestUnreadable:
    case core::ParseOutcome::kNoUserInfoEntry:
        return WithDetail(
            QStringLiteral("%1: the manifest lists no usable User Info entry").arg(manifestPath), readout.failure);
    default: break;
    }
    // A failure that the parse raised replaces the readout's own text and is given on the same
    // line.
    if (!parseFailure.isEmpty())
        return { QStringLiteral("%1: parsing stopped: %2").arg(readout.profile.path, parseFailure) };
    const QString detail
        = readout.outcome == core::ParseOutcome::kNoId ? QStringLiteral("the profile has no Id") : readout.failure;
    return WithDetail(QStringLiteral("%1: no readable profile in this document").arg(readout.profile.path), detail);
}

}  // namespace

QStringList NoProfileReason(const QString& manifestPath, const std::vector<EvidenceFile>& evidence,
    const std::optional<core::ParseReadout>& readout, const QString& parseFailure)
{
    // Without evidence nothing was examined, so no reason is given.
    if (evidence.empty())
        return {};
    const EvidenceFile& manifest = evidence.front();
    // The first evidence entry is the manifest; an empty path there means no file existed at
    // manifestPath.
    if (manifest.path.isEmpty()) {
        // Bytes that are not UTF-8 do not survive the way into a text.
        const bool mangled = manifestPath.contains(QChar::ReplacementCharacter);
        return WithDetail(QStringLiteral("%1: no such manifest file").arg(manifestPath),
            mangled ? QStringLiteral("the path holds bytes that are not UTF-8, which the viewer cannot pass on")
                    : QString());
    }
    if (!manifest.readable)
        return { QStringLiteral("%1: the manifest cannot be read").arg(manifestPath) };
    // Only a readable manifest goes on to the readout, and without a readout nothing more is said.
    return readout ? ReadoutReason(manifestPath, *readout, parseFailure) : QStringList();
}

QStringList TakeoutNoProfileReason(
    const QString& findFailure, const std::optional<core::ParseReadout>& readout, const QString& parseFailure)
{
    if (!findFailure.isEmpty())
        return { findFailure };
    // The empty manifest path only fills the messages that name a manifest, which a Takeout export
    // does not have.
    return readout ? ReadoutReason(QString(), *readout, parseFailure) : QStringList();
}

}  // namespace viewer
