#pragma once

#include "settings/INetworkSettings.h"

#include <QString>

#include <utility>
#include <vector>

namespace settings {

// What the rest of the module sees of the settings: defaults, hot keys,
// network settings, the native store and the settings file.
class ISettingsPresenter {
public:
    virtual ~ISettingsPresenter() = default;

    // Writes the settings version and, where missing, the log level.
    virtual void WriteDefaults() = 0;
    // Writes each (name, value) pair as "Hot_Keys/<name>" to the settings file.
    virtual void SetHotKeys(const std::vector<std::pair<QString, QString>>& hotKeys) = 0;

    virtual INetworkSettings& GetNetworkSettings() = 0;
    virtual const INetworkSettings& GetNetworkSettings() const = 0;

    // Native store: "Settings/<name>".
    virtual QString GetSetting(const QString& name, const QString& defaultValue) const = 0;
    virtual QString GetSetting(const QString& name) const = 0;
    virtual void SetSetting(const QString& name, const QString& value) = 0;

    // Settings file.
    virtual QString GetIniValue(const QString& key, const QString& defaultValue) const = 0;
    virtual QString GetIniValue(const QString& key) const = 0;
    virtual void SetIniValue(const QString& key, const QString& value) = 0;
    virtual bool SettingsFileExists() const = 0;
};

}  // namespace settings
