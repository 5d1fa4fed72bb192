#pragma once

#include "framework/PlugInVersion.h"

#include <boost/filesystem/path.hpp>
#include <plog/Appenders/IAppender.h>
#include <plog/Severity.h>

#include <string>

namespace orb::cmn::utils {

// Starts the module's logging once per process: the level from the settings
// file, the host's appender or else the encrypted log file in the
// application-data folder, then the product and version line. Without an
// application-data folder and the host's appender nothing is logged, and one
// line on standard error says so. Later calls do nothing.
void InitLogging(const PlugInVersion& version, const std::string& name, plog::IAppender* appender);

// Points logger instance 0 at `appender` or, without one, at the encrypted log
// file `path` written with the key `keyId`. A missing or empty file gets its
// header in either case. An empty `path` means no file.
void InitCryptLog(const boost::filesystem::path& path, plog::Severity severity, plog::IAppender* appender, int keyId);

// Logs "Product name: <name>, version: <version>" at info severity.
void LogVersion(const PlugInVersion& version, const std::string& name);

}  // namespace orb::cmn::utils
