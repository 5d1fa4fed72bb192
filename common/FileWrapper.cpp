#include "common/FileWrapper.h"

#include "common/ErrorMessages.h"
#include "common/FileUtils.h"
#include "common/SystemErrorException.h"
#include "platform/SystemError.h"

#include <QCoreApplication>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <iterator>

namespace cmn {
namespace {

const char* const kModes[] = { "", "r", "w", "r+", "w+", "rb", "wb", "ab", "r+b", "w+b", "a+b" };

// An index outside the table opens with the empty mode, which the runtime refuses.
const char* ModeText(int modeIndex)
{
    if (modeIndex < 0 || modeIndex >= static_cast<int>(std::size(kModes)))
        return kModes[FileWrapper::kModeNone];
    return kModes[modeIndex];
}

// The flags OpenRegularFile opens with; without O_NONBLOCK once the file is
// known to be a regular one.
constexpr int kRegularFileFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

template <typename Bytes> bool AppendFromDescriptor(int descriptor, Bytes& bytes)
{
    char buffer[64 * 1024];
    bool sized = false;
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        const auto read = static_cast<std::size_t>(count);
        // A file longer than one read gets room for all of it at once, so
        // that its bytes are not copied again each time they outgrow it.
        if (read == sizeof buffer && !sized) {
            sized = true;
            struct stat status { };
            if (::fstat(descriptor, &status) == 0 && status.st_size > 0)
                bytes.reserve(bytes.size() + static_cast<std::size_t>(status.st_size));
        }
        bytes.insert(bytes.end(), buffer, buffer + read);
        if (read < sizeof buffer)
            return true;
    }
}

[[noreturn]] void ThrowOpenFailure(const boost::filesystem::path& path, int runtimeError)
{
    const std::uint32_t systemError = platform::ErrorFromErrno(runtimeError);
    const QString pathText = QString::fromStdString(path.string());
    if (runtimeError == ENOSPC) {
        throw SystemErrorException({ "cmn::FileWrapper::InitFile", 65 }, kErrorKindNoFreeSpace,
            QCoreApplication::translate("cmn", "Can't open file: not enought free space %1")
                .arg(pathText)
                .toStdString(),
            systemError);
    }
    if (runtimeError == ENOENT) {
        throw SystemErrorException({ "cmn::FileWrapper::InitFile", 69 }, kErrorKindFileAlreadyExists,
            QCoreApplication::translate("cmn", "Can't open file: file does not exist %1").arg(pathText).toStdString(),
            systemError);
    }
    const std::uint8_t kind
        = utils::CheckFileExists(path, false) ? kErrorKindUnableToOpenFile : kErrorKindUnableToCreateFile;
    throw SystemErrorException({ "cmn::FileWrapper::InitFile", 72 }, kind,
        QCoreApplication::translate("cmn", "Can't open file %1").arg(pathText).toStdString(), systemError);
}

}  // namespace

FileWrapper::FileWrapper(const boost::filesystem::path& path, int modeIndex, bool throwOnError)
{
    InitFile(path, modeIndex, throwOnError);
}

FileWrapper::~FileWrapper()
{
    Close();
}

void FileWrapper::InitFile(const boost::filesystem::path& path, int modeIndex, bool throwOnError)
{
    Close();
    errno = 0;
    m_file = std::fopen(path.c_str(), ModeText(modeIndex));
    if (m_file || !throwOnError)
        return;
    ThrowOpenFailure(path, errno);
}

void FileWrapper::OpenRegularFile(const boost::filesystem::path& path)
{
    Close();
    // Without O_NONBLOCK the open itself would wait for a FIFO's writer.
    const int descriptor = ::open(path.c_str(), kRegularFileFlags);
    if (descriptor < 0)
        ThrowOpenFailure(path, errno);
    struct stat status { };
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        throw SystemErrorException({ "cmn::FileWrapper::OpenRegularFile", __LINE__ }, kErrorKindInvalidParameter,
            QCoreApplication::translate("cmn", "Can't open file: not a regular file %1")
                .arg(QString::fromStdString(path.string()))
                .toStdString(),
            platform::ErrorFromErrno(EINVAL));
    }
    // Reads of a regular file never wait; the flag is cleared all the same.
    // The other flags are the ones it was opened with: no query is needed.
    ::fcntl(descriptor, F_SETFL, kRegularFileFlags & ~O_NONBLOCK);
    m_file = ::fdopen(descriptor, "rb");
    if (!m_file) {
        const int runtimeError = errno;
        ::close(descriptor);
        ThrowOpenFailure(path, runtimeError);
    }
}

bool FileWrapper::AppendRest(std::string& bytes) const
{
    return AppendFromDescriptor(::fileno(m_file), bytes);
}

bool FileWrapper::AppendRest(std::vector<char>& bytes) const
{
    return AppendFromDescriptor(::fileno(m_file), bytes);
}

void FileWrapper::Close()
{
    if (m_file) {
        std::fclose(m_file);
        m_file = nullptr;
    }
}

}  // namespace cmn
