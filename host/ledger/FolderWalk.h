#pragma once

#include "host/ledger/Ledger.h"

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

namespace ledger {

// One entry the walk found, with its path as the system's bytes, for opening
// it again whatever its name's encoding.
struct WalkedEntry {
    LedgerEntry entry;
    // Below the download folder, '/'-separated; empty for the top.
    std::string folder;
    std::string name;
};

// The type of a file from its stat mode.
LedgerEntry::Type TypeOfMode(mode_t mode);

// Lists everything below an open download folder, relative to directory
// descriptors, following no link. Every folder is an entry of its own; one
// that cannot be opened or listed carries the reason as its problem. Files are
// stat'ed, not opened; a link's target is read, never followed.
class FolderWalk {
public:
    // root: the download folder, open; rootPath: its absolute path, cleaned,
    // against which link targets are resolved.
    FolderWalk(int root, QString rootPath);

    // In no particular order.
    std::vector<WalkedEntry> Run();
    // Only the named entries, each by its folder below the root ('/'-separated,
    // ".." allowed) and its name, none of them followed if a link.
    std::vector<WalkedEntry> DescribeOnly(const std::vector<std::pair<std::string, std::string>>& named) const;

private:
    void List();
    WalkedEntry Describe(int folderFd, const std::string& folder, const QString& folderPath, const char* name) const;
    bool LeavesDownload(const QString& folderPath, const QString& target) const;

    int m_root;
    QString m_rootPath;
    std::vector<WalkedEntry> m_entries;
};

}  // namespace ledger
