#pragma once

#include "settings/ISecretStore.h"

#include <map>

namespace test {

// A secret store in memory, which answers or, like a desktop without a secret
// service, does not.
class FakeSecretStore : public settings::ISecretStore {
public:
    explicit FakeSecretStore(bool answers)
        : m_answers(answers)
    {
    }

    std::optional<QString> Read(const QString& key) override
    {
        if (!m_answers)
            return std::nullopt;
        const auto found = entries.find(key);
        return found == entries.end() ? QString() : found->second;
    }

    bool Write(const QString& key, const QString& value) override
    {
        if (m_answers)
            entries[key] = value;
        return m_answers;
    }

    bool Remove(const QString& key) override
    {
        if (m_answers)
            entries.erase(key);
        return m_answers;
    }

    std::map<QString, QString> entries;

private:
    bool m_answers;
};

}  // namespace test
