// kwl-decrypt as a whole process on an encrypted log of about 100 MB, against
// the openssl command line decrypting the same records without the file's
// header: the same cipher over the same bytes, with no records cut out. Both
// run in turns with a fresh home, so kwl-decrypt reads the built-in keys.

#include "bench/support/ModuleLogRecords.h"
#include "bench/support/ProcessComparison.h"
#include "bench/support/ProcessRun.h"
#include "bench/support/ResultRow.h"
#include "logging/EncryptingTxtConverter.h"
#include "logging/LogFileHeader.h"
#include "logging/LogKeyManager.h"
#include "tests/support/TempDir.h"
#include "tests/support/TemporaryHome.h"

#include <plog/Formatters/TxtFormatter.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace {

constexpr double kWallTarget = 1.5;
constexpr std::size_t kLogBytes = 100 * 1000 * 1000;
constexpr std::size_t kRecordsAtOnce = 10000;
constexpr int kKeyId = 1;

// The encrypted log as the log file appender writes it, the same records
// without the header, and their text.
struct GeneratedLog {
    std::string log;
    std::string records;
    std::string text;
};

GeneratedLog Generate(const test::TempDir& folder)
{
    const GeneratedLog files { (folder.Path() / "KWL.log").string(), (folder.Path() / "records.bin").string(),
        (folder.Path() / "expected.txt").string() };
    CryptLog::SetLogKeyManager(std::make_shared<const CryptLog::LogKeyManager>(kKeyId, CryptLog::DefaultLogKeys()));
    if (!CryptLog::LogFileHeader::Write(files.log, kKeyId))
        throw std::runtime_error("cannot write " + files.log);
    std::ofstream log(files.log, std::ios::binary | std::ios::app);
    std::ofstream records(files.records, std::ios::binary);
    std::ofstream text(files.text, std::ios::binary);
    for (std::size_t first = 0, size = 0; size < kLogBytes; first += kRecordsAtOnce) {
        for (const plog::Record& record : bench::ModuleLogRecords(first, kRecordsAtOnce)) {
            const std::string line = plog::TxtFormatter::format(record);
            const std::string encrypted = CryptLog::EncryptingTxtConverter::convert(line);
            log << encrypted;
            records << encrypted;
            text << line;
            size += encrypted.size();
        }
    }
    if (!log.flush() || !records.flush() || !text.flush())
        throw std::runtime_error("cannot write the generated log into " + folder.Path().string());
    return files;
}

// The key as the hexadecimal digits of its bytes, for openssl's -K.
std::string KeyHex(const std::string& key)
{
    std::string hex;
    for (unsigned char c : key) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", c);
        hex += digits;
    }
    return hex;
}

void Run(const bench::ProcessComparisonOptions& options)
{
    test::TemporaryHome home;
    const test::TempDir folder;
    const GeneratedLog generated = Generate(folder);
    const std::string decrypted = (folder.Path() / "KWL.txt").string();
    const std::string plain = (folder.Path() / "records.txt").string();

    const bench::Command kwlDecrypt { { KWL_DECRYPT_PATH, generated.log, decrypted } };
    const bench::Command openssl { { OPENSSL_PATH, "enc", "-d", "-aes-128-ecb", "-nopad", "-K",
        KeyHex(CryptLog::DefaultLogKeys()[kKeyId - 1]), "-in", generated.records, "-out", plain } };
    // One run first, so that both sides start from the same warm caches.
    bench::RunProcess(kwlDecrypt);
    bench::RunProcess(openssl);
    if (test::ReadFile(decrypted) != test::ReadFile(generated.text))
        throw std::runtime_error("kwl-decrypt's text is not the generated log's");

    const bench::PairedMedians medians = bench::RunInterleaved(kwlDecrypt, openssl, options.rounds);
    bench::Report(bench::RatioRow("B4", "kwl-decrypt of a 100 MB log, wall clock", medians.figure.wallSeconds,
                      medians.floor.wallSeconds, kWallTarget),
        options.rowsFile);
}

}  // namespace

int main(int argc, char* argv[])
{
    return bench::RunProcessComparison(argc, argv, 7, Run);
}
