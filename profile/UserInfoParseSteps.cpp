#include "profile/UserInfoParseSteps.h"

#include "logging/Log.h"
#include "profile/DateParser.h"
#include "profile/DocumentAccess.h"
#include "profile/SocialLink.h"

#include "common/FileSystemException.h"
#include "common/FileUtils.h"
#include "common/Translation.h"

#include <QCoreApplication>

namespace google::userinfo::details {
namespace {

using cmn::xml::FindChildElement;
using cmn::xml::ReadChildBool;
using cmn::xml::ReadChildInt64;
using cmn::xml::ReadChildText;
using ::userinfo::UserInfo;

// Calls the function for each child element of the named container, if any.
template <typename Function> void ForEachEntry(const TiXmlElement& profile, const char* container, Function function)
{
    const TiXmlElement* list = FindChildElement(&profile, container);
    if (!list)
        return;
    for (const TiXmlElement* entry = list->FirstChildElement(); entry; entry = entry->NextSiblingElement())
        function(*entry);
}

boost::posix_time::ptime ReadDate(const TiXmlElement& element, const char* name)
{
    const std::string text = ReadChildText(&element, name, "");
    return text.empty() ? boost::posix_time::ptime() : DateParser::Instance().Parse(text);
}

void ExtractName(const TiXmlElement& profile, UserInfo& record)
{
    const TiXmlElement* name = FindChildElement(&profile, "Name");
    if (!name)
        return;
    record.name.formatted = ReadChildText(name, "Formatted", "");
    record.name.familyName = ReadChildText(name, "FamilyName", "");
    record.name.givenName = ReadChildText(name, "GivenName", "");
    record.name.middleName = ReadChildText(name, "MiddleName", "");
    record.name.honorificPrefix = ReadChildText(name, "HonorificPrefix", "");
    record.name.honorificSuffix = ReadChildText(name, "HonorificSuffix", "");
}

void ExtractUrls(const TiXmlElement& profile, UserInfo& record)
{
    const std::string noName = cmn::TrUtf8(QT_TRANSLATE_NOOP("cmn", "No Name"));
    const std::string noValue = cmn::TrUtf8(QT_TRANSLATE_NOOP("cmn", "No Value"));
    ForEachEntry(profile, "Urls", [&](const TiXmlElement& entry) {
        const TiXmlElement* type = FindChildElement(&entry, "Type");
        if (!type)
            return;
        UserInfo::Link link { ReadChildText(&entry, "Label", noName), cmn::xml::GetElementText(type),
            ReadChildText(&entry, "Value", noValue) };
        const bool social = link.type == "otherProfile" || ::userinfo::IsSocialLink(link.value);
        (social ? record.socialProfiles : record.links).push_back(std::move(link));
    });
}

void ExtractEmails(const TiXmlElement& profile, UserInfo& record)
{
    const std::string noValue = cmn::TrUtf8(QT_TRANSLATE_NOOP("cmn", "No Value"));
    ForEachEntry(profile, "Emails", [&](const TiXmlElement& entry) {
        const TiXmlElement* type = FindChildElement(&entry, "Type");
        if (!type)
            return;
        UserInfo::Email email { cmn::xml::GetElementText(type), ReadChildText(&entry, "Value", noValue) };
        if (email.type == "account")
            record.primaryEmail = std::move(email);
        else
            record.emails.push_back(std::move(email));
    });
}

void ExtractOrganizations(const TiXmlElement& profile, UserInfo& record)
{
    ForEachEntry(profile, "Organizations", [&record](const TiXmlElement& entry) {
        UserInfo::Organization organization;
        organization.name = ReadChildText(&entry, "Name", "");
        organization.title = ReadChildText(&entry, "Title", "");
        organization.type = ReadChildText(&entry, "Type", "");
        organization.startDate = ReadDate(entry, "StartDate");
        organization.endDate = ReadDate(entry, "EndDate");
        organization.primary = ReadChildBool(&entry, "Primary", false);
        record.organizations.push_back(std::move(organization));
    });
}

void ExtractPlacesLived(const TiXmlElement& profile, UserInfo& record)
{
    const std::string noValue = cmn::TrUtf8(QT_TRANSLATE_NOOP("cmn", "No Value"));
    ForEachEntry(profile, "PlacesLived", [&](const TiXmlElement& entry) {
        record.placesLived.push_back(
            { ReadChildText(&entry, "Value", noValue), ReadChildBool(&entry, "Primary", false) });
    });
}

void ExtractBoolAttributes(const TiXmlElement& profile, UserInfo& record)
{
    record.isPlusUser = ReadChildBool(&profile, "IsPlusUser", false);
    record.verified = ReadChildBool(&profile, "Verified", false);
}

void ExtractSocialCounters(const TiXmlElement& profile, UserInfo& record)
{
    const auto addCounter = [&](const char* element, const char* label) {
        const std::int64_t count = ReadChildInt64(&profile, element, 0);
        if (count > 0)
            record.counters.push_back({ cmn::TrUtf8(label), count });
    };
    addCounter("PlusOneCount", QT_TRANSLATE_NOOP("cmn", "Plus One (+1)"));
    addCounter("CircledByCount", QT_TRANSLATE_NOOP("cmn", "In Circles"));
}

void ExtractAgeRange(const TiXmlElement& profile, UserInfo& record)
{
    const TiXmlElement* ageRange = FindChildElement(&profile, "AgeRange");
    if (!ageRange)
        return;
    record.ageRange.min = static_cast<std::int32_t>(ReadChildInt64(ageRange, "Min", -1));
    record.ageRange.max = static_cast<std::int32_t>(ReadChildInt64(ageRange, "Max", -1));
}

void ExtractBirthday(const TiXmlElement& profile, UserInfo& record)
{
    record.birthday = ReadDate(profile, "Birthday");
}

void ExtractGeneralAttributes(const TiXmlElement& profile, UserInfo& record)
{
    const std::pair<const char*, std::string UserInfo::*> attributes[] = {
        { "Id", &UserInfo::id },
        { "DisplayName", &UserInfo::displayName },
        { "ObjectType", &UserInfo::objectType },
        { "Nickname", &UserInfo::nickname },
        { "Gender", &UserInfo::gender },
        { "Url", &UserInfo::url },
        { "Tagline", &UserInfo::tagline },
        { "RelationshipStatus", &UserInfo::relationshipStatus },
        { "Domain", &UserInfo::domain },
        { "Occupation", &UserInfo::occupation },
        { "Skills", &UserInfo::skills },
        { "AboutMe", &UserInfo::aboutMe },
        { "Language", &UserInfo::language },
        { "BraggingRights", &UserInfo::braggingRights },
    };
    for (const auto& [element, field] : attributes)
        record.*field = ReadChildText(&profile, element, "");
}

// A name that stays inside its folder: no separator, not "." or "..".
bool IsPlainFileName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".."
        && name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

}  // namespace

const std::vector<ParseStep>& ParseSteps()
{
    static const std::vector<ParseStep> steps {
        { "user name", &ExtractName },
        { "user links and profiles", &ExtractUrls },
        { "user emails", &ExtractEmails },
        { "user organizqations and companies", &ExtractOrganizations },
        { "user places and residencies", &ExtractPlacesLived },
        { "user bool attributes", &ExtractBoolAttributes },
        { "user social counters", &ExtractSocialCounters },
        { "user age range", &ExtractAgeRange },
        { "user birthday", &ExtractBirthday },
        { "user general attributes", &ExtractGeneralAttributes },
    };
    return steps;
}

void ExtractGeneralData(const ParseStep& step, const TiXmlElement& profile, UserInfo& record)
{
    try {
        step.second(profile, record);
    } catch (const std::exception& e) {
        LOG_AT(plog::warning, "google::userinfo::details::ExtractGeneralData", __LINE__)
            << "Cannot parse " << step.first;
        LOG_AT(plog::error, "google::userinfo::details::ExtractGeneralData", __LINE__) << e.what();
        throw;
    }
}

void ReadAvatarIsDefault(const TiXmlElement& profile, UserInfo& record)
{
    const TiXmlElement* image = FindChildElement(&profile, "Image");
    record.avatarIsDefault = image && ReadChildInt64(image, "IsDefault", -1) > 0;
}

boost::filesystem::path AvatarPath(
    const boost::filesystem::path& profilePath, const std::string& id, const boost::filesystem::path& downloadFolder)
{
    // White space around the Id is the document's formatting.
    const char* const whiteSpace = " \t\r\n";
    const std::size_t first = id.find_first_not_of(whiteSpace);
    const std::string name
        = first == std::string::npos ? std::string() : id.substr(first, id.find_last_not_of(whiteSpace) - first + 1);
    if (!IsPlainFileName(name))
        return {};
    const boost::filesystem::path found
        = cmn::utils::FindIgnoringCase(profilePath.parent_path(), boost::filesystem::path("Avatar") / name);
    if (!cmn::utils::LiesInside(found, downloadFolder)) {
        const std::string message
            = QCoreApplication::translate("cmn", "Avatar file %1 leads out of the download folder")
                  .arg(QString::fromStdString(found.string()))
                  .toStdString();
        throw orb::cmn::FileSystemException(
            { "google::userinfo::details::AvatarPath", __LINE__ }, message, found.wstring(), message);
    }
    return found;
}

void ReadAvatar(
    const boost::filesystem::path& profilePath, const boost::filesystem::path& downloadFolder, UserInfo& record)
{
    if (record.id.empty())
        return;
    boost::filesystem::path path;
    try {
        path = AvatarPath(profilePath, record.id, downloadFolder);
    } catch (const std::exception& e) {
        LOG_AT(plog::warning, "google::userinfo::details::ReadAvatar", __LINE__) << "No avatar read: " << e.what();
        return;
    }
    if (path.empty()) {
        LOG_AT(plog::warning, "google::userinfo::details::ReadAvatar", __LINE__)
            << "Profile Id is not a plain file name, no avatar read: " << record.id;
        return;
    }
    ExtractBytes(path, record.avatar);
}

void ExtractBytes(const boost::filesystem::path& path, std::vector<char>& bytes)
{
    try {
        cmn::xml::ReadFileBytes(path, bytes);
    } catch (const std::exception& e) {
        bytes.clear();
        LOG_AT(plog::error, "google::userinfo::details::ExtractBytes", __LINE__) << e.what();
    }
}

}  // namespace google::userinfo::details
