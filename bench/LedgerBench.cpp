// B7: the integrity ledger of a generated download of about 1 GB (thousands
// of small files, a few large ones, all in the page cache) against coreutils
// over the same files, in turns in one run: SHA-256 on two threads against
// sha256sum, and SHA-256, SHA-1 and MD5 from one read against sha256sum,
// sha1sum and md5sum one after another. Also the ledger's peak memory above
// what the program held before it.

#include "bench/support/PeakMemory.h"
#include "bench/support/ProcessComparison.h"
#include "bench/support/ProcessRun.h"
#include "bench/support/ResultRow.h"
#include "host/ledger/LedgerBuilder.h"
#include "tests/support/TempDir.h"
#include "tests/support/TemporaryHome.h"

#include <QFile>

#include <boost/filesystem/operations.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Both time rows use this as their target for the ledger's median time over coreutils' median
// time.
constexpr double kTimeTarget = 0.65;
// The megabytes the ledger may hold at its peak above the resident size measured before it, passed
// to the memory row.
constexpr double kMemoryAllowed = 64;
constexpr int kThreads = 2;
// File i goes to folder i % 40, so each of the 40 folders holds 100 small files.
constexpr int kSmallFiles = 4000;
constexpr int kFoldersOfSmallFiles = 40;
// File i takes kSmallSizes[i % 4] plus i bytes: file 5 is 9000 + 5 = 9005 bytes. Each size serves
// 1,000 files, so the small files come to about 128 MB.
constexpr std::size_t kSmallSizes[] = { 1000, 9000, 40000, 70000 };
constexpr int kLargeFiles = 4;
// 210 MiB is 220,200,960 bytes, so the four large files come to about 881 MB and the whole
// download to about 1,009 MB.
constexpr std::size_t kLargeSize = 210u << 20;

// Deterministic bytes, the same on every run.
class Bytes {
public:
    // Equal seeds give equal sequences, since the state changes only through Next.
    explicit Bytes(std::uint64_t seed)
        : m_state(seed)
    {
    }

    void Fill(std::string& buffer)
    {
        // Each step draws one value for 8 bytes. When the size is not a multiple of 8, the last
        // step copies only what is left: at 9005 bytes the step at 9000 copies 5.
        for (std::size_t i = 0; i < buffer.size(); i += 8) {
            const std::uint64_t value = Next();
            std::memcpy(&buffer[i], &value, std::min<std::size_t>(8, buffer.size() - i));
        }
    }

private:
    // splitmix64
    std::uint64_t Next()
    {
        // The state advances by a fixed step on each call, so every output depends only on the
        // seed and the number of calls so far.
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }

    std::uint64_t m_state;
};

void WriteFile(const std::string& path, std::size_t size, Bytes& bytes)
{
    std::ofstream file(path, std::ios::binary);
    // The buffer is at most 4 MiB, and a smaller file gets one of its own size. A 210 MiB file
    // takes 53 fills, and the last writes only the remaining 2 MiB.
    std::string buffer(std::min<std::size_t>(size, 4u << 20), '\0');
    for (std::size_t left = size; left > 0;) {
        // The whole buffer is refilled even when only part of it is written. Files share one
        // generator, so a file's bytes depend on every file written before it.
        bytes.Fill(buffer);
        const std::size_t count = std::min(left, buffer.size());
        file.write(buffer.data(), static_cast<std::streamsize>(count));
        left -= count;
    }
    // A failed write leaves the stream failed, and the flush reports it here.
    if (!file.flush())
        throw std::runtime_error("cannot write " + path);
}

// The generated download's files, by absolute path.
std::vector<std::string> Generate(const boost::filesystem::path& download)
{
    // The small files come first and the videos last, and the coreutils commands receive them in
    // this order.
    std::vector<std::string> files;
    Bytes bytes(7);
    for (int folder = 0; folder < kFoldersOfSmallFiles; ++folder)
        boost::filesystem::create_directories(download / ("Drive/folder" + std::to_string(folder)));
    for (int i = 0; i < kSmallFiles; ++i) {
        files.push_back((download / ("Drive/folder" + std::to_string(i % kFoldersOfSmallFiles))
            / ("file" + std::to_string(i) + ".bin"))
                            .string());
        WriteFile(files.back(), kSmallSizes[i % std::size(kSmallSizes)] + static_cast<std::size_t>(i), bytes);
    }
    boost::filesystem::create_directories(download / "Videos");
    for (int i = 0; i < kLargeFiles; ++i) {
        files.push_back((download / ("Videos/video" + std::to_string(i) + ".mp4")).string());
        // Video i is 4099·i bytes longer than 210 MiB.
        WriteFile(files.back(), kLargeSize + static_cast<std::size_t>(i) * 4099, bytes);
    }
    return files;
}

struct LedgerRun {
    ledger::Ledger ledger;
    double seconds = 0;
    // Resident before the ledger, and at most while it was taken.
    double idleMegabytes = 0;
    double peakMegabytes = 0;
};

LedgerRun TakeLedger(const QString& download, const ledger::DigestKinds& kinds)
{
    // The peak reset and the idle reading come before the clock starts, so neither is timed; only
    // Take lies between start and stop.
    bench::ResetPeakMemory();
    LedgerRun run;
    run.idleMegabytes = bench::StatusMegabytes("VmRSS");
    const auto start = std::chrono::steady_clock::now();
    run.ledger = ledger::LedgerBuilder(kinds, kThreads).Take(download);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakMegabytes = bench::StatusMegabytes("VmHWM");
    // An incomplete ledger throws, so a run never reports times or memory from a partial ledger.
    if (!run.ledger.complete)
        throw std::runtime_error("the ledger is incomplete");
    return run;
}

