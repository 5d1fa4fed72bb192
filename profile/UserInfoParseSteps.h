#pragma once

// The steps that read the profile document into the record.

#include "contract/IParseReadout.h"
#include "profile/ProfileFieldReader.h"
#include "profile/UserInfo.h"

#include <boost/filesystem/path.hpp>

#include <tinyxml.h>

#include <string>
#include <utility>
#include <vector>

namespace google::userinfo::details {

using ParseStepFunction
    = void (*)(const ProfileFieldReader& reader, const PlacedElement& profile, ::userinfo::UserInfo& record);
// A step's name, used in log lines, and its function.
using ParseStep = std::pair<std::string, ParseStepFunction>;

// The ten steps, in the order they run. Built once, on first use; only read
// afterwards, from any thread.
const std::vector<ParseStep>& ParseSteps();

// Runs one step; a failure is logged with the step's name and raised again.
void ExtractGeneralData(const ParseStep& step, const ProfileFieldReader& reader, const PlacedElement& profile,
    ::userinfo::UserInfo& record);

// Whether the profile says its picture is the default one; after the picture
// is read, as its row is shown only with the picture.
void ReadAvatarIsDefault(const ProfileFieldReader& reader, const PlacedElement& profile, ::userinfo::UserInfo& record);

// The picture file of the profile with this Id: in the "Avatar" folder beside
// the profile document, the folder and the file found without regard to
// letter case, white space around the Id left out. Empty for an Id that is
// not a plain file name, which could name a file outside that folder. Raises
// an orb::cmn::FileSystemException when several files match, or when the file,
// links resolved, lies outside the download folder.
boost::filesystem::path AvatarPath(
    const boost::filesystem::path& profilePath, const std::string& id, const boost::filesystem::path& downloadFolder);

// Reads the record's picture (AvatarPath) into its bytes, empty until then;
// a picture that cannot be read is logged and left empty. Returns the
// picture file when there is one, or why AvatarPath refused it.
core::ReadoutFile ReadAvatar(const boost::filesystem::path& profilePath, const boost::filesystem::path& downloadFolder,
    ::userinfo::UserInfo& record);

// Reads a file's bytes; a failure is logged and leaves the bytes empty.
void ExtractBytes(const boost::filesystem::path& path, std::vector<char>& bytes);

}  // namespace google::userinfo::details
