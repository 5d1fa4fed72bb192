#pragma once

#include <QString>

namespace viewer {

// Why a download gave no profile, in the words of the reader that failed,
// for the examiner: the module writes these only into its own log. Each
// function reads the download again and gives an empty text when its reader
// succeeds.

// The manifest reader's failure for the User Info entry.
QString ManifestProblem(const QString& manifestPath);

// The profile parser's failure on this document, or that the profile it
// holds has no Id.
QString ProfileProblem(const QString& profilePath);

}  // namespace viewer
