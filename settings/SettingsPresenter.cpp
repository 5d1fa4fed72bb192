/*
 * Fronts a settings manager. Named settings go to the native store under "Settings/", INI values
 * pass straight through, and a NetworkSettings member owns the proxy data. Proxy changes made
 * through GetNetworkSettings() reach storage only through the destructor's Save. For the presenter
 * from GetSettingsPresenter(), a function-local static, that happens during static destruction at
 * exit.
 */
#include "settings/SettingsPresenter.h"

#include "settings/KeychainSecretStore.h"
#include "settings/SettingsManager.h"

#include <QFileInfo>

#include <utility>

namespace settings {
namespace {

// The version of the settings layout, written by WriteDefaults().
constexpr char kSettingsVersionMajor[] = "2";
constexpr char kSettingsVersionMinor[] = "20";

const QString kLogLevelGroup = QStringLiteral("LogLevel");
// Shown in the settings file to whoever edits the level by hand.
const QString kLogLevelsLegend = QStringLiteral(
    "<!--None - 0, Fatal level - 1, Error level - 2, Warning level - 3, Info level - 4, Debug level - 5, "
    "Trace level - 6, Max level - 7-->");
const QString kDefaultLogLevel = QStringLiteral("4");

QString SettingKey(const QString& name)
{
    return QStringLiteral("Settings/") + name;
}

}  // namespace

SettingsPresenter::SettingsPresenter(
    std::shared_ptr<ISettingsManager> manager, std::shared_ptr<ISecretStore> secretStore)
    : m_manager(std::move(manager))
    , m_networkSettings(m_manager, std::move(secretStore))
{
    m_networkSettings.Load();
}

SettingsPresenter::~SettingsPresenter()
{
    m_networkSettings.Save();
}

void SettingsPresenter::WriteDefaults()
{
    // The version is overwritten every time, while the legend and the level below are written only
    // when empty, so a level the user set survives.
    m_manager->SetIniValue(QStringLiteral("Settings_Version/Version"),
        QString::fromLatin1(kSettingsVersionMajor) + QLatin1Char('.') + QString::fromLatin1(kSettingsVersionMinor));

    const QString legendKey = kLogLevelGroup + QStringLiteral("/Log_levels");
    if (m_manager->GetIniValue(legendKey).isEmpty())
        m_manager->SetIniValue(legendKey, kLogLevelsLegend);

    const QString levelKey = kLogLevelGroup + QStringLiteral("/Level");
    if (m_manager->GetIniValue(levelKey).isEmpty())
        m_manager->SetIniValue(levelKey, kDefaultLogLevel);
}

void SettingsPresenter::SetHotKeys(const std::vector<std::pair<QString, QString>>& hotKeys)
{
    for (const auto& [name, value] : hotKeys)
        m_manager->SetIniValue(QStringLiteral("Hot_Keys/") + name, value);
}

INetworkSettings& SettingsPresenter::GetNetworkSettings()
{
    return m_networkSettings;
}

const INetworkSettings& SettingsPresenter::GetNetworkSettings() const
{
    return m_networkSettings;
}

QString SettingsPresenter::GetSetting(const QString& name, const QString& defaultValue) const
{
    return m_manager->GetValue(SettingKey(name), defaultValue);
}

QString SettingsPresenter::GetSetting(const QString& name) const
{
    return GetSetting(name, QString());
}

void SettingsPresenter::SetSetting(const QString& name, const QString& value)
{
    m_manager->SetValue(SettingKey(name), value);
}

QString SettingsPresenter::GetIniValue(const QString& key, const QString& defaultValue) const
{
    return m_manager->GetIniValue(key, defaultValue);
}

QString SettingsPresenter::GetIniValue(const QString& key) const
{
    return m_manager->GetIniValue(key);
}

void SettingsPresenter::SetIniValue(const QString& key, const QString& value)
{
    m_manager->SetIniValue(key, value);
}

bool SettingsPresenter::SettingsFileExists() const
{
    // Asks the disk rather than the store, so values that live only in memory do not count.
    return QFileInfo::exists(m_manager->GetIniFileName());
}

ISettingsPresenter& GetSettingsPresenter()
{
    // Made on the first call, with a KeychainSecretStore, so that first call may wait on the
    // secret service while the network settings load.
    static SettingsPresenter presenter(GetSettingsManager(), std::make_shared<KeychainSecretStore>());
    return presenter;
}

}  // namespace settings
