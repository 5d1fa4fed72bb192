#pragma once

#include <boost/filesystem/path.hpp>

#include <cstdint>
#include <string>

namespace google {

// One category's entry in a download's manifest.
struct CategoryInfo {
    std::string name;
    // 0 when the manifest gives no size or one that is not a number.
    std::uint64_t size = 0;
    // Absolute path of the category's data file.
    boost::filesystem::path path;
    // -1: the manifest has no usable entry.
    std::int32_t version = -1;
};

}  // namespace google
