#pragma once

#include "contract/IParseReadout.h"
#include "host/ledger/Ledger.h"

#include <vector>

namespace ledger {

// One line of the comparison of the manifest with the files of the download.
struct ReconciliationLine {
    enum class Status { kPresent, kMissing, kSizeDiffers, kNotInManifest };

    Status status = Status::kPresent;
    // The manifest entry's texts as written; empty for a file not in the manifest.
    core::ManifestEntry entry;
    // The file below the download folder that the entry names (or that no
    // entry names); empty when missing.
    QString relativePath;
    // Its size in bytes; -1 when missing.
    qint64 size = -1;
};

// "present", "missing", "size differs", "not in the manifest".
QString StatusName(ReconciliationLine::Status status);

// Every manifest entry, in the manifest's order, then every regular file of
// the ledger that no entry names, in path order. A RelativePath is taken as
// Windows writes it ('\' separates parts, letter case ignored when no file
// has the exact name). Only a regular file answers an entry: a link, folder
// or other special file of that name leaves the entry missing (the ledger
// lists what is there). A CategorySize that is empty or not a decimal number
// is compared with nothing: the file is present. Files below the expected
// prefixes (relative paths, '/'-separated; a prefix ending in '/' names a
// folder) are not flagged.
std::vector<ReconciliationLine> Reconcile(
    const std::vector<core::ManifestEntry>& entries, const Ledger& ledger, const QStringList& expected);

}  // namespace ledger
