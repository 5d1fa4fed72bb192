#pragma once

#include "logging/CryptLogApi.h"

namespace CryptLog {

// The encryptor of the log file appender on the calling thread. Its key
// schedule is made on the thread's first line and again only when
// SetLogKeyManager has replaced the key manager since.
class ThreadLogEncryptor {
public:
    // The encryptor for GetLogKeyManager(); null while the thread ends, once
    // the thread's own objects are gone.
    static CryptLogApi* Current();
};

}  // namespace CryptLog
