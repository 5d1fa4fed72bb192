/*
 * Tests the encrypted log format. Each line becomes one or more records of whole 16-byte blocks,
 * holding a two-byte little-endian length, the text and zero padding. Each record is encrypted
 * with AES-128 in ECB mode under one of two keys. A log file is a six-byte header carrying the key
 * id, followed by records. CryptLogApi encrypts single lines and decrypts whole files, either once
 * or, in follow mode, on a thread until StopFollowing. EncryptingTxtConverter encrypts through a
 * process-wide key manager set by SetLogKeyManager, which several tests set in turn.
 */
#include "logging/CryptLogApi.h"
#include "logging/CryptedLogException.h"
#include "logging/EncryptingTxtConverter.h"
#include "logging/LogFileHeader.h"
#include "logging/LogKeyManager.h"
#include "settings/LogSettings.h"
#include "settings/SettingsManager.h"

#include "tests/logging/LogFiles.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

#include <boost/filesystem/operations.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <sstream>
#include <thread>

namespace {

namespace fs = boost::filesystem;
using CryptLog::CryptedLogException;
using CryptLog::CryptLogApi;
using CryptLog::EncryptingTxtConverter;
using CryptLog::LogKeyManager;

using test::Append;
using test::Decrypt;
using test::KeyManager;
using test::Records;
using test::WriteLog;

// The record size is (plain + 2 + 15) / 16 * 16. 13 bytes take 15 with the length and fit one
// block, 14 fill it exactly, and 15 need 17 and so two blocks. The longest line, 65535, gives
// 65552.
TEST(CryptLogApiTest, RecordSizeIsLengthAndTextRoundedUpToWholeBlocks)
{
    const struct {
        std::size_t plain;
        std::size_t record;
    } cases[] = { { 0, 16 }, { 13, 16 }, { 14, 16 }, { 15, 32 }, { 30, 32 }, { 31, 48 }, { 65535, 65552 } };
    CryptLogApi api(KeyManager(1), true, false);
    for (const auto& c : cases)
        EXPECT_EQ(api.GetEncryptedSize(c.plain), c.record) << c.plain;
}

TEST(CryptLogApiTest, EncryptWritesNothingWithoutKeyOrRoom)
{
    char out[64] = {};
    const std::string line = "fourteen bytes";
    // A 14-byte line makes one 16-byte record, so 15 bytes of room is too little and nothing is
    // written.
    EXPECT_EQ(CryptLogApi(KeyManager(1), true, false).Encrypt(line, out, sizeof out), 16u);
    EXPECT_EQ(CryptLogApi(KeyManager(1), true, false).Encrypt(line, out, 15), 0u);
    // With the second flag false, Encrypt writes nothing even though a key is there.
    EXPECT_EQ(CryptLogApi(KeyManager(1), false, false).Encrypt(line, out, sizeof out), 0u);
    // Id 3 has no key among the two, and a null manager has no key at all.
    EXPECT_EQ(CryptLogApi(KeyManager(3), true, false).Encrypt(line, out, sizeof out), 0u);
    EXPECT_EQ(CryptLogApi(nullptr, true, false).Encrypt(line, out, sizeof out), 0u);

    std::vector<char> big(70000);
    // 65536 does not fit the two-byte length, so Encrypt refuses even though the buffer has room.
    EXPECT_EQ(CryptLogApi(KeyManager(1), true, false).Encrypt(std::string(65536, 'x'), big.data(), big.size()), 0u);
}

TEST(CryptLogApiTest, KeyIdsSelectOneOfTwoKeys)
{
    // Ids count from 1: id 1 selects the first key and id 2 the second. GetKey gives the key for
    // the id the manager was made with.
    const LogKeyManager keys(1, { "0123456789ABCDEF", "FEDCBA9876543210" });
    ASSERT_NE(keys.GetKey(), nullptr);
    EXPECT_EQ(*keys.GetKey(), "0123456789ABCDEF");
    ASSERT_NE(keys.GetKeyFor(2), nullptr);
    EXPECT_EQ(*keys.GetKeyFor(2), "FEDCBA9876543210");
    // Ids outside 1 and 2 give null instead of throwing.
    for (int id : { -1, 0, 3 })
        EXPECT_EQ(keys.GetKeyFor(id), nullptr) << id;
}

TEST(CryptLogApiTest, KeysComeFromTheSettingsFileWhenWellFormed)
{
    const test::TempDir folder;
    settings::SettingsManager settings(QString::fromStdString((folder.Path() / "Settings.ini").string()));
    // With no keys in the settings file, the defaults are read.
    EXPECT_EQ(CryptLog::ReadLogKeys(settings), CryptLog::DefaultLogKeys());

    settings.SetIniValue("LogEncryption/Key1", "00112233aabbccdd");
    // Each key is read on its own, so setting Key1 leaves the second key at its default.
    EXPECT_EQ(CryptLog::ReadLogKeys(settings)[0], "00112233aabbccdd");
    EXPECT_EQ(CryptLog::ReadLogKeys(settings)[1], CryptLog::DefaultLogKeys()[1]);

    // A key must be exactly 16 hexadecimal digits. Values that are shorter, longer, not hex or
    // empty fall back to the default.
    for (const char* malformed : { "00112233", "00112233aabbccddee", "00112233aabbccdg", "" }) {
        settings.SetIniValue("LogEncryption/Key2", malformed);
        EXPECT_EQ(CryptLog::ReadLogKeys(settings)[1], CryptLog::DefaultLogKeys()[1]) << malformed;
    }
}

TEST(CryptLogApiTest, ConverterEncryptsEveryLineIntoWholeBlocks)
{
    // The converter reads the process-wide key manager, so each test sets it before converting.
    CryptLog::SetLogKeyManager(KeyManager(1));
    // 14 bytes plus the two-byte length fill one block, and 15 need two.
    EXPECT_EQ(EncryptingTxtConverter::convert(std::string(14, 'a')).size(), 16u);
    EXPECT_EQ(EncryptingTxtConverter::convert(std::string(15, 'a')).size(), 32u);
    // A short line is encrypted like any other: the bytes are not the text.
    EXPECT_EQ(EncryptingTxtConverter::convert("x\n").find("x\n"), std::string::npos);
    // The formatter's empty header adds nothing to a new file.
    EXPECT_EQ(EncryptingTxtConverter::header(""), "");
}

TEST(CryptLogApiTest, ConverterWritesNothingWithoutKey)
{
    // With no manager, or with one whose id has no key, the line is dropped instead of being
    // written unencrypted.
    CryptLog::SetLogKeyManager(nullptr);
    EXPECT_EQ(EncryptingTxtConverter::convert("a line that must not reach the file in the clear\n"), "");
    CryptLog::SetLogKeyManager(KeyManager(3));
    EXPECT_EQ(EncryptingTxtConverter::convert("another\n"), "");
}

TEST(CryptLogApiTest, DecryptGivesBackEveryLine)
{
    const test::TempDir folder;
    // Lines of 14 and 15 bytes take one and two blocks.
    const std::vector<std::string> lines = { "first line\n", "\xD0\x9E\xD0\xBB\xD1\x8C\xD0\xB3\xD0\xB0 ok\n",
        std::string(13, 'b') + '\n', std::string(14, 'c') + '\n', "\n" };
    // Even the bare "\n" makes a record of one block.
    const fs::path log = WriteLog(folder, lines);

    std::string expected;
    for (const auto& line : lines)
        expected += line;
    EXPECT_EQ(Decrypt(log), expected);

    const fs::path text = folder.Path() / "KWL.txt";
    // Besides a stream, DecryptFile can write into a file named by its path.
    CryptLogApi(KeyManager(1), false, false).DecryptFile(log.string(), text.string());
    EXPECT_EQ(test::ReadFile(text), expected);
}

TEST(CryptLogApiTest, LinesLongerThanOneRecordDecryptWhole)
{
    const test::TempDir folder;
    std::string longLine;
    // Adds numbered words until the line passes two full records by at least 100 bytes, then ends
    // it with a line feed.
    for (int i = 0; longLine.size() < 2 * CryptLogApi::kMaxLineSize + 100; ++i)
        longLine += std::to_string(i) + ' ';
    longLine += '\n';

    // Two full records and one for the rest.
    const std::size_t rest = longLine.size() - 2 * CryptLogApi::kMaxLineSize;
    // A line longer than one record is split. Each full record carries kMaxLineSize bytes and
    // takes 65552, and the rest, at least 101 bytes, takes (rest + 2 + 15) / 16 * 16.
    EXPECT_EQ(Records({ longLine }).size(), 2 * 65552u + (rest + 2 + 15) / 16 * 16);
    // Decryption joins the pieces back into one line, with the next line after it.
    EXPECT_EQ(Decrypt(WriteLog(folder, { longLine, "after\n" })), longLine + "after\n");
}

// Lines of many lengths, a few of them as long as one record holds, for a log
// of several megabytes: records start and end anywhere in what is read at once.
std::vector<std::string> ManyLines()
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < 12000; ++i) {
        const std::string number = std::to_string(i);
        const std::size_t size = i % 2000 == 999 ? CryptLogApi::kMaxLineSize : number.size() + 1 + i * 37 % 700;
        lines.push_back(number + std::string(size - number.size() - 1, static_cast<char>('a' + i % 26)) + '\n');
    }
    return lines;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line;
    return text;
}

