/*
 * Runs UserInfoDetailBase's walk over a UserInfoView through RecordingDetailSink, which writes
 * each call it receives as a string, and compares those strings with the expected sequence. The
 * walk first emits the avatar image. It then emits every labelled row in a fixed order, even when
 * the row's text is empty, with the email and place lists as single calls. Spacers of 22 open and
 * close sections and spacers of 9 separate organizations. A spacer asked for right after a spacer
 * is recorded as not added. Slice cuts out the part of the sequence a test looks at, and
 * AddAgeRange is also tested on its own.
 */
#include "profile/UserInfoDetailBase.h"

#include "tests/profile/RecordingDetailSink.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using userinfo::UserInfoView;
using Calls = std::vector<std::string>;

// The calls of an empty record's walk, without the avatar.
const Calls kEmptyWalk = {
    "row Display name: = ",
    "row First name: = ",
    "row Last name: = ",
    "row Nickname: = ",
    "row Account type: = ",
    "row ID: = ",
    "row Birthday: = ",
    "emails",
    "row Relationship status: = ",
    "row Domain: = ",
    "spacer 22 (not added)",
    "spacer 22 (not added)",
    "places",
    "row Language: = ",
    "row Gender: = ",
    "row Profile: = ",
    "spacer 22 (not added)",
    "spacer 22 (not added)",
    "spacer 22 (not added)",
    "spacer 22 (not added)",
    "row Occupation: = ",
    "row Bragging rights: = ",
    "row Tag line: = ",
    "row Skills: = ",
    "text About user: = ",
};

// forceLastRowSpacer makes the sink report that its last row is a spacer, so even the first
// leading spacer counts as following one. A null context leaves the context part off the image
// call.
Calls Walk(const UserInfoView* record, bool lastRowIsSpacer = false)
{
    test::RecordingDetailSink sink;
    sink.forceLastRowSpacer = lastRowIsSpacer;
    sink.Fill(record, nullptr);
    return sink.calls;
}

// The calls from the first one that starts with `first` up to the one that starts with `last`.
Calls Slice(const Calls& calls, const std::string& first, const std::string& last)
{
    // A starts-with test: rfind from position 0 can only match at the beginning.
    const auto starts = [](const std::string& prefix) {
        return [prefix](const std::string& call) { return call.rfind(prefix, 0) == 0; };
    };
    const auto begin = std::find_if(calls.begin(), calls.end(), starts(first));
    // The search for the end starts at the first match, so equal prefixes give one call:
    // Slice(calls, "emails", "emails") returns only the emails call.
    const auto end = std::find_if(begin, calls.end(), starts(last));
    // The end match is included; when there is none, the slice runs to the end of the calls.
    return Calls(begin, end == calls.end() ? end : end + 1);
}

TEST(UserInfoDetailBaseTest, AnEmptyRecordEmitsEveryRowInOrder)
{
    const UserInfoView record;
    // An empty record still gets an image call with no bytes, size 220 and an empty id before its
    // rows.
    Calls expected = { "image 0 bytes, size 220, id " };
    expected.insert(expected.end(), kEmptyWalk.begin(), kEmptyWalk.end());
    EXPECT_EQ(Walk(&record), expected);
}

TEST(UserInfoDetailBaseTest, ANullRecordEmitsNothing)
{
    // No record means no calls at all, not even the image.
    EXPECT_TRUE(Walk(nullptr).empty());
}

TEST(UserInfoDetailBaseTest, TheContextReachesInsertImageUnchanged)
{
    const UserInfoView record;
    test::RecordingDetailSink sink;
    // Any non-null pointer serves as the context here; the image call then ends in ", context",
    // which a null context leaves off.
    sink.Fill(&record, reinterpret_cast<QWidget*>(&sink));
    EXPECT_EQ(sink.calls.front(), "image 0 bytes, size 220, id , context");
}

TEST(UserInfoDetailBaseTest, ThePrimaryAddressLeadsTheListOnlyWhenItHasAValue)
{
    UserInfoView record;
    record.emails = { { "home", "a@example.org" }, { "work", "b@example.org" } };
    // A primary address with a type but an empty value is left out of the list.
    record.primaryEmail.type = "account";
    EXPECT_EQ(Slice(Walk(&record), "emails", "emails"), Calls({ "emails [home a@example.org] [work b@example.org]" }));

    // Once it has a value, the primary address comes first, ahead of the other addresses in their
    // stored order.
    record.primaryEmail.value = "p@example.org";
    EXPECT_EQ(Slice(Walk(&record), "emails", "emails"),
        Calls({ "emails [account p@example.org] [home a@example.org] [work b@example.org]" }));
}

TEST(UserInfoDetailBaseTest, LinksShowTheirLabelOrElseTheirAddress)
{
    UserInfoView record;
    record.socialProfiles = { { "Facebook", "other", "https://facebook.com/x" } };
    // The first link has no label, so its address stands as both its text and its target.
    record.links = { { "", "website", "https://example.org/a" }, { "Blog", "blog", "https://example.org/b" } };
    // Each section opens and closes with a 22 spacer. A second spacer in a row is recorded as not
    // added, as between the social profile block and the links.
    EXPECT_EQ(Slice(Walk(&record), "row Profile:", "row Occupation:"),
        Calls({
            "row Profile: = ",
            "spacer 22",
            "row Social profile: = Facebook -> https://facebook.com/x",
            "spacer 22",
            "spacer 22 (not added)",
            "row Link: = https://example.org/a -> https://example.org/a",
            "row Link: = Blog -> https://example.org/b",
            "spacer 22",
            "row Occupation: = ",
        }));
}

