#pragma once

#include "settings/ISecretStore.h"

namespace settings {

// The desktop's secret service (or the platform's key chain) under the
// application's name. Each call waits a few seconds at most; without a
// QCoreApplication, or without a service that answers, nothing is stored.
class KeychainSecretStore : public ISecretStore {
public:
    std::optional<QString> Read(const QString& key) override;
    bool Write(const QString& key, const QString& value) override;
    bool Remove(const QString& key) override;
};

}  // namespace settings
