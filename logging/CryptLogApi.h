#pragma once

#include "logging/ILogDecryptor.h"
#include "logging/ILogEncryptor.h"
#include "logging/LogKeyManager.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <iosfwd>
#include <memory>
#include <optional>

typedef struct evp_cipher_ctx_st EVP_CIPHER_CTX;

namespace CryptLog {

// AES-128-ECB records of the encrypted log: each line is a 16-bit length, the
// line's UTF-8 bytes and zero bytes up to a whole number of 16-byte blocks.
class CryptLogApi : public ILogDecryptor, public ILogEncryptor {
public:
    // The longest line one record holds; longer lines take several records.
    static constexpr std::size_t kMaxLineSize = 0xFFFF;

    // With `encrypt`, the key schedule of the manager's key is prepared at
    // once; without it Encrypt writes nothing. With `follow`, decryption goes
    // on reading as the file grows.
    CryptLogApi(std::shared_ptr<const LogKeyManager> keyManager, bool encrypt, bool follow);
    ~CryptLogApi() override;
    CryptLogApi(const CryptLogApi&) = delete;
    CryptLogApi& operator=(const CryptLogApi&) = delete;

    // Writes the text of the encrypted log `source` to the file `destination`,
    // which must be a complete path. Throws CryptedLogException, also at the
    // first record that is not a log record (wrong key, another format), after
    // the text before it, and at an incomplete last record, except in follow
    // mode, which waits for the rest. With follow mode, a log that is rotated
    // or truncated is read again from its start.
    void DecryptFile(const std::string& source, const std::string& destination) override;
    // The same into a stream, for example standard output.
    void DecryptFile(const std::string& source, std::ostream& destination);

    std::size_t Encrypt(const std::string& plain, char* out, std::size_t outSize) override;
    std::size_t GetEncryptedSize(std::size_t plainSize) override;

    // Ends follow mode within a fraction of a second; safe in a signal handler.
    void StopFollowing();

private:
    using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;
    using CipherPtr = std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)>;

    // An encrypted log opened past its header, with the decryption key
    // schedule and the number of its records read.
    struct EncryptedLog {
        FilePtr file;
        CipherPtr cipher;
        std::uint64_t records = 0;
    };
    EncryptedLog OpenEncryptedLog(const std::string& source) const;
    // The log at `source` opened anew; none while it is missing or has no
    // whole header yet.
    std::optional<EncryptedLog> ReopenEncryptedLog(const std::string& source) const;
    void DecryptRecords(EncryptedLog& log, const std::string& source, std::ostream& destination);

    CipherPtr m_cipher;
    std::shared_ptr<const LogKeyManager> m_keyManager;
    bool m_noKey;  // nothing to encrypt with
    bool m_follow;
    std::atomic<bool> m_stopFollowing { false };
};

}  // namespace CryptLog
