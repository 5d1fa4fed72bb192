// kwl-decrypt: writes the text of an encrypted log file.

#include "logging/CryptLogApi.h"
#include "logging/CryptedLogException.h"
#include "logging/LogKeyManager.h"
#include "settings/LogSettings.h"
#include "settings/SettingsManager.h"

#include <boost/filesystem/operations.hpp>

#include <atomic>
#include <csignal>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

// The exit codes match those described in kHelp.
constexpr char kProgram[] = "kwl-decrypt";
constexpr int kExitSuccess = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

constexpr char kUsage[] = "Usage: kwl-decrypt [--follow] [--settings FILE] LOGFILE [OUTFILE]\n";
constexpr char kHelp[] = "Writes the text of an encrypted log file to OUTFILE, or to standard output.\n"
                         "\n"
                         "  -f, --follow         keep reading as the log grows, until interrupted; a log\n"
                         "                       that is rotated (renamed and made anew) or truncated and\n"
                         "                       written again is read from its start, as tail -F does\n"
                         "  -s, --settings FILE  read the log keys from this Settings.ini instead of the\n"
                         "                       one in the application-data folder\n"
                         "  -h, --help           show this help and exit\n"
                         "  -V, --version        show the program's version and exit\n"
                         "\n"
                         "Decryption stops at the first record that is not one of a log (a wrong key,\n"
                         "or a file of another format) and names it; the text before it is written.\n"
                         "An incomplete last record, one still being written, is left out.\n"
                         "\n"
                         "Exit status: 0 on success, 1 when the log cannot be decrypted (no log file, an\n"
                         "unknown key, a record that is not one of a log), 2 on bad usage.\n";

struct Options {
    bool help = false;
    bool version = false;
    bool follow = false;
    std::string settingsFile;
    std::string logFile;
    std::string outFile;
};

// Parses the arguments; false, with a message on standard error, on bad usage.
bool ParseArguments(const std::vector<std::string>& arguments, Options& options)
{
    std::vector<std::string> files;
    bool onlyFiles = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // An empty argument, a lone "-", anything not starting with '-', and every argument after
        // "--" is a file. For example, "-- -x.log" makes "-x.log" the log file.
        if (onlyFiles || argument.empty() || argument[0] != '-' || argument == "-") {
            files.push_back(argument);
        } else if (argument == "--") {
            onlyFiles = true;
        } else if (argument == "-h" || argument == "--help") {
            options.help = true;
        } else if (argument == "-V" || argument == "--version") {
            options.version = true;
        } else if (argument == "-f" || argument == "--follow") {
            options.follow = true;
        } else if (argument == "-s" || argument == "--settings") {
            // The value is taken from the next argument, and i moves past it so it is not parsed
            // again. "-s" given last is an error.
            if (++i == arguments.size()) {
                std::cerr << kProgram << ": " << argument << " needs a file\n";
                return false;
            }
            options.settingsFile = arguments[i];
        } else {
            std::cerr << kProgram << ": unknown option " << argument << '\n';
            return false;
        }
    }
    // Help or version skip the file count check, so "--help" alone succeeds.
    if (options.help || options.version)
        return true;
    // One log file and at most one output file are allowed.
    if (files.empty() || files.size() > 2) {
        std::cerr << kProgram << (files.empty() ? ": no log file given\n" : ": too many files given\n");
        return false;
    }
    options.logFile = files[0];
    if (files.size() == 2)
        options.outFile = files[1];
    return true;
}

std::shared_ptr<const CryptLog::LogKeyManager> MakeKeyManager(const Options& options)
{
    constexpr int kLogKeyId = 1;
    // Without --settings, the keys come from the application's own settings manager.
    if (options.settingsFile.empty())
        return std::make_shared<const CryptLog::LogKeyManager>(
            kLogKeyId, CryptLog::ReadLogKeys(*settings::GetSettingsManager()));

    boost::system::error_code error;
    // The error_code overload does not throw. A path that cannot be checked counts as missing, and
    // the exception below makes main exit with status 1.
    if (!boost::filesystem::is_regular_file(options.settingsFile, error))
        throw CryptLog::CryptedLogException(options.settingsFile + ": Cannot find the settings file.", {});
    const settings::SettingsManager copy(QString::fromStdString(options.settingsFile));
    return std::make_shared<const CryptLog::LogKeyManager>(kLogKeyId, CryptLog::ReadLogKeys(copy));
}

// Follow mode ends cleanly on Ctrl+C or a termination request, with
// everything read so far written.
std::atomic<CryptLog::CryptLogApi*> g_following { nullptr };

extern "C" void StopFollowing(int)
{
    // Only loads the atomic pointer and asks the decryptor to stop; does nothing when no
    // decryption is running.
    if (CryptLog::CryptLogApi* decryptor = g_following.load())
        decryptor->StopFollowing();
}

// Holds the handlers for the length of one decryption. While it exists, a signal stops the follow
// loop instead of ending the process.
class StopOnSignal {
public:
    explicit StopOnSignal(CryptLog::CryptLogApi& decryptor)
    {
        // The pointer is set before the handlers are installed, so a signal arriving right after
        // installation finds the decryptor.
        g_following = &decryptor;
        std::signal(SIGINT, StopFollowing);
        std::signal(SIGTERM, StopFollowing);
    }
    ~StopOnSignal()
    {
        // The default handlers are restored before the pointer is cleared, so a late signal ends
        // the process rather than reaching a destroyed decryptor.
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
        g_following = nullptr;
    }
    StopOnSignal(const StopOnSignal&) = delete;
    StopOnSignal& operator=(const StopOnSignal&) = delete;
};

void Decrypt(const Options& options)
{
    CryptLog::CryptLogApi decryptor(MakeKeyManager(options), false, options.follow);
    StopOnSignal stopOnSignal(decryptor);
    if (options.outFile.empty()) {
        // Decouples the C++ streams from C stdio, which can speed up large writes to std::cout.
        std::ios::sync_with_stdio(false);
        decryptor.DecryptFile(options.logFile, std::cout);
    } else {
        // A relative output path is taken from the current folder.
        decryptor.DecryptFile(options.logFile, boost::filesystem::absolute(options.outFile).string());
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    Options options;
    // argv + 1 skips the program name.
    if (!ParseArguments(std::vector<std::string>(argv + 1, argv + argc), options)) {
        std::cerr << kUsage << "Try '" << kProgram << " --help' for more information.\n";
        return kExitUsage;
    }
    if (options.help) {
        std::cout << kUsage << kHelp;
        return kExitSuccess;
    }
    if (options.version) {
        std::cout << kProgram << ' ' << USERINFO_VERSION << '\n';
        return kExitSuccess;
    }
    try {
        Decrypt(options);
    } catch (const CryptLog::CryptedLogException& e) {
        std::cerr << kProgram << ": " << e.what();
        // The detail is added in parentheses only when it says something beyond what().
        if (e.GetDetail() != e.what())
            std::cerr << " (" << e.GetDetail() << ')';
        std::cerr << '\n';
        return kExitFailure;
    }
    // Reached when Decrypt returns normally. Exceptions other than CryptedLogException are not
    // caught here.
    return kExitSuccess;
}
