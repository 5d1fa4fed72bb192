#pragma once

#include <string>

namespace settings {

// The proxy through which the module reaches the network.
struct ProxySettings {
    // One of the codes in ProxyTypes.h; -1 for no proxy.
    int type = -1;
    std::wstring host;
    int port = 0;
    bool needsAuth = false;
    std::wstring user;
    std::wstring password;
};

}  // namespace settings
