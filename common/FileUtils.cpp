#include "common/FileUtils.h"

#include "common/ErrorMessages.h"
#include "common/SystemErrorException.h"
#include "platform/SystemError.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_duration.hpp>
#include <boost/filesystem/operations.hpp>

#include <QCoreApplication>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

#include <sstream>

namespace cmn::utils {
namespace {

const std::string kLongPathPrefix = "\\\\?\\";
const std::string kLongUncPathPrefix = "\\\\?\\UNC\\";

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

int OpenFlags(unsigned accessFlags)
{
    const bool read = accessFlags & kAccessRead;
    const bool write = accessFlags & kAccessWrite;
    const int access = read && write ? O_RDWR : write ? O_WRONLY : O_RDONLY;
    // Never O_CREAT: probing must not create the file. O_NONBLOCK keeps a FIFO from blocking.
    return access | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
}

}  // namespace

bool CheckFileExists(const boost::filesystem::path& path, bool throwIfMissing)
{
    boost::system::error_code error;
    const auto type = boost::filesystem::status(path, error).type();
    const bool exists = type != boost::filesystem::status_error && type != boost::filesystem::file_not_found;
    if (!exists && throwIfMissing) {
        const std::uint32_t systemError = platform::ErrorFromErrno(error.value());
        throw SystemErrorException({ "cmn::utils::CheckFileExists", 304 }, kErrorKindFileAlreadyExists,
            QCoreApplication::translate("cmn", "File does not exist: %1")
                .arg(QString::fromStdString(path.string()))
                .toStdString(),
            systemError);
    }
    return exists;
}

bool CanAccessFile(const boost::filesystem::path& path, unsigned accessFlags)
{
    if (accessFlags & (kAccessRead | kAccessWrite)) {
        const int descriptor = ::open(path.c_str(), OpenFlags(accessFlags));
        if (descriptor < 0)
            return false;
        ::close(descriptor);
    }
    const int mode = (accessFlags & kAccessExecute) ? X_OK : F_OK;
    return ::faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0;
}

bool IsFileExist(const boost::filesystem::path& path)
{
    boost::system::error_code error;
    const auto status = boost::filesystem::status(path, error);
    if (status.type() == boost::filesystem::status_error) {
        std::ostringstream quoted;
        quoted << RemoveLongPathPrefix(path);  // quoted, with '&' as escape character
        ThrowSystemException(
            QCoreApplication::translate("cmn", "Can't check if file exist").toStdString() + " " + quoted.str(),
            platform::ErrorFromErrno(error.value()));
    }
    return boost::filesystem::exists(status);
}

boost::filesystem::path RemoveLongPathPrefix(const boost::filesystem::path& path)
{
    const std::string text = path.string();
    if (StartsWith(text, kLongUncPathPrefix))
        return "\\\\" + text.substr(kLongUncPathPrefix.size());
    if (StartsWith(text, kLongPathPrefix))
        return text.substr(kLongPathPrefix.size());
    return path;
}

bool GetFileModificationTime(const boost::filesystem::path& path, boost::posix_time::ptime& modificationTime)
{
    const boost::filesystem::path plainPath = RemoveLongPathPrefix(path);
    boost::system::error_code error;
    const std::time_t seconds = boost::filesystem::last_write_time(plainPath, error);
    if (error)
        return false;
    modificationTime = boost::posix_time::ptime(boost::gregorian::date(1970, 1, 1))
        + boost::posix_time::seconds(static_cast<long>(seconds));
    return true;
}

}  // namespace cmn::utils
