#pragma once

// The account holder's profile, in one shape for two forms: parsed (UTF-8
// strings and points in time) and shown (Qt strings and date texts).

#include "profile/DateTimeView.h"

#include <boost/date_time/posix_time/ptime.hpp>

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace userinfo {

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
};

template <typename String> struct UserLinkTemplate {
    String label;
    String type;
    String value;
};

template <typename Time, typename String> struct UserOrganizationTemplate {
    String name;
    String title;
    String type;
    Time startDate;
    Time endDate;
    bool primary = false;
};

template <typename String> struct UserPlaceTemplate {
    String value;
    bool primary = false;
};

template <typename String> struct UserCounterTemplate {
    String label;
    std::int64_t count = 0;
    // The count as written when it is not a number; count is then 0.
    String text;
};

// A flag of the profile, written as a number in the document.
template <typename String> struct UserFlagTemplate {
    // Whether the document has the flag's element at all.
    bool present = false;
    bool value = false;
    // The text as written when it is not a number; value is then false.
    String text;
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

template <typename Time, typename String> struct UserInfoTemplate {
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
