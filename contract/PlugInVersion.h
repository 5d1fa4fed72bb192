#pragma once

#include <cstdint>
#include <string>

// A plug-in's version, as in its file version major.minor.build.revision.
struct PlugInVersion {
    std::uint32_t major;
    std::uint32_t minor;
    std::uint32_t build;
    std::uint32_t revision;
};

// The version of this module: 2.20.33820.0.
inline constexpr PlugInVersion kPlugInVersion { 2, 20, 33820, 0 };

// The version as log lines print it: major.minor.revision.build.
inline std::string FormatForLog(const PlugInVersion& version)
{
    return std::to_string(version.major) + '.' + std::to_string(version.minor) + '.' + std::to_string(version.revision)
        + '.' + std::to_string(version.build);
}
