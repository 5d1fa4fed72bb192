#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace viewer {

// One download of a case: its manifest, and the name of its own folder
// among the batch's outputs.
struct CaseDownload {
    QString manifest;
    QString outputName;
};

struct CaseDownloads {
    // In the order of the manifests' paths relative to the root.
    std::vector<CaseDownload> downloads;
    // Folders below the root that could not be searched.
    QStringList unsearched;
};

// Every download below root: each Manifest.xml in a folder named Manifest,
// whatever it is (a download whose manifest is no file fails on its own).
// Links are not followed: a linked folder is not entered, and a linked
// manifest is taken only when it leads to a place inside root. Only reads.
CaseDownloads FindDownloads(const QString& root);

// The output folder of the download in relativeFolder (its folder relative
// to the root, empty for the root itself): letters A-Z and a-z, digits and
// "-" as they are, "/" as "+", every other byte of the UTF-8 path as "_"
// and two hexadecimal digits; "+" alone for the root. A name longer than 190
// characters is cut there and followed by "~" and the SHA-256 of the whole
// name in hexadecimal. Different paths give different names.
QString OutputFolderName(const QString& relativeFolder);

}  // namespace viewer
