/*
 * Runs the kwl-decrypt tool as a separate program and checks its standard output, standard error
 * and exit code. The logs it reads are either written by the module in child processes or built
 * from the LogFiles helpers. Each test gets a fresh application-data folder from AppDataTest, so
 * the module's log lands in LogFile(). The tool, when run without --settings, finds the same keys
 * the module used. Successful runs exit 0, failures on the input exit 1 with a single prefixed
 * line, and bad usage exits 2 with the usage text. The follow tests keep the tool running, poll
 * its output file and stop it with SIGINT.
 */
#include "framework/ModuleLog.h"
#include "logging/Log.h"

#include "tests/logging/LogFiles.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

#include <boost/filesystem/operations.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace {

namespace fs = boost::filesystem;
using test::RunProgram;

// Every RunProgram and RunningProgram call below launches this path as a separate process.
const std::string kTool = KWL_DECRYPT;

// Adds to AppDataTest a scratch folder and two helpers: one makes the module write a real
// encrypted log, the other polls a follower's output file.
class KwlDecryptTest : public test::AppDataTest {
protected:
    // Starts the module's logging in a child process and logs `message`.
    void LogFromModule(const std::string& message) const
    {
        // ASSERT_EQ inside a void helper only returns from the helper, so a failed child stops
        // this call while the calling test goes on and fails on its later checks.
        ASSERT_EQ(test::RunInChildProcess([&] {
            // Passing nullptr as the host appender makes the module write its own encrypted log
            // under Folder(), which is the file the tool is then pointed at.
            orb::cmn::utils::InitLogging(kPlugInVersion, "User Info", nullptr);
            LOG_AT(plog::info, "probe", 1) << message;
        }),
            0);
    }

    // Waits, at most 15 seconds, until the file `out` holds `text`.
    static bool WaitForOutput(const std::string& out, const std::string& text)
    {
        // Polling in 50 ms steps gives about 300 reads before the deadline, and the loop leaves
        // early as soon as the text appears.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (test::ReadFile(out).find(text) == std::string::npos && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // The file is read once more after the loop, so text that arrives right at the deadline
        // still counts.
        return test::ReadFile(out).find(text) != std::string::npos;
    }

    // Scratch space for output files, settings copies and hand-made logs; its path also serves as
    // a folder argument the tool must refuse.
    test::TempDir work;
};

TEST_F(KwlDecryptTest, PrintsTheModulesLogOnStandardOutput)
{
    LogFromModule("first message");

    // With only the log path the tool prints the decrypted text to standard output; streaming
    // result.err makes a failure show the tool's complaint.
    const auto result = RunProgram(kTool, { LogFile().string() });
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // The version line is the first record the module writes when logging starts, so finding it
    // shows decryption worked from the first record on.
    EXPECT_NE(result.out.find("Product name: User Info, version: 2.20.0.33820\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("] first message\n"), std::string::npos) << result.out;
    EXPECT_EQ(result.err, "");
}

TEST_F(KwlDecryptTest, WritesToAnOutputFileRelativeToTheCurrentFolder)
{
    LogFromModule("to a file");
    // The tool resolves a relative output path against the working folder it inherits from this
    // process, and the previous folder is restored before any check runs.
    const fs::path previous = fs::current_path();
    fs::current_path(work.Path());
    const auto result = RunProgram(kTool, { LogFile().string(), "plain.txt" });
    fs::current_path(previous);

    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "");
    // The output file must equal, byte for byte, the helpers' own decryption of the same log.
    EXPECT_EQ(test::ReadFile(work.Path() / "plain.txt"), test::Decrypt(LogFile()));
}

