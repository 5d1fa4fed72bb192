#pragma once

#include "logging/LogKeyManager.h"

#include <boost/filesystem/path.hpp>
#include <plog/Appenders/IAppender.h>
#include <plog/Severity.h>

#include <string>

namespace orb::cmn::utils {

// Points logger instance 0 at `appender` or, without one, at the encrypted log
// file `path` written with the key `keyId` of `keys`. A missing or empty file
// gets its header in either case. An empty `path` means no file.
void InitCryptLog(const boost::filesystem::path& path, plog::Severity severity, plog::IAppender* appender, int keyId,
    CryptLog::LogKeyTable keys);

// Logs "Product name: <name>, version: <version>" at info severity.
void LogVersion(const std::string& version, const std::string& name);

}  // namespace orb::cmn::utils
