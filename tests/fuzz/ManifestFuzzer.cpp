// Reads the user-information entry of a fuzzed manifest, as the module does
// when it opens a download.

#include "catalogue/ManifestReader.h"
#include "tests/fuzz/support/ScratchFolder.h"

#include <boost/filesystem/operations.hpp>

#include <cstddef>
#include <cstdint>

namespace {

namespace fs = boost::filesystem;

// A download with the profile and an avatar folder in place, so that an entry
// may name a file, a folder or nothing.
const fs::path& Download()
{
    static const fs::path download = [] {
        const fs::path folder = fuzz::ScratchFolder() / "download";
        fuzz::WriteScratchFile("download/UserInfo/UserInfo.xml", "<GoogleUserInfo><Id>1</Id></GoogleUserInfo>");
        fs::create_directories(folder / "UserInfo" / "Avatar");
        return folder;
    }();
    return download;
}

bool IsInside(const fs::path& path, const fs::path& folder)
{
    const fs::path relative = path.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fs::path& download = Download();
    const fs::path manifest = fuzz::WriteScratchFile("download/Manifest/Manifest.xml", data, size);

    google::CategoryInfo info;
    google::GetCategoryInfo(manifest, google::Category::UserInfo, info);

    // What the caller is promised: an unusable entry, or a supported version
    // with a file inside the download.
    if (info.version == -1) {
        if (!info.path.empty())
            fuzz::Fail("version -1 with a path: " + info.path.string());
        return 0;
    }
    const auto supported = google::utils::GetActualNumericDbVersion(google::Category::UserInfo);
    if (info.version < 1 || static_cast<std::uint32_t>(info.version) > supported)
        fuzz::Fail("unsupported version accepted: " + std::to_string(info.version));
    if (!IsInside(info.path, download))
        fuzz::Fail("path outside the download: " + info.path.string());
    if (!fs::is_regular_file(info.path))
        fuzz::Fail("path is not a file: " + info.path.string());
    return 0;
}
