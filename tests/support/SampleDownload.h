#pragma once

#include <boost/filesystem/path.hpp>

namespace test {

// The bundled sample download. The suite's build gives SAMPLES_DIR.
inline boost::filesystem::path SampleFolder()
{
    return boost::filesystem::path(SAMPLES_DIR) / "google-account";
}

inline boost::filesystem::path SampleManifest()
{
    return SampleFolder() / "Manifest" / "Manifest.xml";
}

}  // namespace test
