#include "logging/EncryptingTxtConverter.h"

#include "logging/CryptLogApi.h"
#include "logging/ThreadLogEncryptor.h"

#include <plog/Converters/UTF8Converter.h>

namespace CryptLog {
namespace {

// Appends the record of `piece` to `out`; false when nothing could be
// encrypted.
bool AppendRecord(CryptLogApi& encryptor, const std::string& piece, std::string& out)
{
    const std::size_t start = out.size();
    out.resize(start + encryptor.GetEncryptedSize(piece.size()));
    const std::size_t written = encryptor.Encrypt(piece, &out[start], out.size() - start);
    // Only what was encrypted may reach the file.
    out.resize(start + written);
    return written != 0;
}

std::string EncryptLine(CryptLogApi& encryptor, const std::string& utf8)
{
    std::string out;
    if (utf8.size() <= CryptLogApi::kMaxLineSize) {
        AppendRecord(encryptor, utf8, out);
        return out;
    }
    // A line longer than one record holds goes into several records, which
    // decrypt back to the whole line.
    for (std::size_t offset = 0; offset < utf8.size(); offset += CryptLogApi::kMaxLineSize) {
        if (!AppendRecord(encryptor, utf8.substr(offset, CryptLogApi::kMaxLineSize), out))
            break;
    }
    return out;
}

}  // namespace

std::string EncryptingTxtConverter::header(const plog::util::nstring& str)
{
    return str.empty() ? std::string() : convert(str);
}

std::string EncryptingTxtConverter::convert(const plog::util::nstring& str)
{
    const std::string& utf8 = plog::UTF8Converter::convert(str);
    if (CryptLogApi* encryptor = ThreadLogEncryptor::Current())
        return EncryptLine(*encryptor, utf8);
    // The thread is ending and its encryptor is gone: a key schedule for
    // this line alone.
    CryptLogApi encryptor(GetLogKeyManager(), true, false);
    return EncryptLine(encryptor, utf8);
}

}  // namespace CryptLog
