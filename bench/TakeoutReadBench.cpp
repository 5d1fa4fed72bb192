// B8: the profile of a generated Takeout export of about 2 GB, found and read
// in place by bench-takeout-read as the viewer does it, against the archive
// tools writing the same two members to standard output, in turns in one
// run: from a two-part zip against `unzip -p` on the part that holds them,
// and from a tar.gz that holds them at its end against `tar -xzOf`. Ours is
// the read as a running viewer spends it, timed by the program itself: its
// first read, the archive library's loading included, without the program's
// own start; the tool's is its whole run, as an examiner waits for it. Both
// whole runs are printed too. Also the read's peak memory above what the
// program held before it.

#include "bench/support/ProcessComparison.h"
#include "bench/support/ProcessRun.h"
#include "bench/support/ResultRow.h"
#include "tests/support/TempDir.h"
#include "tests/support/TemporaryHome.h"

#include <boost/filesystem/operations.hpp>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double kZipTarget = 1.2;
constexpr double kTgzTarget = 1.1;
constexpr double kMemoryAllowed = 64;
constexpr const char* kFillers = "30";
constexpr const char* kExport = "takeout-20261201T101010Z";
constexpr const char* kDocument = "Takeout/Profile/Profile.json";
constexpr const char* kPhoto = "Takeout/Profile/ProfilePhoto.jpg";

// One archive form: our program, the archive tool on the same archive, and
// the most their ratio may be.
struct Comparison {
    std::string what;
    bench::Command ours;
    bench::Command floor;
    double target;
};

std::string Megabytes(const std::vector<std::string>& files)
{
    std::uintmax_t bytes = 0;
    for (const std::string& file : files)
        bytes += boost::filesystem::file_size(file);
    return std::to_string(bytes / 1000000) + " MB";
}

// Both sides write the sample's profile document and then its photo, byte
// for byte; they run once here, so that both start from warm caches.
void CheckOutput(const Comparison& comparison, const boost::filesystem::path& folder)
{
    const boost::filesystem::path sample = boost::filesystem::path(SAMPLES_DIR) / "google-takeout";
    const std::string expected = test::ReadFile(sample / kDocument) + test::ReadFile(sample / kPhoto);
    for (bench::Command command : { comparison.ours, comparison.floor }) {
        command.output = (folder / "out.bin").string();
        bench::RunProcess(command);
        if (test::ReadFile(command.output) != expected)
            throw std::runtime_error(command.arguments[0] + " does not write the sample's profile and photo");
    }
}

// Ours once with --memory: the megabytes resident before the read and the
// most during it.
std::pair<double, double> Memory(bench::Command ours, const boost::filesystem::path& folder)
{
    const std::string file = (folder / "memory.txt").string();
    ours.arguments.insert(ours.arguments.begin() + 1, "--memory=" + file);
    bench::RunProcess(ours);
    std::ifstream memory(file);
    std::pair<double, double> megabytes;
    if (!(memory >> megabytes.first >> megabytes.second))
        throw std::runtime_error("no memory figures in " + file);
    return megabytes;
}

void Run(const bench::ProcessComparisonOptions& options)
{
    test::TemporaryHome home;
    const test::TempDir folder;
    const bench::ProcessSample generation
        = bench::RunProcess({ { MAKE_LARGE_TAKEOUT, folder.Path().string(), kFillers } });
    const std::string part1 = (folder.Path() / "zip" / (std::string(kExport) + "-001.zip")).string();
    const std::string part2 = (folder.Path() / "zip" / (std::string(kExport) + "-002.zip")).string();
    const std::string tgz = (folder.Path() / "tgz" / (std::string(kExport) + "-001.tgz")).string();
    std::printf("B8  generated a two-part zip of %s and a tar.gz of %s in %.1f s\n",
        Megabytes({ part1, part2 }).c_str(), Megabytes({ tgz }).c_str(), generation.wallSeconds);

    const auto ours = [&folder](std::vector<std::string> archives) {
        const std::string timing = (folder.Path() / "time.txt").string();
        archives.insert(archives.begin(), { TAKEOUT_READ_PATH, "--time=" + timing });
        return bench::Command { archives, "/dev/null", timing };
    };
    const std::vector<Comparison> comparisons {
        { "Takeout profile from a 2-part zip, " + Megabytes({ part1, part2 }) + ", against unzip -p",
            ours({ part1, part2 }), { { UNZIP_PATH, "-p", part2, kDocument, kPhoto } }, kZipTarget },
        { "Takeout profile at the end of a tar.gz, " + Megabytes({ tgz }) + ", against tar -xzOf", ours({ tgz }),
            { { TAR_PATH, "-xzOf", tgz, kDocument, kPhoto } }, kTgzTarget },
    };
    std::pair<double, double> highest { 0, 0 };
    for (const Comparison& comparison : comparisons) {
        CheckOutput(comparison, folder.Path());
        const bench::PairedMedians medians = bench::RunInterleaved(comparison.ours, comparison.floor, options.rounds);
        std::printf("B8  whole runs: ours %s (its read %s), the tool %s\n",
            bench::FormatSeconds(medians.figure.wallSeconds).c_str(),
            bench::FormatSeconds(medians.figure.timedSeconds).c_str(),
            bench::FormatSeconds(medians.floor.wallSeconds).c_str());
        bench::Report(bench::RatioRow("B8", comparison.what, medians.figure.timedSeconds, medians.floor.wallSeconds,
                          comparison.target),
            options.rowsFile);
        const std::pair<double, double> memory = Memory(comparison.ours, folder.Path());
        if (memory.second - memory.first > highest.second - highest.first)
            highest = memory;
    }
    bench::Report(bench::MegabytesAboveRow("B8", "Takeout read peak memory (VmHWM) above before it (VmRSS)",
                      highest.second, highest.first, kMemoryAllowed),
        options.rowsFile);
}

}  // namespace

int main(int argc, char* argv[])
{
    return bench::RunProcessComparison(argc, argv, 11, Run);
}
