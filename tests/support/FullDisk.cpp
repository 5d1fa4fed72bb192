/*
 * Mounts a 64 KiB tmpfs over a folder, writes the one given file into it and then fills the
 * remaining space with a filler file, so that later writes get ENOSPC. A failed mount stores a
 * reason and skips both writes. The destructor detaches the mount only if it was made.
 */
#include "tests/support/FullDisk.h"

#include <boost/filesystem/operations.hpp>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

namespace test {
namespace {

// Writes until the file system refuses; true when it refused for want of space.
bool FillUp(const boost::filesystem::path& file)
{
    // O_EXCL makes the open fail if the filler already exists, which reports the disk as not full.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return false;
    const std::vector<char> block(4096, 'x');
    int error = 0;
    // Keeps writing 4 KiB blocks until write returns an error.
    for (;;) {
        const ssize_t written = ::write(descriptor, block.data(), block.size());
        if (written < 0) {
            error = errno;
            break;
        }
    }
    ::close(descriptor);
    // Any other error, such as EIO, counts as not full.
    return error == ENOSPC;
}

}  // namespace

FullDisk::FullDisk(const boost::filesystem::path& folder, const std::string& fileName, const std::string& content)
    : m_folder(folder)
{
    boost::filesystem::create_directories(m_folder);
    if (::mount("tmpfs", m_folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=1777") != 0) {
        m_reason = std::string("cannot mount a small tmpfs: ") + std::strerror(errno);
        return;
    }
    m_mounted = true;
    // The content file is written before the filler, so it gets its share of the 64 KiB first.
    std::ofstream((m_folder / fileName).string(), std::ios::binary) << content;
    m_full = FillUp(m_folder / "filler");
}

FullDisk::~FullDisk()
{
    if (m_mounted)
        ::umount2(m_folder.c_str(), MNT_DETACH);
}

}  // namespace test
