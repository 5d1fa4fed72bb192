#include "logging/EncryptingTxtConverter.h"

#include "logging/CryptLogApi.h"

#include <plog/Converters/UTF8Converter.h>

#include <algorithm>

namespace CryptLog {

std::string EncryptingTxtConverter::header(const plog::util::nstring& str)
{
    return str.empty() ? std::string() : convert(str);
}

std::string EncryptingTxtConverter::convert(const plog::util::nstring& str)
{
    const std::string utf8 = plog::UTF8Converter::convert(str);
    CryptLogApi encryptor(GetLogKeyManager(), true, false);

    // A line longer than one record holds goes into several records, which
    // decrypt back to the whole line.
    std::string out;
    std::size_t offset = 0;
    do {
        const std::string piece = utf8.substr(offset, CryptLogApi::kMaxLineSize);
        const std::size_t pieceStart = out.size();
        out.resize(pieceStart + encryptor.GetEncryptedSize(piece.size()));
        const std::size_t written = encryptor.Encrypt(piece, &out[pieceStart], out.size() - pieceStart);
        // Only what was encrypted may reach the file.
        out.resize(pieceStart + written);
        if (written == 0)
            break;
        offset += piece.size();
    } while (offset < utf8.size());
    return out;
}

}  // namespace CryptLog
