/*
 * Starts the module's logging at most once per process. The guard is a function-local mutex and a
 * flag.
 */
#include "framework/ModuleLog.h"

#include "logging/LogSetup.h"
#include "settings/AppPaths.h"
#include "settings/LogSettings.h"
#include "settings/SettingsManager.h"

#include <iostream>
#include <mutex>

namespace orb::cmn::utils {
namespace {

// The key id that the module's log file is written with.
constexpr int kPlugInKeyId = 1;

}  // namespace

void InitLogging(const PlugInVersion& version, const std::string& name, plog::IAppender* appender)
{
    // Both statics are shared by every caller in the module, so a later plug-in or thread returns
    // at once.
    static std::mutex mutex;
    static bool started = false;
    std::lock_guard<std::mutex> lock(mutex);
    if (started)
        return;
    const boost::filesystem::path path = GetLogFilePath();
    // This is only a notice: initialisation still goes ahead with the empty path.
    if (path.empty() && !appender)
        std::cerr << "No absolute application-data folder (APPDATA, XDG_DATA_HOME or HOME): no log file is written.\n";
    const settings::ISettingsManager& settings = *settings::GetSettingsManager();
    InitCryptLog(path, settings::ReadLogLevel(settings), appender, kPlugInKeyId, CryptLog::ReadLogKeys(settings));
    // The flag is set only after setup returns, so if setup throws it stays false and a later call
    // tries again; the version line is written only after setup is done.
    started = true;
    LogVersion(FormatForLog(version), name);
}

}  // namespace orb::cmn::utils
