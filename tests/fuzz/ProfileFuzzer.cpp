// Counts and parses a fuzzed profile document with a fuzzed avatar, through
// the parser the module makes from a download's manifest. The input is the
// document, then kAvatarMark, then the avatar's bytes; without the mark there
// is no avatar file.

#include "common/BaseException.h"
#include "profile/UserInfoParser.h"
#include "tests/fuzz/support/ScratchFolder.h"

#include <boost/filesystem/operations.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

namespace fs = boost::filesystem;
using google::userinfo::UserInfoParser;

constexpr char kAvatarMark[] = "\n--avatar--\n";
constexpr char kProfile[] = "download/UserInfo/UserInfo.xml";
// The avatar file's name: a profile with this Id reads it.
constexpr char kAvatarId[] = "104857600123456789012";

UserInfoParser& Parser()
{
    static const std::unique_ptr<UserInfoParser> parser = [] {
        const fs::path manifest = fuzz::WriteScratchFile("download/Manifest/Manifest.xml",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Backup><CategoriesData><UserInfo><Version>1</Version>"
            "<RelativePath>UserInfo/UserInfo.xml</RelativePath></UserInfo></CategoriesData></Backup>\n");
        // The manifest reader wants the profile to exist.
        fuzz::WriteScratchFile(kProfile, "");
        auto made = UserInfoParser::CreateUserInfoParser(manifest);
        if (!made || made->GetDataPath().empty())
            fuzz::Fail("no parser for the download");
        return made;
    }();
    return *parser;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    UserInfoParser& parser = Parser();
    const std::uint8_t* const end = data + size;
    const std::uint8_t* const mark = std::search(data, end, kAvatarMark, kAvatarMark + std::strlen(kAvatarMark));
    const std::string avatar = std::string("download/UserInfo/Avatar/") + kAvatarId;

    fuzz::WriteScratchFile(kProfile, data, static_cast<std::size_t>(mark - data));
    const std::uint8_t* avatarBytes = mark;
    if (mark == end) {
        fs::remove(fuzz::ScratchFolder() / avatar);
    } else {
        avatarBytes += std::strlen(kAvatarMark);
        fuzz::WriteScratchFile(avatar, avatarBytes, static_cast<std::size_t>(end - avatarBytes));
    }

    const qint64 count = parser.GetDataSize();
    if (count != 0 && count != 1)
        fuzz::Fail("data size " + std::to_string(count));

    userinfo::UserInfo record;
    try {
        parser.Parse(record);
    } catch (const cmn::BaseException&) {
        return 0;  // refused with a message
    }
    if (count != (record.id.empty() ? 0 : 1))
        fuzz::Fail("data size " + std::to_string(count) + " for Id \"" + record.id + "\"");
    // Nothing of the avatar may be lost.
    const auto* file = reinterpret_cast<const char*>(avatarBytes);
    const auto* fileEnd = reinterpret_cast<const char*>(end);
    if (record.id == kAvatarId && !std::equal(record.avatar.begin(), record.avatar.end(), file, fileEnd))
        fuzz::Fail("avatar of " + std::to_string(record.avatar.size()) + " bytes differs from the file's "
            + std::to_string(fileEnd - file));
    return 0;
}
