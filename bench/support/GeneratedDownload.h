#pragma once

#include "tests/support/TempDir.h"

#include <boost/filesystem/path.hpp>

#include <cstddef>

namespace bench {

// A download written into a temporary folder, laid out like the bundled
// sample: the manifest, a profile with `count` links and `count` e-mail
// addresses beside the sample's other fields, and the avatar its Id names.
// Every kind of entry the parser tells apart occurs: social and other links,
// links without a label or a value, the one account address and others.
class GeneratedDownload {
public:
    explicit GeneratedDownload(std::size_t count);

    const boost::filesystem::path& ManifestPath() const { return m_manifest; }
    const boost::filesystem::path& ProfilePath() const { return m_profile; }

private:
    test::TempDir m_folder;
    boost::filesystem::path m_manifest;
    boost::filesystem::path m_profile;
};

}  // namespace bench
