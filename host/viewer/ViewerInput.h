#pragma once

#include "common/takeout/TakeoutExport.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace viewer {

// What the viewer opens: a download, named by its manifest, or a Google
// Takeout export, unpacked in a folder or still in its archives.
struct ViewerInput {
    // As the examiner named them: a manifest, or the export's folder or
    // archives.
    QStringList paths;
    // The export the paths name; none for a download.
    std::optional<cmn::takeout::TakeoutExport> takeout;

    // The download's manifest; empty for a Takeout export.
    QString Manifest() const;
    // The folder that nothing is written into: the download's, the export's,
    // or the one that holds the export's archives.
    QString EvidenceFolder() const;
    // The paths for messages and titles, separated by commas.
    QString Name() const;
};

// What the paths name. One path is a Takeout export or, failing that, a
// download's manifest; several must be the parts of one Takeout export.
// None with error, a usage problem, when they are not.
std::optional<ViewerInput> RecogniseInput(const QStringList& paths, QString& error);

}  // namespace viewer
