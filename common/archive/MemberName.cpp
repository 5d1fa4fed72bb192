/*
 * Checks stored member names before they are matched, with "/" and "\" both taken as separators.
 */
#include "common/archive/MemberName.h"

namespace cmn::archive {
namespace {

bool IsSeparator(char c)
{
    return c == '/' || c == '\\';
}

bool IsAbsolute(const std::string& name)
{
    const bool driveLetter = name.size() >= 2 && name[1] == ':'
        && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
    return (!name.empty() && IsSeparator(name[0])) || driveLetter;
}

bool ClimbsUp(const std::string& name)
{
    std::size_t start = 0;
    // start may reach name.size(), so the empty step after a trailing separator is checked too.
    // Only a whole step of ".." counts: "a/../b" climbs, "a..b" and "..." do not.
    while (start <= name.size()) {
        std::size_t end = start;
        while (end < name.size() && !IsSeparator(name[end]))
            ++end;
        if (name.compare(start, end - start, "..") == 0)
            return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

std::optional<std::string> MatchableName(const std::string& stored)
{
    std::string name = stored;
    // Each leading "./" goes, so "././a" becomes "a"; a name of just "./" is kept as it is.
    while (name.size() > 2 && name[0] == '.' && name[1] == '/')
        name.erase(0, 2);
    if (name.empty() || IsAbsolute(name) || ClimbsUp(name))
        return std::nullopt;
    return name;
}

}  // namespace cmn::archive