// One coreutils program over every file in one process.
bench::Command Coreutils(
    const std::string& program, const std::vector<std::string>& files, std::string output = "/dev/null")
{
    // The program name comes first, then every file. The output goes to /dev/null unless a path is
    // given, as the check gives its sums file.
    bench::Command command { { program }, std::move(output) };
    command.arguments.insert(command.arguments.end(), files.begin(), files.end());
    return command;
}

// The warm-up runs agree: sha256sum's digest of every file is the ledger's.
void CheckAgainstSha256sum(const ledger::Ledger& ledger, const std::vector<std::string>& files, const std::string& sums)
{
    // The generated paths hold no white space, so each line reads as one digest and one path.
    bench::RunProcess(Coreutils(SHA256SUM_PATH, files, sums));
    std::map<std::string, std::string> expected;
    std::ifstream lines(sums);
    for (std::string digest, path; lines >> digest >> path;)
        expected[path] = digest;
    std::size_t checked = 0;
    for (const ledger::LedgerEntry& entry : ledger.entries) {
        if (entry.type != ledger::LedgerEntry::Type::kFile)
            continue;
        // The absolute path is rebuilt from the ledger's folder and the entry's relative path, so
        // it matches the path sha256sum was given.
        const std::string path = QFile::encodeName(ledger.folder + '/' + entry.relativePath).toStdString();
        // A path sha256sum did not list is looked up as an empty digest and fails the compare.
        // at() throws if the entry has no SHA-256.
        if (expected[path] != entry.digests.at(ledger::DigestKind::kSha256).toStdString())
            throw std::runtime_error("the ledger's SHA-256 of " + path + " is not sha256sum's");
        ++checked;
    }
    // Folder entries are skipped, so this counts only the 4,004 generated files.
    if (checked != files.size())
        throw std::runtime_error("the ledger does not hold every generated file");
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // An even count averages the two middle values: {4, 1, 3, 2} sorts to 1, 2, 3, 4, giving (2 +
    // 3) / 2 = 2.5.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void Run(const bench::ProcessComparisonOptions& options)
{
    test::TemporaryHome home;
    const test::TempDir folder;
    const boost::filesystem::path downloadPath = folder.Path() / "download";
    const std::vector<std::string> files = Generate(downloadPath);
    const QString download = QString::fromStdString(downloadPath.string());
    const ledger::DigestKinds sha256 { ledger::DigestKind::kSha256 };
    const ledger::DigestKinds all { ledger::DigestKind::kSha256, ledger::DigestKind::kSha1, ledger::DigestKind::kMd5 };
    const bench::Command sha256sum = Coreutils(SHA256SUM_PATH, files);
    const std::vector<bench::Command> threeSums { sha256sum, Coreutils(SHA1SUM_PATH, files),
        Coreutils(MD5SUM_PATH, files) };

    // Once each, so that every file is in the page cache for both sides.
    CheckAgainstSha256sum(TakeLedger(download, all).ledger, files, (folder.Path() / "sums.txt").string());

    std::vector<double> ledgerOne, coreutilsOne, ledgerAll, coreutilsAll;
    LedgerRun highest;
    // Runs of both digest kinds compete for the memory row. The run with the largest peak above
    // its own idle is kept; highest starts at zero, so the first growing run replaces it.
    const auto ledgerRun = [&](const ledger::DigestKinds& kinds, std::vector<double>& times) {
        LedgerRun run = TakeLedger(download, kinds);
        times.push_back(run.seconds);
        if (run.peakMegabytes - run.idleMegabytes > highest.peakMegabytes - highest.idleMegabytes)
            highest = std::move(run);
    };
    // The coreutils side's time is the sum of its processes' wall clocks, run one after another.
    const auto coreutilsRun = [&](const std::vector<bench::Command>& commands, std::vector<double>& times) {
        double seconds = 0;
        for (const bench::Command& command : commands)
            seconds += bench::RunProcess(command).wallSeconds;
        times.push_back(seconds);
    };
    for (int round = 0; round < options.rounds; ++round) {
        // Odd rounds reverse the order, so neither side always runs first or always follows the
        // other.
        if (round % 2 == 0) {
            ledgerRun(sha256, ledgerOne);
            coreutilsRun({ sha256sum }, coreutilsOne);
            ledgerRun(all, ledgerAll);
            coreutilsRun(threeSums, coreutilsAll);
        } else {
            coreutilsRun(threeSums, coreutilsAll);
            ledgerRun(all, ledgerAll);
            coreutilsRun({ sha256sum }, coreutilsOne);
            ledgerRun(sha256, ledgerOne);
        }
    }

    std::uintmax_t bytes = 0;
    for (const std::string& file : files)
        bytes += boost::filesystem::file_size(file);
    // Integer division truncates to whole megabytes, so about 1,009,000,000 bytes prints as 1009
    // MB.
    const std::string size = std::to_string(files.size()) + " files, " + std::to_string(bytes / 1000000) + " MB";
    bench::Report(bench::RatioRow("B7", "ledger SHA-256 (2 threads) against sha256sum, " + size, Median(ledgerOne),
                      Median(coreutilsOne), kTimeTarget),
        options.rowsFile);
    bench::Report(bench::RatioRow("B7", "ledger SHA-256+SHA-1+MD5 against sha256sum, sha1sum, md5sum",
                      Median(ledgerAll), Median(coreutilsAll), kTimeTarget),
        options.rowsFile);
    bench::Report(bench::MegabytesAboveRow("B7", "ledger peak memory (VmHWM) above idle (VmRSS)", highest.peakMegabytes,
                      highest.idleMegabytes, kMemoryAllowed),
        options.rowsFile);
}

}  // namespace

int main(int argc, char* argv[])
{
    return bench::RunProcessComparison(argc, argv, 5, Run);
}
