#pragma once

#include "settings/ISecretStore.h"

#include <map>

namespace test {

// A secret store in memory, which answers or, like a desktop without a secret
// service, does not.
class FakeSecretStore : public settings::ISecretStore {
public:
    explicit FakeSecretStore(bool answers)
        : answers(answers)
    {
    }

    std::optional<QString> Read(const QString& key) override
    {
        if (!answers)
            return std::nullopt;
        const auto found = entries.find(key);
        return found == entries.end() ? QString() : found->second;
    }

    bool Write(const QString& key, const QString& value) override
    {
        if (answers)
            entries[key] = value;
        return answers;
    }

    bool Remove(const QString& key) override
    {
        if (answers)
            entries.erase(key);
        return answers;
    }

    std::map<QString, QString> entries;
    bool answers;
};

}  // namespace test