TEST_F(KwlDecryptTest, FailuresExitWithOneAndTheMessage)
{
    // A six-byte start unlike the module's header, so the tool cannot tell which key to use.
    const fs::path foreign = work.WriteFile("foreign.log", std::string("XY\x01\0\0\0", 6));
    const fs::path empty = work.WriteFile("empty.log", "");
    // Three bytes, fewer than the six a header takes.
    const fs::path shortHeader = work.WriteFile("short.log", "KL\x01");
    // A header that the expected message ties to key id 7, followed by valid records, so only the
    // key lookup can fail.
    const fs::path unknownKey = work.WriteFile("unknown.log", std::string("KL\x07\0\0\0", 6) + test::Records({ "a\n" }));
    // A valid header followed by 310 bytes of one repeated value; record 1 begins right after the
    // six header bytes, hence byte offset 6 in the message.
    const fs::path garbage = work.WriteFile("garbage.log", std::string("KL\x01\0\0\0", 6) + std::string(310, '\x9c'));
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        { { (work.Path() / "missing.log").string() }, "kwl-decrypt: Cannot find the source file specified.\n" },
        { { foreign.string() }, "kwl-decrypt: Cannot get key for decrypting\n" },
        { { empty.string() }, "kwl-decrypt: The file is empty.\n" },
        { { work.Path().string() }, "kwl-decrypt: Is a folder, not a log file.\n" },
        { { shortHeader.string() }, "kwl-decrypt: The file is too short for the header of a log.\n" },
        { { unknownKey.string() }, "kwl-decrypt: Unknown key id 7: no key for decrypting.\n" },
        { { garbage.string() }, "kwl-decrypt: wrong key or not a log of this format at record 1 (byte offset 6)\n" },
        { { "--settings", (work.Path() / "none.ini").string(), foreign.string() },
            "kwl-decrypt: " + (work.Path() / "none.ini").string() + ": Cannot find the settings file.\n" },
    };
    // Every failure must exit 1, print exactly its own line on standard error and print nothing on
    // standard output.
    for (const auto& c : cases) {
        const auto result = RunProgram(kTool, c.arguments);
        EXPECT_EQ(result.exitCode, 1) << c.message;
        EXPECT_EQ(result.err, c.message);
        EXPECT_EQ(result.out, "");
    }
}

TEST_F(KwlDecryptTest, BadUsageExitsWithTwo)
{
    // No arguments, an unknown option, one positional argument too many, and --settings without
    // its value.
    const std::vector<std::vector<std::string>> cases = {
        {},
        { "--frobnicate", "KWL.log" },
        { "a.log", "b.txt", "c.txt" },
        { "--settings" },
    };
    for (const auto& arguments : cases) {
        const auto result = RunProgram(kTool, arguments);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_NE(result.err.find("Usage: kwl-decrypt"), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
    }

    // --help is not a usage error: it exits 0 and prints to standard output, and rfind at position
    // 0 checks that the text starts with the usage line.
    const auto help = RunProgram(kTool, { "--help" });
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out.rfind("Usage: kwl-decrypt [--follow]", 0), 0u) << help.out;
}

TEST_F(KwlDecryptTest, VersionIsTheProjectsAndNeedsNoLogFile)
{
    for (const char* option : { "--version", "-V" }) {
        const auto result = RunProgram(kTool, { option });
        EXPECT_EQ(result.exitCode, 0) << option;
        // Exactly one line and nothing else, for both spellings of the option.
        EXPECT_EQ(result.out, "kwl-decrypt 2.20.33820.0\n") << option;
        EXPECT_EQ(result.err, "") << option;
    }
    const auto help = RunProgram(kTool, { "--help" });
    // The help text lists the short and long forms of the option on one line.
    EXPECT_NE(help.out.find("\n  -V, --version "), std::string::npos) << help.out;
}

