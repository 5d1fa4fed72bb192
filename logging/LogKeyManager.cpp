/*
 * Maps key ids to the keys of a two-entry table, and keeps the process-wide manager behind atomic
 * shared-pointer access with a counter that tells readers it changed.
 */
#include "logging/LogKeyManager.h"

#include <atomic>

namespace CryptLog {
namespace {

std::shared_ptr<const LogKeyManager> g_logKeyManager;
std::atomic<std::uint64_t> g_logKeyManagerVersion { 0 };

}  // namespace

LogKeyTable DefaultLogKeys()
{
    return { "5B3E9A70C41D82F6", "E07C4A19D2B85F63" };
}

LogKeyManager::LogKeyManager(int keyId, LogKeyTable keys)
    : m_keyId(keyId)
    , m_keys(std::move(keys))
{
}

const std::string* LogKeyManager::GetKeyFor(int keyId) const
{
    // Ids are one-based: 1 selects the first key and 2 the second, while 0, negative ids and 3 or
    // more give null.
    if (keyId < 1 || keyId > static_cast<int>(m_keys.size()))
        return nullptr;
    return &m_keys[keyId - 1];
}

std::shared_ptr<const LogKeyManager> GetLogKeyManager()
{
    return std::atomic_load(&g_logKeyManager);
}

void SetLogKeyManager(std::shared_ptr<const LogKeyManager> manager)
{
    std::atomic_store(&g_logKeyManager, std::move(manager));
    g_logKeyManagerVersion.fetch_add(1);
}

std::uint64_t GetLogKeyManagerVersion()
{
    return g_logKeyManagerVersion.load();
}

}  // namespace CryptLog
