/*
 * Keeps the proxy configuration in memory and moves it between the INI store and the secret store.
 * Load reads each INI field, keeping the current value when the type is empty or the port is out
 * of range, and then calls LoadPassword. Save writes every field and then calls SavePassword. The
 * m_storedPasswordUnknown flag, set in LoadPassword and read in SavePassword, links the two.
 */
#include "settings/NetworkSettings.h"

#include "logging/Log.h"
#include "settings/ProxyTypes.h"

#include <utility>

namespace settings {
namespace {

const QString kTypeKey = QStringLiteral("NetworkSettings/ProxyType");
const QString kHostKey = QStringLiteral("NetworkSettings/ProxyHost");
const QString kPortKey = QStringLiteral("NetworkSettings/ProxyPort");
const QString kNeedsAuthKey = QStringLiteral("NetworkSettings/ProxyNeedsAuth");
const QString kUserKey = QStringLiteral("NetworkSettings/ProxyUser");
// The key in the secret store, and in settings files of older versions.
const QString kPasswordKey = QStringLiteral("NetworkSettings/ProxyPassword");

constexpr int kMaxPort = 65535;

}  // namespace

NetworkSettings::NetworkSettings(std::shared_ptr<ISettingsManager> manager, std::shared_ptr<ISecretStore> secretStore)
    : m_manager(std::move(manager))
    , m_secretStore(std::move(secretStore))
{
}

int NetworkSettings::GetProxyType() const
{
    return m_proxy.type;
}

int NetworkSettings::GetProxyPort() const
{
    return m_proxy.port;
}

const std::wstring& NetworkSettings::GetProxyHost() const
{
    return m_proxy.host;
}

const std::wstring& NetworkSettings::GetProxyUser() const
{
    return m_proxy.user;
}

const std::wstring& NetworkSettings::GetProxyPassword() const
{
    return m_proxy.password;
}

bool NetworkSettings::GetProxyNeedsAuth() const
{
    return m_proxy.needsAuth;
}

ProxySettings& NetworkSettings::GetProxySettings()
{
    return m_proxy;
}

void NetworkSettings::Load()
{
    LOG_AT(plog::verbose, "settings::NetworkSettings::Load", 59) << "Loading network settings.";

    const QString typeName = m_manager->GetIniValue(kTypeKey);
    if (!typeName.isEmpty())
        m_proxy.type = ProxyTypeFromName(typeName);

    m_proxy.host = m_manager->GetIniValue(kHostKey).toStdWString();
    m_proxy.user = m_manager->GetIniValue(kUserKey).toStdWString();

    // Parsed in base 10. "8080" is kept, while "0", "70000" or "abc" (which toInt turns into 0)
    // leave the port as it was.
    const int port = m_manager->GetIniValue(kPortKey, QStringLiteral("0")).toInt(nullptr, 10);
    if (port >= 1 && port <= kMaxPort)
        m_proxy.port = port;

    // Any nonzero number means true; "yes" parses to 0 and so means false.
    m_proxy.needsAuth = m_manager->GetIniValue(kNeedsAuthKey, QStringLiteral("0")).toInt(nullptr, 10) != 0;

    LoadPassword();
}

void NetworkSettings::Save()
{
    m_manager->SetIniValue(kTypeKey, ProxyTypeToName(m_proxy.type));
    m_manager->SetIniValue(kHostKey, QString::fromStdWString(m_proxy.host));
    m_manager->SetIniValue(kPortKey, QString::number(static_cast<unsigned>(m_proxy.port)));
    m_manager->SetIniValue(kNeedsAuthKey, m_proxy.needsAuth ? QStringLiteral("1") : QStringLiteral("0"));
    m_manager->SetIniValue(kUserKey, QString::fromStdWString(m_proxy.user));

    SavePassword();
}

void NetworkSettings::LoadPassword()
{
    const QString clearText = m_manager->GetIniValue(kPasswordKey);
    // A clear-text value wins over the store: it is used, copied to the store and dropped from the
    // file, and the store is not read at all.
    if (!clearText.isEmpty()) {
        m_proxy.password = clearText.toStdWString();
        m_secretStore->Write(kPasswordKey, clearText);
        m_manager->RemoveIniValue(kPasswordKey);
        return;
    }
    // Without an answer the password known so far stays.
    const auto stored = m_secretStore->Read(kPasswordKey);
    // An empty QString from the store still counts as an answer and sets an empty password; only
    // nullopt sets the flag.
    m_storedPasswordUnknown = !stored;
    if (stored)
        m_proxy.password = stored->toStdWString();
}

void NetworkSettings::SavePassword()
{
    const QString password = QString::fromStdWString(m_proxy.password);
    // An empty password deletes the stored one only when the load got an answer, so a store that
    // was silent at load time is not emptied by the empty in-memory default.
    if (!password.isEmpty())
        m_secretStore->Write(kPasswordKey, password);
    else if (!m_storedPasswordUnknown)
        m_secretStore->Remove(kPasswordKey);
    m_manager->RemoveIniValue(kPasswordKey);
}

}  // namespace settings
