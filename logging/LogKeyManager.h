#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace CryptLog {

// The key texts that key ids 1 and 2 select: 16 hexadecimal digits each,
// whose 16 characters are the AES-128 key.
using LogKeyTable = std::array<std::string, 2>;

// The keys used when the settings give none (see ReadLogKeys in settings/).
LogKeyTable DefaultLogKeys();

// One key id with the key it selects.
class LogKeyManager {
public:
    LogKeyManager(int keyId, LogKeyTable keys);

    int GetKeyId() const { return m_keyId; }
    // The key of this manager's id; null when the id selects none.
    const std::string* GetKey() const { return GetKeyFor(m_keyId); }
    // The key of another id from the same table, for files written with it.
    const std::string* GetKeyFor(int keyId) const;

private:
    int m_keyId;
    LogKeyTable m_keys;
};

// The key manager that the log file appender encrypts with.
std::shared_ptr<const LogKeyManager> GetLogKeyManager();
void SetLogKeyManager(std::shared_ptr<const LogKeyManager> manager);
// Grows with every SetLogKeyManager, after the manager is in place: what was
// made from the manager read under one value is current while it stays.
std::uint64_t GetLogKeyManagerVersion();

}  // namespace CryptLog