TEST(CryptLogApiTest, DecryptGivesBackEveryLineOfALargeLog)
{
    const test::TempDir folder;
    const std::vector<std::string> lines = ManyLines();
    const std::string expected = Joined(lines);
    const std::string text = Decrypt(WriteLog(folder, lines));

    ASSERT_EQ(text.size(), expected.size());
    // Comparing inside EXPECT_TRUE keeps a failure from printing megabytes, and the size check
    // above shows how far off the result is.
    EXPECT_TRUE(text == expected);
}

TEST(CryptLogApiTest, DecryptStopsAtAnIncompleteLastRecord)
{
    const test::TempDir folder;
    const fs::path log = WriteLog(folder, { "complete\n" });
    // The 41-byte line takes 43 bytes with its length, so it makes a 48-byte record, of which only
    // 20 bytes are appended.
    const std::string next = Records({ std::string(40, 'n') + '\n' });
    Append(log, next.substr(0, 20));

    std::ostringstream text;
    try {
        CryptLogApi(KeyManager(1), false, false).DecryptFile(log.string(), text);
        ADD_FAILURE() << "an incomplete record passed";
    } catch (const CryptedLogException& e) {
        // Record 2 starts at 6 + 16 = 22, after the header and the one-block record of
        // "complete\n".
        EXPECT_EQ(std::string(e.what()),
            "the log ends inside record 2 (byte offset 22): the file is cut short, or what follows is not a log of "
            "this format");
    }
    // Text decrypted before the cut is kept in the output.
    EXPECT_EQ(text.str(), "complete\n");
}

