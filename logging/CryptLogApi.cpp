#include "logging/CryptLogApi.h"

#include "logging/CryptedLogException.h"
#include "logging/LogFileHeader.h"

#include <boost/filesystem/operations.hpp>
#include <openssl/evp.h>
#include <sys/stat.h>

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

// Whether a decrypted record is one the log's writer makes: zero bytes after
// the text, and a text that is a line with its line feed or a full-length
// piece of a longer line. A wrong key or a file of another format gives
// neither but by rare chance.
bool IsLogRecord(const unsigned char* record, std::size_t length, std::size_t recordSize)
{
    for (std::size_t i = kLengthSize + length; i < recordSize; ++i) {
        if (record[i] != 0)
            return false;
    }
    return length == CryptLogApi::kMaxLineSize || (length > 0 && record[kLengthSize + length - 1] == '\n');
}

std::string NotALogRecord(std::uint64_t record, std::uint64_t offset)
{
    return "wrong key or not a log of this format at record " + std::to_string(record) + " (byte offset "
        + std::to_string(offset) + ")";
}

// The size of an open file; -1 when it cannot be told.
long long FileSize(std::FILE* file)
{
    struct stat status;
    return ::fstat(::fileno(file), &status) == 0 ? static_cast<long long>(status.st_size) : -1;
}

// Decrypts the complete records from the file's position on and leaves the
// position at the first record that is not complete yet; `records` counts
// the records of the file read so far. The file is read and decrypted in
// large pieces; the text of each piece's records goes out in one write, and
// the decrypted start of a record that goes on in the next piece is kept for
// it. A record that is not a log record ends decryption with an exception,
// after the text before it is written.
void DecryptCompleteRecords(
    std::FILE* source, EVP_CIPHER_CTX* cipher, std::ostream& destination, std::uint64_t& records)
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
        bool recordIsBad = false;
        while (filled - offset >= kBlockSize) {
            const std::size_t length = buffer[offset] | (buffer[offset + 1] << 8);
            const std::size_t recordSize = RecordSize(length);
            if (recordSize > filled - offset)
                break;
            if (!IsLogRecord(buffer.data() + offset, length, recordSize)) {
                recordIsBad = true;
                break;
            }
            text.append(reinterpret_cast<const char*>(buffer.data() + offset + kLengthSize), length);
            offset += recordSize;
            ++records;
        }
        destination.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (recordIsBad) {
            destination.flush();
            throw CryptedLogException(NotALogRecord(records + 1, start + done + offset), {});
        }
        done += offset;
        kept = filled - offset;
        std::memmove(buffer.data(), buffer.data() + offset, kept);
        if (read < wanted)
            break;
    }
    std::clearerr(source);
    std::fseek(source, start + static_cast<long>(done), SEEK_SET);
}

// Whether the log at `source` is no longer the file `log` reads: replaced by
// another file of that name (rotated), or shorter than what was read
// (truncated). A missing name is neither, yet: the new file may come.
bool IsReplacedOrTruncated(const std::string& source, std::FILE* log)
{
    struct stat byName;
    struct stat open;
    if (::stat(source.c_str(), &byName) != 0 || ::fstat(::fileno(log), &open) != 0)
        return false;
    return byName.st_ino != open.st_ino || byName.st_dev != open.st_dev || open.st_size < std::ftell(log);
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
    DecryptRecords(log, source, output);
}

void CryptLogApi::DecryptFile(const std::string& source, std::ostream& destination)
{
    EncryptedLog log = OpenEncryptedLog(source);
    DecryptRecords(log, source, destination);
}

CryptLogApi::EncryptedLog CryptLogApi::OpenEncryptedLog(const std::string& source) const
{
    boost::system::error_code error;
    if (boost::filesystem::is_directory(source, error))
        throw CryptedLogException("Is a folder, not a log file.", {});
    EncryptedLog log { FilePtr(std::fopen(source.c_str(), "rb"), &std::fclose),
        CipherPtr(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free) };
    if (!log.file) {
        if (errno == ENOENT)
            throw CryptedLogException("Cannot find the source file specified.", {});
        throw CryptedLogException("Cannot open the source file specified.", std::strerror(errno));
    }
    const long long size = FileSize(log.file.get());
    if (size == 0)
        throw CryptedLogException("The file is empty.", {});
    if (size > 0 && size < static_cast<long long>(LogFileHeader::kSize))
        throw CryptedLogException("The file is too short for the header of a log.", {});
    const std::optional<std::int32_t> keyId = LogFileHeader::Read(log.file.get());
    if (!keyId)
        throw CryptedLogException("Cannot get key for decrypting", {});
    const std::string* key = m_keyManager ? m_keyManager->GetKeyFor(*keyId) : nullptr;
    if (!key)
        throw CryptedLogException("Unknown key id " + std::to_string(*keyId) + ": no key for decrypting.", {});
    if (!log.cipher || !InitCipher(log.cipher.get(), *key, false))
        throw CryptedLogException("Cannot get key for decrypting", {});
    return log;
}

std::optional<CryptLogApi::EncryptedLog> CryptLogApi::ReopenEncryptedLog(const std::string& source) const
{
    struct stat status;
    if (::stat(source.c_str(), &status) != 0 || status.st_size < static_cast<off_t>(LogFileHeader::kSize))
        return std::nullopt;
    return OpenEncryptedLog(source);
}

void CryptLogApi::DecryptRecords(EncryptedLog& log, const std::string& source, std::ostream& destination)
{
    for (;;) {
        DecryptCompleteRecords(log.file.get(), log.cipher.get(), destination, log.records);
        destination.flush();
        if (!destination)
            throw CryptedLogException("Cannot write the decrypted text.", std::strerror(errno));
        if (!m_follow) {
            // Bytes after the last whole record: none of them makes a record
            // when there is no record at all, else the last one is cut short.
            const long position = std::ftell(log.file.get());
            if (FileSize(log.file.get()) > position) {
                if (log.records == 0)
                    throw CryptedLogException(NotALogRecord(1, LogFileHeader::kSize), {});
                throw CryptedLogException("the log ends inside record " + std::to_string(log.records + 1)
                        + " (byte offset " + std::to_string(position)
                        + "): the file is cut short, or what follows is not a log of this format",
                    {});
            }
            return;
        }
        // Follow mode: look again after a second, until stopped.
        for (int slice = 0; slice < 20; ++slice) {
            if (m_stopFollowing.load())
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // As "tail -F": a log renamed away and made anew, or cut short and
        // written again, is read from its start once it has a header. What
        // reached the old file meanwhile is read first.
        if (IsReplacedOrTruncated(source, log.file.get())) {
            DecryptCompleteRecords(log.file.get(), log.cipher.get(), destination, log.records);
            if (std::optional<EncryptedLog> reopened = ReopenEncryptedLog(source))
                log = std::move(*reopened);
        }
    }
}

void CryptLogApi::StopFollowing()
{
    m_stopFollowing.store(true);
}

}  // namespace CryptLog
