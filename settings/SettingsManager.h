#pragma once

#include "settings/ISettingsManager.h"

#include <QSettings>

#include <memory>
#include <mutex>

namespace settings {

// Both stores behind one lock, so that threads can share the process-wide
// manager.
class SettingsManager : public ISettingsManager {
public:
    // Settings.ini in the application-data folder; without that folder the
    // INI values live in memory only and no file is written.
    SettingsManager();
    // Another INI file, for example one copied from an examined machine.
    explicit SettingsManager(const QString& iniFileName);

    QString GetValue(const QString& key, const QString& defaultValue) const override;
    QString GetValue(const QString& key) const override;
    void SetValue(const QString& key, const QString& value) override;

    QString GetIniValue(const QString& key, const QString& defaultValue) const override;
    QString GetIniValue(const QString& key) const override;
    void SetIniValue(const QString& key, const QString& value) override;

    QString GetIniFileName() const override;
    void RemoveIniValue(const QString& key) override;

private:
    QString Read(const QSettings& store, const QString& key, const QString& defaultValue) const;
    // Sets a value and writes the store out at once.
    void Write(QSettings& store, const QString& key, const QString& value);

    mutable std::mutex m_mutex;
    QSettings m_nativeStore;
    QSettings m_iniStore;
};

// The process-wide manager, made on first use.
const std::shared_ptr<ISettingsManager>& GetSettingsManager();

}  // namespace settings
