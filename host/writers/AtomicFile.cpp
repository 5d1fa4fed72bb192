#include "host/writers/AtomicFile.h"

#include "host/writers/WriteError.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace writers {
namespace {

// A hidden name in the target's folder, so that the rename does not copy.
QString TemporaryPathBeside(const QString& path)
{
    const QFileInfo target(path);
    const QString random = QString::number(QRandomGenerator::global()->generate64(), 16);
    return target.dir().filePath(QStringLiteral(".%1.%2.tmp").arg(target.fileName(), random));
}

QString SystemErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

}  // namespace

AtomicFile::AtomicFile(const QString& path)
    : m_path(path)
    , m_temporaryPath(TemporaryPathBeside(path))
{
}

AtomicFile::~AtomicFile()
{
    Discard();
}

QIODevice& AtomicFile::Open()
{
    const QByteArray temporary = QFile::encodeName(m_temporaryPath);
    m_descriptor = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (m_descriptor < 0)
        Fail(SystemErrorText(errno));
    m_created = true;
    // A file that is replaced keeps its permissions; a link at the target is
    // replaced, so its target's are not looked at.
    struct stat existing;
    if (::lstat(QFile::encodeName(m_path).constData(), &existing) == 0 && S_ISREG(existing.st_mode))
        ::fchmod(m_descriptor, existing.st_mode & 07777);
    if (!m_device.open(m_descriptor, QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        Fail(m_device.errorString());
    return m_device;
}

void AtomicFile::Commit()
{
    if (!m_created)
        Fail(QStringLiteral("the file was not opened"));
    if (!m_device.flush() || m_device.error() != QFileDevice::NoError)
        Fail(m_device.errorString());
    m_device.close();
    if (::fsync(m_descriptor) != 0)
        Fail(SystemErrorText(errno));
    const int descriptor = m_descriptor;
    m_descriptor = -1;
    if (::close(descriptor) != 0)
        Fail(SystemErrorText(errno));
    if (std::rename(QFile::encodeName(m_temporaryPath).constData(), QFile::encodeName(m_path).constData()) != 0)
        Fail(SystemErrorText(errno));
    m_created = false;
}

void AtomicFile::Fail(const QString& cause)
{
    Discard();
    throw WriteError(m_path, cause);
}

void AtomicFile::Discard()
{
    if (m_device.isOpen())
        m_device.close();
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
    if (m_created)
        ::unlink(QFile::encodeName(m_temporaryPath).constData());
    m_created = false;
}

void WriteFileAtomically(const QString& path, const std::function<void(QIODevice&)>& write)
{
    AtomicFile file(path);
    write(file.Open());
    file.Commit();
}

}  // namespace writers
