#pragma once

#include <QString>

namespace settings {

// The application's settings: a native per-user store and the INI file
// Settings.ini in the application-data folder.
class ISettingsManager {
public:
    virtual ~ISettingsManager() = default;

    // Native store: the value of a key as text, or the default.
    virtual QString GetValue(const QString& key, const QString& defaultValue) const = 0;
    virtual QString GetValue(const QString& key) const = 0;
    virtual void SetValue(const QString& key, const QString& value) = 0;

    // INI file: the value of a key as text, or the default.
    virtual QString GetIniValue(const QString& key, const QString& defaultValue) const = 0;
    virtual QString GetIniValue(const QString& key) const = 0;
    virtual void SetIniValue(const QString& key, const QString& value) = 0;

    virtual QString GetIniFileName() const = 0;

    // INI file: removes a key, so that a value which must not stay in the file
    // (a clear-text password) is gone from it.
    virtual void RemoveIniValue(const QString& key) = 0;
};

}  // namespace settings