TEST(CryptLogApiTest, DecryptFailures)
{
    const test::TempDir folder;
    const fs::path good = WriteLog(folder, { "line\n" });
    // Same layout as a log but with other leading bytes, which is reported as no key instead of an
    // unknown id.
    const fs::path foreign = folder.WriteFile("foreign.log", std::string("XY\x01\0\0\0", 6) + Records({ "line\n" }));
    // Right leading bytes but key id 3, for which there is no key.
    const fs::path unknownKey = folder.WriteFile("unknown.log", std::string("KL\x03\0\0\0", 6) + Records({ "line\n" }));
    const fs::path shortFile = folder.WriteFile("short.log", "KL\x01");
    const fs::path emptyFile = folder.WriteFile("empty.log", "");
    const fs::path subfolder = folder.Path() / "folder.log";
    fs::create_directory(subfolder);
    const std::string out = (folder.Path() / "out.txt").string();

    const struct {
        fs::path source;
        std::string destination;
        std::string message;
    } cases[] = {
        { folder.Path() / "missing.log", out, "Cannot find the source file specified." },
        { good, "out.txt", "out.txt: Invalid path." },
        { foreign, out, "Cannot get key for decrypting" },
        { unknownKey, out, "Unknown key id 3: no key for decrypting." },
        { shortFile, out, "The file is too short for the header of a log." },
        { emptyFile, out, "The file is empty." },
        { subfolder, out, "Is a folder, not a log file." },
    };
    // Each failure throws a CryptedLogException whose message and detail match. A relative
    // destination such as out.txt is refused as an invalid path.
    for (const auto& c : cases) {
        try {
            CryptLogApi(KeyManager(1), false, false).DecryptFile(c.source.string(), c.destination);
            ADD_FAILURE() << "no failure for " << c.source;
        } catch (const CryptedLogException& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
            EXPECT_EQ(e.GetDetail(), c.message);
        }
    }
    // A failed decryption leaves an existing destination alone.
    EXPECT_FALSE(fs::exists(out));
}

