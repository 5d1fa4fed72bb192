/*
 * Starts the module's logging in child processes against a private application-data folder and
 * inspects the KWL.log that results. The file must hold a six-byte header, then records whose
 * total length is a multiple of 16 and which decrypt to formatted lines. The tests cover restarts
 * appending to the same file, the level taken from Settings.ini, a host appender receiving the
 * records, many threads and many processes writing at once, and the lack of an absolute
 * application-data folder. The last test checks the version line's text and source line through an
 * in-process capture.
 */
#include "framework/ModuleLog.h"
#include "logging/Log.h"
#include "logging/LogSetup.h"
#include "settings/SaveFileInfo.h"
#include "settings/SettingsManager.h"

#include "tests/logging/LogFiles.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextLines.h"

#include <boost/filesystem/operations.hpp>
#include <plog/Appenders/RollingFileAppender.h>
#include <plog/Formatters/TxtFormatter.h>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <regex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

namespace {

namespace fs = boost::filesystem;
using orb::cmn::utils::InitLogging;

// Each start of logging writes this line first, so tests count starts by it and tell it apart from
// probe records.
const std::string kVersionMessage = "Product name: User Info, version: 2.20.0.33820";
// The header the module's own log begins with; the explicit length keeps the embedded zero bytes
// in the string.
const std::string kHeader("KL\x01\0\0\0", 6);

// Logging starts once per process, so every start runs in a child process
// whose application-data folder is a fresh temporary one.
class LogSetupTest : public test::AppDataTest {
protected:
    static void Start() { InitLogging(kPlugInVersion, "User Info", nullptr); }
};

TEST_F(LogSetupTest, FirstStartWritesHeaderAndVersionLine)
{
    ASSERT_EQ(test::RunInChildProcess([] {
        Start();
        // A second call in the same process must add neither a header nor a second version line.
        Start();
    }),
        0);

    const std::string bytes = test::ReadFile(LogFile());
    ASSERT_GT(bytes.size(), kHeader.size());
    EXPECT_EQ(bytes.substr(0, kHeader.size()), kHeader);
    // Records take whole 16-byte blocks, so the bytes after the header must divide evenly by 16.
    EXPECT_EQ((bytes.size() - kHeader.size()) % 16, 0u);

    const auto lines = test::Lines(test::Decrypt(LogFile()));
    ASSERT_EQ(lines.size(), 1u);
    // A timestamp with milliseconds, INFO padded with spaces, a bracketed number, the function and
    // line of LogVersion, and then the message.
    const std::regex format(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} INFO  \[\d+\] )"
                            R"(\[orb::cmn::utils::LogVersion@161\] )"
        + kVersionMessage);
    EXPECT_TRUE(std::regex_match(lines[0], format)) << lines[0];
}

TEST_F(LogSetupTest, RestartAppendsWithoutSecondHeader)
{
    ASSERT_EQ(test::RunInChildProcess(Start), 0);
    const auto firstSize = fs::file_size(LogFile());
    ASSERT_EQ(test::RunInChildProcess(Start), 0);

    const std::string bytes = test::ReadFile(LogFile());
    // Searching from offset 1 skips the leading header, so any match here would be a second header
    // inside the file.
    EXPECT_EQ(bytes.find(kHeader, 1), std::string::npos);
    // The second start adds exactly as much as the first added after its header: for example, a
    // first size of 6 + 96 must grow to 6 + 96 + 96.
    EXPECT_EQ(bytes.size() - firstSize, firstSize - kHeader.size());
    const auto lines = test::Lines(test::Decrypt(LogFile()));
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& line : lines)
        EXPECT_NE(line.find(kVersionMessage), std::string::npos) << line;
}

TEST_F(LogSetupTest, LevelComesFromTheSettingsFile)
{
    // Each case lists the probes that must appear, with Product standing for the version line.
    const struct {
        const char* settings;
        std::set<std::string> logged;
    } cases[] = {
        { "", { "Product", "error probe", "info probe" } },
        { "[LogLevel]\nLevel=abc\n", { "Product", "error probe", "info probe" } },
        { "[LogLevel]\nLevel=6\n", { "Product", "error probe", "info probe", "debug probe", "verbose probe" } },
        { "[LogLevel]\nLevel=5\n", { "Product", "error probe", "info probe", "debug probe" } },
        { "[LogLevel]\nLevel=2\n", { "error probe" } },
    };
    for (const auto& c : cases) {
        boost::system::error_code ignored;
        // Removing the whole folder gives each case a fresh log and a settings file with only its
        // own content; an error, such as a missing folder, is ignored.
        fs::remove_all(Folder(), ignored);
        WriteSettings(c.settings);
        ASSERT_EQ(test::RunInChildProcess([] {
            Start();
            LOG_AT(plog::error, "probe", 1) << "error probe";
            LOG_AT(plog::info, "probe", 2) << "info probe";
            LOG_AT(plog::debug, "probe", 3) << "debug probe";
            LOG_AT(plog::verbose, "probe", 4) << "verbose probe";
        }),
            0);

        std::set<std::string> logged;
        for (const auto& line : test::Lines(test::Decrypt(LogFile())))
            logged.insert(
                line.find(kVersionMessage) != std::string::npos ? "Product" : line.substr(line.rfind("] ") + 2));
        EXPECT_EQ(logged, c.logged) << c.settings;
    }
}

