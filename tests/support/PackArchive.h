#pragma once

#include <boost/filesystem/path.hpp>

#include <string>
#include <vector>

namespace test {

// Packs files below a folder, named relative to it and in the order given,
// into a zip archive (a name ending in ".zip") or a tar.gz archive, with
// bsdtar. A failure fails the test.
void PackArchive(const boost::filesystem::path& archive, const boost::filesystem::path& folder,
    const std::vector<std::string>& names);

}  // namespace test
