/*
 * Checks what a freshly built UserInfo holds, how ConvertToView turns a parsed UserInfo into a
 * UserInfoView, and how ToDateTimeView renders a ptime as date, time and zone texts. The mirror
 * test fills every record field and converts it into a view that still holds an earlier profile's
 * lists. It then checks each view field against its source. The date tests require that a calendar
 * date shows the same day under any machine zone set through TZ. Only a zone passed to
 * ToDateTimeView shifts the texts and names the zone, and that zone is kept in TimeZoneCache.
 */
#include "profile/UserInfo.h"

#include "common/TimeZoneCache.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <gtest/gtest.h>

namespace {

using boost::gregorian::date;
using boost::posix_time::ptime;
using boost::posix_time::time_duration;
using userinfo::UserInfo;
using userinfo::UserInfoView;

TEST(UserInfoConversionTest, AFreshRecordHasNoAgeRangeAndNoFlags)
{
    // A record built with no input marks each unknown age bound as -1. Each flag is absent, false
    // and without text, and the birthday is not-a-date-time with no text.
    const UserInfo record;
    EXPECT_EQ(record.ageRange.min, -1);
    EXPECT_EQ(record.ageRange.max, -1);
    for (const UserInfo::Flag* flag : { &record.avatarIsDefault, &record.verified, &record.isPlusUser })
        EXPECT_TRUE(!flag->present && !flag->value && flag->text.empty());
    EXPECT_TRUE(record.birthday.value.is_not_a_date_time());
    EXPECT_TRUE(record.birthday.text.empty());
}

TEST(UserInfoConversionTest, TheViewMirrorsEveryField)
{
    UserInfo parsed;
    parsed.id = "42";
    // Non-ASCII UTF-8 bytes with a trailing space show that the view decodes the text as UTF-8 and
    // trims nothing.
    parsed.displayName = "\xC3\x89lodie ";
    parsed.objectType = "person";
    parsed.avatar = { 'P', 'N', 'G' };
    parsed.avatarIsDefault = { true, true, {} };
    // A calendar date with no time part, which the view must render as 00:00:00 with no zone.
    parsed.birthday = { ptime(date(1985, 7, 14)), {} };
    parsed.primaryEmail = { "account", "a@example.org" };
    parsed.socialProfiles = { { "Facebook", "other", "https://facebook.com/x" } };
    parsed.nickname = "\xD0\xAD\xD0\xBB\xD0\xBB\xD0\xB8";
    parsed.gender = "female";
    parsed.url = "https://example.org";
    parsed.emails = { { "home", "h@example.org" } };
    parsed.links = { { "Blog", "blog", "https://example.org/b" } };
    parsed.name = { "F", "Family", "Given", "Middle", "Dr.", "PhD" };
    parsed.tagline = "t";
    parsed.relationshipStatus = "r";
    parsed.domain = "d";
    parsed.organizations = { { "Org", "Title", "work", { ptime(date(2011, 9, 1)), {} }, {}, true },
        { "Later", "", "", { ptime(), "2019-7" }, { ptime(), "0000-07-14" }, false } };
    parsed.placesLived = { { "Szeged", true } };
    parsed.occupation = "o";
    parsed.skills = "s";
    parsed.aboutMe = "line one\n\nline three";
    parsed.language = "sl";
    parsed.braggingRights = "b";
    // A flag whose text did not read as a number is present and false, with the written text kept
    // for display.
    parsed.verified = { true, false, "yes" };
    parsed.isPlusUser = { true, true, {} };
    // A zero count that carries text, so a row can show the text as written.
    parsed.counters = { { "In Circles", 5, {} }, { "Plus One (+1)", 0, "lots" } };
    parsed.ageRange = { 21, 30 };

    // A view that held an earlier profile keeps nothing of it.
    UserInfoView view;
    // Old entries in the view's lists would show beside the new ones if the conversion appended
    // instead of replacing.
    view.emails = { { "old", "old@example.org" } };
    view.avatar = { 'o', 'l', 'd' };
    view.counters = { { "old", 1, {} } };
    userinfo::ConvertToView(parsed, view);

    EXPECT_EQ(view.id, "42");
    EXPECT_EQ(view.displayName, QString::fromUtf8("\xC3\x89lodie "));
    EXPECT_EQ(view.objectType, "person");
    EXPECT_EQ(view.avatar, std::vector<char>({ 'P', 'N', 'G' }));
    // The avatar bytes are exchanged, not copied: after the call the record holds the view's
    // former bytes.
    EXPECT_EQ(parsed.avatar, std::vector<char>({ 'o', 'l', 'd' }));
    EXPECT_TRUE(view.avatarIsDefault.present && view.avatarIsDefault.value && view.avatarIsDefault.text.isEmpty());
    EXPECT_EQ(view.birthday.dateText, "1985-07-14");
    EXPECT_EQ(view.birthday.timeText, "00:00:00");
    // With no zone asked for, the adjusted value equals the stored one and no zone text is set.
    EXPECT_EQ(view.birthday.value, parsed.birthday.value);
    EXPECT_EQ(view.birthday.adjustedValue, parsed.birthday.value);
    EXPECT_TRUE(view.birthday.zoneText.isEmpty());
    EXPECT_EQ(view.primaryEmail.type, "account");
    EXPECT_EQ(view.primaryEmail.value, "a@example.org");
    ASSERT_EQ(view.socialProfiles.size(), 1u);
    EXPECT_EQ(view.socialProfiles[0].label, "Facebook");
    EXPECT_EQ(view.socialProfiles[0].type, "other");
    EXPECT_EQ(view.socialProfiles[0].value, "https://facebook.com/x");
    EXPECT_EQ(view.nickname, QString::fromUtf8("\xD0\xAD\xD0\xBB\xD0\xBB\xD0\xB8"));
    EXPECT_EQ(view.gender, "female");
    EXPECT_EQ(view.url, "https://example.org");
    ASSERT_EQ(view.emails.size(), 1u);
    EXPECT_EQ(view.emails[0].type, "home");
    EXPECT_EQ(view.emails[0].value, "h@example.org");
    ASSERT_EQ(view.links.size(), 1u);
    EXPECT_EQ(view.links[0].label, "Blog");
    EXPECT_EQ(view.name.formatted, "F");
    EXPECT_EQ(view.name.familyName, "Family");
    EXPECT_EQ(view.name.givenName, "Given");
    EXPECT_EQ(view.name.middleName, "Middle");
    EXPECT_EQ(view.name.honorificPrefix, "Dr.");
    EXPECT_EQ(view.name.honorificSuffix, "PhD");
    EXPECT_EQ(view.tagline, "t");
    EXPECT_EQ(view.relationshipStatus, "r");
    EXPECT_EQ(view.domain, "d");
    ASSERT_EQ(view.organizations.size(), 2u);
    EXPECT_EQ(view.organizations[0].name, "Org");
    EXPECT_EQ(view.organizations[0].title, "Title");
    EXPECT_EQ(view.organizations[0].type, "work");
    // Organization dates render by year alone, so 2011-09-01 becomes 2011, and a missing end date
    // gives an empty text.
    EXPECT_EQ(view.organizations[0].startDate.dateText, "2011");
    EXPECT_TRUE(view.organizations[0].endDate.dateText.isEmpty());
    EXPECT_TRUE(view.organizations[0].primary);
    // Dates that are not calendar dates keep their texts, and no time.
    EXPECT_EQ(view.organizations[1].startDate.dateText, "2019-7");
    EXPECT_EQ(view.organizations[1].endDate.dateText, "0000-07-14");
    EXPECT_TRUE(view.organizations[1].endDate.timeText.isEmpty());
    ASSERT_EQ(view.placesLived.size(), 1u);
    EXPECT_EQ(view.placesLived[0].value, "Szeged");
    EXPECT_TRUE(view.placesLived[0].primary);
    EXPECT_EQ(view.occupation, "o");
    EXPECT_EQ(view.skills, "s");
    EXPECT_EQ(view.aboutMe, "line one\n\nline three");
    EXPECT_EQ(view.language, "sl");
    EXPECT_EQ(view.braggingRights, "b");
    // The value stays false while the text keeps what the document wrote.
    EXPECT_TRUE(view.verified.present && !view.verified.value);
    EXPECT_EQ(view.verified.text, "yes");
    EXPECT_TRUE(view.isPlusUser.present && view.isPlusUser.value && view.isPlusUser.text.isEmpty());
    ASSERT_EQ(view.counters.size(), 2u);
    EXPECT_EQ(view.counters[0].label, "In Circles");
    EXPECT_EQ(view.counters[0].count, 5);
    EXPECT_EQ(view.counters[1].text, "lots");
    EXPECT_EQ(view.ageRange.min, 21);
    EXPECT_EQ(view.ageRange.max, 30);
}

TEST(UserInfoConversionTest, NotADateGivesEmptyTexts)
{
    // A not-a-date-time value yields empty date, time and zone texts whatever the formats.
    const DateTimeView view = ToDateTimeView(ptime(), "yyyy-MM-dd", "hh:mm:ss");
    EXPECT_TRUE(view.value.is_not_a_date_time());
    EXPECT_TRUE(view.dateText.isEmpty());
    EXPECT_TRUE(view.timeText.isEmpty());
    EXPECT_TRUE(view.zoneText.isEmpty());
}

TEST(UserInfoConversionTest, CalendarDatesDoNotDependOnTheMachinesZone)
{
    // West and east of UTC, and across a date line's worth of offset.
    for (const char* zone : { "PST8PDT", "HST10", "JST-9", "NZST-12NZDT,M9.5.0,M4.1.0/3" }) {
        // Each TZ value is applied with tzset before the call, and all four must still give
        // 1985-07-14 00:00:00. The rendering therefore cannot depend on the machine's local zone.
        setenv("TZ", zone, 1);
        tzset();
        const DateTimeView view = ToDateTimeView(ptime(date(1985, 7, 14)), "yyyy-MM-dd", "hh:mm:ss");
        EXPECT_EQ(view.dateText, "1985-07-14") << zone;
        EXPECT_EQ(view.timeText, "00:00:00") << zone;
    }
    // Clearing TZ and calling tzset again returns later tests to the default zone.
    unsetenv("TZ");
    tzset();
}

TEST(UserInfoConversionTest, AnAskedZoneShiftsTheTextsAndNamesTheZone)
{
    const ptime noonUtc(date(2020, 1, 15), time_duration(12, 0, 0));
    // The zone text counts east of UTC as positive. Noon UTC on 15 January is in standard time, so
    // +1 hour gives 13:00 named CET, while value keeps the UTC time.
    const DateTimeView winter = ToDateTimeView(noonUtc, "yyyy-MM-dd", "hh:mm", "CET+1CEST,M3.5.0,M10.5.0/3");
    EXPECT_EQ(winter.value, noonUtc);
    EXPECT_EQ(winter.adjustedValue, ptime(date(2020, 1, 15), time_duration(13, 0, 0)));
    EXPECT_EQ(winter.timeText, "13:00");
    EXPECT_EQ(winter.zoneText, "CET");

    // In July daylight time applies, which is +2 hours, so 23:30 UTC on the 15th becomes 01:30 on
    // the 16th and the date text changes too.
    const DateTimeView summer = ToDateTimeView(
        ptime(date(2020, 7, 15), time_duration(23, 30, 0)), "yyyy-MM-dd", "hh:mm", "CET+1CEST,M3.5.0,M10.5.0/3");
    EXPECT_EQ(summer.dateText, "2020-07-16");
    EXPECT_EQ(summer.timeText, "01:30");
    EXPECT_EQ(summer.zoneText, "CEST");
    // Both calls ask for the same zone text, so the cache holds one zone for it, not one per call.
    EXPECT_EQ(cmn::utils::TimeZoneCache::Instance().Size(), 1u);
}

}  // namespace
