/*
 * Derives the application's file locations from the appdata environment variable and keeps a
 * process-wide choice of temporary folder. GetAppDataPath gates the settings and log paths, which
 * are empty whenever appdata is unset or relative, while the default temporary folder instead
 * falls back to the current folder. The chosen temporary folder lives in a function-local static
 * guarded by a mutex: SetTempPath writes it, and GetTempPath copies it under the lock and uses
 * GetAppTempPath when it is empty.
 */
#include "settings/AppPaths.h"

#include "logging/Log.h"
#include "platform/Environment.h"
#include "platform/Utf8.h"

#include <boost/filesystem/operations.hpp>

#include <mutex>

namespace orb::cmn::utils {
namespace {

// The temporary folder the host chose, shared by every thread.
struct ChosenTempPath {
    std::mutex mutex;
    std::wstring path;
};

ChosenTempPath& GetChosenTempPath()
{
    // Created once, on the first call from any thread.
    static ChosenTempPath chosen;
    return chosen;
}

// `name` in the application-data folder; empty without that folder.
boost::filesystem::path InAppData(const std::string& name)
{
    const boost::filesystem::path folder = GetAppDataPath();
    return folder.empty() ? folder : folder / name;
}

}  // namespace

std::wstring GetEnvVar(const std::wstring& name)
{
    if (auto value = platform::GetEnvironmentValue(platform::ToUtf8(name)))
        return platform::FromUtf8(*value);
    LOG_AT(plog::warning, "orb::cmn::utils::GetEnvVar", 112) << "Varname is not found in the environment table.";
    return {};
}

boost::filesystem::path GetAppDataPath()
{
    const boost::filesystem::path base(platform::ToUtf8(GetEnvVar(L"appdata")));
    // An unset variable yields an empty, hence relative, path, so both unset and relative values
    // give an empty result.
    if (!base.is_absolute())
        return {};
    return base / kOrganizationName / kApplicationName;
}

boost::filesystem::path GetSettingsFilePath()
{
    return InAppData("Settings.ini");
}

boost::filesystem::path GetLogFilePath()
{
    return InAppData(std::string("KWL") + ".log");
}

boost::filesystem::path GetAppTempPath()
{
    const boost::filesystem::path appData = GetAppDataPath();
    boost::system::error_code error;
    // Errors count as not existing; an empty application-data path also fails here and falls to
    // the current folder.
    if (boost::filesystem::exists(appData, error))
        return appData / "Temp";
    LOG_AT(plog::debug, "orb::cmn::utils::GetAppTempPath", 419)
        << "%AppData% is not found, temp folder is executable folder of exe.";
    // On failure current_path gives an empty path, leaving the relative path "Temp".
    return boost::filesystem::current_path(error) / "Temp";
}

void SetTempPath(const std::wstring& path)
{
    auto& chosen = GetChosenTempPath();
    const std::lock_guard<std::mutex> lock(chosen.mutex);
    chosen.path = path;
}

boost::filesystem::path GetTempPath()
{
    std::wstring path;
    {
        auto& chosen = GetChosenTempPath();
        const std::lock_guard<std::mutex> lock(chosen.mutex);
        // Only the copy is taken under the lock, so the fallback below runs unlocked.
        path = chosen.path;
    }
    if (path.empty())
        return GetAppTempPath();
    return boost::filesystem::path(platform::ToUtf8(path));
}

}  // namespace orb::cmn::utils
