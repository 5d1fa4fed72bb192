/*
 * Wraps two QSettings stores, a native per-user store and an INI file, behind getters and setters
 * that deal only in strings. Every read and write goes through Read or Write, which hold the one
 * mutex; each write and removal calls sync right after the change. GetSettingsManager hands out
 * one shared instance, made on the first call.
 */
#include "settings/SettingsManager.h"

#include "settings/AppPaths.h"

#include <QStringList>

namespace settings {
namespace {

// A value as text. An INI value written by hand with commas and no quotes
// reads as a list; it is given back joined rather than lost.
QString ToText(const QVariant& value)
{
    // An INI line such as "Names=a,b" reads back as "a, b": the parts are joined with a comma and
    // a space, not returned as the raw text.
    if (value.type() == QVariant::StringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

}  // namespace

SettingsManager::SettingsManager()
    : SettingsManager(QString::fromStdString(orb::cmn::utils::GetSettingsFilePath().string()))
{
}

SettingsManager::SettingsManager(const QString& iniFileName)
    : m_nativeStore(QSettings::NativeFormat, QSettings::UserScope, orb::cmn::utils::kOrganizationName,
        orb::cmn::utils::kApplicationName)
    , m_iniStore(iniFileName, QSettings::IniFormat)
{
    // UTF-8 is set for the INI file so that non-ASCII values are written and read back in the same
    // encoding.
    m_iniStore.setIniCodec("UTF-8");
}

QString SettingsManager::GetValue(const QString& key, const QString& defaultValue) const
{
    return Read(m_nativeStore, key, defaultValue);
}

QString SettingsManager::GetValue(const QString& key) const
{
    return GetValue(key, QString());
}

void SettingsManager::SetValue(const QString& key, const QString& value)
{
    Write(m_nativeStore, key, value);
}

QString SettingsManager::GetIniValue(const QString& key, const QString& defaultValue) const
{
    return Read(m_iniStore, key, defaultValue);
}

QString SettingsManager::GetIniValue(const QString& key) const
{
    return GetIniValue(key, QString());
}

void SettingsManager::SetIniValue(const QString& key, const QString& value)
{
    Write(m_iniStore, key, value);
}

QString SettingsManager::GetIniFileName() const
{
    return m_iniStore.fileName();
}

void SettingsManager::RemoveIniValue(const QString& key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Removal, like Write, is done under the lock and synced at once, so the entry leaves the file
    // before the call returns.
    m_iniStore.remove(key);
    m_iniStore.sync();
}

QString SettingsManager::Read(const QSettings& store, const QString& key, const QString& defaultValue) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return ToText(store.value(key, defaultValue));
}

void SettingsManager::Write(QSettings& store, const QString& key, const QString& value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    store.setValue(key, value);
    store.sync();
}

const std::shared_ptr<ISettingsManager>& GetSettingsManager()
{
    // A function-local static: its construction is thread-safe, and the instance lives until
    // static destruction.
    static const std::shared_ptr<ISettingsManager> manager = std::make_shared<SettingsManager>();
    return manager;
}

}  // namespace settings
