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

    String id;
    String displayName;
    String objectType;
    std::vector<char> avatar;
    bool avatarIsDefault = false;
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
    bool verified = false;
    bool isPlusUser = false;
    std::vector<Counter> counters;
    UserAgeRange ageRange;
};

// As the parser reads it from the profile document.
using UserInfo = UserInfoTemplate<boost::posix_time::ptime, std::string>;
// As views and exports show it.
using UserInfoView = UserInfoTemplate<DateTimeView, QString>;

// Fills the view from the parsed record, replacing everything it held. The
// avatar bytes move into the view; the parsed record is left with the view's
// former bytes.
void ConvertToView(UserInfo& parsed, UserInfoView& view);

}  // namespace userinfo
