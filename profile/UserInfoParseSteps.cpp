/*
 * Reads the XML profile document into the record in steps: ParseSteps lists named extractor
 * functions, each filling one group of fields from the profile element through a
 * ProfileFieldReader, and ExtractGeneralData runs one step, logging its name before letting a
 * failure through. Elements travel with their paths as PlacedElement, so each value read can
 * record its source, and the elements a row shows are noted as shown through the reader. The
 * avatar's default flag, path and bytes are read by separate functions. The picture is a file
 * named by the profile's Id under an Avatar folder beside the document, looked up without regard
 * to case and kept within the download folder.
 */
#include "profile/UserInfoParseSteps.h"

#include "common/xml/DocumentAccess.h"
#include "logging/Log.h"
#include "profile/SocialLink.h"

#include "common/FileSystemException.h"
#include "common/FileUtils.h"
#include "common/Translation.h"

#include <QCoreApplication>

#include <array>
#include <optional>
#include <tuple>

namespace google::userinfo::details {
namespace {

using ::userinfo::UserInfo;

// The container's field as a container of its own, with its path; none
// when there is no field.
std::optional<PlacedElement> FindPlaced(
    const ProfileFieldReader& reader, const PlacedElement& container, const char* name)
{
    // The field's path is built from the container's path by PathBelow, so sources read below it
    // name the whole path from the root.
    const TiXmlElement* field = reader.Find(container.element, name);
    if (!field)
        return std::nullopt;
    return PlacedElement { *field, PathBelow(container, *field) };
}

// Calls the function for each child element of the named container, if any.
template <typename Function>
void ForEachEntry(
    const ProfileFieldReader& reader, const PlacedElement& profile, const char* container, Function function)
{
    // A missing container means no calls, leaving the record's list as it was.
    if (const std::optional<PlacedElement> list = FindPlaced(reader, profile, container))
        ForEachPlacedChild(*list, function);
}

void ExtractName(const ProfileFieldReader& reader, const PlacedElement& profile, UserInfo& record)
{
    const std::optional<PlacedElement> name = FindPlaced(reader, profile, "Name");
    // Without a Name element every name field stays as constructed.
    if (!name)
        return;
    // Only the given and family names record a source, since only they get rows; the other parts
    // are read without one.
    record.name.formatted = reader.ReadText(*name, "Formatted", "");
    record.name.familyName = reader.ReadText(*name, "FamilyName", "", &record.sources.familyName);
    record.name.givenName = reader.ReadText(*name, "GivenName", "", &record.sources.givenName);
    record.name.middleName = reader.ReadText(*name, "MiddleName", "");
    record.name.honorificPrefix = reader.ReadText(*name, "HonorificPrefix", "");
    record.name.honorificSuffix = reader.ReadText(*name, "HonorificSuffix", "");
}

void ExtractUrls(const ProfileFieldReader& reader, const PlacedElement& profile, UserInfo& record)
{
    // Placeholder texts are translated once per step, not once per entry.
    const std::string noName = cmn::TrUtf8(QT_TRANSLATE_NOOP("cmn", "No Name"));
    const std::string noValue = cmn::TrUtf8(QT_TRANSLATE_NOOP("cmn", "No Value"));
    ForEachEntry(reader, profile, "Urls", [&](const PlacedElement& entry) {
        const TiXmlElement* type = reader.Find(entry.element, "Type");
        // An entry without a Type is skipped whole, and none of its elements is noted as shown.
        if (!type)
            return;
        // The type decides the row's caption; the address is the row's link
        // when the label is shown.
        const TiXmlElement* label = reader.Find(entry.element, "Label");
        const TiXmlElement* value = reader.Find(entry.element, "Value");
        // All three are noted as shown: the type picks the caption, the label is the row's text
        // and the value its link.
        for (const TiXmlElement* shown : { type, label, value }) {
            if (shown)
                reader.NoteShown(*shown);
        }
        UserInfo::Link link { label ? cmn::xml::GetElementText(label) : noName, cmn::xml::GetElementText(type),
            value ? cmn::xml::GetElementText(value) : noValue };
        // When the label's text is empty the row shows the address, so the source follows it to
        // the value element.
        link.source = ProfileFieldReader::SourceOf(entry, link.label.empty() ? value : label);
        // A link goes to the social profiles when its type is "otherProfile" or IsSocialLink
        // accepts its address, otherwise to the links; each list keeps the document's order.
        const bool social = link.type == "otherProfile" || ::userinfo::IsSocialLink(link.value);
        (social ? record.socialProfiles : record.links).push_back(std::move(link));
    });
}

void ExtractEmails(const ProfileFieldReader& reader, const PlacedElement& profile, UserInfo& record)
{
    const std::string noValue = cmn::TrUtf8(QT_TRANSLATE_NOOP("cmn", "No Value"));
    // The type and value of the address kept as the account's; a later one
    // replaces it, so they are noted as shown only at the end.
    std::array<const TiXmlElement*, 2> primary {};
    const auto note = [&](const std::array<const TiXmlElement*, 2>& elements) {
        for (const TiXmlElement* element : elements) {
            if (element)
                reader.NoteShown(*element);
        }
    };
    ForEachEntry(reader, profile, "Emails", [&](const PlacedElement& entry) {
        const TiXmlElement* type = reader.Find(entry.element, "Type");
        // An entry without a Type is not an e-mail and is skipped.
        if (!type)
            return;
        const TiXmlElement* value = reader.Find(entry.element, "Value");
        // A missing Value shows "No Value"; SourceOf gets the value element, null when there is
        // none.
        UserInfo::Email email { cmn::xml::GetElementText(type), value ? cmn::xml::GetElementText(value) : noValue,
            ProfileFieldReader::SourceOf(entry, value) };
        // With two "account" entries the second replaces the first in primaryEmail and in the
        // primary elements, so only its type and value are noted as shown and the first's stay
        // unshown.
        if (email.type == "account") {
            record.primaryEmail = std::move(email);
            primary = { type, value };
            return;
        }
        record.emails.push_back(std::move(email));
        // Addresses that are not the account's are shown at once, so they are noted right away.
        note({ type, value });
    });
    // With no "account" entry both pointers stay null and nothing is noted.
    note(primary);
}

void ExtractOrganizations(const ProfileFieldReader& reader, const PlacedElement& profile, UserInfo& record)
{
    ForEachEntry(reader, profile, "Organizations", [&](const PlacedElement& entry) {
        UserInfo::Organization organization;
        // Each field records its own source in the organization, so each of its rows points at its
        // own element.
        organization.name = reader.ReadText(entry, "Name", "", &organization.nameSource);
        organization.title = reader.ReadText(entry, "Title", "", &organization.titleSource);
        organization.type = reader.ReadText(entry, "Type", "", &organization.typeSource);
        organization.startDate = reader.ReadDate(entry, "StartDate", &organization.startDateSource);
        organization.endDate = reader.ReadDate(entry, "EndDate", &organization.endDateSource);
        // Primary is read as a number and IsSet decides whether it counts.
        organization.primary = ProfileFieldReader::IsSet(reader.ReadNumber(entry, "Primary"));
        record.organizations.push_back(std::move(organization));
    });
}

void ExtractPlacesLived(const ProfileFieldReader& reader, const PlacedElement& profile, UserInfo& record)
{
    const std::string noValue = cmn::TrUtf8(QT_TRANSLATE_NOOP("cmn", "No Value"));
    ForEachEntry(reader, profile, "PlacesLived", [&](const PlacedElement& entry) {
        UserInfo::Place place;
        // A place without a Value still gets a row, showing "No Value".
        place.value = reader.ReadText(entry, "Value", noValue, &place.source);
        place.primary = ProfileFieldReader::IsSet(reader.ReadNumber(entry, "Primary"));
        record.placesLived.push_back(std::move(place));
    });
}

void ExtractBoolAttributes(const ProfileFieldReader& reader, const PlacedElement& profile, UserInfo& record)
{
    // Each flag keeps whether the document has it, its value, text and source.
    record.isPlusUser = reader.ReadFlag(profile, "IsPlusUser");
    record.verified = reader.ReadFlag(profile, "Verified");
}

void ExtractSocialCounters(const ProfileFieldReader& reader, const PlacedElement& profile, UserInfo& record)
{
    const auto addCounter = [&](const char* element, const char* label) {
        const ProfileFieldReader::Number count = reader.ReadNumber(profile, element);
        // A count that is not a number gets a row with its text and count 0; a positive number
        // gets a row with the number; an absent, zero or negative count gets none. PlusOneCount
        // "12" shows 12, "0" shows nothing and "many" shows "many". Show gives the row's source.
        if (!count.unconverted.empty())
            record.counters.push_back(
                { cmn::TrUtf8(label), 0, count.unconverted, reader.Show(profile, count.element) });
        else if (count.value.value_or(0) > 0)
            record.counters.push_back({ cmn::TrUtf8(label), *count.value, {}, reader.Show(profile, count.element) });
    };
    // The labels are marked here and translated inside addCounter.
    addCounter("PlusOneCount", QT_TRANSLATE_NOOP("cmn", "Plus One (+1)"));
    addCounter("CircledByCount", QT_TRANSLATE_NOOP("cmn", "In Circles"));
}

void ExtractAgeRange(const ProfileFieldReader& reader, const PlacedElement& profile, UserInfo& record)
{
    const std::optional<PlacedElement> ageRange = FindPlaced(reader, profile, "AgeRange");
    if (!ageRange)
        return;
    // The low 32 bits of the number read.
    const auto bound = [&](const char* name) {
        // A missing or unreadable bound becomes -1, shown as "unknown".
        return static_cast<std::int32_t>(reader.ReadNumber(*ageRange, name).value.value_or(-1));
    };
    record.ageRange.min = bound("Min");
    record.ageRange.max = bound("Max");
}

void ExtractBirthday(const ProfileFieldReader& reader, const PlacedElement& profile, UserInfo& record)
{
    record.birthday = reader.ReadDate(profile, "Birthday", &record.sources.birthday);
}

void ExtractGeneralAttributes(const ProfileFieldReader& reader, const PlacedElement& profile, UserInfo& record)
{
    using Sources = UserInfo::FieldSources;
    // One row per single text field: its element name, the record's member and the member holding
    // its source. A new field of this kind needs only a row here.
    const std::tuple<const char*, std::string UserInfo::*, UserInfo::Source Sources::*> attributes[] = {
        { "Id", &UserInfo::id, &Sources::id },
        { "DisplayName", &UserInfo::displayName, &Sources::displayName },
        { "ObjectType", &UserInfo::objectType, &Sources::objectType },
        { "Nickname", &UserInfo::nickname, &Sources::nickname },
        { "Gender", &UserInfo::gender, &Sources::gender },
        { "Url", &UserInfo::url, &Sources::url },
        { "Tagline", &UserInfo::tagline, &Sources::tagline },
        { "RelationshipStatus", &UserInfo::relationshipStatus, &Sources::relationshipStatus },
        { "Domain", &UserInfo::domain, &Sources::domain },
        { "Occupation", &UserInfo::occupation, &Sources::occupation },
        { "Skills", &UserInfo::skills, &Sources::skills },
        { "AboutMe", &UserInfo::aboutMe, &Sources::aboutMe },
        { "Language", &UserInfo::language, &Sources::language },
        { "BraggingRights", &UserInfo::braggingRights, &Sources::braggingRights },
    };
    // Each field defaults to an empty string and writes its source through the member pointer.
    for (const auto& [element, field, source] : attributes)
        record.*field = reader.ReadText(profile, element, "", &(record.sources.*source));
}

// A name that stays inside its folder: no separator, not "." or "..".
bool IsPlainFileName(const std::string& name)
{
    // The explicit length 3 keeps the NUL in the set of rejected characters; without it the
    // literal would end at the NUL and only the two separators would be checked.
    return !name.empty() && name != "." && name != ".."
        && name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

}  // namespace

const std::vector<ParseStep>& ParseSteps()
{
    // Built once on the first call; the first member of each step is the name logged when that
    // step fails.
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
    const ParseStep& step, const ProfileFieldReader& reader, const PlacedElement& profile, UserInfo& record)
{
    try {
        // Runs the step's function against the shared reader and record.
        step.second(reader, profile, record);
    } catch (const std::exception& e) {
        LOG_AT(plog::warning, "google::userinfo::details::ExtractGeneralData", __LINE__)
            << "Cannot parse " << step.first;
        LOG_AT(plog::error, "google::userinfo::details::ExtractGeneralData", __LINE__) << e.what();
        // Rethrown after logging, so whether one failing step ends the parse is decided by the
        // caller.
        throw;
    }
}

void ReadAvatarIsDefault(const ProfileFieldReader& reader, const PlacedElement& profile, UserInfo& record)
{
    const std::optional<PlacedElement> image = FindPlaced(reader, profile, "Image");
    if (!image)
        return;
    const ProfileFieldReader::Number isDefault = reader.ReadNumber(*image, "IsDefault");
    // Its row goes with the picture.
    const UserInfo::Source source = record.avatar.empty() ? ProfileFieldReader::SourceOf(*image, isDefault.element)
                                                          : reader.Show(*image, isDefault.element);
    // Present when the element exists; the value is true only for a number above 0, and an absent
    // or non-numeric flag becomes -1 and so false.
    record.avatarIsDefault
        = { isDefault.element != nullptr, isDefault.value.value_or(-1) > 0, isDefault.unconverted, source };
}

boost::filesystem::path AvatarPath(
    const boost::filesystem::path& profilePath, const std::string& id, const boost::filesystem::path& downloadFolder)
{
    // White space around the Id is the document's formatting.
    const char* const whiteSpace = " \t\r\n";
    // The Id is trimmed at both ends: "  abc \n" becomes "abc"; an Id of white space alone becomes
    // empty, which IsPlainFileName rejects.
    const std::size_t first = id.find_first_not_of(whiteSpace);
    const std::string name
        = first == std::string::npos ? std::string() : id.substr(first, id.find_last_not_of(whiteSpace) - first + 1);
    // An Id that could name another folder gives an empty path rather than an exception;
    // ReadAvatar logs it.
    if (!IsPlainFileName(name))
        return {};
    // Looks up Avatar/<name> under the document's folder without regard to case, reporting whether
    // the result lies inside the download folder.
    const cmn::utils::FoundPath found = cmn::utils::FindIgnoringCaseInside(
        profilePath.parent_path(), boost::filesystem::path("Avatar") / name, downloadFolder);
    // A result outside the download folder raises; ReadAvatar turns the exception into a readout
    // with its message.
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
    // Without an Id no avatar is looked for and the readout is empty.
    if (record.id.empty())
        return {};
    boost::filesystem::path path;
    try {
        path = AvatarPath(profilePath, record.id, downloadFolder);
    } catch (const std::exception& e) {
        LOG_AT(plog::warning, "google::userinfo::details::ReadAvatar", __LINE__) << "No avatar read: " << e.what();
        // The readout then has no path and carries the error text.
        return { QString(), QString::fromUtf8(e.what()) };
    }
    if (path.empty()) {
        LOG_AT(plog::warning, "google::userinfo::details::ReadAvatar", __LINE__)
            << "Profile Id is not a plain file name, no avatar read: " << record.id;
        return {};
    }
    // ExtractBytes swallows read errors, leaving the bytes empty.
    ExtractBytes(path, record.avatar);
    // Bytes read come from a file that is there: only a read that gave none
    // asks whether it is.
    if (record.avatar.empty() && !cmn::utils::CheckFileExists(path, false))
        return {};
    // The path is reported when bytes were read, or when the file exists but read as empty.
    return { QString::fromStdString(path.string()), QString() };
}

void ExtractBytes(const boost::filesystem::path& path, std::vector<char>& bytes)
{
    try {
        // Any exception here is caught below, so a picture that cannot be read leaves the parse
        // going.
        cmn::xml::ReadFileBytes(path, bytes);
    } catch (const std::exception& e) {
        // Cleared so that bytes read before the failure are not kept as a picture.
        bytes.clear();
        LOG_AT(plog::error, "google::userinfo::details::ExtractBytes", __LINE__) << e.what();
    }
}

}  // namespace google::userinfo::details
