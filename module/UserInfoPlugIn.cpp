#include "module/UserInfoPlugIn.h"

#include "profile/TakeoutUserInfoParser.h"
#include "profile/UserInfoParser.h"

namespace google::userinfo {

void UserInfoPlugIn::CreateParserRegistry()
{
    auto registry = std::make_unique<std::vector<::userinfo::ParserFactoryEntry>>();
    // A download's manifest; a Takeout export's profile document, by its
    // English name or, translated, by its extension.
    registry->push_back({ L".xml", &CreateParserForDownload });
    registry->push_back({ L"Profile.json", &CreateParserForTakeout });
    registry->push_back({ L".json", &CreateParserForTakeout });
    SetParserRegistry(std::move(registry));
}

}  // namespace google::userinfo
