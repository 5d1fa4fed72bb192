#pragma once

#include "settings/INetworkSettings.h"
#include "settings/ISecretStore.h"
#include "settings/ISettingsManager.h"

#include <memory>

namespace settings {

// Proxy settings kept in the settings file, except the password, which is
// kept in the user's secret store, or only in memory when no store answers.
class NetworkSettings : public INetworkSettings {
public:
    NetworkSettings(std::shared_ptr<ISettingsManager> manager, std::shared_ptr<ISecretStore> secretStore);

    int GetProxyType() const override;
    int GetProxyPort() const override;
    const std::wstring& GetProxyHost() const override;
    const std::wstring& GetProxyUser() const override;
    const std::wstring& GetProxyPassword() const override;
    bool GetProxyNeedsAuth() const override;
    ProxySettings& GetProxySettings() override;

    // Reads the settings; a clear-text password left in the settings file by
    // an older version moves to the secret store and leaves the file.
    void Load();
    // Writes the settings, the password to the secret store only.
    void Save();

private:
    void LoadPassword();
    void SavePassword();

    ProxySettings m_proxy;
    // The store did not answer when loading: an empty password in memory
    // does not mean that the stored one is to go.
    bool m_storedPasswordUnknown = false;
    std::shared_ptr<ISettingsManager> m_manager;
    std::shared_ptr<ISecretStore> m_secretStore;
};

}  // namespace settings
