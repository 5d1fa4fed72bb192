#include "logging/ThreadLogEncryptor.h"

#include <memory>

namespace CryptLog {
namespace {

// Set when the thread's encryptor is destroyed; a plain flag outlives it, so
// that lines logged later in the thread's end can tell.
thread_local bool t_encryptorGone = false;

struct CachedEncryptor {
    ~CachedEncryptor() { t_encryptorGone = true; }

    std::unique_ptr<CryptLogApi> encryptor;
    std::uint64_t keyManagerVersion = 0;  // of the manager it was made with
};

thread_local CachedEncryptor t_cached;

}  // namespace

CryptLogApi* ThreadLogEncryptor::Current()
{
    if (t_encryptorGone)
        return nullptr;
    // The version is read first: a manager set meanwhile makes the next
    // line look again.
    const std::uint64_t version = GetLogKeyManagerVersion();
    if (!t_cached.encryptor || version != t_cached.keyManagerVersion) {
        t_cached.encryptor = std::make_unique<CryptLogApi>(GetLogKeyManager(), true, false);
        t_cached.keyManagerVersion = version;
    }
    return t_cached.encryptor.get();
}

}  // namespace CryptLog
