/*
 * Builds a ledger by opening the download folder, letting a lister collect its entries and reading
 * every regular file the walk found without a problem, largest first. Workers share one atomic
 * index into the file list, one ProgressMeter and the builder's cancel flag. The flag is checked
 * before each file and after each chunk. Take lists the whole folder, and TakeFiles describes only
 * the given files, relative to the folder of the first one. The entries are then moved into the
 * ledger and sorted by path.
 */
#include "host/ledger/LedgerBuilder.h"

#include "host/ledger/Descriptor.h"
#include "host/ledger/FileDigest.h"
#include "host/ledger/FolderWalk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <thread>

#include <fcntl.h>

namespace ledger {
namespace {

// Hands the progress on, one call at a time, once per file read and every
// few MiB within a large one.
class ProgressMeter {
public:
    ProgressMeter(LedgerBuilder::Progress progress, qint64 total)
        : m_progress(std::move(progress))
        , m_total(total)
    {
    }

    // Called with each chunk's byte count and with (0, true) after each file. It reports when a
    // file is done or when at least kStep bytes have passed since the last report. For example,
    // with m_reported at 0, totals of 3 MiB and 6 MiB are not passed on, but 9 MiB is, and
    // m_reported becomes 9 MiB.
    void Add(qint64 bytes, bool fileDone)
    {
        // Without a callback nothing is counted, and the mutex is never taken.
        if (!m_progress)
            return;
        // Serialises the callback as well as the counters, so workers never call it at the same
        // time.
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_done += bytes;
        if (fileDone || m_done - m_reported >= kStep) {
            m_reported = m_done;
            m_progress(m_done, m_total);
        }
    }

private:
    // 8 << 20 is 8,388,608 bytes, that is 8 MiB.
    static constexpr qint64 kStep = 8 << 20;

