/*
 * Writes and reads the six-byte header of an encrypted log: Bytes lays out the signature and key
 * id, Write puts it at the start of a new or truncated file, and Read parses it back from an open
 * stream.
 */
#include "logging/LogFileHeader.h"

#include <fstream>

namespace CryptLog {

std::string LogFileHeader::Bytes(std::int32_t keyId)
{
    // The id goes through unsigned so that shifting a negative id is defined: -1 becomes four 0xFF
    // bytes, and 258 becomes 0x02, 0x01, 0, 0.
    const auto id = static_cast<std::uint32_t>(keyId);
    return { kSignature[0], kSignature[1], static_cast<char>(id & 0xFF), static_cast<char>((id >> 8) & 0xFF),
        static_cast<char>((id >> 16) & 0xFF), static_cast<char>(id >> 24) };
}

bool LogFileHeader::Write(const std::string& path, std::int32_t keyId)
{
    const std::string header = Bytes(keyId);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(header.data(), static_cast<std::streamsize>(header.size()));
    file.close();
    return !file.fail();
}

std::optional<std::int32_t> LogFileHeader::Read(std::FILE* file)
{
    unsigned char header[kSize];
    if (std::fread(header, 1, kSize, file) != kSize || header[0] != static_cast<unsigned char>(kSignature[0])
        || header[1] != static_cast<unsigned char>(kSignature[1]))
        return std::nullopt;
    const std::uint32_t id = header[2] | (header[3] << 8) | (header[4] << 16) | (std::uint32_t(header[5]) << 24);
    return static_cast<std::int32_t>(id);
}

}  // namespace CryptLog
