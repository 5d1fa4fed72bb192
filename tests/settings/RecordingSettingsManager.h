#pragma once

#include "settings/ISettingsManager.h"

#include <vector>

namespace test {

// A settings manager over an empty settings file that keeps nothing, but
// records each change to the file, in order, as "set <key>=<value>" or
// "remove <key>".
class RecordingSettingsManager : public settings::ISettingsManager {
public:
    QString GetValue(const QString&, const QString& defaultValue) const override { return defaultValue; }
    QString GetValue(const QString&) const override { return QString(); }
    void SetValue(const QString&, const QString&) override { }

    QString GetIniValue(const QString&, const QString& defaultValue) const override { return defaultValue; }
    QString GetIniValue(const QString&) const override { return QString(); }
    void SetIniValue(const QString& key, const QString& value) override
    {
        changes.push_back(QStringLiteral("set ") + key + QLatin1Char('=') + value);
    }

    QString GetIniFileName() const override { return QString(); }
    void RemoveIniValue(const QString& key) override { changes.push_back(QStringLiteral("remove ") + key); }

    std::vector<QString> changes;
};

}  // namespace test
