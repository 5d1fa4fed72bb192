#pragma once

#include "tests/support/TempDir.h"

#include <boost/filesystem/path.hpp>

#include <string>
#include <vector>

namespace test {

// The bundled Takeout sample, unpacked.
boost::filesystem::path TakeoutSample();

// Copies a folder's whole tree to target, which it creates.
void CopyTree(const boost::filesystem::path& folder, const boost::filesystem::path& target);

// What scripts/make-takeout-archives makes of the Takeout sample (a zip, a
// tar.gz, a two-part zip, German-named copies and the broken archives), in a
// temporary folder of its own that a suite shares. A script that fails fails
// the test that made them.
class TakeoutArchives {
public:
    TakeoutArchives();

    const boost::filesystem::path& Folder() const { return m_folder.Path(); }
    // The archive at a path below the folder, such as "zip/takeout-….zip".
    boost::filesystem::path Path(const std::string& name) const { return Folder() / name; }
    // The folder's listing when made (see ListTree): equal to a listing
    // taken later when every archive is as made and nothing was written
    // beside them.
    const std::vector<std::string>& Made() const { return m_made; }

private:
    TempDir m_folder;
    std::vector<std::string> m_made;
};

}  // namespace test
