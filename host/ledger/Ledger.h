#pragma once

#include "host/ledger/DigestKind.h"

#include <QDateTime>
#include <QString>

#include <map>
#include <vector>

namespace ledger {

// One directory entry below a download folder, as the ledger saw it.
struct LedgerEntry {
    enum class Type { kFile, kFolder, kLink, kFifo, kSocket, kCharacterDevice, kBlockDevice, kOther };

    // Below the download folder, parts separated by '/'.
    QString relativePath;
    Type type = Type::kOther;
    // In bytes, as stat gives it; -1 when not known.
    qint64 size = -1;
    // The modification time, in UTC; invalid when not known.
    QDateTime modified;
    // For a link: its target as written, and whether it leads out of the download.
    QString linkTarget;
    bool linkLeavesDownload = false;
    // Lower-case hexadecimal, by kind; empty unless the file was read whole.
    std::map<DigestKind, QString> digests;
    // Why a file (or folder) was not read; empty otherwise.
    QString problem;
};

// Every entry below a download folder, with the digests of its regular files.
struct Ledger {
    // Absolute path of the download folder.
    QString folder;
    DigestKinds kinds;
    // When the walk began, UTC.
    QDateTime taken;
    // Sorted by relativePath.
    std::vector<LedgerEntry> entries;
    // False when the ledger was cancelled before every file was read.
    bool complete = false;
};

// "file", "folder", "symbolic link", "FIFO", "socket", "character device",
// "block device", "other".
QString TypeName(LedgerEntry::Type type);

}  // namespace ledger
