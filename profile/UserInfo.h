#pragma once

// The account holder's profile, in one shape for two forms: parsed (UTF-8
// strings and points in time) and shown (Qt strings and date texts).

#include "profile/DateTimeView.h"
#include "profile/UnshownList.h"

#include <boost/date_time/posix_time/ptime.hpp>

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace userinfo {

// Where a value is written in the profile document: the element's path from
// the root, each step with its 1-based position among same-named siblings
// when it has any ("/GoogleUserInfo/Emails/Email[2]/Value"), and its line.
// Empty with line 0 when the record holds no such value; the picture, a
// whole file of its own, has no path either.
template <typename String> struct UserSourceTemplate {
    String path;
    int line = 0;
};

template <typename String> struct UserNameTemplate {
    String formatted;
    String familyName;
    String givenName;
    String middleName;
    String honorificPrefix;
    String honorificSuffix;
};

template <typename String> struct UserEmailTemplate {
    String type;
    String value;
    // Of the value shown.
    UserSourceTemplate<String> source {};
};

template <typename String> struct UserLinkTemplate {
    String label;
    String type;
    String value;
    // Of the text the row shows: the label, or the address without one.
    UserSourceTemplate<String> source {};
};

template <typename Time, typename String> struct UserOrganizationTemplate {
    String name;
    String title;
    String type;
    Time startDate;
    Time endDate;
    bool primary = false;
    UserSourceTemplate<String> nameSource {};
    UserSourceTemplate<String> titleSource {};
    UserSourceTemplate<String> typeSource {};
    UserSourceTemplate<String> startDateSource {};
    UserSourceTemplate<String> endDateSource {};
};

template <typename String> struct UserPlaceTemplate {
    String value;
    bool primary = false;
    UserSourceTemplate<String> source {};
};

template <typename String> struct UserCounterTemplate {
    String label;
    std::int64_t count = 0;
    // The count as written when it is not a number; count is then 0.
    String text;
    UserSourceTemplate<String> source {};
};

// A flag of the profile, written as a number in the document.
template <typename String> struct UserFlagTemplate {
    // Whether the document has the flag's element at all.
    bool present = false;
    bool value = false;
    // The text as written when it is not a number; value is then false.
    String text;
    UserSourceTemplate<String> source {};
};

// A date of the profile as parsed: the calendar day when the document writes
// exactly a valid YYYY-MM-DD; otherwise not-a-date-time, with the text as
// written when the document has one.
struct UserDate {
    boost::posix_time::ptime value;
    std::string text;
};

// -1: not given.
struct UserAgeRange {
    std::int32_t min = -1;
    std::int32_t max = -1;
};

// The sources of the record's single values that the page shows.
template <typename String> struct UserFieldSourcesTemplate {
    using Source = UserSourceTemplate<String>;

    Source id;
    Source displayName;
    Source objectType;
    Source birthday;
    Source nickname;
    Source gender;
    Source url;
    Source givenName;
    Source familyName;
    Source tagline;
    Source relationshipStatus;
    Source domain;
    Source occupation;
    Source skills;
    Source aboutMe;
    Source language;
    Source braggingRights;
};

template <typename Time, typename String> struct UserInfoTemplate {
    using Source = UserSourceTemplate<String>;
    using FieldSources = UserFieldSourcesTemplate<String>;
    using Unshown = UserUnshown;
    using Name = UserNameTemplate<String>;
    using Email = UserEmailTemplate<String>;
    using Link = UserLinkTemplate<String>;
    using Organization = UserOrganizationTemplate<Time, String>;
    using Place = UserPlaceTemplate<String>;
    using Counter = UserCounterTemplate<String>;
    using Flag = UserFlagTemplate<String>;

    String id;
    String displayName;
    String objectType;
    std::vector<char> avatar;
    Flag avatarIsDefault;
    Time birthday;
    Email primaryEmail;
    std::vector<Link> socialProfiles;
    String nickname;
    String gender;
    String url;
    std::vector<Email> emails;
    std::vector<Link> links;
    Name name;
    String tagline;
    String relationshipStatus;
    String domain;
    std::vector<Organization> organizations;
    std::vector<Place> placesLived;
    String occupation;
    String skills;
    String aboutMe;
    String language;
    String braggingRights;
    Flag verified;
    Flag isPlusUser;
    std::vector<Counter> counters;
    UserAgeRange ageRange;
    FieldSources sources;
    // Listed when first asked for; both forms share one listing.
    UnshownList unshown;
    // The profile document's text as the parse read it, from a parser that
    // reads the document whole into memory (a Takeout export's, whose
    // document may be an archive's member), so that it is shown without
    // being read again; empty from the others.
    String documentText;
};

// As the parser reads it from the profile document.
using UserInfo = UserInfoTemplate<UserDate, std::string>;
// As views and exports show it.
using UserInfoView = UserInfoTemplate<DateTimeView, QString>;

// Fills the view from the parsed record, replacing everything it held. The
// avatar bytes move into the view; the parsed record is left with the view's
// former bytes.
void ConvertToView(UserInfo& parsed, UserInfoView& view);

}  // namespace userinfo
