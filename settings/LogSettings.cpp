/*
 * Turns settings-file values into logging configuration: the severity threshold and the two log
 * encryption keys. Each one falls back to a built-in default when the stored text cannot be used.
 */
#include "settings/LogSettings.h"

#include "settings/ISettingsManager.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace settings {

plog::Severity ReadLogLevel(const ISettingsManager& settings)
{
    constexpr int kDefaultLevel = plog::info;
    bool isNumber = false;
    const int level
        = settings.GetIniValue(QStringLiteral("LogLevel/Level"), QString::number(kDefaultLevel)).toInt(&isNumber);
    // A stored "abc" makes toInt fail, so info is returned; a stored "5" is cast straight to
    // severity 5.
    return static_cast<plog::Severity>(isNumber ? level : kDefaultLevel);
}

}  // namespace settings

namespace CryptLog {
namespace {

bool IsKeyText(const std::string& text)
{
    return text.size() == 16
        && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

}  // namespace

LogKeyTable ReadLogKeys(const settings::ISettingsManager& settings)
{
    LogKeyTable keys = DefaultLogKeys();
    const char* names[] = { "LogEncryption/Key1", "LogEncryption/Key2" };
    // Each key is replaced on its own, so a valid Key1 with a malformed Key2 gives one configured
    // key and one built-in key.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string configured = settings.GetIniValue(names[i]).toStdString();
        if (IsKeyText(configured))
            keys[i] = configured;
    }
    return keys;
}

}  // namespace CryptLog
