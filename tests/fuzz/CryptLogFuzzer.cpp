// Decrypts a fuzzed encrypted log. The input is the log with its records in
// the clear: the target encrypts whole blocks after the header with the key
// the header names, so that the fuzzer steers the decrypted lengths and text.
// A header naming no key leaves the bytes as they are.

#include "logging/CryptLogApi.h"
#include "logging/CryptedLogException.h"
#include "logging/LogFileHeader.h"
#include "logging/LogKeyManager.h"
#include "tests/fuzz/support/ScratchFolder.h"

#include <boost/filesystem/operations.hpp>
#include <openssl/evp.h>

#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace {

namespace fs = boost::filesystem;
using CryptLog::LogFileHeader;
using CryptLog::LogKeyManager;

constexpr std::size_t kBlockSize = 16;

const LogKeyManager& Keys()
{
    static const LogKeyManager keys(1, CryptLog::DefaultLogKeys());
    return keys;
}

// The key id of the log's header, read as the decryptor reads it.
std::optional<std::int32_t> KeyId(std::vector<std::uint8_t>& log)
{
    if (log.size() < LogFileHeader::kSize)
        return std::nullopt;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> header(fmemopen(log.data(), log.size(), "rb"), &std::fclose);
    return header ? LogFileHeader::Read(header.get()) : std::nullopt;
}

// Encrypts the whole blocks after the header in place with AES-128-ECB.
void EncryptRecords(std::vector<std::uint8_t>& log, const std::string& key)
{
    const std::size_t blocks = (log.size() - LogFileHeader::kSize) / kBlockSize * kBlockSize;
    std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    std::uint8_t* records = log.data() + LogFileHeader::kSize;
    int written = 0;
    if (!cipher
        || EVP_EncryptInit_ex(
               cipher.get(), EVP_aes_128_ecb(), nullptr, reinterpret_cast<const unsigned char*>(key.data()), nullptr)
            != 1
        || EVP_CIPHER_CTX_set_padding(cipher.get(), 0) != 1
        || EVP_EncryptUpdate(cipher.get(), records, &written, records, static_cast<int>(blocks)) != 1)
        fuzz::Fail("cannot encrypt the records");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::uint8_t> log(data, data + size);
    const std::optional<std::int32_t> keyId = KeyId(log);
    if (const std::string* key = keyId ? Keys().GetKeyFor(*keyId) : nullptr)
        EncryptRecords(log, *key);

    const fs::path source = fuzz::WriteScratchFile("KWL.log", log.data(), log.size());
    const fs::path destination = fuzz::ScratchFolder() / "KWL.txt";
    fs::remove(destination);

    CryptLog::CryptLogApi api(std::make_shared<LogKeyManager>(Keys()), false, false);
    try {
        api.DecryptFile(source.string(), destination.string());
    } catch (const CryptLog::CryptedLogException&) {
        return 0;  // refused with a message
    }
    // Each record's text is shorter than the record.
    const auto written = fs::file_size(destination);
    if (written + LogFileHeader::kSize > size)
        fuzz::Fail("more text than the log holds: " + std::to_string(written) + " of " + std::to_string(size));
    return 0;
}
