#include "profile/UserInfoParseSteps.h"

#include "common/xml/DocumentAccess.h"
#include "logging/Log.h"
#include "profile/SocialLink.h"

#include "common/FileSystemException.h"
#include "common/FileUtils.h"
#include "common/Translation.h"

#include <QCoreApplication>

namespace google::userinfo::details {
namespace {

using ::userinfo::UserInfo;

// Calls the function for each child element of the named container, if any.
template <typename Function>
void ForEachEntry(
    const ProfileFieldReader& reader, const TiXmlElement& profile, const char* container, Function function)
{
    const TiXmlElement* list = reader.Find(profile, container);
    if (!list)
        return;
    for (const TiXmlElement* entry = list->FirstChildElement(); entry; entry = entry->NextSiblingElement())
        function(*entry);
}

void ExtractName(const ProfileFieldReader& reader, const TiXmlElement& profile, UserInfo& record)
{
    const TiXmlElement* name = reader.Find(profile, "Name");
    if (!name)
        return;
    record.name.formatted = reader.ReadText(*name, "Formatted", "");
    record.name.familyName = reader.ReadText(*name, "FamilyName", "");
    record.name.givenName = reader.ReadText(*name, "GivenName", "");
    record.name.middleName = reader.ReadText(*name, "MiddleName", "");
    record.name.honorificPrefix = reader.ReadText(*name, "HonorificPrefix", "");
    record.name.honorificSuffix = reader.ReadText(*name, "HonorificSuffix", "");
}

void ExtractUrls(const ProfileFieldReader& reader, const TiXmlElement& profile, UserInfo& record)
{
    const std::string noName = cmn::TrUtf8(QT_TRANSLATE_NOOP("cmn", "No Name"));
    const std::string noValue = cmn::TrUtf8(QT_TRANSLATE_NOOP("cmn", "No Value"));
    ForEachEntry(reader, profile, "Urls", [&](const TiXmlElement& entry) {
        const TiXmlElement* type = reader.Find(entry, "Type");
        if (!type)
            return;
        UserInfo::Link link { reader.ReadText(entry, "Label", noName), cmn::xml::GetElementText(type),
            reader.ReadText(entry, "Value", noValue) };
        const bool social = link.type == "otherProfile" || ::userinfo::IsSocialLink(link.value);
        (social ? record.socialProfiles : record.links).push_back(std::move(link));
    });
}

void ExtractEmails(const ProfileFieldReader& reader, const TiXmlElement& profile, UserInfo& record)
{
    const std::string noValue = cmn::TrUtf8(QT_TRANSLATE_NOOP("cmn", "No Value"));
    ForEachEntry(reader, profile, "Emails", [&](const TiXmlElement& entry) {
        const TiXmlElement* type = reader.Find(entry, "Type");
        if (!type)
            return;
        UserInfo::Email email { cmn::xml::GetElementText(type), reader.ReadText(entry, "Value", noValue) };
        if (email.type == "account")
            record.primaryEmail = std::move(email);
        else
            record.emails.push_back(std::move(email));
    });
}

void ExtractOrganizations(const ProfileFieldReader& reader, const TiXmlElement& profile, UserInfo& record)
{
    ForEachEntry(reader, profile, "Organizations", [&](const TiXmlElement& entry) {
        UserInfo::Organization organization;
        organization.name = reader.ReadText(entry, "Name", "");
        organization.title = reader.ReadText(entry, "Title", "");
        organization.type = reader.ReadText(entry, "Type", "");
        organization.startDate = reader.ReadDate(entry, "StartDate");
        organization.endDate = reader.ReadDate(entry, "EndDate");
        organization.primary = reader.ReadFlag(entry, "Primary").value;
        record.organizations.push_back(std::move(organization));
    });
}

void ExtractPlacesLived(const ProfileFieldReader& reader, const TiXmlElement& profile, UserInfo& record)
{
    const std::string noValue = cmn::TrUtf8(QT_TRANSLATE_NOOP("cmn", "No Value"));
    ForEachEntry(reader, profile, "PlacesLived", [&](const TiXmlElement& entry) {
        record.placesLived.push_back(
            { reader.ReadText(entry, "Value", noValue), reader.ReadFlag(entry, "Primary").value });
    });
}

void ExtractBoolAttributes(const ProfileFieldReader& reader, const TiXmlElement& profile, UserInfo& record)
{
    record.isPlusUser = reader.ReadFlag(profile, "IsPlusUser");
    record.verified = reader.ReadFlag(profile, "Verified");
}

void ExtractSocialCounters(const ProfileFieldReader& reader, const TiXmlElement& profile, UserInfo& record)
{
    const auto addCounter = [&](const char* element, const char* label) {
        const ProfileFieldReader::Number count = reader.ReadNumber(profile, element);
        if (!count.unconverted.empty())
            record.counters.push_back({ cmn::TrUtf8(label), 0, count.unconverted });
        else if (count.value.value_or(0) > 0)
            record.counters.push_back({ cmn::TrUtf8(label), *count.value, {} });
    };
    addCounter("PlusOneCount", QT_TRANSLATE_NOOP("cmn", "Plus One (+1)"));
    addCounter("CircledByCount", QT_TRANSLATE_NOOP("cmn", "In Circles"));
}

void ExtractAgeRange(const ProfileFieldReader& reader, const TiXmlElement& profile, UserInfo& record)
{
    const TiXmlElement* ageRange = reader.Find(profile, "AgeRange");
    if (!ageRange)
        return;
    // The low 32 bits of the number read.
    const auto bound = [&](const char* name) {
        return static_cast<std::int32_t>(reader.ReadNumber(*ageRange, name).value.value_or(-1));
    };
    record.ageRange.min = bound("Min");
    record.ageRange.max = bound("Max");
}

void ExtractBirthday(const ProfileFieldReader& reader, const TiXmlElement& profile, UserInfo& record)
{
    record.birthday = reader.ReadDate(profile, "Birthday");
}

void ExtractGeneralAttributes(const ProfileFieldReader& reader, const TiXmlElement& profile, UserInfo& record)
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
        record.*field = reader.ReadText(profile, element, "");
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

void ExtractGeneralData(
    const ParseStep& step, const ProfileFieldReader& reader, const TiXmlElement& profile, UserInfo& record)
{
    try {
        step.second(reader, profile, record);
    } catch (const std::exception& e) {
        LOG_AT(plog::warning, "google::userinfo::details::ExtractGeneralData", __LINE__)
            << "Cannot parse " << step.first;
        LOG_AT(plog::error, "google::userinfo::details::ExtractGeneralData", __LINE__) << e.what();
        throw;
    }
}

void ReadAvatarIsDefault(const ProfileFieldReader& reader, const TiXmlElement& profile, UserInfo& record)
{
    const TiXmlElement* image = reader.Find(profile, "Image");
    if (!image)
        return;
    const ProfileFieldReader::Number isDefault = reader.ReadNumber(*image, "IsDefault");
    record.avatarIsDefault = { isDefault.present, isDefault.value.value_or(-1) > 0, isDefault.unconverted };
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
    const cmn::utils::FoundPath found = cmn::utils::FindIgnoringCaseInside(
        profilePath.parent_path(), boost::filesystem::path("Avatar") / name, downloadFolder);
    if (!found.inside) {
        const std::string message
            = QCoreApplication::translate("cmn", "Avatar file %1 leads out of the download folder")
                  .arg(QString::fromStdString(found.path.string()))
                  .toStdString();
        throw orb::cmn::FileSystemException(
            { "google::userinfo::details::AvatarPath", __LINE__ }, message, found.path.wstring(), message);
    }
    return found.path;
}

core::ReadoutFile ReadAvatar(
    const boost::filesystem::path& profilePath, const boost::filesystem::path& downloadFolder, UserInfo& record)
{
    if (record.id.empty())
        return {};
    boost::filesystem::path path;
    try {
        path = AvatarPath(profilePath, record.id, downloadFolder);
    } catch (const std::exception& e) {
        LOG_AT(plog::warning, "google::userinfo::details::ReadAvatar", __LINE__) << "No avatar read: " << e.what();
        return { QString(), QString::fromUtf8(e.what()) };
    }
    if (path.empty()) {
        LOG_AT(plog::warning, "google::userinfo::details::ReadAvatar", __LINE__)
            << "Profile Id is not a plain file name, no avatar read: " << record.id;
        return {};
    }
    ExtractBytes(path, record.avatar);
    if (!cmn::utils::CheckFileExists(path, false))
        return {};
    return { QString::fromStdString(path.string()), QString() };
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
