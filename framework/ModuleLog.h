#pragma once

#include "contract/PlugInVersion.h"

#include <plog/Appenders/IAppender.h>

#include <string>

namespace orb::cmn::utils {

// Starts the module's logging once per process: the level and the keys from
// the settings file, the host's appender or else the encrypted log file in
// the application-data folder, then the product and version line. Without an
// application-data folder and the host's appender nothing is logged, and one
// line on standard error says so. Later calls do nothing.
void InitLogging(const PlugInVersion& version, const std::string& name, plog::IAppender* appender);

}  // namespace orb::cmn::utils
