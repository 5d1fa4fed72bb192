#pragma once

#include <boost/date_time/posix_time/ptime.hpp>
#include <boost/filesystem/path.hpp>

namespace cmn::utils {

// Access rights asked of CanAccessFile.
enum AccessFlag : unsigned {
    kAccessRead = 1,
    kAccessWrite = 2,
    kAccessExecute = 4,
};

// Whether the path exists; a missing path raises a cmn::SystemErrorException
// when throwIfMissing is set.
bool CheckFileExists(const boost::filesystem::path& path, bool throwIfMissing);

// Whether the file can be opened with the given access flags. Probes only:
// a missing file stays missing.
bool CanAccessFile(const boost::filesystem::path& path, unsigned accessFlags);

// Whether the path exists; a failed status query raises a cmn::SystemErrorException.
bool IsFileExist(const boost::filesystem::path& path);

// The path without a leading "\\?\" or "\\?\UNC\" (the latter becomes "\\").
boost::filesystem::path RemoveLongPathPrefix(const boost::filesystem::path& path);

// The file's last-modification time; false when the file does not exist.
bool GetFileModificationTime(const boost::filesystem::path& path, boost::posix_time::ptime& modificationTime);

// The relative path below the folder as a file system that ignores letter
// case finds it: a part that does not exist as written is the one entry of
// its folder whose name equals it without regard to case, and stays as
// written when no entry does; "." parts add nothing. Several such entries
// raise an orb::cmn::FileSystemException naming them. Names that are not
// UTF-8 match only as written.
boost::filesystem::path FindIgnoringCase(
    const boost::filesystem::path& folder, const boost::filesystem::path& relative);

// What FindIgnoringCaseInside finds, and whether it lies inside the
// confinement.
struct FoundPath {
    boost::filesystem::path path;
    bool inside = false;
};

// FindIgnoringCase(folder, relative), and LiesInside(found, confinement): a
// path that exists as written below the confinement, with no link on it, is
// known for both from one query.
FoundPath FindIgnoringCaseInside(const boost::filesystem::path& folder, const boost::filesystem::path& relative,
    const boost::filesystem::path& confinement);

// The absolute path that path names once every link on the way is followed,
// one part at a time, whether or not the links or their targets exist. A
// chain longer than the system would follow is left as it is from there.
boost::filesystem::path FollowLinks(const boost::filesystem::path& path);

// Whether the path, with every link resolved, is the folder or lies below
// it (its links resolved too). Parts of the path that do not exist are
// taken as written; links are followed also where their targets do not.
bool LiesInside(const boost::filesystem::path& path, const boost::filesystem::path& folder);

}  // namespace cmn::utils
