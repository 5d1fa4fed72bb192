#pragma once

#include "settings/ISecretStore.h"
#include "settings/ISettingsManager.h"
#include "settings/ISettingsPresenter.h"
#include "settings/NetworkSettings.h"

#include <memory>

namespace settings {

// The settings presenter over a settings manager. The network settings are
// loaded when it is made and saved when it goes.
class SettingsPresenter : public ISettingsPresenter {
public:
    SettingsPresenter(std::shared_ptr<ISettingsManager> manager, std::shared_ptr<ISecretStore> secretStore);
    ~SettingsPresenter() override;
    SettingsPresenter(const SettingsPresenter&) = delete;
    SettingsPresenter& operator=(const SettingsPresenter&) = delete;

    void WriteDefaults() override;
    void SetHotKeys(const std::vector<std::pair<QString, QString>>& hotKeys) override;

    INetworkSettings& GetNetworkSettings() override;
    const INetworkSettings& GetNetworkSettings() const override;

    QString GetSetting(const QString& name, const QString& defaultValue) const override;
    QString GetSetting(const QString& name) const override;
    void SetSetting(const QString& name, const QString& value) override;

    QString GetIniValue(const QString& key, const QString& defaultValue) const override;
    QString GetIniValue(const QString& key) const override;
    void SetIniValue(const QString& key, const QString& value) override;
    bool SettingsFileExists() const override;

private:
    std::shared_ptr<ISettingsManager> m_manager;
    NetworkSettings m_networkSettings;
};

// The process-wide presenter over GetSettingsManager() and the user's secret
// store, made on first use and kept until the process ends.
ISettingsPresenter& GetSettingsPresenter();

}  // namespace settings
