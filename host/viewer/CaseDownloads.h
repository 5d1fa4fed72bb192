#pragma once

#include "common/takeout/TakeoutExport.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace viewer {

// One download or Takeout export of a case: what its run is given, and the
// name of its own folder among the batch's outputs.
struct CaseDownload {
    // The manifest; for a Takeout export, its folder or its first part.
    QString input;
    QString outputName;
    // The Takeout export; none for a download.
    std::optional<cmn::takeout::TakeoutExport> takeout;
    // For a Takeout export, the SHA-256 of its profile document as it was
    // found; empty when it could not be read.
    QString documentSha256;
};

struct CaseDownloads {
    // In the order of their inputs' paths.
    std::vector<CaseDownload> downloads;
    // Folders below the root that could not be searched.
    QStringList unsearched;
};

// Every download below root: each Manifest.xml in a folder named Manifest,
// whatever it is (a download whose manifest is no file fails on its own).
// And every Takeout export with a profile: a folder holding "Takeout" (not
// searched further), and the archives (.zip, .tgz, .tar.gz), one export per
// set of parts that share a name. An export in which the profile is not
// found is left out; one that cannot be read (a damaged archive) is kept, to
// fail on its own. Links are not followed: a linked folder is not entered, a
// linked archive not taken, and a linked manifest is taken only when it leads
// to a place inside root. Only reads.
CaseDownloads FindDownloads(const QString& root);

// The output folder of the download in relativeFolder (its folder relative
// to the root, empty for the root itself; a Takeout archive's first part): letters A-Z and a-z, digits and
// "-" as they are, "/" as "+", every other byte of the UTF-8 path as "_"
// and two hexadecimal digits; "+" alone for the root. A name longer than 190
// characters is cut there and followed by "~" and the SHA-256 of the whole
// name in hexadecimal. Different paths give different names.
QString OutputFolderName(const QString& relativeFolder);

}  // namespace viewer
