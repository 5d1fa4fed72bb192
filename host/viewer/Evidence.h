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
    // Lower-case hexadecimal; empty when the file could not be read.
    QString sha256;
    // Why a file that is there was not read (a link out of the download,
    // several names differing only in letter case); empty otherwise.
    QString refusal;
};

// The SHA-256 of a regular file's content, lower-case hexadecimal; empty for
// anything else and for a file that cannot be read.
QString Sha256OfRegularFile(const QString& path);

// The files of a parsed download, in report order: the manifest, then the
// profile document and the avatar file that the module's readout names, when
// the module tells. Hashes each file itself; only reads.
std::vector<EvidenceFile> CollectEvidence(
    const QString& manifestPath, const std::optional<core::ParseReadout>& readout);

}  // namespace viewer