    LedgerBuilder::Progress m_progress;
    const qint64 m_total;
    std::mutex m_mutex;
    qint64 m_done = 0;
    qint64 m_reported = 0;
};

// Bytes that are worth a thread of their own: starting one costs about as
// much as reading and digesting this much, so a download of a few small files
// is read on the calling thread alone.
constexpr qint64 kBytesPerWorker = FileDigest::kBufferSize;

std::size_t WorkersFor(std::size_t files, qint64 bytes, int threads)
{
    // Example: with threads 8, 3 files and 2.5 × kBytesPerWorker bytes, byBytes is 3 and 3 workers
    // run. With no files the minimum is 0, and the max lifts it to 1.
    const auto byBytes = static_cast<std::size_t>(bytes / kBytesPerWorker) + 1;
    return std::max<std::size_t>(1, std::min({ static_cast<std::size_t>(threads), files, byBytes }));
}

// Reads the files on up to `threads` workers, each taking the next file of
// the list; once cancelled, the files left are marked unread.
void ReadFiles(const std::vector<WalkedEntry*>& files, qint64 bytes, int root, const DigestKinds& kinds, int threads,
    ProgressMeter& meter, const std::atomic_bool& cancelled)
{
    // Each next++ claims a distinct index, so every file is taken by exactly one worker.
    std::atomic_size_t next { 0 };
    const auto work = [&]() {
        FileDigest reader(kinds);
        // Its return value turns false once the builder is cancelled, which lets a read under way
        // learn of it.
        const FileDigest::OnBytes onBytes = [&](qint64 bytes) {
            meter.Add(bytes, false);
            return !cancelled;
        };
        for (std::size_t i = next++; i < files.size(); i = next++) {
            LedgerEntry& entry = files[i]->entry;
            // Once cancelled, each remaining file gets the cancel reason without being opened, and
            // it adds no progress.
            if (cancelled) {
                entry.problem = CancelledProblem();
                continue;
            }
            FileDigest::Result result = reader.Read(root, files[i]->folder, files[i]->name, entry.size, onBytes);
            entry.digests = std::move(result.digests);
            entry.problem = std::move(result.problem);
            // Forces a report after every file, however small.
            meter.Add(0, true);
        }
    };
    const std::size_t workers = WorkersFor(files.size(), bytes, threads);
    // A single worker runs on the calling thread, and no thread is started.
    if (workers == 1) {
        work();
        return;
    }
    std::vector<std::thread> running;
    // The workers capture locals by reference, and the joins below keep those locals alive until
    // every worker ends.
    for (std::size_t i = 0; i < workers; ++i)
        running.emplace_back(work);
    for (std::thread& thread : running)
        thread.join();
}

}  // namespace

LedgerBuilder::LedgerBuilder(DigestKinds kinds, int threads)
    : m_kinds(std::move(kinds))
    , m_threads(threads)
{
}

void LedgerBuilder::SetProgress(Progress progress)
{
    m_progress = std::move(progress);
}

void LedgerBuilder::Cancel()
{
    m_cancelled = true;
}

Ledger LedgerBuilder::Take(const QString& folder)
{
    return Build(folder, [](FolderWalk& walk) { return walk.Run(); });
}

Ledger LedgerBuilder::TakeFiles(const QStringList& files)
{
    // For /x/a.zip and /x/sub/b.zip, named becomes ("", "a.zip") and ("sub", "b.zip"). The "." of
    // the first file's own folder becomes empty, as the walk writes the top folder. A file
    // elsewhere gets ".." parts, and names are passed as the system's bytes.
    const QDir folder = QFileInfo(files.value(0)).absoluteDir();
    std::vector<std::pair<std::string, std::string>> named;
    for (const QString& file : files) {
        const QFileInfo info(file);
        const QString below = folder.relativeFilePath(info.absolutePath());
        named.emplace_back(below == QLatin1String(".") ? std::string() : QFile::encodeName(below).toStdString(),
            QFile::encodeName(info.fileName()).toStdString());
    }
    return Build(folder.absolutePath(), [&named](FolderWalk& walk) { return walk.DescribeOnly(named); });
}

Ledger LedgerBuilder::Build(const QString& folder, const Lister& list)
{
    Ledger ledger;
    // The cleaned absolute path is both the ledger's folder and the walk's root for resolving link
    // targets.
    ledger.folder = QDir::cleanPath(QDir(folder).absolutePath());
    ledger.kinds = m_kinds;
    ledger.taken = QDateTime::currentDateTimeUtc();
    const Descriptor root
        = OpenWithoutAtime(AT_FDCWD, QFile::encodeName(ledger.folder).constData(), O_RDONLY | O_DIRECTORY);
    // Returns before complete is set, so this single "." entry leaves the ledger marked
    // incomplete.
    if (!root.IsOpen()) {
        LedgerEntry top;
        top.relativePath = QStringLiteral(".");
        top.type = LedgerEntry::Type::kFolder;
        top.problem = SystemReason(errno);
        ledger.entries.push_back(std::move(top));
        return ledger;
    }

    FolderWalk walk(root.Get(), ledger.folder);
    std::vector<WalkedEntry> walked = list(walk);
    // Largest first, so that a large file does not keep one worker busy at the end.
    std::vector<WalkedEntry*> files;
    qint64 total = 0;
    for (WalkedEntry& found : walked) {
        // Folders, links, special files and entries the walk already failed on keep what the walk
        // found and are not read.
        if (found.entry.type == LedgerEntry::Type::kFile && found.entry.problem.isEmpty()) {
            files.push_back(&found);
            total += found.entry.size;
        }
    }
    // The pointers into walked stay valid because walked is not resized until after the reads. The
    // stable sort keeps the walk's order among files of equal size.
    std::stable_sort(files.begin(), files.end(),
        [](const WalkedEntry* a, const WalkedEntry* b) { return a->entry.size > b->entry.size; });

    ProgressMeter meter(m_progress, total);
    // A thread count of 0 or below asks for one per core, and the max keeps at least one.
    const int wanted = m_threads > 0 ? m_threads : QThread::idealThreadCount();
    ReadFiles(files, total, root.Get(), m_kinds, std::max(wanted, 1), meter, m_cancelled);

    for (WalkedEntry& found : walked)
        ledger.entries.push_back(std::move(found.entry));
    std::sort(ledger.entries.begin(), ledger.entries.end(),
        [](const LedgerEntry& a, const LedgerEntry& b) { return a.relativePath < b.relativePath; });
    // A cancel at any point, even after the last read, marks the ledger incomplete. The flag is
    // never reset, so later ledgers from this builder are incomplete too.
    ledger.complete = !m_cancelled;
    return ledger;
}

}  // namespace ledger
