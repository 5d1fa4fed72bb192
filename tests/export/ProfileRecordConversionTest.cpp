// The profile field by field, as hosts get it for structured exports: the
// same values as the page's rows, and nothing the page leaves out.

#include "export/ProfileRecordConversion.h"

#include "export/UserInfoExport.h"
#include "tests/export/SampleProfile.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/RecordingWriters.h"

#include <boost/date_time/gregorian/gregorian.hpp>

#include <gtest/gtest.h>

#include <functional>

namespace {

using userinfo::UserInfoView;

// One row of the page: its label, the text it shows and, for a link, the
// address it leads to.
struct ShownRow {
    std::string label;
    std::string shown;
    std::string address;
};

// Converts through UTF-8 so that rows compare as std::string and gtest prints any mismatch as
// readable text.
std::string Text(const QString& text)
{
    return text.toUtf8().toStdString();
}

// The rows the spreadsheet export writes, but the picture, which the record
// does not hold.
std::vector<ShownRow> ExportedRows(const UserInfoView& view)
{
    // Rows() gives each written row as a label and the recorded call text, which starts with the
    // writer method's name and then fields split by '|'; the loop below parses that text by its
    // prefix.
    test::RecordingTable table;
    userinfo::UserInfoExport(&table).Write(view);
    const std::string text = "WriteText Value|";
    const std::string hyperlink = "WriteHyperlink Value|";
    std::vector<ShownRow> rows;
    for (const auto& [label, call] : table.Rows()) {
        if (label == "Picture")
            continue;
        // rfind with a start position of 0 can only match at position 0, so this is a starts-with
        // test for a plain text row.
        if (call.rfind(text, 0) == 0) {
            rows.push_back({ label, call.substr(text.size()), {} });
        } else {
            // A row that is not plain text must be a hyperlink; if it is not, the failure prints
            // the call and parsing still goes on with whatever follows the prefix.
            EXPECT_EQ(call.rfind(hyperlink, 0), 0u) << call;
            const std::string urlAndText = call.substr(hyperlink.size());
            // The first '|' splits the address from its shown text, so an address must not contain
            // '|'. With no bar at all, find gives npos, bar + 1 wraps to 0, and both parts become
            // the whole remainder.
            const std::size_t bar = urlAndText.find('|');
            const std::string url = urlAndText.substr(0, bar);
            const std::string shown = urlAndText.substr(bar + 1);
            rows.push_back({ label, shown.empty() ? url : shown, url });
        }
    }
    return rows;
}

std::string FlagText(const core::ProfileFlag& flag)
{
    // A flag's own text takes precedence over its boolean, so { true, false, "maybe" } is shown as
    // "maybe", not "No".
    if (!flag.text.isEmpty())
        return Text(flag.text);
    return flag.value ? "Yes" : "No";
}

// The record's fields under the labels of the page's rows, in the page's
// order; an address goes with the row of a link.
std::vector<ShownRow> RecordRows(const core::ProfileRecord& r)
{
    std::vector<ShownRow> rows;
    // Empty values make no row, which mirrors a page that leaves out empty fields. The address
    // stays empty for every row that is not a link.
    const auto add = [&rows](const std::string& label, const QString& value, const QString& address = {}) {
        if (!value.isEmpty())
            rows.push_back({ label, Text(value), Text(address) });
    };
    // Only the flag's presence decides whether it gets a row; a present flag whose value is false
    // still shows as "No".
    const auto addFlag = [&rows](const std::string& label, const core::ProfileFlag& flag) {
        if (flag.present)
            rows.push_back({ label, FlagText(flag), {} });
    };
    // The calls must follow the page's row order, because the test compares the two row lists as
    // whole sequences.
    addFlag("Default avatar", r.defaultAvatar);
    add("Display name:", r.displayName);
    add("First name:", r.firstName);
    add("Last name:", r.lastName);
    add("Nickname:", r.nickname);
    add("Account type:", r.accountType);
    add("ID:", r.id);
    // The row carries the shown text of the birthday, so a text that never parsed into a day, such
    // as "1985-07", still appears.
    add("Birthday:", r.birthday.shown);
    for (const auto& email : r.emails)
        add("E-mails", email.address);
    add("Relationship status:", r.relationshipStatus);
    add("Domain:", r.domain);
    for (const auto& organization : r.organizations) {
        add("Organization name:", organization.name);
        add("Organization title:", organization.title);
        add("Organization type:", organization.type);
        add("Organization start date:", organization.start.shown);
        add("Organization end date:", organization.end.shown);
    }
    for (const auto& place : r.placesLived)
        add("Places lived", place);
    add("Language:", r.language);
    add("Gender:", r.gender);
    // The profile address is both the shown text and the link target, so its row compares equal on
    // both.
    add("Profile:", r.profileUrl, r.profileUrl);
    for (const auto& link : r.socialProfiles)
        add("Social profile:", link.label.isEmpty() ? link.url : link.label, link.url);
    for (const auto& link : r.links)
        add("Link:", link.label.isEmpty() ? link.url : link.label, link.url);
    add("Occupation:", r.occupation);
    add("Bragging rights:", r.braggingRights);
    add("Tag line:", r.tagline);
    addFlag("Verified account:", r.verified);
    addFlag("Is G+ account:", r.plusUser);
    for (const auto& counter : r.counters)
        add(Text(counter.label) + ":", counter.text.isEmpty() ? QString::number(counter.count) : counter.text);
    add("Skills:", r.skills);
    add("About user:", r.aboutMe);
    return rows;
}

// Addresses are left out here so that a mismatch prints as one readable line per row; the test
// checks addresses separately.
std::vector<std::string> LabelsAndTexts(const std::vector<ShownRow>& rows)
{
    std::vector<std::string> lines;
    for (const ShownRow& row : rows)
        lines.push_back(row.label + " = " + row.shown);
    return lines;
}

boost::posix_time::ptime Day(int year, int month, int day)
{
    // The date becomes a ptime at midnight of that day.
    return boost::posix_time::ptime(boost::gregorian::date(year, month, day));
}

// The default ptime is Boost's not_a_date_time, which stands for a shown text with no real day
// behind it.
DateTimeView Date(const char* shown, boost::posix_time::ptime value = {})
{
    DateTimeView date;
    date.dateText = shown;
    date.value = value;
    return date;
}

// A profile of the cases where the page leaves something out or shows it
// differently from the document.
UserInfoView SparseProfile()
{
    UserInfoView view;
    view.id = "100000000000000000001";
    view.birthday = Date("1985-07");
    view.primaryEmail = { "account", "" };
    view.emails = { { "home", "" }, { "work", "w@example.org" } };
    // The first organization has only a title and one parsed date, and the second is entirely
    // empty, so the page has nothing to show for the second.
    view.organizations = { { "", "Volunteer", "", Date("2001"), Date("31.12.2003", Day(2003, 12, 31)), false },
        { "", "", "", {}, {}, false } };
    view.placesLived = { { "", true }, { "Bled", false } };
    // One social profile has a label but no address, and the other has neither.
    view.socialProfiles = { { "Blog", "", "" }, { "", "other", "" } };
    view.links = { { "https://a.example.org", "website", "https://a.example.org" } };
    view.avatarIsDefault = { true, true, {} };
    view.verified = { false, true, {} };
    // The flags are given as present, value and text. This one's text must win over its false
    // value.
    view.isPlusUser = { true, false, "maybe" };
    view.counters = { { "Followers", 0, "many" } };
    return view;
}

// Every row the page's export writes is a field of the record, in the same
// order, and the record holds nothing the page does not show.
TEST(ProfileRecordConversionTest, TheRecordHoldsExactlyThePagesRows)
{
    // The sample is used once more without its picture, so rows that depend on a picture being
    // there are checked in both states.
    UserInfoView withoutPicture = test::SampleProfile();
    withoutPicture.avatar.clear();
    const struct {
        const char* what;
        UserInfoView view;
    } cases[] = {
        { "sample", test::SampleProfile() },
        { "sample without picture", withoutPicture },
        { "sparse", SparseProfile() },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<ShownRow> exported = ExportedRows(c.view);
        const std::vector<ShownRow> recorded = RecordRows(userinfo::ToProfileRecord(c.view));
        // ASSERT ends the case on a mismatch, so the loop below can index both lists with the same
        // i and rely on them having equal length.
        ASSERT_EQ(LabelsAndTexts(recorded), LabelsAndTexts(exported));
        for (std::size_t i = 0; i < exported.size(); ++i) {
            // Only hyperlink rows carry an address; plain text rows have an empty one and are
            // skipped.
            if (!exported[i].address.empty()) {
                EXPECT_EQ(recorded[i].address, exported[i].address) << exported[i].label;
            }
        }
    }
}

// The record's fields that hold something, one line each.
QStringList Lines(const core::ProfileRecord& r)
{
    QStringList lines;
    const auto text = [&lines](const char* name, const QString& value) {
        if (!value.isEmpty())
            lines << QStringLiteral("%1 %2").arg(QLatin1String(name), value);
    };
    // A date prints as shown|day, e.g. "14.07.1985|1985-07-14". A date with no real day prints as
    // "1985-07|".
    const auto date = [](const core::ProfileDate& d) { return d.shown + QLatin1Char('|') + d.day; };
    const auto flag = [&lines](const char* name, const core::ProfileFlag& f) {
        // A flag is listed if any of its parts is set, so a conversion that fills in only a value
        // or only a text still shows up as a difference.
        if (f.present || f.value || !f.text.isEmpty())
            lines << QStringLiteral("%1 %2|%3|%4").arg(QLatin1String(name)).arg(f.present).arg(f.value).arg(f.text);
    };
    const auto links = [&lines](const char* name, const std::vector<core::ProfileLink>& list) {
        for (const auto& l : list)
            lines << QStringLiteral("%1 %2|%3|%4").arg(QLatin1String(name), l.label, l.type, l.url);
    };
    text("id", r.id);
    text("displayName", r.displayName);
    text("accountType", r.accountType);
    text("firstName", r.firstName);
    text("lastName", r.lastName);
    text("nickname", r.nickname);
    // The birthday is listed if either its shown text or its day is set.
    if (!r.birthday.shown.isEmpty() || !r.birthday.day.isEmpty())
        lines << "birthday " + date(r.birthday);
    for (const auto& e : r.emails)
        lines << QStringLiteral("email %1|%2").arg(e.type, e.address);
    text("relationshipStatus", r.relationshipStatus);
    text("domain", r.domain);
    for (const auto& o : r.organizations) {
        // Every organization is printed even when all its parts are empty, so a dropped
        // organization shows up only by its absence.
        lines << QStringLiteral("organization %1|%2|%3|%4|%5").arg(o.name, o.title, o.type, date(o.start), date(o.end));
    }
    for (const auto& p : r.placesLived)
        lines << "place " + p;
    text("language", r.language);
    text("gender", r.gender);
    text("profileUrl", r.profileUrl);
    links("socialProfile", r.socialProfiles);
    links("link", r.links);
    text("occupation", r.occupation);
    text("braggingRights", r.braggingRights);
    text("tagline", r.tagline);
    flag("defaultAvatar", r.defaultAvatar);
    flag("verified", r.verified);
    flag("plusUser", r.plusUser);
    for (const auto& c : r.counters)
        lines << QStringLiteral("counter %1|%2|%3").arg(c.label).arg(c.count).arg(c.text);
    text("skills", r.skills);
    text("aboutMe", r.aboutMe);
    return lines;
}

// Each case starts from an empty view, so the expected lines list only what the change adds. The
// "nothing" case checks that an empty view adds no lines at all.
TEST(ProfileRecordConversionTest, KeepsWhatThePageShowsAndLeavesOutWhatItDoesNot)
{
    struct Case {
        const char* what;
        std::function<void(UserInfoView&)> change;
        QStringList lines;
    };
    const Case cases[] = {
        { "nothing", [](UserInfoView&) {}, {} },
        { "the primary address first",
            [](UserInfoView& v) {
                // The primary address must come before the other addresses, even though it is set
                // after them.
                v.emails = { { "home", "h@example.org" }, { "work", "w@example.org" } };
                v.primaryEmail = { "account", "p@example.org" };
            },
            { "email account|p@example.org", "email home|h@example.org", "email work|w@example.org" } },
        { "an empty primary address",
            [](UserInfoView& v) {
                v.primaryEmail = { "account", "" };
                v.emails = { { "work", "w@example.org" } };
            },
            { "email work|w@example.org" } },
        { "an empty other address",
            [](UserInfoView& v) {
                v.emails = { { "home", "" }, { "work", "w@example.org" } };
            },
            { "email work|w@example.org" } },
        { "an empty place",
            [](UserInfoView& v) {
                v.placesLived = { { "", true }, { "Bled", false } };
            },
            { "place Bled" } },
        { "a valid birthday", [](UserInfoView& v) { v.birthday = Date("14.07.1985", Day(1985, 7, 14)); },
            { "birthday 14.07.1985|1985-07-14" } },
        { "a birthday that is no date", [](UserInfoView& v) { v.birthday = Date("1985-07"); },
            { "birthday 1985-07|" } },
        { "an organisation's dates",
            [](UserInfoView& v) {
                v.organizations
                    = { { "Institute", "", "work", Date("01.09.2009", Day(2009, 9, 1)), Date("2015"), true } };
            },
            { "organization Institute||work|01.09.2009|2009-09-01|2015|" } },
        { "an organisation the page shows nothing of",
            [](UserInfoView& v) {
                // The first organization is wholly empty and is dropped. The second keeps only its
                // title; its empty name, type and two dates give "organization |Volunteer|||||".
                v.organizations = { { "", "", "", {}, {}, true }, { "", "Volunteer", "", {}, {} } };
            },
            { "organization |Volunteer|||||" } },
        { "the default-avatar flag with a picture",
            [](UserInfoView& v) {
                v.avatar = test::SampleAvatar();
                // The default-avatar flag is kept only when there is a picture; the next case,
                // with no picture, expects nothing.
                v.avatarIsDefault = { true, false, "no" };
            },
            { "defaultAvatar 1|0|no" } },
        { "the default-avatar flag without a picture",
            [](UserInfoView& v) {
                v.avatarIsDefault = { true, true, {} };
            },
            {} },
        { "flags the document has",
            [](UserInfoView& v) {
                v.verified = { true, true, {} };
                v.isPlusUser = { true, false, {} };
            },
            { "verified 1|1|", "plusUser 1|0|" } },
        { "absent flags",
            [](UserInfoView& v) {
                v.avatar = test::SampleAvatar();
                v.avatarIsDefault = {};
                v.verified = {};
                v.isPlusUser = {};
            },
            {} },
        { "links with a label, an address or neither",
            [](UserInfoView& v) {
                v.socialProfiles
                    = { { "Blog", "other", "" }, { "", "other", "" }, { "", "contributor", "https://c.example.org" } };
                v.links = { { "", "website", "" }, { "Maps", "website", "https://maps.example.org" } };
            },
            { "socialProfile Blog|other|", "socialProfile |contributor|https://c.example.org",
                "link Maps|website|https://maps.example.org" } },
        { "a counter as written",
            [](UserInfoView& v) {
                // A counter without text keeps its count, 37; one with text keeps both the text
                // "many" and the count 0.
                v.counters = { { "Plus One (+1)", 37, {} }, { "Followers", 0, "many" } };
            },
            { "counter Plus One (+1)|37|", "counter Followers|0|many" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserInfoView view;
        c.change(view);
        EXPECT_EQ(Lines(userinfo::ToProfileRecord(view)), c.lines);
    }
}

}  // namespace
