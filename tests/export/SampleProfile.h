/*
 * Builds the profile that the export tests feed to both writers, with a value in each field the
 * exports write, so that one export covers every row and its order. The avatar bytes hold a zero
 * among them, which catches any path that stops at the first zero or treats the image as text.
 * Their count of six is the byte count the tests expect in their image rows.
 */
#pragma once

#include "profile/UserInfo.h"

namespace test {

// The avatar of the sample profile: a few bytes with a zero among them.
inline std::vector<char> SampleAvatar()
{
    return { '\x89', 'P', 'N', 'G', '\0', '\x1a' };
}

// A profile with every field the exports write, some of them non-ASCII.
inline userinfo::UserInfoView SampleProfile()
{
    userinfo::UserInfoView record;
    record.id = "104857600123456789012";
    record.avatar = SampleAvatar();
    record.displayName = "Élodie Varga-Novák";
    record.name.givenName = "Élodie";
    record.name.familyName = "Varga-Novák";
    record.nickname = "Элли";
    record.objectType = "person";
    record.birthday.dateText = "1985-07-14";
    record.primaryEmail = { "account", "elodie.vn@example.com" };
    record.emails = { { "work", "e.varga@geodesy.example.org" } };
    record.relationshipStatus = "married";
    record.domain = "example.org";
    DateTimeView start;
    start.dateText = "2009-09-01";
    // Only the start date is set: the whole-profile tests expect rows for name, title, type and
    // start date, and none for the empty end date.
    record.organizations = { { "Geodetic Institute", "Cartographer", "work", start, {}, true } };
    record.placesLived = { { "Ljubljana", true }, { "Bled", false } };
    record.language = "sl";
    record.gender = "female";
    record.url = "https://plus.google.com/104857600123456789012";
    record.socialProfiles = { { "Personal profile", "otherProfile", "https://profiles.example.org/elodie" } };
    // The caption is empty, so the exports write this address as plain text rather than as a
    // hyperlink.
    record.links = { { "", "website", "https://maps.example.org" } };
    record.occupation = "Cartographer";
    record.braggingRights = "Walked every marked trail";
    record.tagline = "Maps, mountains & marginalia";
    // The flag is present and false, so the exports answer No for it.
    record.avatarIsDefault = { true, false, {} };
    record.verified = { true, true, {} };
    record.isPlusUser = { true, false, {} };
    // Written as the caption with a colon after it and the number as its value, for example "Plus
    // One (+1):" and 37.
    record.counters = { { "Plus One (+1)", 37, {} } };
    record.skills = "GIS, orienteering";
    record.aboutMe = "Map-maker by trade.\n\nWeekends: the trails above Bled.";
    return record;
}

}  // namespace test
