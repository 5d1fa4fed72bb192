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

// The bytes of the record of a line: its length, its text, and zero bytes up
// to whole blocks.
std::size_t RecordSize(std::size_t lineSize)
{
    return (lineSize + kLengthSize + kBlockSize - 1) / kBlockSize * kBlockSize;
}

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

// Bytes read at once: whole blocks, and more than the largest record.
constexpr std::size_t kReadSize = std::size_t(1) << 20;

// Decrypts the complete records from the file's position on and leaves the
// position at the first record that is not complete yet. The file is read
// and decrypted in large pieces; the text of each piece's records goes out
// in one write, and the decrypted start of a record that goes on in the next
// piece is kept for it.
void DecryptCompleteRecords(std::FILE* source, EVP_CIPHER_CTX* cipher, std::ostream& destination)
{
    const long start = std::ftell(source);
    std::size_t done = 0;  // bytes after `start` whose records are written
    std::vector<unsigned char> buffer(kReadSize);
    std::size_t kept = 0;  // decrypted bytes at the buffer's start
    std::string text;
    for (;;) {
        const std::size_t wanted = buffer.size() - kept;
        const std::size_t read = std::fread(buffer.data() + kept, 1, wanted, source);
        const std::size_t blocks = read / kBlockSize * kBlockSize;
        if (blocks == 0 || !Transform(cipher, buffer.data() + kept, buffer.data() + kept, blocks))
            break;
        const std::size_t filled = kept + blocks;
        std::size_t offset = 0;
        text.clear();
        while (filled - offset >= kBlockSize) {
            const std::size_t length = buffer[offset] | (buffer[offset + 1] << 8);
            const std::size_t recordSize = RecordSize(length);
            if (recordSize > filled - offset)
                break;
            text.append(reinterpret_cast<const char*>(buffer.data() + offset + kLengthSize), length);
            offset += recordSize;
        }
        destination.write(text.data(), static_cast<std::streamsize>(text.size()));
        done += offset;
        kept = filled - offset;
        std::memmove(buffer.data(), buffer.data() + offset, kept);
        if (read < wanted)
            break;
    }
    std::clearerr(source);
    std::fseek(source, start + static_cast<long>(done), SEEK_SET);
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
    return RecordSize(plainSize);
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
