#pragma once

#include <QString>

#include <string>

namespace ledger {

// An open file descriptor, closed when the object goes.
class Descriptor {
public:
    explicit Descriptor(int fd = -1)
        : m_fd(fd)
    {
    }
    ~Descriptor();
    Descriptor(Descriptor&& other) noexcept
        : m_fd(other.Release())
    {
    }
    Descriptor& operator=(Descriptor&& other) noexcept;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return m_fd; }
    bool IsOpen() const { return m_fd >= 0; }
    // Gives up the descriptor without closing it.
    int Release();

private:
    int m_fd;
};

// openat() with O_NOATIME, and again without it where the system refuses it
// (the caller does not own the file). errno tells why when the result is not
// open.
Descriptor OpenWithoutAtime(int folder, const char* name, int flags);

// Opens a folder below `root` part by part, never following a link: each part
// of the '/'-separated path (the names' bytes as the system gives them) is
// opened with O_DIRECTORY | O_NOFOLLOW. An empty path opens `root` again.
Descriptor OpenFolderBelow(int root, const std::string& relativePath);

// The system's words for an errno value.
QString SystemReason(int error);

}  // namespace ledger
