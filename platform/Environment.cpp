/*
 * Reads environment variables by name without regard to case, trying an exact match first. For
 * "appdata" it falls back to POSIX data folders through XDG_DATA_HOME and HOME.
 */
#include "platform/Environment.h"

#include <strings.h>

#include <cstdlib>
#include <cstring>

// POSIX provides this process environment array, declared here by hand.
extern char** environ;

namespace platform {
namespace {

std::optional<std::string> FindCaseInsensitive(const std::string& name)
{
    if (const char* exact = std::getenv(name.c_str()))
        return std::string(exact);
    // Entries have the form NAME=value, and the first match in environ order wins. For example,
    // "Path" matches "PATH=/usr/bin" and yields "/usr/bin".
    for (char** entry = environ; entry && *entry; ++entry) {
        const char* equals = std::strchr(*entry, '=');
        if (equals && static_cast<std::size_t>(equals - *entry) == name.size()
            && ::strncasecmp(*entry, name.c_str(), name.size()) == 0)
            return std::string(equals + 1);
    }
    return std::nullopt;
}

// `value` when it is an absolute path; a relative one would name a folder
// below whatever the current folder is.
std::optional<std::string> AbsolutePath(std::optional<std::string> value)
{
    // For example, "data" and "" are rejected, while "/srv/data" is returned.
    if (value && !value->empty() && value->front() == '/')
        return value;
    return std::nullopt;
}

std::optional<std::string> GetVariable(const char* variable)
{
    const char* value = std::getenv(variable);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace

std::optional<std::string> GetEnvironmentValue(const std::string& name)
{
    // strcasecmp sends "AppData" and "APPDATA" down the folder path as well.
    if (::strcasecmp(name.c_str(), "appdata") != 0)
        return FindCaseInsensitive(name);
    if (auto appData = AbsolutePath(FindCaseInsensitive(name)))
        return appData;
    if (auto dataHome = AbsolutePath(GetVariable("XDG_DATA_HOME")))
        return dataHome;
    // For example, HOME=/home/u gives "/home/u/.local/share".
    if (auto home = AbsolutePath(GetVariable("HOME")))
        return *home + "/.local/share";
    return std::nullopt;
}

}  // namespace platform
