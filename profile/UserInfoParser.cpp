#include "profile/UserInfoParser.h"

#include "catalogue/DocumentLoad.h"
#include "catalogue/ManifestReader.h"
#include "common/CommonExceptions.h"
#include "common/xml/DocumentAccess.h"
#include "logging/Log.h"
#include "profile/UserInfoParseSteps.h"

#include <QCoreApplication>

#include <utility>

namespace google::userinfo {
namespace {

// Loads the profile with its texts' white space as written and finds its root.
const TiXmlElement* LoadProfile(const boost::filesystem::path& path, TiXmlDocument& document)
{
    LoadDocument(path, document, cmn::xml::WhiteSpace::kKept);
    return cmn::xml::FindElement(document, "GoogleUserInfo");
}

}  // namespace

UserInfoParser::UserInfoParser(boost::filesystem::path dataPath, boost::filesystem::path downloadFolder)
    : UserInfoParserBase(std::move(dataPath))
    , m_downloadFolder(downloadFolder.empty() ? GetDataPath().parent_path() : std::move(downloadFolder))
{
}

std::unique_ptr<UserInfoParser> UserInfoParser::CreateUserInfoParser(const boost::filesystem::path& manifestPath)
{
    CategoryInfo info;
    GetCategoryInfo(manifestPath, Category::UserInfo, info);
    if (info.version == -1) {
        LOG_AT(plog::info, "google::userinfo::UserInfoParser::CreateUserInfoParser", __LINE__)
            << "No Google UserInfo data can be parsed. ";
        return std::make_unique<UserInfoParser>(info.path);
    }
    if (info.version != 1) {
        LOG_AT(plog::warning, "google::userinfo::UserInfoParser::CreateUserInfoParser", __LINE__)
            << "Invalid version of Google UserInfo parser requested ";
        return nullptr;
    }
    return std::make_unique<UserInfoParser>(info.path, utils::DownloadFolder(manifestPath));
}

qint64 UserInfoParser::GetDataSize() const
{
    try {
        TiXmlDocument document;
        const TiXmlElement* profile = LoadProfile(GetDataPath(), document);
        return profile && !details::ProfileFieldReader().ReadText(*profile, "Id", "").empty() ? 1 : 0;
    } catch (const std::exception& e) {
        LOG_AT(plog::warning, "google::userinfo::UserInfoParser::GetDataSize", __LINE__) << e.what();
        return 0;
    }
}

void UserInfoParser::Parse(::userinfo::UserInfo& record)
{
    TiXmlDocument document;
    const TiXmlElement* profile = LoadProfile(GetDataPath(), document);
    if (!profile) {
        throw cmn::PlugInCommonException({ "google::userinfo::UserInfoParser::Parse", 130 },
            QCoreApplication::translate("cmn", "UserInfo database is corrupted.").toStdString(), {});
    }
    const details::ProfileFieldReader reader(GetWarningSink());
    for (const auto& step : details::ParseSteps())
        details::ExtractGeneralData(step, reader, *profile, record);
    details::ReadAvatarIsDefault(reader, *profile, record);
    details::ReadAvatar(GetDataPath(), m_downloadFolder, record);
}

std::unique_ptr<ICategoryParser<::userinfo::UserInfo>> CreateParserForDownload(
    const boost::filesystem::path& manifestPath, int selector)
{
    if (selector != 0 || utils::IsDriveSnapshot(manifestPath))
        return nullptr;
    return UserInfoParser::CreateUserInfoParser(manifestPath);
}

}  // namespace google::userinfo
