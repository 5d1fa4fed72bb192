#pragma once

#include <QString>

#include <optional>

namespace settings {

// The user's store of secrets, such as passwords, which are never to be kept
// in a settings file.
class ISecretStore {
public:
    virtual ~ISecretStore() = default;

    // The secret kept under a key: empty when the store holds none, no value
    // at all when the store does not answer.
    virtual std::optional<QString> Read(const QString& key) = 0;
    // Whether the store now keeps the secret.
    virtual bool Write(const QString& key, const QString& value) = 0;
    // Whether the store now keeps no secret under the key.
    virtual bool Remove(const QString& key) = 0;
};

}  // namespace settings
