#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace CryptLog {

// The start of an encrypted log file: two signature letters, then the id of
// the key its records are encrypted with (signed 32-bit, little-endian).
struct LogFileHeader {
    static constexpr char kSignature[2] = { 'K', 'L' };
    static constexpr std::size_t kSize = 6;

    // The header of a file whose records are encrypted with `keyId`.
    static std::string Bytes(std::int32_t keyId);
    // Creates (or truncates) the file and writes the header; false when the
    // file cannot be written.
    static bool Write(const std::string& path, std::int32_t keyId);
    // Reads the header at the file's position: the key id, or none when the
    // file is too short or does not carry the signature.
    static std::optional<std::int32_t> Read(std::FILE* file);
};

}  // namespace CryptLog
