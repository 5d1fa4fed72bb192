/*
 * Walks a view record into rows in one fixed order, leaving how each row, picture, spacer and text
 * block is written to the subclass's overrides. Labels are marked for translation and translated
 * when the row is added, and each row carries the source of its value. List sections of links and
 * organizations are framed by spacers whose placement depends on whether the list is empty and on
 * whether the last row emitted is already a spacer. Also holds the translated section titles that
 * the exports use, returned as UTF-8.
 */
#include "profile/UserInfoDetailBase.h"

#include "common/Translation.h"

namespace userinfo {
namespace {

using cmn::Tr;
using cmn::TrUtf8;

// Side of the picture, handed to InsertImage.
constexpr int kPictureSize = 220;
// Height of the spacer above and below a list section.
constexpr int kSectionSpacing = 22;
// Height of the spacer between two organizations.
constexpr int kOrganizationSpacing = 9;

}  // namespace

void UserInfoDetailBase::Fill(const UserInfoView* record, QWidget* context)
{
    // A null record emits nothing, not even the picture.
    if (!record)
        return;
    const UserInfoView& r = *record;
    const UserInfoView::FieldSources& s = r.sources;
    // The picture comes before every row.
    InsertImage(r.avatar, kPictureSize, r.id, r.avatarIsDefault, context);
    AddTranslatedRow(QT_TRANSLATE_NOOP("cmn", "Display name:"), r.displayName, s.displayName);
    AddTranslatedRow(QT_TRANSLATE_NOOP("cmn", "First name:"), r.name.givenName, s.givenName);
    AddTranslatedRow(QT_TRANSLATE_NOOP("cmn", "Last name:"), r.name.familyName, s.familyName);
    AddTranslatedRow(QT_TRANSLATE_NOOP("cmn", "Nickname:"), r.nickname, s.nickname);
    AddTranslatedRow(QT_TRANSLATE_NOOP("cmn", "Account type:"), r.objectType, s.objectType);
    AddTranslatedRow(QT_TRANSLATE_NOOP("cmn", "ID:"), r.id, s.id);
    // The date text holds either the formatted day or the birthday as the document writes it.
    AddTranslatedRow(QT_TRANSLATE_NOOP("cmn", "Birthday:"), r.birthday.dateText, s.birthday);

    // The primary e-mail leads the list and the others follow in order; a primary with an empty
    // value is left out. With a primary a@x and two others, three entries reach AddEmails with a@x
    // first; the reserved size covers the primary.
    std::vector<UserInfoView::Email> emails;
    emails.reserve(r.emails.size() + 1);
    if (!r.primaryEmail.value.isEmpty())
        emails.push_back(r.primaryEmail);
    emails.insert(emails.end(), r.emails.begin(), r.emails.end());
    AddEmails(emails);

    AddTranslatedRow(QT_TRANSLATE_NOOP("cmn", "Relationship status:"), r.relationshipStatus, s.relationshipStatus);
    AddTranslatedRow(QT_TRANSLATE_NOOP("cmn", "Domain:"), r.domain, s.domain);
    AddOrganizations(r.organizations);
    AddPlacesLived(r.placesLived);
    AddTranslatedRow(QT_TRANSLATE_NOOP("cmn", "Language:"), r.language, s.language);
    AddTranslatedRow(QT_TRANSLATE_NOOP("cmn", "Gender:"), r.gender, s.gender);
    // The profile address is both the row's value and its link.
    AddTranslatedRow(QT_TRANSLATE_NOOP("cmn", "Profile:"), r.url, s.url, r.url);
    // Social profiles share one label; the other links pass an empty label and get the default
    // "Link:" in AddLinks.
    AddLinks(r.socialProfiles, Tr(QT_TRANSLATE_NOOP("cmn", "Social profile:")));
    AddLinks(r.links, {});
    AddTranslatedRow(QT_TRANSLATE_NOOP("cmn", "Occupation:"), r.occupation, s.occupation);
    AddTranslatedRow(QT_TRANSLATE_NOOP("cmn", "Bragging rights:"), r.braggingRights, s.braggingRights);
    AddTranslatedRow(QT_TRANSLATE_NOOP("cmn", "Tag line:"), r.tagline, s.tagline);
    // Flag rows appear only when the document has the flag's element.
    AddFlagRow(QT_TRANSLATE_NOOP("cmn", "Verified account:"), r.verified);
    AddFlagRow(QT_TRANSLATE_NOOP("cmn", "Is G+ account:"), r.isPlusUser);
    AddCounters(r.counters);
    AddTranslatedRow(QT_TRANSLATE_NOOP("cmn", "Skills:"), r.skills, s.skills);
    // About me is handed over as a text block rather than a row.
    AddText(Tr(QT_TRANSLATE_NOOP("cmn", "About user:")), r.aboutMe, s.aboutMe);
}

QString UserInfoDetailBase::FlagText(const UserInfoView::Flag& flag)
{
    // The text is set only when the document's flag is not a number, and it then takes the place
    // of "Yes" or "No".
    if (!flag.text.isEmpty())
        return flag.text;
    return flag.value ? Tr(QT_TRANSLATE_NOOP("cmn", "Yes")) : Tr(QT_TRANSLATE_NOOP("cmn", "No"));
}

bool UserInfoDetailBase::IsProfileLabel(const QString& label)
{
    // Compares against the translated "Profile" with a colon, the label that the profile address
    // row receives through Tr, so both sides follow the same translation.
    return label.toUtf8().toStdString() == GetProfileTitle() + ":";
}

void UserInfoDetailBase::AddAgeRange(const QString& label, const UserAgeRange& ageRange)
{
    // -1 is the not-given mark: a minimum of 18 with no maximum reads "Between 18 and unknown".
    const auto bound = [](std::int32_t value) {
        return value == -1 ? Tr(QT_TRANSLATE_NOOP("cmn", "unknown")) : QString::number(value);
    };
    // No link, no picture path, not a flag row, and an empty source.
    AddRow(label, Tr(QT_TRANSLATE_NOOP("cmn", "Between %1 and %2")).arg(bound(ageRange.min), bound(ageRange.max)), {},
        {}, false, {});
}

void UserInfoDetailBase::AddTranslatedRow(
    const char* label, const QString& value, const UserInfoView::Source& source, const QString& link)
{
    // Every translated row has no picture path and is not a flag row.
    AddRow(Tr(label), value, link, {}, false, source);
}

void UserInfoDetailBase::AddFlagRow(const char* label, const UserInfoView::Flag& flag)
{
    if (flag.present)
        AddTranslatedRow(label, FlagText(flag), flag.source);
}

void UserInfoDetailBase::AddLeadingSpacer(bool listIsEmpty)
{
    // The spacer goes in only for a non-empty list after a row that is not already a spacer, so
    // two list sections in a row do not stack spacers: the trailing spacer of the social profiles
    // stops the leading one of the links.
    AddSpacer(kSectionSpacing, !listIsEmpty && !IsLastRowSpacer());
}

void UserInfoDetailBase::AddLinks(const std::vector<UserInfoView::Link>& links, const QString& label)
{
    AddLeadingSpacer(links.empty());
    // An empty label stands for the default "Link:".
    const QString rowLabel = label.isEmpty() ? Tr(QT_TRANSLATE_NOOP("cmn", "Link:")) : label;
    for (const auto& link : links)
        AddRow(rowLabel, link.label.isEmpty() ? link.value : link.label, link.value, {}, false, link.source);
    // The trailing spacer follows only a section that added rows.
    AddSpacer(kSectionSpacing, !links.empty());
}

void UserInfoDetailBase::AddOrganizations(const std::vector<UserInfoView::Organization>& organizations)
{
    AddLeadingSpacer(organizations.empty());
    for (std::size_t i = 0; i < organizations.size(); ++i) {
        const auto& organization = organizations[i];
        AddTranslatedRow(QT_TRANSLATE_NOOP("cmn", "Organization name:"), organization.name, organization.nameSource);
        AddTranslatedRow(QT_TRANSLATE_NOOP("cmn", "Organization title:"), organization.title, organization.titleSource);
        AddTranslatedRow(QT_TRANSLATE_NOOP("cmn", "Organization type:"), organization.type, organization.typeSource);
        AddTranslatedRow(QT_TRANSLATE_NOOP("cmn", "Organization start date:"), organization.startDate.dateText,
            organization.startDateSource);
        AddTranslatedRow(QT_TRANSLATE_NOOP("cmn", "Organization end date:"), organization.endDate.dateText,
            organization.endDateSource);
        // Spacers go between organizations, not after the last: three organizations get spacers
        // after the first and the second.
        AddSpacer(kOrganizationSpacing, i + 1 < organizations.size());
    }
    AddSpacer(kSectionSpacing, !organizations.empty());
}

void UserInfoDetailBase::AddCounters(const std::vector<UserInfoView::Counter>& counters)
{
    for (const auto& counter : counters)
        AddRow(Tr(QT_TRANSLATE_NOOP("cmn", "%1:")).arg(counter.label),
            counter.text.isEmpty() ? QString::number(counter.count) : counter.text, {}, {}, false, counter.source);
}

std::string GetEmailsTitle()
{
    // Each title is translated at every call, so it follows the translation in force at that time.
    return TrUtf8(QT_TRANSLATE_NOOP("cmn", "E-mails"));
}

std::string GetPlacesLivedTitle()
{
    return TrUtf8(QT_TRANSLATE_NOOP("cmn", "Places lived"));
}

std::string GetPictureTitle()
{
    return TrUtf8(QT_TRANSLATE_NOOP("cmn", "Picture"));
}

std::string GetDefaultAvatarTitle()
{
    return TrUtf8(QT_TRANSLATE_NOOP("cmn", "Default avatar"));
}

std::string GetProfileTitle()
{
    return TrUtf8(QT_TRANSLATE_NOOP("cmn", "Profile"));
}

std::string GetWarningTitle()
{
    return TrUtf8(QT_TRANSLATE_NOOP("cmn", "WARNING"));
}

std::string GetNotSavedText()
{
    return TrUtf8(QT_TRANSLATE_NOOP("cmn", "was not saved"));
}

}  // namespace userinfo
