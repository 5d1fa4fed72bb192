/*
 * Before each change, records whether the variable was set and what it held, and the destructor
 * restores the records newest first. Because of that order, a variable changed twice ends with its
 * state from before the first change.
 */
#include "tests/support/ScopedEnvironment.h"

#include <strings.h>

#include <cstdlib>
#include <cstring>

// Declared for UnsetAppData, which walks every entry of the environment.
extern char** environ;

namespace test {

ScopedEnvironment::~ScopedEnvironment()
{
    for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
        if (it->wasSet)
            ::setenv(it->name.c_str(), it->value.c_str(), 1);
        else
            ::unsetenv(it->name.c_str());
    }
}

void ScopedEnvironment::Remember(const std::string& name)
{
    const char* value = std::getenv(name.c_str());
    // wasSet keeps an unset variable apart from one that is set to an empty value.
    m_saved.push_back({ name, value != nullptr, value ? value : "" });
}

void ScopedEnvironment::Set(const std::string& name, const std::string& value)
{
    Remember(name);
    ::setenv(name.c_str(), value.c_str(), 1);
}

void ScopedEnvironment::Unset(const std::string& name)
{
    Remember(name);
    ::unsetenv(name.c_str());
}

void ScopedEnvironment::UnsetAppData()
{
    std::vector<std::string> names { "XDG_DATA_HOME", "HOME" };
    for (char** entry = environ; entry && *entry; ++entry) {
        const char* equals = std::strchr(*entry, '=');
        // Takes names of exactly seven letters equal to appdata in any case, such as AppData or
        // APPDATA, copied from the entry itself.
        if (equals && equals - *entry == 7 && ::strncasecmp(*entry, "appdata", 7) == 0)
            names.emplace_back(*entry, 7);
    }
    for (const auto& name : names)
        Unset(name);
}

}  // namespace test
