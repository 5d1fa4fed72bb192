/*
 * Lists a download folder breadth first below a root descriptor. Each entry is described from
 * fstatat without following links, with each link's target and whether that target leads out of
 * the download. List keeps a queue of folders still to open, each tied by index to its own entry,
 * so listing errors land in that entry's problem. Describe fills one entry, and DescribeOnly
 * describes given names without listing. Paths are kept two ways in step: the raw bytes for
 * reopening, and the decoded text for the ledger.
 */
#include "host/ledger/FolderWalk.h"

#include "host/ledger/Descriptor.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <deque>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ledger {
namespace {

// The folders still to list: the index of each one's entry (none for the top)
// and its path.
struct PendingFolder {
    // Position of the folder's entry in m_entries, or kTop. It is an index rather than a
    // reference, since later push_backs may move the entries.
    std::size_t index;
    // Raw path below the root, for OpenFolderBelow.
    std::string folder;
    // The same path decoded, as the entries show it.
    QString folderPath;
};
constexpr std::size_t kTop = static_cast<std::size_t>(-1);

std::string Join(const std::string& folder, const char* name)
{
    return folder.empty() ? std::string(name) : folder + '/' + name;
}

QString JoinPath(const QString& folder, const QString& name)
{
    return folder.isEmpty() ? name : folder + '/' + name;
}

QDateTime ModifiedOf(const struct stat& status)
{
    // Truncated to milliseconds: 1 s and 999999999 ns gives 1999 ms.
    const qint64 milliseconds = static_cast<qint64>(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
    return QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC);
}

QString LinkTarget(int folderFd, const char* name, qint64 size, QString& problem)
{
    // The buffer is one byte longer than the link's size, so a result that fills it means the
    // target may be longer. The buffer then doubles and the link is read again.
    std::string target(static_cast<std::size_t>(size > 0 ? size : 0) + 1, '\0');
    for (;;) {
        const ssize_t length = ::readlinkat(folderFd, name, target.data(), target.size());
        if (length < 0) {
            problem = SystemReason(errno);
            return {};
        }
        if (static_cast<std::size_t>(length) < target.size())
            return QFile::decodeName(QByteArray(target.data(), static_cast<int>(length)));
        target.resize(target.size() * 2);
    }
}

}  // namespace

LedgerEntry::Type TypeOfMode(mode_t mode)
{
    switch (mode & S_IFMT) {
    case S_IFREG: return LedgerEntry::Type::kFile;
    case S_IFDIR: return LedgerEntry::Type::kFolder;
    case S_IFLNK: return LedgerEntry::Type::kLink;
    case S_IFIFO: return LedgerEntry::Type::kFifo;
    case S_IFSOCK: return LedgerEntry::Type::kSocket;
    case S_IFCHR: return LedgerEntry::Type::kCharacterDevice;
    case S_IFBLK: return LedgerEntry::Type::kBlockDevice;
    default: return LedgerEntry::Type::kOther;
    }
}

FolderWalk::FolderWalk(int root, QString rootPath)
    : m_root(root)
    , m_rootPath(std::move(rootPath))
{
}

std::vector<WalkedEntry> FolderWalk::Run()
{
    // Cleared so that a second Run starts afresh, since the vector moved out at the end is left
    // unspecified.
    m_entries.clear();
    List();
    return std::move(m_entries);
}

std::vector<WalkedEntry> FolderWalk::DescribeOnly(const std::vector<std::pair<std::string, std::string>>& named) const
{
    std::vector<WalkedEntry> described;
    for (const auto& [folder, name] : named) {
        const Descriptor opened = OpenFolderBelow(m_root, folder);
        // When its folder cannot be opened, the entry keeps only its path and the reason.
        if (!opened.IsOpen()) {
            WalkedEntry walked { {}, folder, name };
            walked.entry.relativePath = JoinPath(QFile::decodeName(folder.c_str()), QFile::decodeName(name.c_str()));
            walked.entry.problem = SystemReason(errno);
            described.push_back(std::move(walked));
            continue;
        }
        described.push_back(Describe(opened.Get(), folder, QFile::decodeName(folder.c_str()), name.c_str()));
    }
    return described;
}