TEST_F(KwlDecryptTest, KeysComeFromTheSameSettingsAsTheModule)
{
    // Two keys unlike the built-in ones, so the log the module writes next decrypts only with
    // these settings.
    WriteSettings("[LogEncryption]\nKey1=00112233445566ff\nKey2=ffeeddccbbaa9988\n");
    LogFromModule("with our own keys");

    // The built-in keys do not read it, and the tool says so instead of
    // writing what they make of it; the settings in use, or a copy, do.
    const fs::path noKeys = work.WriteFile("no-keys.ini", "[LogLevel]\nLevel=4\n");
    // A settings file with no LogEncryption section leaves the tool with its built-in keys, which
    // fail on record 1 right after the six header bytes.
    const auto builtIn = RunProgram(kTool, { "--settings", noKeys.string(), LogFile().string() });
    EXPECT_EQ(builtIn.exitCode, 1);
    EXPECT_EQ(builtIn.err, "kwl-decrypt: wrong key or not a log of this format at record 1 (byte offset 6)\n");
    EXPECT_EQ(builtIn.out, "");
    // Without --settings the tool reads Settings.ini from the same application-data folder the
    // module used.
    const auto fromAppData = RunProgram(kTool, { LogFile().string() });
    EXPECT_NE(fromAppData.out.find("] with our own keys\n"), std::string::npos) << fromAppData.out;

    fs::copy_file(Folder() / "Settings.ini", work.Path() / "copy.ini");
    // Pointing appdata at the scratch folder, which lacks the module's folder, shows that the keys
    // now come through --settings and not through the environment.
    environment.Set("appdata", work.Path().string());
    const auto fromCopy = RunProgram(kTool, { "--settings", (work.Path() / "copy.ini").string(), LogFile().string() });
    EXPECT_EQ(fromCopy.out, fromAppData.out);
}

TEST_F(KwlDecryptTest, FollowPrintsLinesAppendedAfterItStarted)
{
    LogFromModule("before");
    const std::string out = (work.Path() / "out").string();
    // Standard output and standard error go to files, so WaitForOutput can poll them while the
    // tool keeps running.
    test::RunningProgram follower(kTool, { "--follow", LogFile().string() }, out, (work.Path() / "err").string());

    // Lines already in the log when the tool starts are printed first.
    EXPECT_TRUE(WaitForOutput(out, "] before\n"));
    LogFromModule("after");
    EXPECT_TRUE(WaitForOutput(out, "] after\n")) << test::ReadFile(out);

    // SIGINT is how following ends, and the tool must then exit 0.
    follower.Signal(SIGINT);
    EXPECT_EQ(follower.Wait(), 0);
}

// As "tail -F": a log renamed away and made anew, or truncated and written
// again, is followed into its new content; what reached the renamed file
// before the new one appeared is read first.
TEST_F(KwlDecryptTest, FollowGoesOnThroughRotationAndTruncation)
{
    // The four lines WriteLog puts into the first log, in the order the follower must print them.
    const std::string oldText = "old one\nold two\nold three\nold four\n";
    // Each case has its own folder and follower, so files left by one case never reach the other
    // case's follower.
    for (const bool rotate : { true, false }) {
        SCOPED_TRACE(rotate ? "rotated" : "truncated");
        const test::TempDir folder;
        const fs::path log = test::WriteLog(folder, { "old one\n", "old two\n", "old three\n", "old four\n" });
        const std::string out = (folder.Path() / "out").string();
        const fs::path err = folder.Path() / "err";
        test::RunningProgram follower(kTool, { "--follow", log.string() }, out, err.string());
        // Waiting for every old line first means the follower has read to the end before the file
        // changes under it.
        ASSERT_TRUE(WaitForOutput(out, oldText));

        if (rotate) {
            const fs::path rotated = folder.Path() / "KWL.log.1";
            // The follower still holds the renamed file, so a record appended to it now must
            // appear before the new log's lines.
            fs::rename(log, rotated);
            test::Append(rotated, test::Records({ "old five\n" }));
        }
        // Shorter than what was read, so a truncation shows whenever it is seen.
        test::WriteLog(folder, { "new one\n" });
        ASSERT_TRUE(WaitForOutput(out, "new one\n")) << test::ReadFile(out);
        test::Append(log, test::Records({ "new two\n" }));
        // For rotation the expected output is the four old lines, old five, new one and new two;
        // in the truncation case old five is never written.
        const std::string expected = oldText + (rotate ? "old five\n" : "") + "new one\nnew two\n";
        EXPECT_TRUE(WaitForOutput(out, expected));
        // The exact comparison after the wait also shows that nothing was printed twice, such as
        // the old lines again after the truncation.
        EXPECT_EQ(test::ReadFile(out), expected);

        follower.Signal(SIGINT);
        EXPECT_EQ(follower.Wait(), 0);
        // Neither rotation nor truncation may put anything on standard error.
        EXPECT_EQ(test::ReadFile(err), "");
    }
}

}  // namespace