// Records that do not decrypt to log records: the text before the first of
// them is written, then decryption stops and names the record and its offset.
TEST(CryptLogApiTest, DecryptStopsAtTheFirstRecordThatIsNotALogRecord)
{
    const test::TempDir folder;
    // The good part ends at 6 + 16 + 32 = 54, so whatever follows is record 3 at byte offset 54.
    const std::string good = Records({ "one\n", std::string(20, 't') + '\n' });  // 16 + 32 bytes
    // The converter now encrypts under the keys given here, which the test expects KeyManager(1)
    // not to decrypt. The global manager stays changed afterwards.
    CryptLog::SetLogKeyManager(std::make_shared<const CryptLog::LogKeyManager>(
        1, CryptLog::LogKeyTable { "00112233445566ff", "ffeeddccbbaa9988" }));
    const std::string otherKey = CryptLog::EncryptingTxtConverter::convert("other key\n");
    // Enough good records after a bad one that any length it gives fits.
    const std::string longGood = Records({ std::string(70000, 'g') + '\n' });
    // Right key and layout, but a text that is no line.
    std::string noLineFeed(16, '\0');
    // Gives a record with the right key and length field whose text lacks the closing line feed.
    ASSERT_EQ(CryptLogApi(KeyManager(1), true, false).Encrypt("abcde", &noLineFeed[0], noLineFeed.size()), 16u);
    // A record that is no log record, or whose length runs past the end.
    const std::string notALogRecord = "wrong key or not a log of this format at record 3 (byte offset 54)";
    const std::string endsInside
        = "the log ends inside record 3 (byte offset 54): the file is cut short, or what follows is not a log of "
          "this format";
    const struct {
        std::string after;
        std::string message;
    } cases[] = {
        { good, "" },
        { otherKey + longGood, notALogRecord },
        { noLineFeed + longGood, notALogRecord },
        { std::string(16, '\x5a'), endsInside },
        { std::string(32, '\0'), endsInside },
        { std::string(65536, '\x33'), notALogRecord },
    };
    // The good case must not throw. In every case the 25 bytes of the two good lines (4 + 21) are
    // written before any stop.
    for (const auto& c : cases) {
        const fs::path log = folder.WriteFile("KWL.log", std::string("KL\x01\0\0\0", 6) + good + c.after);
        std::ostringstream text;
        try {
            CryptLogApi(KeyManager(1), false, false).DecryptFile(log.string(), text);
            EXPECT_EQ(c.message, "");
        } catch (const CryptedLogException& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_EQ(text.str().substr(0, 25), "one\n" + std::string(20, 't') + '\n') << c.message;
    }
}

// A log whose bytes after the header make no record at all is not read as an
// empty log; one of only a header is.
TEST(CryptLogApiTest, DecryptRefusesALogThatYieldsNoRecord)
{
    const test::TempDir folder;
    // Six header bytes, with key id 1 as the third byte.
    const std::string header("KL\x01\0\0\0", 6);
    const std::string record = Records({ std::string(40, 'r') + '\n' });
    const struct {
        std::string records;
        bool refused;
    } cases[] = {
        { "", false },
        { record.substr(0, 20), true },
        { std::string(7, 'x'), true },
        { record, false },
    };
    // A header alone is an empty log and raises no error. A partial record or seven stray bytes
    // yield no record, and are refused as record 1 at offset 6 instead of being reported as a
    // cut-short log.
    for (const auto& c : cases) {
        const fs::path log = folder.WriteFile("KWL.log", header + c.records);
        std::ostringstream text;
        bool refused = false;
        try {
            CryptLogApi(KeyManager(1), false, false).DecryptFile(log.string(), text);
        } catch (const CryptedLogException& e) {
            refused = true;
            EXPECT_EQ(std::string(e.what()), "wrong key or not a log of this format at record 1 (byte offset 6)");
        }
        EXPECT_EQ(refused, c.refused) << c.records.size() << " bytes after the header";
        EXPECT_EQ(text.str(), c.records == record ? std::string(40, 'r') + '\n' : "");
    }
}

TEST(CryptLogApiTest, DecryptNeverWritesOverItsSource)
{
    const test::TempDir folder;
    const fs::path log = WriteLog(folder, { "evidence\n" });
    const std::string before = test::ReadFile(log);

    // Decrypting onto its own path throws, and the source stays byte for byte as it was.
    EXPECT_THROW(CryptLogApi(KeyManager(1), false, false).DecryptFile(log.string(), log.string()), CryptedLogException);
    EXPECT_EQ(test::ReadFile(log), before);
}

TEST(CryptLogApiTest, ExceptionDetailFallsBackToMessage)
{
    const CryptedLogException withDetail("message", "detail");
    EXPECT_EQ(std::string(withDetail.what()), "message");
    EXPECT_EQ(withDetail.GetDetail(), "detail");
    // An empty detail falls back to the message.
    EXPECT_EQ(CryptedLogException("message", "").GetDetail(), "message");
}

TEST(CryptLogApiTest, FollowModeReadsRecordsAsTheyArrive)
{
    const test::TempDir folder;
    const fs::path log = WriteLog(folder, { "before\n" });
    const fs::path text = folder.Path() / "KWL.txt";
    // The third flag turns on follow mode: DecryptFile keeps reading new records until
    // StopFollowing, so it runs on its own thread.
    CryptLogApi follower(KeyManager(1), false, true);
    std::thread following([&] { follower.DecryptFile(log.string(), text.string()); });

    const auto waitFor = [&](const std::string& expected) {
        // Polls the output for up to 10 seconds and returns what is there, so a mismatch shows the
        // actual text instead of hanging.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (test::ReadFile(text) != expected && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return test::ReadFile(text);
    };
    EXPECT_EQ(waitFor("before\n"), "before\n");

    // A record written in two steps is read once it is complete.
    const std::string record = Records({ std::string(30, 'h') + '\n' });
    // The 31-byte line makes a 48-byte record. Appending 24 bytes leaves it half written, and the
    // pause gives the follower time to meet the partial record before the rest arrives.
    Append(log, record.substr(0, 24));
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    Append(log, record.substr(24) + Records({ "after\n" }));
    const std::string expected = "before\n" + std::string(30, 'h') + "\nafter\n";
    EXPECT_EQ(waitFor(expected), expected);

    // Without StopFollowing, DecryptFile would not return and join would block.
    follower.StopFollowing();
    following.join();
}

TEST(CryptLogApiTest, FollowModeKeepsAnIncompleteRecordAfterALargeLog)
{
    const test::TempDir folder;
    const std::vector<std::string> lines = ManyLines();
    const fs::path log = WriteLog(folder, lines);
    const std::string record = Records({ std::string(100, 'h') + '\n' });
    // The 101-byte line makes a 112-byte record, of which 40 bytes are in place before following
    // starts.
    Append(log, record.substr(0, 40));
    const fs::path text = folder.Path() / "KWL.txt";
    CryptLogApi follower(KeyManager(1), false, true);
    std::thread following([&] { follower.DecryptFile(log.string(), text.string()); });

    const auto waitForSize = [&](std::uintmax_t size) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        boost::system::error_code error;
        // file_size reports an error while the output does not yet exist, and that counts as not
        // yet written.
        while ((fs::file_size(text, error) < size || error) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    };
    const std::string before = Joined(lines);
    // Waiting for every earlier line ensures the follower has reached the partial record before
    // its rest is appended.
    waitForSize(before.size());
    Append(log, record.substr(40));
    const std::string expected = before + std::string(100, 'h') + '\n';
    waitForSize(expected.size());
    follower.StopFollowing();
    following.join();

    const std::string written = test::ReadFile(text);
    ASSERT_EQ(written.size(), expected.size());
    EXPECT_TRUE(written == expected);
}

// A record decrypted by a peer we did not write: the openssl command line.
TEST(CryptLogApiTest, OpenSslDecryptsARecord)
{
    const test::TempDir folder;
    const std::string line = "2026-12-12 10:00:00.000 INFO  [1] [peer@1] Ol\xC3\xA1 from the log\n";
    const fs::path record = folder.WriteFile("record.bin", Records({ line }));
    const fs::path plain = folder.Path() / "plain.bin";

    const std::string key = CryptLog::DefaultLogKeys()[0];
    // openssl's -K takes the key as hexadecimal digits, two per byte.
    std::string keyHex;
    for (unsigned char c : key) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", c);
        keyHex += digits;
    }
    // -nopad is needed because records end in zero padding, not in openssl's own padding.
    const test::ProgramResult result = test::RunProgram("/usr/bin/openssl",
        { "enc", "-d", "-aes-128-ecb", "-nopad", "-K", keyHex, "-in", record.string(), "-out", plain.string() });
    ASSERT_EQ(result.exitCode, 0) << result.err;

    const std::string bytes = test::ReadFile(plain);
    // The output is whole blocks holding the length prefix and the line.
    ASSERT_EQ(bytes.size(), (line.size() + 2 + 15) / 16 * 16);
    // The first two bytes give the line length, low byte first.
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]) | static_cast<unsigned char>(bytes[1]) << 8, line.size());
    EXPECT_EQ(bytes.substr(2, line.size()), line);
    // The rest of the last block is zeros.
    EXPECT_EQ(bytes.substr(2 + line.size()), std::string(bytes.size() - 2 - line.size(), '\0'));
}

}  // namespace
