#include "logging/CryptLogApi.h"

#include "logging/CryptedLogException.h"
#include "logging/LogFileHeader.h"

#include <boost/filesystem/operations.hpp>
#include <openssl/evp.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

namespace CryptLog {
namespace {

constexpr std::size_t kBlockSize = 16;
constexpr std::size_t kLengthSize = 2;

// Prepares an AES-128-ECB key schedule without padding.
bool InitCipher(EVP_CIPHER_CTX* cipher, const std::string& key, bool encrypt)
{
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    const int ok = encrypt ? EVP_EncryptInit_ex(cipher, EVP_aes_128_ecb(), nullptr, keyBytes, nullptr)
                           : EVP_DecryptInit_ex(cipher, EVP_aes_128_ecb(), nullptr, keyBytes, nullptr);
    return ok == 1 && EVP_CIPHER_CTX_set_padding(cipher, 0) == 1;
}

// Runs whole blocks through the prepared cipher.
bool Transform(EVP_CIPHER_CTX* cipher, const unsigned char* in, unsigned char* out, std::size_t size)
{
    int written = 0;
    return EVP_CipherUpdate(cipher, out, &written, in, static_cast<int>(size)) == 1
        && static_cast<std::size_t>(written) == size;
}

// Decrypts the complete records from the file's position on and leaves the
// position at the first record that is not complete yet.
void DecryptCompleteRecords(std::FILE* source, EVP_CIPHER_CTX* cipher, std::ostream& destination)
{
    std::vector<unsigned char> encrypted;
    std::vector<unsigned char> plain;
    for (;;) {
        const long recordStart = std::ftell(source);
        const auto rewind = [&] {
            std::clearerr(source);
            std::fseek(source, recordStart, SEEK_SET);
        };
        unsigned char firstBlock[kBlockSize];
        unsigned char firstPlain[kBlockSize];
        if (std::fread(firstBlock, 1, kBlockSize, source) != kBlockSize
            || !Transform(cipher, firstBlock, firstPlain, kBlockSize)) {
            rewind();
            return;
        }
        const std::size_t length = firstPlain[0] | (firstPlain[1] << 8);
        const std::size_t recordSize = (length + kLengthSize + kBlockSize - 1) / kBlockSize * kBlockSize;
        encrypted.resize(recordSize);
        plain.resize(recordSize);
        std::memcpy(plain.data(), firstPlain, kBlockSize);
        const std::size_t rest = recordSize - kBlockSize;
        if (std::fread(encrypted.data(), 1, rest, source) != rest
            || !Transform(cipher, encrypted.data(), plain.data() + kBlockSize, rest)) {
            rewind();
            return;
        }
        destination.write(reinterpret_cast<const char*>(plain.data() + kLengthSize), length);
    }
}

}  // namespace

CryptLogApi::CryptLogApi(std::shared_ptr<const LogKeyManager> keyManager, bool encrypt, bool follow)
    : m_cipher(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free)
    , m_keyManager(std::move(keyManager))
    , m_follow(follow)
{
    const std::string* key = m_keyManager ? m_keyManager->GetKey() : nullptr;
    m_noKey = !encrypt || !m_cipher || !key || !InitCipher(m_cipher.get(), *key, true);
}

CryptLogApi::~CryptLogApi() = default;

std::size_t CryptLogApi::GetEncryptedSize(std::size_t plainSize)
{
    const std::size_t recordSize = plainSize + kLengthSize;
    return recordSize % kBlockSize == 0 ? recordSize : recordSize / kBlockSize * kBlockSize + kBlockSize;
}

std::size_t CryptLogApi::Encrypt(const std::string& plain, char* out, std::size_t outSize)
{
    const std::size_t recordSize = GetEncryptedSize(plain.size());
    if (m_noKey || plain.size() > kMaxLineSize || outSize < recordSize)
        return 0;
    // The record is laid out in `out` and encrypted where it is.
    auto* record = reinterpret_cast<unsigned char*>(out);
    record[0] = static_cast<unsigned char>(plain.size());
    record[1] = static_cast<unsigned char>(plain.size() >> 8);
    std::memcpy(record + kLengthSize, plain.data(), plain.size());
    std::memset(record + kLengthSize + plain.size(), 0, recordSize - kLengthSize - plain.size());
    if (!Transform(m_cipher.get(), record, record, recordSize)) {
        // No line may be left in the clear.
        std::memset(record, 0, recordSize);
        return 0;
    }
    return recordSize;
}

void CryptLogApi::DecryptFile(const std::string& source, const std::string& destination)
{
    boost::system::error_code error;
    if (!boost::filesystem::exists(source, error))
        throw CryptedLogException("Cannot find the source file specified.", {});
    if (!boost::filesystem::path(destination).is_absolute())
        throw CryptedLogException(destination + ": Invalid path.", {});
    // Writing over the log would destroy it before it is read.
    if (boost::filesystem::equivalent(source, destination, error))
        throw CryptedLogException(destination + ": Is the source file.", {});
    EncryptedLog log = OpenEncryptedLog(source);
    std::ofstream output(destination, std::ios::binary | std::ios::trunc);
    if (!output)
        throw CryptedLogException(destination + ": Cannot open the file for writing.", std::strerror(errno));
    DecryptRecords(log, output);
}

void CryptLogApi::DecryptFile(const std::string& source, std::ostream& destination)
{
    EncryptedLog log = OpenEncryptedLog(source);
    DecryptRecords(log, destination);
}

CryptLogApi::EncryptedLog CryptLogApi::OpenEncryptedLog(const std::string& source) const
{
    EncryptedLog log { FilePtr(std::fopen(source.c_str(), "rb"), &std::fclose),
        CipherPtr(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free) };
    if (!log.file) {
        if (errno == ENOENT)
            throw CryptedLogException("Cannot find the source file specified.", {});
        throw CryptedLogException("Cannot open the source file specified.", std::strerror(errno));
    }
    const std::optional<std::int32_t> keyId = LogFileHeader::Read(log.file.get());
    const std::string* key = keyId && m_keyManager ? m_keyManager->GetKeyFor(*keyId) : nullptr;
    if (!key || !log.cipher || !InitCipher(log.cipher.get(), *key, false))
        throw CryptedLogException("Cannot get key for decrypting", {});
    return log;
}

void CryptLogApi::DecryptRecords(EncryptedLog& log, std::ostream& destination)
{
    for (;;) {
        DecryptCompleteRecords(log.file.get(), log.cipher.get(), destination);
        destination.flush();
        if (!destination)
            throw CryptedLogException("Cannot write the decrypted text.", std::strerror(errno));
        if (!m_follow)
            return;
        // Follow mode: look again after a second, until stopped.
        for (int slice = 0; slice < 20; ++slice) {
            if (m_stopFollowing.load())
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
}

void CryptLogApi::StopFollowing()
{
    m_stopFollowing.store(true);
}

}  // namespace CryptLog