TEST(UserInfoDetailBaseTest, TwoOrganizationsAreSeparatedAndClosedBySpacers)
{
    UserInfoView record;
    DateTimeView start;
    start.dateText = "2011";
    record.organizations
        = { { "First", "Engineer", "work", start, {}, true }, { "Second", "", "school", {}, {}, false } };
    // A 9 spacer separates the organizations. After the last one the 9 spacer is recorded as not
    // added, and a 22 spacer closes the section.
    EXPECT_EQ(Slice(Walk(&record), "row Domain:", "places"),
        Calls({
            "row Domain: = ",
            "spacer 22",
            "row Organization name: = First",
            "row Organization title: = Engineer",
            "row Organization type: = work",
            "row Organization start date: = 2011",
            "row Organization end date: = ",
            "spacer 9",
            "row Organization name: = Second",
            "row Organization title: = ",
            "row Organization type: = school",
            "row Organization start date: = ",
            "row Organization end date: = ",
            "spacer 9 (not added)",
            "spacer 22",
            "places",
        }));
}

TEST(UserInfoDetailBaseTest, NoSecondLeadingSpacerAfterASpacer)
{
    UserInfoView record;
    record.organizations.resize(1);
    record.links = { { "x", "", "y" } };
    // With the sink reporting its last row as a spacer, no leading spacer is added before the
    // organizations or before the links.
    const Calls calls = Walk(&record, true);
    EXPECT_EQ(Slice(calls, "row Domain:", "row Organization name:"),
        Calls({ "row Domain: = ", "spacer 22 (not added)", "row Organization name: = " }));
    EXPECT_EQ(Slice(calls, "row Profile:", "row Link:"),
        Calls({ "row Profile: = ", "spacer 22 (not added)", "spacer 22 (not added)", "spacer 22 (not added)",
            "row Link: = x -> y" }));
}

TEST(UserInfoDetailBaseTest, CountersProfileLinkAndFlags)
{
    UserInfoView record;
    record.url = "https://plus.google.com/1";
    record.verified = { true, true, {} };
    record.isPlusUser = { true, false, {} };
    record.counters = { { "Plus One (+1)", 3, {} }, { "In Circles", 5, {} } };
    const Calls calls = Walk(&record);
    // The profile address is shown as a link to itself.
    EXPECT_EQ(Slice(calls, "row Profile:", "row Profile:"),
        Calls({ "row Profile: = https://plus.google.com/1 -> https://plus.google.com/1" }));
    // Present flags show Yes or No, and counters follow in their stored order.
    EXPECT_EQ(Slice(calls, "row Verified", "row Skills:"),
        Calls({ "row Verified account: = Yes", "row Is G+ account: = No", "row Plus One (+1): = 3",
            "row In Circles: = 5", "row Skills: = " }));
}

// A flag's row is there only when the document has the flag; a flag or
// count that is no number shows its text as written.
TEST(UserInfoDetailBaseTest, FlagsAndCountsAsTheDocumentWritesThem)
{
    UserInfoView record;
    record.isPlusUser = { true, false, "true" };
    record.avatarIsDefault = { true, false, "no" };
    // A twenty-digit count is kept as text and shown exactly as written.
    record.counters = { { "Plus One (+1)", 0, "12345678901234567890" } };
    const Calls calls = Walk(&record);
    // A default-avatar flag that has text adds that text to the image call.
    EXPECT_EQ(calls.front(), "image 0 bytes, size 220, id , default no");
    EXPECT_EQ(Slice(calls, "row Tag line:", "row Skills:"),
        Calls({ "row Tag line: = ", "row Is G+ account: = true", "row Plus One (+1): = 12345678901234567890",
            "row Skills: = " }));

    record.verified = { true, false, {} };
    // An absent flag gets no row at all, while a present false flag without text shows No.
    record.isPlusUser = {};
    EXPECT_EQ(Slice(Walk(&record), "row Tag line:", "row Plus One"),
        Calls({ "row Tag line: = ", "row Verified account: = No", "row Plus One (+1): = 12345678901234567890" }));
}

TEST(UserInfoDetailBaseTest, AgeRangeNamesMissingBoundsUnknown)
{
    const struct {
        std::int32_t min, max;
        const char* expected;
    } cases[] = {
        { -1, 24, "row Age: = Between unknown and 24" },
        { 21, -1, "row Age: = Between 21 and unknown" },
        { 18, 20, "row Age: = Between 18 and 20" },
    };
    for (const auto& c : cases) {
        test::RecordingDetailSink sink;
        // A bound of -1 reads as unknown; any other bound is shown as its number.
        sink.AddAgeRange("Age:", { c.min, c.max });
        EXPECT_EQ(sink.calls, Calls({ c.expected }));
    }
}

}  // namespace
