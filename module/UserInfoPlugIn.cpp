#include "module/UserInfoPlugIn.h"

#include "profile/UserInfoParser.h"

namespace google::userinfo {

void UserInfoPlugIn::CreateParserRegistry()
{
    auto registry = std::make_unique<std::vector<::userinfo::ParserFactoryEntry>>();
    registry->push_back({ L".xml", &CreateParserForDownload });
    SetParserRegistry(std::move(registry));
}

}  // namespace google::userinfo