TEST_F(LogSetupTest, HostAppenderLeavesOnlyTheHeaderInTheOwnFile)
{
    // The own file is missing, or there and empty.
    for (const bool startEmpty : { false, true }) {
        // Each case uses its own host file, so a line found in hostText came from this run.
        const fs::path hostLog = appData.Path() / (startEmpty ? "host-empty.log" : "host.log");
        boost::system::error_code ignored;
        fs::remove(LogFile(), ignored);
        if (startEmpty) {
            fs::create_directories(Folder());
            // In the second case the own log exists but is empty when logging starts.
            std::ofstream(LogFile().string()).close();
        }
        ASSERT_EQ(test::RunInChildProcess([&] {
            // static keeps the appender alive past the lambda that passes its address to
            // InitLogging.
            static plog::RollingFileAppender<plog::TxtFormatter> host(hostLog.c_str());
            InitLogging(kPlugInVersion, "User Info", &host);
            LOG_AT(plog::info, "probe", 1) << "through the host";
        }),
            0);

        // With a host appender the own file ends up holding exactly the header, whether it was
        // missing or empty before.
        EXPECT_EQ(test::ReadFile(LogFile()), kHeader) << (startEmpty ? "empty file" : "no file");
        const std::string hostText = test::ReadFile(hostLog);
        EXPECT_NE(hostText.find(kVersionMessage), std::string::npos) << hostText;
        EXPECT_NE(hostText.find("through the host"), std::string::npos) << hostText;
    }
}

TEST_F(LogSetupTest, RecordsFromManyThreadsDecryptOnceAndIntact)
{
    constexpr int kThreads = 8;
    constexpr int kRecordsPerThread = 1250;
    // Records of many lengths, so that they take one to several blocks.
    const auto payload
        = [](int thread, int record) { return std::string(record % 40, static_cast<char>('a' + thread)); };
    ASSERT_EQ(test::RunInChildProcess([&] {
        Start();
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([t, &payload] {
                for (int r = 0; r < kRecordsPerThread; ++r)
                    LOG_AT(plog::info, "worker", 7) << "thread " << t << " record " << r << " " << payload(t, r) << '|';
            });
        }
        for (auto& thread : threads)
            thread.join();
    }),
        0);

    std::set<std::pair<int, int>> seen;
    // The trailing | marks the end of a record, so a cut or merged record fails the whole match.
    const std::regex record(R"(.* \[worker@7\] thread (\d) record (\d+) ([a-h]*)\|)");
    for (const auto& line : test::Lines(test::Decrypt(LogFile()))) {
        if (line.find(kVersionMessage) != std::string::npos)
            continue;
        std::smatch match;
        ASSERT_TRUE(std::regex_match(line, match, record)) << line;
        const int t = std::stoi(match[1]);
        const int r = std::stoi(match[2]);
        EXPECT_EQ(match[3], payload(t, r)) << line;
        // emplace returns false for a pair already seen, so a record that decrypts twice fails
        // here.
        EXPECT_TRUE(seen.emplace(t, r).second) << "twice: " << line;
    }
    // 8 × 1250 = 10000 distinct pairs with no duplicates means every record arrived exactly once.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kThreads * kRecordsPerThread));
}

