#pragma once

#include "catalogue/Category.h"
#include "catalogue/CategoryInfo.h"
#include "contract/IParseReadout.h"

#include <boost/filesystem/path.hpp>

#include <string>
#include <vector>

namespace google {

// Reads one category's entry from a download's manifest.
class ManifestReader {
public:
    // Fills the entry; raises on every failure. A category the manifest does
    // not list leaves version -1 and raises nothing.
    static void GetCategoryInfo(const boost::filesystem::path& manifestPath, Category category, CategoryInfo& info);
};

// ManifestReader::GetCategoryInfo with every failure logged and turned into
// version -1 and an empty path. On return either the version is supported and
// the path names an existing file inside the download, or the version is -1.
// Returns the failure's full text; empty when there was none.
std::string GetCategoryInfo(const boost::filesystem::path& manifestPath, Category category, CategoryInfo& info);

// Every category entry of the manifest, in its order, with its texts as the
// reader takes them (white space condensed); empty, with the failure logged,
// when the manifest cannot be loaded or lists no categories.
std::vector<core::ManifestEntry> ListManifestEntries(const boost::filesystem::path& manifestPath);

namespace utils {

// The folder of the whole download: the parent of the folder that holds the
// manifest. Data files and the avatar must lie inside it.
boost::filesystem::path DownloadFolder(const boost::filesystem::path& manifestPath);

// Whether "GoogleDrive.db" lies beside the manifest.
bool IsDriveSnapshot(const boost::filesystem::path& manifestPath);

}  // namespace utils
}  // namespace google
