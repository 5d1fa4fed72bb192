/*
 * Compares two ledgers by gathering both sets of entries into a map keyed by relative path, so the
 * sentences come out in path order. A path found on one side only is reported as vanished or
 * appeared. A path on both sides goes to Compare, which adds one sentence per field that differs.
 */
#include "host/ledger/LedgerChanges.h"

#include <map>

namespace ledger {
namespace {

QString Time(const QDateTime& time)
{
    // Milliseconds are shown, so a change below a second is still visible. An invalid time prints
    // "unknown".
    return time.isValid() ? time.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))
                          : QStringLiteral("unknown");
}

// The sentences for one path found in both ledgers.
void Compare(const LedgerEntry& was, const LedgerEntry& is, QStringList& changes)
{
    const QString path = is.relativePath;
    // After a type change no other field is compared, since sizes, digests and targets of
    // different types mean different things.
    if (was.type != is.type) {
        changes << QStringLiteral("%1: type changed from %2 to %3").arg(path, TypeName(was.type), TypeName(is.type));
        return;
    }
    if (was.size != is.size)
        changes << QStringLiteral("%1: size changed from %2 to %3 bytes").arg(path).arg(was.size).arg(is.size);
    // Only kinds present on both sides are compared, and only the first that differs is reported.
    // A file that went unread on one side gives no content sentence, only the problem sentence
    // below.
    for (const auto& [kind, digest] : was.digests) {
        const auto now = is.digests.find(kind);
        if (now != is.digests.end() && now->second != digest) {
            changes << QStringLiteral("%1: content changed (%2 was %3, is %4)")
                           .arg(path, DigestName(kind), digest, now->second);
            break;
        }
    }
    if (was.modified != is.modified) {
        changes << QStringLiteral("%1: modification time changed from %2 to %3 (UTC)")
                       .arg(path, Time(was.modified), Time(is.modified));
    }
    if (was.linkTarget != is.linkTarget)
        changes
            << QStringLiteral("%1: link target changed from \"%2\" to \"%3\"").arg(path, was.linkTarget, is.linkTarget);
    // Tells apart a file that became unreadable, one that became readable, and one whose reason
    // changed.
    if (was.problem != is.problem) {
        if (was.problem.isEmpty())
            changes << QStringLiteral("%1: can no longer be read: %2").arg(path, is.problem);
        else if (is.problem.isEmpty())
            changes << QStringLiteral("%1: can be read now; before: %2").arg(path, was.problem);
        else
            changes << QStringLiteral("%1: cannot be read for another reason: was \"%2\", is \"%3\"")
                           .arg(path, was.problem, is.problem);
    }
}

}  // namespace

QStringList DescribeChanges(const Ledger& before, const Ledger& after)
{
    // If one ledger held a path twice, its later entry would replace the earlier one here.
    std::map<QString, std::pair<const LedgerEntry*, const LedgerEntry*>> paths;
    for (const LedgerEntry& entry : before.entries)
        paths[entry.relativePath].first = &entry;
    for (const LedgerEntry& entry : after.entries)
        paths[entry.relativePath].second = &entry;

    QStringList changes;
    for (const auto& [path, pair] : paths) {
        const auto& [was, is] = pair;
        if (!is)
            changes << QStringLiteral("%1: vanished").arg(path);
        else if (!was)
            changes << QStringLiteral("%1: appeared").arg(path);
        else
            Compare(*was, *is, changes);
    }
    return changes;
}

}  // namespace ledger