// Processes released together, as viewers started at the same moment: each
// starts logging and writes a few records of many lengths into the one log.
// Rounds begin with no log file or with an empty one.
TEST_F(LogSetupTest, ProcessesStartingTogetherShareOneLog)
{
    constexpr int kRounds = 50;
    constexpr int kProcesses = 8;
    constexpr int kRecordsPerProcess = 6;
    // Lengths grow with both process and record: process 3, record 2 gets 3 × 7 + 2 × 13 = 47
    // letters 'd'.
    const auto payload = [](int process, int record) {
        return std::string(static_cast<std::size_t>(process * 7 + record * 13), static_cast<char>('a' + process));
    };
    for (int round = 0; round < kRounds; ++round) {
        // Odd rounds begin with an empty KWL.log and even rounds with none, so both ways of first
        // creating the log are raced.
        const bool startEmpty = round % 2 == 1;
        boost::system::error_code ignored;
        fs::remove(LogFile(), ignored);
        if (startEmpty) {
            fs::create_directories(Folder());
            std::ofstream(LogFile().string()).close();
        }
        int gate[2];
        // The pipe acts as a starting gate: children block reading from it until every write end
        // is closed.
        ASSERT_EQ(::pipe(gate), 0);
        std::vector<pid_t> children;
        for (int p = 0; p < kProcesses; ++p) {
            children.push_back(test::StartInChildProcess([&, p] {
                ::close(gate[1]);
                char byte;
                // read returns 0 only once every write end is closed, the child's own copy already
                // being gone, so all children leave this loop together.
                while (::read(gate[0], &byte, 1) > 0) { }
                Start();
                for (int r = 0; r < kRecordsPerProcess; ++r)
                    LOG_AT(plog::info, "worker", 9) << "process " << p << " record " << r << " " << payload(p, r) << '|';
            }));
        }
        ::close(gate[0]);
        ::close(gate[1]);  // releases every child at once
        for (const pid_t child : children)
            ASSERT_EQ(test::WaitForChildProcess(child), 0);

        const std::string bytes = test::ReadFile(LogFile());
        // However the processes raced, exactly one header must start the file, and the rest must
        // still be whole blocks.
        ASSERT_GE(bytes.size(), kHeader.size()) << "round " << round;
        EXPECT_EQ(bytes.substr(0, kHeader.size()), kHeader) << "round " << round;
        EXPECT_EQ((bytes.size() - kHeader.size()) % 16, 0u) << "round " << round;
        std::set<std::pair<int, int>> seen;
        int versionLines = 0;
        const std::regex record(R"(.* \[worker@9\] process (\d) record (\d+) ([a-h]*)\|)");
        std::string text;
        // A decryption failure is reported with its round number instead of escaping as an
        // exception.
        try {
            text = test::Decrypt(LogFile());
        } catch (const std::exception& e) {
            FAIL() << "round " << round << ": " << e.what();
        }
        for (const auto& line : test::Lines(text)) {
            if (line.find(kVersionMessage) != std::string::npos) {
                ++versionLines;
                continue;
            }
            std::smatch match;
            ASSERT_TRUE(std::regex_match(line, match, record)) << "round " << round << ": " << line;
            const int p = std::stoi(match[1]);
            const int r = std::stoi(match[2]);
            EXPECT_EQ(match[3], payload(p, r)) << line;
            EXPECT_TRUE(seen.emplace(p, r).second) << "twice: " << line;
        }
        // Each of the eight processes logs its version line once, so a lost or repeated start
        // shows here.
        ASSERT_EQ(versionLines, kProcesses) << "round " << round << (startEmpty ? ", empty file" : ", no file");
        ASSERT_EQ(seen.size(), static_cast<std::size_t>(kProcesses * kRecordsPerProcess)) << "round " << round;
    }
}

// Without an absolute application-data folder the log, the settings file and
// the remembered save folder have no place: nothing may appear below the
// current folder, which may be the evidence, and one line on standard error
// says that there is no log.
TEST_F(LogSetupTest, WithoutAbsoluteAppDataNothingIsWrittenBelowTheCurrentFolder)
{
    // No variables at all, only a relative XDG_DATA_HOME, and relative APPDATA and HOME.
    const std::vector<std::pair<const char*, const char*>> cases[] = {
        {},
        { { "XDG_DATA_HOME", "data" } },
        { { "APPDATA", "Roaming" }, { "HOME", "home" } },
    };
    for (const auto& variables : cases) {
        const test::TempDir current;
        const test::TempDir output;
        const fs::path errors = output.Path() / "stderr";
        test::ScopedEnvironment caseEnvironment;
        caseEnvironment.UnsetAppData();
        for (const auto& [name, value] : variables)
            caseEnvironment.Set(name, value);
        ASSERT_EQ(test::RunInChildProcess([&] {
            fs::current_path(current.Path());
            // Standard error goes to a file outside the current folder, so the one message can be
            // read without leaving an entry below the current folder.
            const int errorFile = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(errorFile, STDERR_FILENO);
            Start();
            LOG_AT(plog::error, "probe", 1) << "nowhere to go";
            // Writing a setting and a save folder covers the two other things that would need a
            // place to be stored.
            settings::GetSettingsManager()->SetIniValue(QStringLiteral("Case/Value"), QStringLiteral("x"));
            cmn::SaveFileInfo().SetFolder(QStringLiteral("/cases"));
        }),
            0);

        const std::string variablesText = variables.empty() ? "none" : variables.front().first;
        // Nothing the child did may leave an entry in its working folder.
        EXPECT_TRUE(test::ListTree(current.Path()).empty()) << variablesText;
        const auto lines = test::Lines(test::ReadFile(errors));
        ASSERT_EQ(lines.size(), 1u) << variablesText;
        EXPECT_NE(lines[0].find("no log file"), std::string::npos) << lines[0];
    }
}

TEST(LogVersionTest, NamesProductAndVersion)
{
    auto& log = test::LogCapture::Install();
    // The product name holds non-ASCII bytes that must reach the message unchanged.
    orb::cmn::utils::LogVersion("1.2.4.3", "Name \xC3\xA9");

    const auto records = log.RecordsOf("orb::cmn::utils::LogVersion");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].severity, plog::info);
    // The source line is part of the expected format, the same 161 the regex in the first test
    // expects.
    EXPECT_EQ(records[0].line, 161u);
    EXPECT_EQ(records[0].message, "Product name: Name \xC3\xA9, version: 1.2.4.3");
}

}  // namespace
