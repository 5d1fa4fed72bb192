#include "common/FileUtils.h"

#include "common/ErrorMessages.h"
#include "common/FileSystemException.h"
#include "common/SystemErrorException.h"
#include "platform/SystemError.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_duration.hpp>
#include <boost/filesystem/operations.hpp>

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include <algorithm>
#include <optional>
#include <sstream>
#include <vector>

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

// A file name as text, when its bytes are UTF-8.
std::optional<QString> NameText(const std::string& bytes)
{
    const QByteArray raw = QByteArray::fromStdString(bytes);
    const QString text = QString::fromUtf8(raw);
    if (text.toUtf8() != raw)
        return std::nullopt;
    return text;
}

// The entries of the folder whose names equal the name without regard to
// letter case, sorted.
std::vector<boost::filesystem::path> EntriesMatching(
    const boost::filesystem::path& folder, const boost::filesystem::path& name)
{
    std::vector<boost::filesystem::path> matches;
    const std::optional<QString> wanted = NameText(name.string());
    if (!wanted)
        return matches;
    boost::system::error_code error;
    for (boost::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::optional<QString> entryName = NameText(entry->path().filename().string());
        if (entryName && entryName->compare(*wanted, Qt::CaseInsensitive) == 0)
            matches.push_back(entry->path());
    }
    std::sort(matches.begin(), matches.end());
    return matches;
}

// Whether a path's text holds a "." or ".." part.
bool HasDotParts(const std::string& path)
{
    const std::string wrapped = "/" + path + "/";
    return wrapped.find("/./") != std::string::npos || wrapped.find("/../") != std::string::npos;
}

// What the system finds of a path when no link on the way may be followed.
enum class Lookup {
    kFound,    // every part, none of them a link
    kMissing,  // a part is missing, none before it a link
    kUnknown,  // a part is a link (above the folder asked about too), or no answer
};

// One query for the whole path instead of one for each part; an O_PATH open
// opens nothing (no FIFO waits for a writer).
Lookup LookUpWithoutLinks(const std::string& path)
{
    open_how how {};
    how.flags = O_PATH | O_CLOEXEC;
    how.resolve = RESOLVE_NO_SYMLINKS;
    const long descriptor = ::syscall(SYS_openat2, AT_FDCWD, path.c_str(), &how, sizeof how);
    if (descriptor >= 0) {
        ::close(static_cast<int>(descriptor));
        return Lookup::kFound;
    }
    return errno == ENOENT || errno == ENOTDIR ? Lookup::kMissing : Lookup::kUnknown;
}

// The folder's text without separators at its end ("/" stays).
std::string FolderText(const boost::filesystem::path& folder)
{
    std::string base = folder.native();
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    return base;
}

// Whether the text is the folder's text followed by parts below it, none of
// them "." or "..".
bool IsWrittenBelow(const std::string& text, const std::string& base)
{
    return !base.empty() && text.size() > base.size() && text.compare(0, base.size(), base) == 0
        && text[base.size()] == '/' && !HasDotParts(text.substr(base.size() + 1));
}

// Whether the path is written as the folder's text followed by parts
// below it, none of them "..", and no such part is a link: then it lies
// inside the folder wherever the folder's own links lead, and nothing needs
// resolving. A part that does not exist ends the walk: what follows it is
// taken as written. Works on the texts, as it runs for every avatar read.
bool LiesInsideWithoutLinks(const boost::filesystem::path& path, const boost::filesystem::path& folder)
{
    const std::string& text = path.native();
    const std::string base = FolderText(folder);
    if (text == base)
        return true;
    if (!IsWrittenBelow(text, base))
        return false;
    if (LookUpWithoutLinks(text) != Lookup::kUnknown)
        return true;
    for (std::size_t end = text.find('/', base.size() + 1);; end = text.find('/', end + 1)) {
        const std::string walked = text.substr(0, end);
        struct stat status { };
        if (::lstat(walked.c_str(), &status) != 0)
            return errno == ENOENT || errno == ENOTDIR;
        if (S_ISLNK(status.st_mode))
            return false;
        if (end == std::string::npos)
            return true;
    }
}

// As many links as Linux follows for one path.
constexpr int kMaxLinks = 40;

