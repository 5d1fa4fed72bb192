#pragma once

#include <boost/filesystem/path.hpp>

#include <string>

namespace orb::cmn::utils {

// The maker's and the product's names, which name the application-data folder
// and the native settings store.
inline constexpr char kOrganizationName[] = "Norvalis";
inline constexpr char kApplicationName[] = "Norvalis Nimbrel Harbor";

// The value of an environment variable; empty, with a warning logged, when it
// is not set.
std::wstring GetEnvVar(const std::wstring& name);

// <appdata>/Norvalis/Norvalis Nimbrel Harbor; empty when no absolute
// application-data folder is known, so that nothing is ever kept below the
// current folder.
boost::filesystem::path GetAppDataPath();
// Settings.ini in the application-data folder; empty without that folder.
boost::filesystem::path GetSettingsFilePath();
// The log file, KWL.log, in the application-data folder; empty without that
// folder.
boost::filesystem::path GetLogFilePath();
// "Temp" in the application-data folder, or in the current folder when the
// application-data folder does not exist.
boost::filesystem::path GetAppTempPath();

// Chooses the process's folder for temporary files; an empty path selects the
// default folder, GetAppTempPath().
void SetTempPath(const std::wstring& path);
// The folder chosen with SetTempPath, or else GetAppTempPath().
boost::filesystem::path GetTempPath();

}  // namespace orb::cmn::utils