// Breadth first, with one folder open at a time, so that a deep or wide tree
// never runs out of descriptors.
void FolderWalk::List()
{
    std::deque<PendingFolder> pending { { kTop, std::string(), QString() } };
    while (!pending.empty()) {
        const PendingFolder current = std::move(pending.front());
        pending.pop_front();
        Descriptor opened = OpenFolderBelow(m_root, current.folder);
        // On success fdopendir takes over the descriptor, hence the Release below; on failure the
        // Descriptor still closes it.
        DIR* listing = opened.IsOpen() ? ::fdopendir(opened.Get()) : nullptr;
        if (!listing) {
            const int reason = errno;
            // The top folder has no entry, so failing to open it leaves the walk empty.
            if (current.index != kTop)
                m_entries[current.index].entry.problem = SystemReason(reason);
            continue;
        }
        opened.Release();
        // readdir returns null both at the end and on an error; resetting errno before each call
        // tells the two apart.
        errno = 0;
        while (const dirent* found = ::readdir(listing)) {
            const std::string name = found->d_name;
            if (name != "." && name != "..") {
                m_entries.push_back(Describe(::dirfd(listing), current.folder, current.folderPath, found->d_name));
                const WalkedEntry& added = m_entries.back();
                // Links are described as links and never entered; a folder that could not be
                // examined is not listed.
                if (added.entry.type == LedgerEntry::Type::kFolder && added.entry.problem.isEmpty())
                    pending.push_back(
                        { m_entries.size() - 1, Join(current.folder, found->d_name), added.entry.relativePath });
            }
            errno = 0;
        }
        if (errno != 0 && current.index != kTop)
            m_entries[current.index].entry.problem = SystemReason(errno);
        ::closedir(listing);
    }
}

WalkedEntry FolderWalk::Describe(
    int folderFd, const std::string& folder, const QString& folderPath, const char* name) const
{
    WalkedEntry walked { {}, folder, name };
    LedgerEntry& entry = walked.entry;
    entry.relativePath = JoinPath(folderPath, QFile::decodeName(name));
    struct stat status { };
    // AT_SYMLINK_NOFOLLOW describes a link itself, not what it points to.
    if (::fstatat(folderFd, name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
        entry.problem = SystemReason(errno);
        return walked;
    }
    entry.type = TypeOfMode(status.st_mode);
    entry.modified = ModifiedOf(status);
    // Folders get no size.
    if (entry.type != LedgerEntry::Type::kFolder)
        entry.size = status.st_size;
    if (entry.type == LedgerEntry::Type::kLink) {
        entry.linkTarget = LinkTarget(folderFd, name, entry.size, entry.problem);
        entry.linkLeavesDownload = entry.problem.isEmpty() && LeavesDownload(folderPath, entry.linkTarget);
    }
    return walked;
}

// Lexically, as the path reads: ".." steps out of the folder it names.
bool FolderWalk::LeavesDownload(const QString& folderPath, const QString& target) const
{
    // A relative target is read from the link's own folder. For example, root "/d", folder "a" and
    // target "../../x" clean to "/x", which is outside.
    const QString from = QDir::isAbsolutePath(target) ? target : m_rootPath + '/' + JoinPath(folderPath, target);
    const QString resolved = QDir::cleanPath(from);
    // With the filesystem root as the download, no path can leave it.
    if (m_rootPath == QLatin1String("/"))
        return false;
    // The trailing '/' keeps "/d2/x" from counting as inside "/d".
    return resolved != m_rootPath && !resolved.startsWith(m_rootPath + '/');
}

}  // namespace ledger
