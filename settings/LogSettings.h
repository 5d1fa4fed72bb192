#pragma once

#include "logging/LogKeyManager.h"

#include <plog/Severity.h>

namespace settings {

class ISettingsManager;

// The severity down to which records are logged ("LogLevel/Level"); info
// when the value is missing or not a number.
plog::Severity ReadLogLevel(const ISettingsManager& settings);

}  // namespace settings

namespace CryptLog {

// The key table of the settings file ("LogEncryption/Key1", "LogEncryption/Key2");
// a value that is missing or not 16 hexadecimal digits gives the built-in one.
LogKeyTable ReadLogKeys(const settings::ISettingsManager& settings);

}  // namespace CryptLog
