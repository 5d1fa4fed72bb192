// The command-line export as a whole process: userinfo-viewer writing the
// sample's TSV offscreen, against a program that only starts a QApplication
// offscreen. Both run in turns with a fresh home, so no log or setting of the
// user's is read or written.

#include "bench/support/ProcessComparison.h"
#include "bench/support/ProcessRun.h"
#include "bench/support/ResultRow.h"
#include "tests/support/SampleDownload.h"
#include "tests/support/TempDir.h"
#include "tests/support/TemporaryHome.h"

#include <boost/filesystem/operations.hpp>

#include <stdexcept>

namespace {

constexpr double kWallTarget = 1.5;
constexpr double kMegabytesAllowed = 5;

void Run(const bench::ProcessComparisonOptions& options)
{
    test::TemporaryHome home;
    home.Environment().Set("QT_QPA_PLATFORM", "offscreen");
    test::TempDir out;
    const std::string tsv = (out.Path() / "out.tsv").string();

    const bench::Command viewer { { VIEWER_PATH, "--export", tsv, test::SampleManifest().string() } };
    const bench::Command bare { { BARE_APPLICATION_PATH } };
    // One run first, so that both sides start from the same warm caches.
    bench::RunProcess(viewer);
    bench::RunProcess(bare);
    if (boost::filesystem::file_size(tsv) == 0)
        throw std::runtime_error("the export wrote nothing");

    const bench::PairedMedians medians = bench::RunInterleaved(viewer, bare, options.rounds);
    bench::Report(bench::RatioRow("B6", "userinfo-viewer --export out.tsv, wall clock", medians.figure.wallSeconds,
                      medians.floor.wallSeconds, kWallTarget),
        options.rowsFile);
    bench::Report(bench::MegabytesAboveRow("B6", "userinfo-viewer --export out.tsv, peak memory",
                      medians.figure.peakMegabytes, medians.floor.peakMegabytes, kMegabytesAllowed),
        options.rowsFile);
}

}  // namespace

int main(int argc, char* argv[])
{
    return bench::RunProcessComparison(argc, argv, 21, Run);
}
