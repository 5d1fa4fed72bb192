#pragma once

#include "common/archive/ArchiveMember.h"

#include <cstdint>
#include <optional>
#include <string>

namespace cmn::archive {

// A member read into memory, with what the examiner's ledger records of it.
struct MemberContent {
    ArchiveMember member;
    std::string bytes;
    // SHA-256 of the bytes, lower-case hexadecimal.
    std::string sha256;
    // The zip's CRC-32 of the member, which libarchive has checked against the
    // bytes; none for a member of a tar archive.
    std::optional<std::uint32_t> crc32;
};

}  // namespace cmn::archive
