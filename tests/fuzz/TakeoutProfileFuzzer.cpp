// Reads a fuzzed Profile.json into the profile record. The document is
// either read or refused with a message; whatever is listed as not shown
// has a JSON Pointer and a line, and so has every source given.

#include "common/BaseException.h"
#include "profile/TakeoutProfileReader.h"
#include "tests/fuzz/support/ScratchFolder.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using userinfo::UserInfo;

void CheckPlace(const std::string& path, int line, const std::string& what)
{
    if (path.empty() || path[0] != '/' || line < 1)
        fuzz::Fail(what + " at \"" + path + "\", line " + std::to_string(line));
}

// A source is either empty or a place.
void CheckSource(const UserInfo::Source& source, const std::string& what)
{
    if (!source.path.empty() || source.line != 0)
        CheckPlace(source.path, source.line, what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    UserInfo record;
    std::vector<UserInfo::Unshown> unshown;
    try {
        unshown = google::userinfo::TakeoutProfileReader().Read(bytes, "Profile.json", record);
    } catch (const cmn::BaseException& e) {
        if (e.GetUserMessage().empty())
            fuzz::Fail("refused without a message");
        return 0;
    }
    for (const auto& entry : unshown)
        CheckPlace(entry.path, entry.line, "an unshown value");
    const UserInfo::FieldSources& sources = record.sources;
    for (const UserInfo::Source* source :
        { &sources.displayName, &sources.givenName, &sources.familyName, &sources.birthday, &sources.gender })
        CheckSource(*source, "a source");
    CheckSource(record.primaryEmail.source, "the primary e-mail");
    for (const auto& email : record.emails)
        CheckPlace(email.source.path, email.source.line, "an e-mail");
    if (!record.avatar.empty())
        fuzz::Fail("the avatar was written");
    return 0;
}