// The target of the link at path, or none when path is no link.
std::optional<std::string> LinkTarget(const std::string& path)
{
    struct stat status { };
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
        return std::nullopt;
    std::vector<char> target(PATH_MAX + 1);
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    if (length < 0 || static_cast<std::size_t>(length) >= target.size())
        return std::nullopt;
    return std::string(target.data(), static_cast<std::size_t>(length));
}

std::vector<std::string> Components(const std::string& path)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (end > start)
            parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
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

boost::filesystem::path FindIgnoringCase(const boost::filesystem::path& folder, const boost::filesystem::path& relative)
{
    // Most paths exist as written: one query instead of one for each part.
    const boost::filesystem::path whole = folder / relative;
    struct stat status { };
    if (!HasDotParts(relative.native())
        && (::lstat(whole.c_str(), &status) == 0 || (errno != ENOENT && errno != ENOTDIR)))
        return whole;
    boost::filesystem::path found = folder;
    for (const boost::filesystem::path& part : relative) {
        if (part == ".")
            continue;
        const boost::filesystem::path asWritten = found / part;
        boost::system::error_code error;
        if (part == ".."
            || boost::filesystem::symlink_status(asWritten, error).type() != boost::filesystem::file_not_found) {
            found = asWritten;
            continue;
        }
        const std::vector<boost::filesystem::path> matches = EntriesMatching(found, part);
        if (matches.size() > 1) {
            QStringList names;
            for (const boost::filesystem::path& match : matches)
                names << QString::fromStdString(match.filename().string());
            const std::string message
                = QCoreApplication::translate("cmn", "Several entries match %1 without regard to letter case: %2")
                      .arg(QString::fromStdString(asWritten.string()), names.join(QStringLiteral(", ")))
                      .toStdString();
            throw orb::cmn::FileSystemException(
                { "cmn::utils::FindIgnoringCase", __LINE__ }, message, asWritten.wstring(), message);
        }
        found = matches.empty() ? asWritten : matches.front();
    }
    return found;
}

FoundPath FindIgnoringCaseInside(const boost::filesystem::path& folder, const boost::filesystem::path& relative,
    const boost::filesystem::path& confinement)
{
    // A path that exists as written, with no link on it, is what both would
    // tell: the one query saves theirs.
    const boost::filesystem::path whole = folder / relative;
    if (IsWrittenBelow(whole.native(), FolderText(confinement)) && LookUpWithoutLinks(whole.native()) == Lookup::kFound)
        return { whole, true };
    const boost::filesystem::path found = FindIgnoringCase(folder, relative);
    return { found, LiesInside(found, confinement) };
}

boost::filesystem::path FollowLinks(const boost::filesystem::path& path)
{
    // ".." is taken after the part before it is resolved, as the system does:
    // the parent of a linked folder is the parent of its target.
    boost::system::error_code error;
    const boost::filesystem::path absolute = path.is_absolute() ? path : boost::filesystem::current_path(error) / path;
    std::vector<std::string> pending = Components(absolute.native());
    std::reverse(pending.begin(), pending.end());
    std::string resolved = "/";
    int links = 0;
    while (!pending.empty()) {
        const std::string part = std::move(pending.back());
        pending.pop_back();
        if (part == ".")
            continue;
        if (part == "..") {
            const std::size_t slash = resolved.rfind('/');
            resolved.resize(slash == 0 ? 1 : slash);
            continue;
        }
        const std::string next = resolved == "/" ? resolved + part : resolved + '/' + part;
        const std::optional<std::string> target = links < kMaxLinks ? LinkTarget(next) : std::nullopt;
        if (!target) {
            resolved = next;
            continue;
        }
        ++links;
        const std::vector<std::string> parts = Components(*target);
        pending.insert(pending.end(), parts.rbegin(), parts.rend());
        if (!target->empty() && target->front() == '/')
            resolved = "/";
    }
    return resolved;
}

bool LiesInside(const boost::filesystem::path& path, const boost::filesystem::path& folder)
{
    if (LiesInsideWithoutLinks(path, folder))
        return true;
    const std::string target = FollowLinks(path).native();
    const std::string base = FollowLinks(folder).native();
    return target == base || base == "/"
        || (target.size() > base.size() && target.compare(0, base.size(), base) == 0 && target[base.size()] == '/');
}

}  // namespace cmn::utils
