/*
 * Turns a UserInfoView into a core::ProfileRecord. Plain values are copied as they are, while list
 * fields are filtered so that only entries with something to show are kept. Dates keep their shown
 * text and gain an ISO day only when they hold a real date. Flags and links go through small local
 * helpers. The default-avatar flag is carried only when an avatar exists.
 */
#include "export/ProfileRecordConversion.h"

#include <boost/date_time/gregorian/gregorian.hpp>

namespace userinfo {
namespace {

// The shown text is always kept; day is filled only for a real date, so a date value of 7 March
// 2004 gives "2004-03-07", and a not-a-date-time value leaves day at its default even when the
// text is not empty.
core::ProfileDate ToDate(const DateTimeView& date)
{
    core::ProfileDate converted;
    converted.shown = date.dateText;
    if (!date.value.is_not_a_date_time())
        converted.day = QString::fromStdString(boost::gregorian::to_iso_extended_string(date.value.date()));
    return converted;
}

core::ProfileFlag ToFlag(const UserInfoView::Flag& flag)
{
    return { flag.present, flag.value, flag.text };
}

// Each link keeps its label, type and value in that order; a link with only a value still gets a
// row.
std::vector<core::ProfileLink> ToLinks(const std::vector<UserInfoView::Link>& links)
{
    std::vector<core::ProfileLink> converted;
    for (const auto& link : links) {
        // The page shows the label, else the address; a link with neither has no row.
        if (!link.label.isEmpty() || !link.value.isEmpty())
            converted.push_back({ link.label, link.type, link.value });
    }
    return converted;
}

}  // namespace

core::ProfileRecord ToProfileRecord(const UserInfoView& view)
{
    core::ProfileRecord record;
    record.id = view.id;
    record.displayName = view.displayName;
    record.accountType = view.objectType;
    record.firstName = view.name.givenName;
    record.lastName = view.name.familyName;
    record.nickname = view.nickname;
    record.birthday = ToDate(view.birthday);
    // The primary address comes first, then the others in view order; in both cases an empty value
    // gives no entry.
    if (!view.primaryEmail.value.isEmpty())
        record.emails.push_back({ view.primaryEmail.type, view.primaryEmail.value });
    for (const auto& email : view.emails) {
        if (!email.value.isEmpty())
            record.emails.push_back({ email.type, email.value });
    }
    record.relationshipStatus = view.relationshipStatus;
    record.domain = view.domain;
    for (const auto& organization : view.organizations) {
        // The page shows an organisation only through its non-empty fields.
        if (organization.name.isEmpty() && organization.title.isEmpty() && organization.type.isEmpty()
            && organization.startDate.dateText.isEmpty() && organization.endDate.dateText.isEmpty())
            continue;
        // Start and end dates go through ToDate, so an organisation with only a name gets dates
        // with empty text and no day.
        record.organizations.push_back({ organization.name, organization.title, organization.type,
            ToDate(organization.startDate), ToDate(organization.endDate) });
    }
    for (const auto& place : view.placesLived) {
        if (!place.value.isEmpty())
            record.placesLived.push_back(place.value);
    }
    record.language = view.language;
    record.gender = view.gender;
    record.profileUrl = view.url;
    record.socialProfiles = ToLinks(view.socialProfiles);
    record.links = ToLinks(view.links);
    record.occupation = view.occupation;
    record.braggingRights = view.braggingRights;
    record.tagline = view.tagline;
    // The default-avatar flag means nothing without a picture, so it keeps its default then;
    // verified and plus-user flags are copied either way.
    if (!view.avatar.empty())
        record.defaultAvatar = ToFlag(view.avatarIsDefault);
    record.verified = ToFlag(view.verified);
    record.plusUser = ToFlag(view.isPlusUser);
    // Counters are copied unfiltered, including any whose count or text is empty.
    for (const auto& counter : view.counters)
        record.counters.push_back({ counter.label, counter.count, counter.text });
    record.skills = view.skills;
    record.aboutMe = view.aboutMe;
    return record;
}

}  // namespace userinfo
