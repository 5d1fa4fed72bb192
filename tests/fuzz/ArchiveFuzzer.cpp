// Walks a fuzzed archive as the module walks a Takeout export, reading every
// member with a small limit. What the caller is promised: a refusal or
// members no larger than the limit, with their digest; names that match are
// never absolute and never climb; the archive file as it was.

#include "common/archive/ArchiveException.h"
#include "common/archive/ArchiveReader.h"
#include "common/archive/MemberName.h"
#include "tests/fuzz/support/ScratchFolder.h"
#include "tests/support/TempDir.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using namespace cmn::archive;

// Small enough that the sample's photo is refused.
constexpr std::int64_t kLimit = 8 << 10;

void CheckName(const std::string& stored)
{
    const auto name = MatchableName(stored);
    if (!name)
        return;
    const std::string framed = "/" + *name + "/";
    if (name->front() == '/' || name->front() == '\\' || framed.find("/../") != std::string::npos
        || framed.find("\\..\\") != std::string::npos || framed.find("/..\\") != std::string::npos
        || framed.find("\\../") != std::string::npos)
        fuzz::Fail("matchable name absolute or climbing: " + *name + " from " + stored);
}

class EveryMember : public MemberVisitor {
public:
    MemberChoice Choose(const ArchiveMember& member) override
    {
        CheckName(member.name);
        return MemberChoice::Read;
    }

    void Take(MemberContent content) override
    {
        if (static_cast<std::int64_t>(content.bytes.size()) > kLimit)
            fuzz::Fail("member of " + std::to_string(content.bytes.size()) + " bytes read past the limit");
        if (content.sha256.size() != 64)
            fuzz::Fail("digest of " + std::to_string(content.sha256.size()) + " characters");
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto archive = fuzz::WriteScratchFile("archive", data, size);
    EveryMember visitor;
    try {
        ArchiveReader(archive, kLimit).Walk(visitor);
    } catch (const ArchiveException&) {
    }
    if (test::ReadFile(archive) != std::string(reinterpret_cast<const char*>(data), size))
        fuzz::Fail("the archive file changed");
    return 0;
}
