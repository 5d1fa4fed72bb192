#pragma once

#include <string>

namespace CryptLog {

// Turns an encrypted log file back into text.
class ILogDecryptor {
public:
    virtual ~ILogDecryptor() = default;
    virtual void DecryptFile(const std::string& source, const std::string& destination) = 0;
};

}  // namespace CryptLog
