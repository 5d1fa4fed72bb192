#include "platform/Environment.h"

#include <strings.h>

#include <cstdlib>
#include <cstring>

extern char** environ;

namespace platform {
namespace {

std::optional<std::string> FindCaseInsensitive(const std::string& name)
{
    if (const char* exact = std::getenv(name.c_str()))
        return std::string(exact);
    for (char** entry = environ; entry && *entry; ++entry) {
        const char* equals = std::strchr(*entry, '=');
        if (equals && static_cast<std::size_t>(equals - *entry) == name.size()
            && ::strncasecmp(*entry, name.c_str(), name.size()) == 0)
            return std::string(equals + 1);
    }
    return std::nullopt;
}

std::optional<std::string> NonEmpty(const char* variable)
{
    const char* value = std::getenv(variable);
    if (value && *value)
        return std::string(value);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> GetEnvironmentValue(const std::string& name)
{
    if (auto value = FindCaseInsensitive(name))
        return value;
    if (::strcasecmp(name.c_str(), "appdata") != 0)
        return std::nullopt;
    if (auto dataHome = NonEmpty("XDG_DATA_HOME"))
        return dataHome;
    if (auto home = NonEmpty("HOME"))
        return *home + "/.local/share";
    return std::nullopt;
}

}  // namespace platform
