/*
 * Feeds an archive file to libarchive through callbacks: the constructor opens the file and
 * records its size, Attach registers Read, Seek and Skip with a reader, and libarchive then calls
 * them with this object as their data. Read, Seek and Skip all move the descriptor's offset, while
 * LooksLikeArchive reads with pread at offset 0 and leaves that offset alone. Every byte read by
 * either path is added to the count BytesRead returns; skipped bytes are not.
 */
#include "common/archive/ArchiveFile.h"

#include "common/archive/LibArchive.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace cmn::archive {

ArchiveFile::ArchiveFile(const boost::filesystem::path& path)
{
    m_file.OpenRegularFile(path);
    // The descriptor shares the handle's file offset, which Read, Seek and Skip all move.
    m_descriptor = ::fileno(m_file.GetHandle());
    struct stat status { };
    // When fstat fails, m_size stays 0 and Skip then moves nothing for any request.
    if (::fstat(m_descriptor, &status) == 0)
        m_size = status.st_size;
}

bool ArchiveFile::LooksLikeArchive()
{
    unsigned char start[4] = {};
    const ssize_t count = ::pread(m_descriptor, start, sizeof start, 0);
    if (count > 0)
        m_bytesRead += count;
    // A file shorter than four bytes is never taken for a zip; 0x1f 0x8b is the gzip magic number.
    const bool zip = count == 4 && start[0] == 'P' && start[1] == 'K' && start[2] < 9 && start[3] < 9;
    const bool gzip = count >= 2 && start[0] == 0x1f && start[1] == 0x8b;
    return zip || gzip;
}

void ArchiveFile::Attach(const LibArchive& lib, struct ::archive* reader)
{
    m_lib = &lib;
    lib.read_set_callback_data(reader, this);
    lib.read_set_read_callback(reader, &ArchiveFile::Read);
    lib.read_set_seek_callback(reader, &ArchiveFile::Seek);
    lib.read_set_skip_callback(reader, &ArchiveFile::Skip);
}

ssize_t ArchiveFile::Read(struct ::archive* reader, void* self, const void** block)
{
    auto* file = static_cast<ArchiveFile*>(self);
    for (;;) {
        const ssize_t count = ::read(file->m_descriptor, file->m_block, file->m_blockSize);
        // A read interrupted by a signal is retried rather than reported.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            file->m_lib->set_error(reader, errno, "%s", std::strerror(errno));
            return -1;
        }
        file->m_bytesRead += count;
        file->m_position += count;
        // After a seek or skip the blocks run 4096, 8192, 16384, 32768 bytes, then 65536 each, the
        // size of m_block.
        file->m_blockSize = std::min(file->m_blockSize * 2, sizeof file->m_block);
        *block = file->m_block;
        // A count of 0 at the end of the file is passed on as it is, which libarchive takes as the
        // end of the data.
        return count;
    }
}

std::int64_t ArchiveFile::Seek(struct ::archive* reader, void* self, std::int64_t offset, int whence)
{
    auto* file = static_cast<ArchiveFile*>(self);
    const off_t position = ::lseek(file->m_descriptor, static_cast<off_t>(offset), whence);
    if (position < 0) {
        file->m_lib->set_error(reader, errno, "%s", std::strerror(errno));
        return ARCHIVE_FATAL;
    }
    file->m_position = position;
    // A seek starts a new run of blocks at kFirstBlock.
    file->m_blockSize = kFirstBlock;
    return position;
}

// Moves forward at most to the end the file had when opened, so that
// libarchive learns how far it got.
std::int64_t ArchiveFile::Skip(struct ::archive* reader, void* self, std::int64_t request)
{
    auto* file = static_cast<ArchiveFile*>(self);
    const std::int64_t left = file->m_size > file->m_position ? file->m_size - file->m_position : 0;
    const std::int64_t step = std::min(request, left);
    // When nothing is left before the recorded end, or the request is negative, nothing is skipped
    // and 0 is returned.
    if (step <= 0)
        return 0;
    if (::lseek(file->m_descriptor, static_cast<off_t>(step), SEEK_CUR) < 0) {
        file->m_lib->set_error(reader, errno, "%s", std::strerror(errno));
        return ARCHIVE_FATAL;
    }
    file->m_position += step;
    file->m_blockSize = kFirstBlock;
    return step;
}

}  // namespace cmn::archive
