#pragma once

#include "common/FileWrapper.h"

#include <boost/filesystem/path.hpp>

#include <cstddef>
#include <cstdint>

#include <sys/types.h>

struct archive;

namespace cmn::archive {

struct LibArchive;

// An archive file as libarchive reads it: opened read-only, read in blocks,
// sought, and never written. Counts the bytes read from it.
//
// The first block after a seek is small, as it mostly holds a member's
// header; each further block in a row is twice as large, up to the buffer.
class ArchiveFile {
public:
    // Throws cmn::SystemErrorException when the path is not a readable
    // regular file.
    explicit ArchiveFile(const boost::filesystem::path& path);
    ArchiveFile(const ArchiveFile&) = delete;
    ArchiveFile& operator=(const ArchiveFile&) = delete;

    // Whether the file starts like a zip or a gzip file.
    bool LooksLikeArchive();
    // Makes the reader, made by lib, read from this file; open it with
    // lib.read_open1.
    void Attach(const LibArchive& lib, struct ::archive* reader);
    std::int64_t BytesRead() const { return m_bytesRead; }

private:
    static ssize_t Read(struct ::archive* reader, void* self, const void** block);
    static std::int64_t Seek(struct ::archive* reader, void* self, std::int64_t offset, int whence);
    static std::int64_t Skip(struct ::archive* reader, void* self, std::int64_t request);

    static constexpr std::size_t kFirstBlock = 4 * 1024;

    const LibArchive* m_lib = nullptr;
    FileWrapper m_file;
    int m_descriptor = -1;
    std::int64_t m_size = 0;      // when opened
    std::int64_t m_position = 0;  // where the next read starts
    std::int64_t m_bytesRead = 0;
    std::size_t m_blockSize = kFirstBlock;
    char m_block[64 * 1024];
};

}  // namespace cmn::archive
