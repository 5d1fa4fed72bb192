/*
 * Renders a plug-in version as four dot-separated numbers for log lines.
 */
#include "framework/PlugInVersion.h"

std::string FormatForLog(const PlugInVersion& version)
{
    return std::to_string(version.major) + '.' + std::to_string(version.minor) + '.' + std::to_string(version.revision)
        + '.' + std::to_string(version.build);
}
