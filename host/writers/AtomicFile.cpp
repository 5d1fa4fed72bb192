#include "host/writers/AtomicFile.h"

#include "host/writers/WriteError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace writers {
namespace {

constexpr mode_t kNewFileMode = 0666;

// A hidden name beside path that nothing else picks. The one number comes
// from the system's generator: the first use of Qt's global one would seed
// its whole state from it, which costs a command-line export more than its
// writing.
QByteArray TemporaryNameBeside(const QString& path)
{
    const QFileInfo target(path);
    const QString random = QString::number(QRandomGenerator::system()->generate64(), 16);
    return QFile::encodeName(target.dir().filePath(QStringLiteral(".%1.%2.tmp").arg(target.fileName(), random)));
}

// A device that writes straight to a file descriptor and keeps the first
// system error; a short write is continued until all is written or it fails.
class DescriptorDevice : public QIODevice {
public:
    explicit DescriptorDevice(int descriptor)
        : m_descriptor(descriptor)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    int SystemError() const { return m_error; }

protected:
    qint64 readData(char*, qint64) override { return -1; }

    qint64 writeData(const char* data, qint64 size) override
    {
        if (m_error != 0)
            return -1;
        qint64 written = 0;
        while (written < size) {
            const ssize_t result = ::write(m_descriptor, data + written, static_cast<size_t>(size - written));
            if (result < 0 && errno == EINTR)
                continue;
            if (result <= 0) {
                m_error = result < 0 ? errno : ENOSPC;
                return -1;
            }
            written += result;
        }
        return written;
    }

private:
    int m_descriptor;
    int m_error = 0;
};

// The file being written: unnamed until it is complete, or, where the file
// system cannot make unnamed files, under a hidden name beside the target.
class TemporaryFile {
public:
    explicit TemporaryFile(const QString& path)
        : m_path(path)
    {
        const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
        m_descriptor = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, kNewFileMode);
        if (m_descriptor < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL))
            m_descriptor = CreateNamed();
        if (m_descriptor < 0)
            throw WriteError(m_path, errno);
        KeepModeOfTarget();
    }

    ~TemporaryFile()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        if (!m_name.isEmpty())
            ::unlink(m_name.constData());
    }

    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int Descriptor() const { return m_descriptor; }

    // Syncs, names, closes and renames the file over the target; throws
    // WriteError when any step fails, the target then untouched.
    void Commit()
    {
        if (::fsync(m_descriptor) != 0)
            throw WriteError(m_path, errno);
        if (m_name.isEmpty())
            Materialize();
        const int descriptor = std::exchange(m_descriptor, -1);
        if (::close(descriptor) != 0)
            throw WriteError(m_path, errno);
        if (::rename(m_name.constData(), QFile::encodeName(m_path).constData()) != 0)
            throw WriteError(m_path, errno);
        m_name.clear();
    }

private:
    int CreateNamed()
    {
        for (;;) {
            m_name = TemporaryNameBeside(m_path);
            const int descriptor
                = ::open(m_name.constData(), O_CREAT | O_EXCL | O_NOFOLLOW | O_WRONLY | O_CLOEXEC, kNewFileMode);
            if (descriptor >= 0)
                return descriptor;
            const int error = errno;
            m_name.clear();
            if (error != EEXIST) {
                errno = error;
                return -1;
            }
        }
    }

    // Gives the unnamed file its hidden name beside the target.
    void Materialize()
    {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_descriptor);
        for (;;) {
            const QByteArray name = TemporaryNameBeside(m_path);
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0) {
                m_name = name;
                return;
            }
            if (errno != EEXIST)
                throw WriteError(m_path, errno);
        }
    }

    // A file that is replaced keeps its permissions.
    void KeepModeOfTarget() const
    {
        struct stat target { };
        if (::lstat(QFile::encodeName(m_path).constData(), &target) == 0 && S_ISREG(target.st_mode))
            ::fchmod(m_descriptor, target.st_mode & 07777);
    }

    QString m_path;
    QByteArray m_name;
    int m_descriptor = -1;
};

}  // namespace

void WriteFileAtomically(const QString& path, const std::function<void(QIODevice&)>& write)
{
    TemporaryFile file(path);
    DescriptorDevice device(file.Descriptor());
    write(device);
    if (device.SystemError() != 0)
        throw WriteError(path, device.SystemError());
    file.Commit();
}

}  // namespace writers
