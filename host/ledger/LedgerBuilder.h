#pragma once

#include "host/ledger/Ledger.h"

#include <QStringList>

#include <atomic>
#include <functional>
#include <vector>

namespace ledger {

class FolderWalk;
struct WalkedEntry;

// Takes the ledger of a download folder: walks it without following links,
// reads every regular file once (O_NOATIME where the caller owns the file)
// and updates every digest from the same buffer, on several threads when
// there is enough to read to be worth them. Never opens anything that is not
// a regular file, never writes. Every folder below the download is an entry
// of its own; a folder that cannot be opened carries the reason, and a
// download folder that cannot be opened gives the single entry "." with the
// reason.
class LedgerBuilder {
public:
    // Bytes read so far and bytes to read in all; called from worker threads,
    // one call at a time.
    using Progress = std::function<void(qint64 done, qint64 total)>;

    // threads: files read at once, at most; 0 for one per core.
    explicit LedgerBuilder(DigestKinds kinds, int threads = 0);

    void SetProgress(Progress progress);
    // From any thread: the ledger under way stops soon and is marked
    // incomplete, its unread files with the reason. A builder once cancelled
    // stays cancelled.
    void Cancel();

    Ledger Take(const QString& folder);
    // The ledger of these files alone, as the entries of the folder of the
    // first (the archive parts of a Takeout export): each described and read
    // as a walk would, a link not followed, the folder itself not listed.
    Ledger TakeFiles(const QStringList& files);

private:
    using Lister = std::function<std::vector<WalkedEntry>(FolderWalk&)>;
    Ledger Build(const QString& folder, const Lister& list);

    DigestKinds m_kinds;
    int m_threads;
    Progress m_progress;
    std::atomic_bool m_cancelled { false };
};

}  // namespace ledger
