#pragma once

#include <QString>

#include <vector>

namespace viewer {

struct CaseDownload;
struct ChildOutcome;

// How a download's run ended, as the summary and the messages say it: the
// exit code, "crashed (SIGSEGV)" or "killed (SIGKILL)" for a signal, "not
// run", or "not started".
QString StatusText(const ChildOutcome& outcome);

// Writes the summary of a batch to path, replacing the file atomically: a
// header line, then per download its manifest, status, profile Id, display
// name (from the facts its run gave) and the manifest's SHA-256, read now
// ("unreadable" when it cannot be), as TSV cells escaped as the TSV export
// escapes them. A Takeout export's line names its folder or first part, and
// in the manifest's column the SHA-256 of its profile document as the search
// read it; its profile Id is empty, as a Takeout gives none. outcomes holds one per download. Throws WriteError.
void WriteSummary(
    const QString& path, const std::vector<CaseDownload>& downloads, const std::vector<ChildOutcome>& outcomes);

}  // namespace viewer
