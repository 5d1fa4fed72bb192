#pragma once

#include <cstddef>
#include <string>

namespace CryptLog {

// Turns one log line into one encrypted record.
class ILogEncryptor {
public:
    virtual ~ILogEncryptor() = default;
    // Writes the record of `plain` into `out`; returns the bytes written, 0
    // when nothing could be written.
    virtual std::size_t Encrypt(const std::string& plain, char* out, std::size_t outSize) = 0;
    // The size of the record of a line of `plainSize` bytes.
    virtual std::size_t GetEncryptedSize(std::size_t plainSize) = 0;
};

}  // namespace CryptLog
