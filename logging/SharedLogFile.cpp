/*
 * Appends encrypted records to a log file shared between processes. The file is opened lazily for
 * appending, and the header is written under an exclusive flock only until one append finds the
 * header in place.
 */
#include "logging/SharedLogFile.h"

#include "logging/LogFileHeader.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace CryptLog {
namespace {

// Holds the exclusive lock of an open file while it lives.
class FileLock {
public:
    explicit FileLock(int descriptor)
        : m_descriptor(descriptor)
    {
        int result;
        // Retries when a signal interrupts the wait; any other failure leaves the lock unheld.
        do {
            result = ::flock(m_descriptor, LOCK_EX);
        } while (result != 0 && errno == EINTR);
        m_locked = result == 0;
    }
    ~FileLock()
    {
        if (m_locked)
            ::flock(m_descriptor, LOCK_UN);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool IsLocked() const { return m_locked; }

private:
    int m_descriptor;
    bool m_locked = false;
};

bool WriteWhole(int descriptor, const std::string& bytes)
{
    ssize_t written;
    // Makes only one write call: a short write returns false instead of being continued.
    do {
        written = ::write(descriptor, bytes.data(), bytes.size());
    } while (written < 0 && errno == EINTR);
    return written == static_cast<ssize_t>(bytes.size());
}

}  // namespace

SharedLogFile::SharedLogFile(std::string path, std::int32_t keyId)
    : m_path(std::move(path))
    , m_keyId(keyId)
{
}

SharedLogFile::~SharedLogFile()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

bool SharedLogFile::Append(const std::string& records)
{
    if (m_descriptor < 0) {
        m_descriptor = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (m_descriptor < 0)
            return false;
    }
    if (m_hasHeader)
        return records.empty() || WriteWhole(m_descriptor, records);
    const FileLock lock(m_descriptor);
    struct stat status;
    if (!lock.IsLocked() || ::fstat(m_descriptor, &status) != 0)
        return false;
    // For an empty file, header and records go in one write. A failed write leaves m_hasHeader
    // false, so the next append tries again under the lock.
    if (status.st_size == 0) {
        m_hasHeader = WriteWhole(m_descriptor, LogFileHeader::Bytes(m_keyId) + records);
        return m_hasHeader;
    }
    // A non-empty file is taken to hold its header, so later appends skip the lock.
    m_hasHeader = true;
    return records.empty() || WriteWhole(m_descriptor, records);
}

}  // namespace CryptLog
