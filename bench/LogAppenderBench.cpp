// The encrypted log file appender, set up as the module's logging sets it up,
// against plog's plain file appender: the same 100,000 records through each,
// into a new file in a temporary folder on every pass.

#include "bench/support/Comparison.h"
#include "bench/support/ModuleLogRecords.h"
#include "logging/CryptLogApi.h"
#include "logging/EncryptedLogFileAppender.h"
#include "logging/LogFileHeader.h"
#include "logging/LogKeyManager.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>
#include <boost/filesystem/operations.hpp>
#include <plog/Appenders/RollingFileAppender.h>
#include <plog/Converters/UTF8Converter.h>
#include <plog/Formatters/TxtFormatter.h>

#include <memory>
#include <sstream>
#include <stdexcept>

namespace {

using PlainFileAppender = plog::RollingFileAppender<plog::TxtFormatter, plog::UTF8Converter>;

constexpr std::size_t kRecords = 100000;
constexpr int kKeyId = 1;

const std::deque<plog::Record>& Records()
{
    static const std::deque<plog::Record> records = bench::ModuleLogRecords(0, kRecords);
    return records;
}

// The module's log file starts with its header before the appender opens it;
// the plain one starts empty.
void StartEncryptedFile(const std::string& path)
{
    CryptLog::SetLogKeyManager(std::make_shared<const CryptLog::LogKeyManager>(kKeyId, CryptLog::DefaultLogKeys()));
    if (!CryptLog::LogFileHeader::Write(path, kKeyId))
        throw std::runtime_error("cannot write " + path);
}

void StartPlainFile(const std::string& path)
{
    boost::filesystem::remove(path);
}

void WriteRecordsTo(plog::IAppender& appender)
{
    for (const plog::Record& record : Records())
        appender.write(record);
}

void WriteEncryptedRecords(const std::string& path)
{
    CryptLog::EncryptedLogFileAppender appender(path, kKeyId);
    WriteRecordsTo(appender);
}

void WritePlainRecords(const std::string& path)
{
    PlainFileAppender appender(path.c_str());
    WriteRecordsTo(appender);
}

// Both files hold the same records, stamped once, so the decrypted log must
// be the plain one's text byte for byte. Returns what differs; empty when nothing.
std::string CheckEncryptedLogDecrypts()
{
    const test::TempDir folder;
    const std::string encrypted = (folder.Path() / "KWL.log").string();
    const std::string plain = (folder.Path() / "plain.log").string();
    StartEncryptedFile(encrypted);
    WriteEncryptedRecords(encrypted);
    StartPlainFile(plain);
    WritePlainRecords(plain);

    std::ostringstream decrypted;
    CryptLog::CryptLogApi(CryptLog::GetLogKeyManager(), false, false).DecryptFile(encrypted, decrypted);
    // plog's UTF-8 converter starts a new file with a byte order mark.
    const std::string bom = "\xEF\xBB\xBF";
    std::string expected = test::ReadFile(plain);
    if (expected.compare(0, bom.size(), bom) == 0)
        expected.erase(0, bom.size());
    if (decrypted.str() == expected)
        return {};
    return "the encrypted log decrypts to " + std::to_string(decrypted.str().size()) + " bytes unlike the "
        + std::to_string(expected.size()) + " of the plain log";
}

// The check runs before the first pass of either side; when it fails, no
// side is measured and the program reports no row.
void Measure(benchmark::State& state, void (*startFile)(const std::string&), void (*writeRecords)(const std::string&))
{
    static const std::string failure = CheckEncryptedLogDecrypts();
    if (!failure.empty()) {
        state.SkipWithError(failure.c_str());
        return;
    }
    const test::TempDir folder;
    const std::string path = (folder.Path() / "KWL.log").string();
    for (auto _ : state) {
        state.PauseTiming();
        startFile(path);
        state.ResumeTiming();
        writeRecords(path);
    }
}

void EncryptedAppender(benchmark::State& state)
{
    Measure(state, StartEncryptedFile, WriteEncryptedRecords);
}

void PlainAppender(benchmark::State& state)
{
    Measure(state, StartPlainFile, WritePlainRecords);
}

BENCHMARK(EncryptedAppender)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PlainAppender)->Unit(benchmark::kMillisecond)->UseRealTime();

const bool kComparison = bench::AddComparison({ "B3", "100,000 log records, encrypted file appender, per record",
    { "EncryptedAppender/real_time", kRecords }, { "PlainAppender/real_time", kRecords }, 1.2 });

}  // namespace
