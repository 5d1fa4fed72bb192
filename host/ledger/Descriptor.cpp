/*
 * Owns POSIX file descriptors, opens names relative to a folder descriptor without updating access
 * times, and walks down to a folder below a root part by part.
 */
#include "host/ledger/Descriptor.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace ledger {

Descriptor::~Descriptor()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept
{
    // Without this check, a self-move would close the descriptor it is about to keep.
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = other.Release();
    }
    return *this;
}

int Descriptor::Release()
{
    const int fd = m_fd;
    m_fd = -1;
    return fd;
}

Descriptor OpenWithoutAtime(int folder, const char* name, int flags)
{
    int fd = ::openat(folder, name, flags | O_NOATIME | O_CLOEXEC);
    // O_NOATIME fails with EPERM on files the process does not own; the retry opens them anyway.
    if (fd < 0 && errno == EPERM)
        fd = ::openat(folder, name, flags | O_CLOEXEC);
    return Descriptor(fd);
}

Descriptor OpenFolderBelow(int root, const std::string& relativePath)
{
    constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW;
    // Reopening root as "." gives a descriptor of its own, so the caller may close the result
    // without touching root.
    Descriptor folder = OpenWithoutAtime(root, ".", kFolderFlags);
    std::size_t begin = 0;
    while (folder.IsOpen() && begin < relativePath.size()) {
        std::size_t end = relativePath.find('/', begin);
        if (end == std::string::npos)
            end = relativePath.size();
        // Empty parts are skipped: "a//b/" opens a, then b.
        if (end > begin)
            folder = OpenWithoutAtime(folder.Get(), relativePath.substr(begin, end - begin).c_str(), kFolderFlags);
        begin = end + 1;
    }
    return folder;
}

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

}  // namespace ledger
