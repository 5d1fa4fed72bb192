#include "logging/CryptLogApi.h"
#include "logging/EncryptingTxtConverter.h"
#include "logging/LogFileHeader.h"
#include "logging/LogKeyManager.h"

#include "tests/logging/LogFiles.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

namespace {

using CryptLog::EncryptingTxtConverter;
using CryptLog::LogKeyManager;

const CryptLog::LogKeyTable kOtherKeys = { "00112233445566ff", "ffeeddccbbaa9988" };

// The text of `records` in a log file whose header names the manager's key
// id, decrypted with the manager's key table.
std::string DecryptWith(const std::shared_ptr<const LogKeyManager>& manager, const std::string& records)
{
    const test::TempDir folder;
    const auto path = folder.Path() / "KWL.log";
    EXPECT_TRUE(CryptLog::LogFileHeader::Write(path.string(), manager->GetKeyId()));
    test::Append(path, records);
    std::ostringstream text;
    CryptLog::CryptLogApi(manager, false, false).DecryptFile(path.string(), text);
    return text.str();
}

TEST(ThreadLogEncryptorTest, EveryLineUsesTheKeyManagerSetBeforeIt)
{
    // Each manager differs from the one before in its key table, its key id,
    // or by having no key at all.
    const std::shared_ptr<const LogKeyManager> managers[] = {
        test::KeyManager(1),
        std::make_shared<const LogKeyManager>(1, kOtherKeys),
        std::make_shared<const LogKeyManager>(2, kOtherKeys),
        nullptr,
        std::make_shared<const LogKeyManager>(3, kOtherKeys),
        test::KeyManager(1),
    };
    for (std::size_t i = 0; i < std::size(managers); ++i) {
        const std::string line = "line " + std::to_string(i) + " of the log\n";
        CryptLog::SetLogKeyManager(managers[i]);
        const std::string records = EncryptingTxtConverter::convert(line);
        if (!managers[i] || !managers[i]->GetKey())
            EXPECT_EQ(records, "") << i;
        else
            EXPECT_EQ(DecryptWith(managers[i], records), line) << i;
    }
}

TEST(ThreadLogEncryptorTest, ThreadsEncryptAtOnceWhileTheManagerIsReplaced)
{
    CryptLog::SetLogKeyManager(test::KeyManager(1));
    constexpr int kThreads = 4;
    constexpr int kLines = 2000;
    std::vector<std::string> expected(kThreads);
    std::vector<std::string> records(kThreads);
    std::atomic<int> running { kThreads };
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kLines; ++i) {
                const std::string line = "thread " + std::to_string(t) + ", line " + std::to_string(i) + '\n';
                expected[t] += line;
                records[t] += EncryptingTxtConverter::convert(line);
            }
            --running;
        });
    }
    // Managers with the same keys, each a new object, so that every thread
    // makes its key schedule again and again while the others encrypt.
    while (running > 0)
        CryptLog::SetLogKeyManager(test::KeyManager(1));
    for (std::thread& thread : threads)
        thread.join();

    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(DecryptWith(test::KeyManager(1), records[t]), expected[t]) << t;
}

// Logging may go on while a thread ends, after the thread's own objects,
// its encryptor among them, are gone.
TEST(ThreadLogEncryptorTest, ALineLoggedAsItsThreadEndsIsEncrypted)
{
    CryptLog::SetLogKeyManager(test::KeyManager(1));
    struct LogsAtEnd {
        std::string& records;
        ~LogsAtEnd() { records = EncryptingTxtConverter::convert("last line\n"); }
    };
    std::string records;
    std::thread([&records] {
        // Made before the thread's encryptor, so destroyed after it.
        thread_local LogsAtEnd logsAtEnd { records };
        EXPECT_NE(EncryptingTxtConverter::convert("first line\n"), "");
    }).join();

    EXPECT_EQ(DecryptWith(test::KeyManager(1), records), "last line\n");
}

}  // namespace
