#pragma once

#include "host/ledger/DigestKind.h"
#include "host/viewer/CaseDetails.h"

#include <QSize>
#include <QString>
#include <QStringList>

namespace viewer {

// What the command line asks of the viewer.
struct ViewerOptions {
    QStringList exports;
    QString screenshot;
    QSize size { 1000, 800 };
    // What to open: a download's manifest, or a Takeout export's folder, its
    // archive or its archives (see RecogniseInput).
    QStringList inputs;
    // Internal, for the runs that --batch starts: the profile's Id and
    // display name as one line on standard output (ProfileFacts).
    bool printProfileFacts = false;
    // --batch: every download below batchRoot, each exported by a run of this
    // program of its own into a folder below batchOut.
    QString batchRoot;
    QString batchOut;
    // Runs at once; 0 for one per core.
    int jobs = 0;
    QStringList batchFormats { QStringLiteral("tsv"), QStringLiteral("html") };
    // What heads the reports; with --batch, passed on to each run.
    CaseDetails caseDetails;
    ledger::DigestKinds digestKinds { ledger::DigestKind::kSha256 };
    // Internal, for the tests: before each verification of the download, a
    // line on standard error, then a line read from standard input.
    bool waitBeforeVerify = false;

    bool IsCase() const { return !batchRoot.isEmpty(); }
    // Exports, a screenshot or a whole case, and no window.
    bool IsBatch() const { return !exports.isEmpty() || !screenshot.isEmpty() || IsCase(); }
};

struct ParsedArguments {
    ViewerOptions options;
    bool help = false;
    bool version = false;
    // Why the arguments are not usable; empty when they are.
    QString error;
};

// The arguments after the program name.
ParsedArguments ParseArguments(const QStringList& arguments);

QString UsageText();

}  // namespace viewer
