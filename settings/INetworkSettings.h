#pragma once

#include "settings/ProxySettings.h"

#include <string>

namespace settings {

// The module's network settings: the proxy to use.
class INetworkSettings {
public:
    virtual ~INetworkSettings() = default;

    virtual int GetProxyType() const = 0;
    virtual int GetProxyPort() const = 0;
    virtual const std::wstring& GetProxyHost() const = 0;
    virtual const std::wstring& GetProxyUser() const = 0;
    virtual const std::wstring& GetProxyPassword() const = 0;
    virtual bool GetProxyNeedsAuth() const = 0;

    // All proxy fields, to read or change them together.
    virtual ProxySettings& GetProxySettings() = 0;
};

}  // namespace settings
