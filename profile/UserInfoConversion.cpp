/*
 * Converts the parsed profile record, with UTF-8 strings and parsed dates, into the view record of
 * Qt strings and date texts, field by field. One Convert overload per nested type is chosen by
 * argument type, and ConvertList applies it to each element of a vector, replacing the target's
 * content. Dates go through ToDateTimeView with a per-field date format and one time format; a
 * date that is not a calendar day shows its text as written instead. The avatar bytes are swapped
 * rather than copied, and the unshown list is shared rather than rebuilt, so both records list the
 * same entries from one run of the lister.
 */
#include "profile/UserInfo.h"

#include <algorithm>
#include <iterator>

namespace userinfo {
namespace {

// Time part format handed to ToDateTimeView for every date converted here.
const QString kTimeFormat = QStringLiteral("hh:mm:ss");

QString FromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// A date the document does not write as a calendar date keeps its text.
DateTimeView ConvertDate(const UserDate& date, const QString& dateFormat)
{
    DateTimeView view = ToDateTimeView(date.value, dateFormat, kTimeFormat);
    // is_special holds for not-a-date-time; the view's date text is then the document's text,
    // which may be empty. A birthday written "1990" is no calendar day, so its text "1990" is
    // shown.
    if (date.value.is_special())
        view.dateText = FromUtf8(date.text);
    return view;
}

UserInfoView::Source Convert(const UserInfo::Source& source)
{
    return { FromUtf8(source.path), source.line };
}

UserInfoView::Flag Convert(const UserInfo::Flag& flag)
{
    return { flag.present, flag.value, FromUtf8(flag.text), Convert(flag.source) };
}

UserInfoView::Name Convert(const UserInfo::Name& name)
{
    // Positional aggregate initialisation in UserNameTemplate's member order; since every member
    // is a QString, swapping two arguments still compiles but fills the wrong fields.
    return { FromUtf8(name.formatted), FromUtf8(name.familyName), FromUtf8(name.givenName), FromUtf8(name.middleName),
        FromUtf8(name.honorificPrefix), FromUtf8(name.honorificSuffix) };
}

UserInfoView::Email Convert(const UserInfo::Email& email)
{
    return { FromUtf8(email.type), FromUtf8(email.value), Convert(email.source) };
}

UserInfoView::Link Convert(const UserInfo::Link& link)
{
    return { FromUtf8(link.label), FromUtf8(link.type), FromUtf8(link.value), Convert(link.source) };
}

UserInfoView::Organization Convert(const UserInfo::Organization& organization)
{
    // Organisations show the year alone.
    const QString yearFormat = QStringLiteral("yyyy");
    // Positional as well, in UserOrganizationTemplate's member order; the dates use the year
    // format, so a start date of 2010-03-01 shows "2010".
    return { FromUtf8(organization.name), FromUtf8(organization.title), FromUtf8(organization.type),
        ConvertDate(organization.startDate, yearFormat), ConvertDate(organization.endDate, yearFormat),
        organization.primary, Convert(organization.nameSource), Convert(organization.titleSource),
        Convert(organization.typeSource), Convert(organization.startDateSource), Convert(organization.endDateSource) };
}

UserInfoView::Place Convert(const UserInfo::Place& place)
{
    return { FromUtf8(place.value), place.primary, Convert(place.source) };
}

UserInfoView::Counter Convert(const UserInfo::Counter& counter)
{
    return { FromUtf8(counter.label), counter.count, FromUtf8(counter.text), Convert(counter.source) };
}

UserInfoView::FieldSources Convert(const UserInfo::FieldSources& sources)
{
    // The 17 sources must follow UserFieldSourcesTemplate's member order, which all share one
    // type, so a misplaced one would silently attach to another row.
    return { Convert(sources.id), Convert(sources.displayName), Convert(sources.objectType), Convert(sources.birthday),
        Convert(sources.nickname), Convert(sources.gender), Convert(sources.url), Convert(sources.givenName),
        Convert(sources.familyName), Convert(sources.tagline), Convert(sources.relationshipStatus),
        Convert(sources.domain), Convert(sources.occupation), Convert(sources.skills), Convert(sources.aboutMe),
        Convert(sources.language), Convert(sources.braggingRights) };
}

template <typename Source, typename Target>
void ConvertList(const std::vector<Source>& source, std::vector<Target>& target)
{
    // Cleared first so that a view reused from an earlier record holds only the new entries;
    // reserving avoids regrowth during the transform.
    target.clear();
    target.reserve(source.size());
    std::transform(
        source.begin(), source.end(), std::back_inserter(target), [](const Source& item) { return Convert(item); });
}

}  // namespace

void ConvertToView(UserInfo& parsed, UserInfoView& view)
{
    view.id = FromUtf8(parsed.id);
    view.displayName = FromUtf8(parsed.displayName);
    view.objectType = FromUtf8(parsed.objectType);
    // After the swap the parsed record holds the view's former bytes, so its avatar is no longer
    // the document's picture.
    view.avatar.swap(parsed.avatar);
    view.avatarIsDefault = Convert(parsed.avatarIsDefault);
    // The birthday is the only date shown with the full day.
    view.birthday = ConvertDate(parsed.birthday, QStringLiteral("yyyy-MM-dd"));
    view.primaryEmail = Convert(parsed.primaryEmail);
    ConvertList(parsed.socialProfiles, view.socialProfiles);
    view.nickname = FromUtf8(parsed.nickname);
    view.gender = FromUtf8(parsed.gender);
    view.url = FromUtf8(parsed.url);
    ConvertList(parsed.emails, view.emails);
    ConvertList(parsed.links, view.links);
    view.name = Convert(parsed.name);
    view.tagline = FromUtf8(parsed.tagline);
    view.relationshipStatus = FromUtf8(parsed.relationshipStatus);
    view.domain = FromUtf8(parsed.domain);
    ConvertList(parsed.organizations, view.organizations);
    ConvertList(parsed.placesLived, view.placesLived);
    view.occupation = FromUtf8(parsed.occupation);
    view.skills = FromUtf8(parsed.skills);
    view.aboutMe = FromUtf8(parsed.aboutMe);
    view.language = FromUtf8(parsed.language);
    view.braggingRights = FromUtf8(parsed.braggingRights);
    view.verified = Convert(parsed.verified);
    view.isPlusUser = Convert(parsed.isPlusUser);
    ConvertList(parsed.counters, view.counters);
    // Copied as is: -1 still means a bound not given.
    view.ageRange = parsed.ageRange;
    view.sources = Convert(parsed.sources);
    // Copying the UnshownList shares its listing, so a lister already run is not run again.
    view.unshown = parsed.unshown;
    // Empty from parsers that do not keep the document's text.
    view.documentText = FromUtf8(parsed.documentText);
}

}  // namespace userinfo
