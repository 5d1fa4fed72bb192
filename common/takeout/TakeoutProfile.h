#pragma once

#include "common/archive/MemberContent.h"
#include "common/takeout/TakeoutExport.h"

#include <boost/filesystem/path.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace cmn::takeout {

// The most bytes the profile document and the photo may take in memory.
inline constexpr std::int64_t kDocumentLimit = 16 * 1024 * 1024;
inline constexpr std::int64_t kPhotoLimit = 32 * 1024 * 1024;

// The profile of a Takeout export, read into memory without writing anything.
// For an unpacked export, each member's name is its path below the export's
// folder and its archive is empty; its digests are of the bytes read.
struct TakeoutProfile {
    // The profile document, "Takeout/Profile/Profile.json" or a translated
    // form such as "Takeout/Profil/Profil.json".
    cmn::archive::MemberContent document;
    // "ProfilePhoto.jpg" beside the document; none when the export has none.
    std::optional<cmn::archive::MemberContent> photo;
    // The name of the folder the document was found in, as written: "Profile",
    // or a translated one found by the document's content.
    std::string folderName;
};

// Finds the profile document of the export and reads it with its photo: by
// its English name, else by content (the first JSON object, of at most a
// mebibyte, holding two or more of the profile's keys with their types:
// displayName, name, emails, birthday, gender) directly in a folder directly
// below "Takeout". The photo is "ProfilePhoto.jpg" beside the document, else,
// beside a document that is not the English one, the one .jpg there when
// there is exactly one. Archive parts are walked in order, each once as far
// as needed; a photo that passed before its folder was known to be the
// profile's costs a second walk of its part. An unpacked export is read
// where it lies: links are not followed. Throws TakeoutException when the
// export holds no profile or the document or a file is larger than its limit,
// and cmn::archive::ArchiveException (damaged archive, encrypted or oversized
// member) and cmn::SystemErrorException (unreadable file) as they come.
TakeoutProfile FindProfile(const TakeoutExport& source);

// The path that names the profile document to the module: the file below the
// folder, or the member below the archive part that holds it, such as
// ".../takeout-20261201T101010Z-002.zip/Takeout/Profile/Profile.json".
boost::filesystem::path ProfilePath(const TakeoutExport& source, const TakeoutProfile& profile);

// Reads the profile document that a path made by ProfilePath names, with the
// photo beside it; an archive's other parts are found beside it. None when
// the path names no file or archive member of a Takeout export. Throws as
// FindProfile.
std::optional<TakeoutProfile> ReadProfileAt(const boost::filesystem::path& profilePath);

// The folder an export lies in, which must never be written to: the unpacked
// export's folder, or the folder of its archive parts; taken from a path made
// by ProfilePath without reading anything. None when the path has the shape
// of no profile document of a Takeout export.
std::optional<boost::filesystem::path> ExportFolderOf(const boost::filesystem::path& profilePath);

}  // namespace cmn::takeout
