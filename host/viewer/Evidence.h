#pragma once

#include "contract/IParseReadout.h"

#include <QString>

#include <optional>
#include <vector>

namespace viewer {

// One file of a download that a report vouches for.
struct EvidenceFile {
    QString role;
    // Empty when the download has no such file.
    QString path;
    // Whether the file is a regular file that opens for reading.
    bool readable = false;
    // Why a file that is there was not read (a link out of the download,
    // several names differing only in letter case); empty otherwise.
    QString refusal;
};

// A file in a role: its path when it exists (empty otherwise) and whether it
// is a regular file that opens for reading; opens it, reads nothing.
EvidenceFile DescribeEvidence(const QString& role, const QString& path);

// The files of a parsed download, in report order: the manifest, then the
// profile document and the avatar file that the module's readout names, when
// the module tells. Opens each file to see that it can be read, and reads
// nothing; the digests come from the ledger.
std::vector<EvidenceFile> CollectEvidence(
    const QString& manifestPath, const std::optional<core::ParseReadout>& readout);

}  // namespace viewer
