/*
 * Drives UserInfoParser over profile documents written into a temporary folder. It checks what
 * lands in UserInfo, what GetDataSize counts, which exceptions Parse throws, and which warnings
 * reach the journal sink and the log. Each field is read from its own place under the profile
 * root. A field found only inside an unknown element is still taken, with a warning naming its
 * path and line. Numbers and dates that do not read are kept as written with a warning, and the
 * rest of the profile stays. The avatar comes from the Avatar folder beside the document, matched
 * by the trimmed Id without regard to case, and must not lead out of the download folder.
 */
#include "profile/UserInfoParser.h"

#include "common/CommonExceptions.h"
#include "common/SystemErrorException.h"
#include "common/xml/XmlException.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <boost/filesystem/operations.hpp>

#include <gtest/gtest.h>

namespace {

using boost::gregorian::date;
using boost::posix_time::ptime;
using google::userinfo::UserInfoParser;
using userinfo::UserInfo;

// Checked-in documents used by the white-space tests.
const boost::filesystem::path kFixtures = boost::filesystem::path(TEST_DATA_DIR) / "profile";
// The function that runs the extraction steps. A field that does not read must leave no record
// from it, only a field warning.
constexpr char kStepRunner[] = "google::userinfo::details::ExtractGeneralData";

// A fixture that writes profile documents into its own temporary folder, parses them, and keeps
// the warnings and log records they produce.
class UserInfoParserTest : public ::testing::Test {
protected:
    // m_log refers to an installed capture, so records left by earlier tests are cleared first.
    void SetUp() override { m_log.Clear(); }

    // Writes the profile document (the body goes inside GoogleUserInfo).
    boost::filesystem::path WriteProfile(const std::string& body) const
    {
        return m_dir.WriteFile("UserInfo/UserInfo.xml",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GoogleUserInfo>" + body + "</GoogleUserInfo>\n");
    }

    // Parses the body; the journal's warnings are collected in m_warnings.
    UserInfo Parse(const std::string& body)
    {
        UserInfoParser parser(WriteProfile(body));
        // Each warning the parser reports is kept as UTF-8 text for comparison.
        parser.SetWarningSink([this](const QString& message) { m_warnings.push_back(message.toStdString()); });
        UserInfo record;
        parser.Parse(record);
        return record;
    }

    // The messages of the records the function logged at that severity.
    std::vector<std::string> Logged(const std::string& function, plog::Severity severity) const
    {
        // Only records of the named function with exactly this severity are kept, in logged order.
        std::vector<std::string> messages;
        for (const auto& record : m_log.RecordsOf(function))
            if (record.severity == severity)
                messages.push_back(record.message);
        return messages;
    }

    test::TempDir m_dir;
    test::LogCapture& m_log = test::LogCapture::Install();
    std::vector<std::string> m_warnings;
};

constexpr char kFieldWarnings[] = "google::userinfo::details::ProfileFieldReader::Warn";

TEST_F(UserInfoParserTest, AProfileWithOnlyAnId)
{
    const auto path = WriteProfile("<Id>42</Id>");
    UserInfoParser parser(path);
    // A non-empty profile Id counts as one item of data.
    EXPECT_EQ(parser.GetDataSize(), 1);
    EXPECT_FALSE(parser.NeedsReparse());
    EXPECT_EQ(parser.GetDataPath(), path);

    UserInfo record;
    parser.Parse(record);
    EXPECT_EQ(record.id, "42");
    // Every text field the document does not hold stays empty.
    for (const std::string* text : { &record.displayName, &record.objectType, &record.nickname, &record.gender,
             &record.url, &record.tagline, &record.relationshipStatus, &record.domain, &record.occupation,
             &record.skills, &record.aboutMe, &record.language, &record.braggingRights, &record.name.formatted,
             &record.name.givenName, &record.primaryEmail.value })
        EXPECT_TRUE(text->empty()) << *text;
    EXPECT_TRUE(record.emails.empty() && record.links.empty() && record.socialProfiles.empty()
        && record.organizations.empty() && record.placesLived.empty() && record.counters.empty());
    EXPECT_TRUE(record.avatar.empty());
    for (const UserInfo::Flag* flag : { &record.avatarIsDefault, &record.verified, &record.isPlusUser })
        EXPECT_FALSE(flag->present);
    EXPECT_TRUE(record.birthday.value.is_not_a_date_time());
    EXPECT_EQ(record.ageRange.min, -1);
    EXPECT_EQ(record.ageRange.max, -1);
}

TEST_F(UserInfoParserTest, DataSize)
{
    const struct {
        const char* document;
        qint64 size;
    } cases[] = {
        { "<GoogleUserInfo><Id>42</Id></GoogleUserInfo>", 1 },
        { "<GoogleUserInfo><Id></Id></GoogleUserInfo>", 0 },
        { "<GoogleUserInfo><Name>x</Name></GoogleUserInfo>", 0 },
        { "<Other><Id>42</Id></Other>", 0 },
        { "<Wrapper><GoogleUserInfo><Id>7</Id></GoogleUserInfo></Wrapper>", 1 },
        // The Id is the profile's own, not one of another structure.
        { "<GoogleUserInfo><Image><Id>42</Id></Image></GoogleUserInfo>", 0 },
        { "<GoogleUserInfo><Extra><Id>42</Id></Extra></GoogleUserInfo>", 1 },
        { "<GoogleUserInfo><Id>42</Id>", 0 },
        { "", 0 },
    };
    // Each case overwrites the same file, so only that case's document is read.
    for (const auto& c : cases) {
        const auto path = m_dir.WriteFile("UserInfo.xml", c.document);
        EXPECT_EQ(UserInfoParser(path).GetDataSize(), c.size) << c.document;
    }
    // A missing file or an empty path counts zero instead of throwing.
    EXPECT_EQ(UserInfoParser(m_dir.Path() / "missing.xml").GetDataSize(), 0);
    EXPECT_EQ(UserInfoParser("").GetDataSize(), 0);
    // Exactly four of the calls above log a warning from GetDataSize.
    EXPECT_EQ(Logged("google::userinfo::UserInfoParser::GetDataSize", plog::warning).size(), 4u);
}

TEST_F(UserInfoParserTest, ADocumentWithoutTheProfileIsCorrupted)
{
    UserInfoParser parser(m_dir.WriteFile("UserInfo.xml", "<Other><Id>1</Id></Other>"));
    UserInfo record;
    try {
        // A readable document without the profile root raises the common plug-in exception, whose
        // message is shown to the user.
        parser.Parse(record);
        FAIL() << "parsed a document without GoogleUserInfo";
    } catch (const cmn::PlugInCommonException& e) {
        EXPECT_EQ(e.GetUserMessage(), "UserInfo database is corrupted.");
        EXPECT_STREQ(e.GetFunction(), "google::userinfo::UserInfoParser::Parse");
    }
}

TEST_F(UserInfoParserTest, UnreadableDocumentsRaiseTheLoadFailure)
{
    UserInfo record;
    // A missing or truncated file fails while loading, with XmlException.
    EXPECT_THROW(UserInfoParser(m_dir.Path() / "missing.xml").Parse(record), cmn::XmlException);
    EXPECT_THROW(
        UserInfoParser(m_dir.WriteFile("broken.xml", "<GoogleUserInfo><Id>")).Parse(record), cmn::XmlException);
    // A folder opens but does not read.
    EXPECT_THROW(UserInfoParser(m_dir.Path()).Parse(record), cmn::XmlException);
    // GetDataSize on the same folder returns zero rather than throwing.
    EXPECT_EQ(UserInfoParser(m_dir.Path()).GetDataSize(), 0);
}

TEST_F(UserInfoParserTest, ADocumentNestedTooDeepIsRefusedNotFollowed)
{
    std::string deep;
    // One hundred thousand nested elements follow a valid Id. GetDataSize counts nothing and Parse
    // throws, instead of descending that deep.
    for (int i = 0; i < 100000; ++i)
        deep += "<n>";
    for (int i = 0; i < 100000; ++i)
        deep += "</n>";
    const auto path = WriteProfile("<Id>1</Id>" + deep);
    UserInfoParser parser(path);
    EXPECT_EQ(parser.GetDataSize(), 0);
    UserInfo record;
    EXPECT_THROW(parser.Parse(record), cmn::XmlException);
}

TEST_F(UserInfoParserTest, LinksAreFiledAsSocialProfilesOrOtherLinks)
{
    // Entries are told apart by their Type, not their element name. Types otherProfile and other
    // go to social profiles, website and blog go to links, and an entry without a Type is dropped.
    const UserInfo record = Parse("<Urls>"
                                  "<Url><Type>otherProfile</Type><Label>Mine</Label><Value>not a url</Value></Url>"
                                  "<Url><Type>other</Type><Label>FB</Label><Value>https://facebook.com/x</Value></Url>"
                                  "<Url><Label>No type</Label><Value>https://example.org/dropped</Value></Url>"
                                  "<A><Type>website</Type><Value>https://example.org</Value></A>"
                                  "<B><Type>blog</Type><Label></Label></B>"
                                  "</Urls>");
    // Social profiles keep document order and keep their value even when it is not a URL.
    ASSERT_EQ(record.socialProfiles.size(), 2u);
    EXPECT_EQ(record.socialProfiles[0].label, "Mine");
    EXPECT_EQ(record.socialProfiles[0].type, "otherProfile");
    EXPECT_EQ(record.socialProfiles[0].value, "not a url");
    EXPECT_EQ(record.socialProfiles[1].value, "https://facebook.com/x");
    ASSERT_EQ(record.links.size(), 2u);
    // A missing Label becomes "No Name" and a missing Value becomes "No Value", while an empty
    // Label stays empty.
    EXPECT_EQ(record.links[0].label, "No Name");
    EXPECT_EQ(record.links[0].type, "website");
    EXPECT_EQ(record.links[0].value, "https://example.org");
    EXPECT_EQ(record.links[1].label, "");
    EXPECT_EQ(record.links[1].value, "No Value");
}

TEST_F(UserInfoParserTest, TheLastAccountAddressIsThePrimaryOne)
{
    const UserInfo record = Parse("<Emails>"
                                  "<E><Type>account</Type><Value>first@example.org</Value></E>"
                                  "<E><Type>home</Type><Value>home@example.org</Value></E>"
                                  "<E><Value>untyped@example.org</Value></E>"
                                  "<E><Type>account</Type><Value>second@example.org</Value></E>"
                                  "<E><Type>work</Type></E>"
                                  "</Emails>");
    // The later account address replaces the earlier one, and neither stays in the list. The
    // untyped address is dropped, and a missing value becomes "No Value".
    EXPECT_EQ(record.primaryEmail.type, "account");
    EXPECT_EQ(record.primaryEmail.value, "second@example.org");
    ASSERT_EQ(record.emails.size(), 2u);
    EXPECT_EQ(record.emails[0].type, "home");
    EXPECT_EQ(record.emails[0].value, "home@example.org");
    EXPECT_EQ(record.emails[1].value, "No Value");
}

TEST_F(UserInfoParserTest, OrganizationsPlacesCountersAndAgeRange)
{
    // An empty organization and an empty place are still kept. A PlusOneCount of 0 adds no
    // counter, while a CircledByCount of 5 adds one labelled In Circles.
    const UserInfo record = Parse("<Organizations>"
                                  "<O><Name>Lab</Name><Title>Head</Title><Type>work</Type>"
                                  "<StartDate>2011-09-01</StartDate><Primary>1</Primary></O>"
                                  "<O></O>"
                                  "</Organizations>"
                                  "<PlacesLived><P><Value>Szeged</Value><Primary>1</Primary></P><P/></PlacesLived>"
                                  "<PlusOneCount>0</PlusOneCount><CircledByCount>5</CircledByCount>"
                                  "<AgeRange><Min>21</Min><Max>4294967297</Max></AgeRange>");
    ASSERT_EQ(record.organizations.size(), 2u);
    EXPECT_EQ(record.organizations[0].name, "Lab");
    EXPECT_EQ(record.organizations[0].title, "Head");
    EXPECT_EQ(record.organizations[0].type, "work");
    EXPECT_EQ(record.organizations[0].startDate.value, ptime(date(2011, 9, 1)));
    EXPECT_TRUE(record.organizations[0].endDate.value.is_not_a_date_time());
    EXPECT_TRUE(record.organizations[0].primary);
    EXPECT_TRUE(record.organizations[1].name.empty());
    EXPECT_FALSE(record.organizations[1].primary);
    ASSERT_EQ(record.placesLived.size(), 2u);
    EXPECT_EQ(record.placesLived[0].value, "Szeged");
    EXPECT_TRUE(record.placesLived[0].primary);
    EXPECT_EQ(record.placesLived[1].value, "No Value");
    ASSERT_EQ(record.counters.size(), 1u);
    EXPECT_EQ(record.counters[0].label, "In Circles");
    EXPECT_EQ(record.counters[0].count, 5);
    EXPECT_EQ(record.ageRange.min, 21);
    // 4294967297 is 2^32 + 1.
    EXPECT_EQ(record.ageRange.max, 1);  // the low 32 bits
}

TEST_F(UserInfoParserTest, WhiteSpaceIsKeptAsWritten)
{
    // Text fields keep their leading, trailing and inner white space and their blank lines.
    UserInfoParser parser(kFixtures / "whitespace.xml");
    UserInfo record;
    parser.Parse(record);
    EXPECT_EQ(record.displayName, "Ann Example ");
    EXPECT_EQ(record.aboutMe, "First line.\n\n  Third line, indented.");
}

TEST_F(UserInfoParserTest, WhiteSpaceAroundANumberIsFormatting)
{
    UserInfoParser parser(kFixtures / "indented-number.xml");
    UserInfo record;
    parser.Parse(record);
    // In the fixture the flag's digits sit among indenting white space, yet they read as a number
    // and no text is kept.
    EXPECT_TRUE(record.verified.present && record.verified.value && record.verified.text.empty());
    // Spaces, tabs and newlines around digits are trimmed before the number is read, for counts,
    // age bounds and flags alike, and no warning is given.
    const UserInfo spaced = Parse("<PlusOneCount> 37 </PlusOneCount><AgeRange><Min>\t21\n</Min></AgeRange>"
                                  "<Image><IsDefault> 1</IsDefault></Image>"
                                  "<PlacesLived><P><Primary>1 </Primary></P></PlacesLived>");
    ASSERT_EQ(spaced.counters.size(), 1u);
    EXPECT_EQ(spaced.counters[0].count, 37);
    EXPECT_TRUE(spaced.counters[0].text.empty());
    EXPECT_EQ(spaced.ageRange.min, 21);
    EXPECT_TRUE(spaced.avatarIsDefault.value);
    EXPECT_TRUE(spaced.placesLived.at(0).primary);
    EXPECT_TRUE(m_warnings.empty());
    EXPECT_TRUE(m_log.RecordsOf(kFieldWarnings).empty());
}

// A value that is no number is kept as written where a row shows it; the
// rest of the profile stays, and the log and the journal name the element,
// its line and its text.
TEST_F(UserInfoParserTest, ANumberThatIsNotOneKeepsTheProfile)
{
    const struct {
        const char* body;
        const char* element;
        const char* text;
        // What the record holds for the element; the text as written where a row shows it.
        std::string (*held)(const UserInfo&);
    } cases[] = {
        { "<IsPlusUser>true</IsPlusUser>", "GoogleUserInfo/IsPlusUser", "true",
            [](const UserInfo& r) { return r.isPlusUser.present && !r.isPlusUser.value ? r.isPlusUser.text : "?"; } },
        { "<Verified>yes</Verified>", "GoogleUserInfo/Verified", "yes",
            [](const UserInfo& r) { return r.verified.present && !r.verified.value ? r.verified.text : "?"; } },
        { "<Verified>1x</Verified>", "GoogleUserInfo/Verified", "1x",
            [](const UserInfo& r) { return r.verified.text; } },
        { "<PlusOneCount>12345678901234567890</PlusOneCount>", "GoogleUserInfo/PlusOneCount", "12345678901234567890",
            [](const UserInfo& r) {
                return r.counters.size() == 1 && r.counters[0].label == "Plus One (+1)" ? r.counters[0].text : "?";
            } },
        { "<CircledByCount>lots</CircledByCount>", "GoogleUserInfo/CircledByCount", "lots",
            [](const UserInfo& r) {
                return r.counters.size() == 1 && r.counters[0].label == "In Circles" ? r.counters[0].text : "?";
            } },
        { "<Image><IsDefault>no</IsDefault></Image>", "GoogleUserInfo/Image/IsDefault", "no",
            [](const UserInfo& r) { return r.avatarIsDefault.present ? r.avatarIsDefault.text : "?"; } },
        // Shown by no row: the value stays as if it were missing.
        { "<AgeRange><Min>x</Min><Max>30</Max></AgeRange>", "GoogleUserInfo/AgeRange/Min", "x",
            [](const UserInfo& r) { return std::to_string(r.ageRange.min) + " " + std::to_string(r.ageRange.max); } },
        { "<Organizations><O><Name>Lab</Name><Primary>true</Primary></O></Organizations>",
            "GoogleUserInfo/Organizations/O/Primary", "true",
            [](const UserInfo& r) {
                return r.organizations.at(0).name + (r.organizations[0].primary ? " primary" : "");
            } },
        { "<PlacesLived><P><Primary>-</Primary><Value>Bled</Value></P></PlacesLived>",
            "GoogleUserInfo/PlacesLived/P/Primary", "-",
            [](const UserInfo& r) {
                return r.placesLived.at(0).value + (r.placesLived[0].primary ? " primary" : "");
            } },
    };
    const std::string expectedHeld[]
        = { "true", "yes", "1x", "12345678901234567890", "lots", "no", "-1 30", "Lab", "Bled" };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        m_log.Clear();
        m_warnings.clear();
        const UserInfo record = Parse(std::string("<Id>1</Id>\n<Gender>x</Gender>\n") + c.body);
        EXPECT_EQ(record.id, "1") << c.body;
        EXPECT_EQ(record.gender, "x") << c.body;
        // For a shown flag or count, the record holds the written text. An age bound that stays
        // missing gives "-1 30", and an organization or place gets no primary mark.
        EXPECT_EQ(c.held(record), expectedHeld[i]) << c.body;
        // One warning names the element's path, line and text, and the same text goes to both the
        // journal and the log.
        const std::string expected = std::string(c.element) + " (line 4) is not a number: \"" + c.text + "\"";
        EXPECT_EQ(m_warnings, std::vector<std::string>({ expected })) << c.body;
        EXPECT_EQ(Logged(kFieldWarnings, plog::warning), std::vector<std::string>({ expected })) << c.body;
        // The profile is not abandoned, so the step runner logs nothing.
        EXPECT_TRUE(m_log.RecordsOf(kStepRunner).empty()) << c.body;
    }
}

TEST_F(UserInfoParserTest, FlagsAreKnownPresentOrAbsent)
{
    const struct {
        const char* body;
        bool present, value;
    } cases[] = {
        { "", false, false },
        { "<Verified/>", true, false },
        { "<Verified>0</Verified>", true, false },
        { "<Verified>7</Verified>", true, true },
        { "<Verified>-1</Verified>", true, true },
        { "<Wrapper><Other><Verified>1</Verified></Other></Wrapper>", true, true },
        { "<Image><Verified>1</Verified></Image>", false, false },
    };
    // Verified treats any non-zero number as true and an empty element as present and false. It is
    // found inside unknown wrappers but not inside Image.
    for (const auto& c : cases) {
        const UserInfo record = Parse(c.body);
        EXPECT_EQ(record.verified.present, c.present) << c.body;
        EXPECT_EQ(record.verified.value, c.value) << c.body;
        EXPECT_FALSE(record.isPlusUser.present) << c.body;
    }
}

TEST_F(UserInfoParserTest, DefaultAvatarFlag)
{
    const struct {
        const char* body;
        bool present, isDefault;
    } cases[] = {
        { "", false, false },
        { "<Image/>", false, false },
        { "<Image><Url>https://example.org/a.png</Url></Image>", false, false },
        { "<Image><IsDefault></IsDefault></Image>", true, false },
        { "<Image><IsDefault>0</IsDefault></Image>", true, false },
        { "<Image><IsDefault>1</IsDefault></Image>", true, true },
        { "<Image><IsDefault>-4</IsDefault></Image>", true, false },
        { "<IsDefault>1</IsDefault>", false, false },
    };
    // IsDefault is read only inside Image. 1 means default, while 0, -4 and an empty element are
    // present and false.
    for (const auto& c : cases) {
        const UserInfo record = Parse(c.body);
        EXPECT_EQ(record.avatarIsDefault.present, c.present) << c.body;
        EXPECT_EQ(record.avatarIsDefault.value, c.isDefault) << c.body;
    }
}

// Each field comes from its place: a child of the profile or of its
// container, never from another structure's element of the same name.
TEST_F(UserInfoParserTest, FieldsAreReadFromTheirPlace)
{
    // The Image's Url does not become the profile's Url.
    UserInfo record = Parse("<Image><Url>https://example.org/photo.png</Url></Image>");
    EXPECT_EQ(record.url, "");

    // An organization's Name is not the profile's Name element, so both are read.
    record = Parse("<Organizations><O><Name>Lab</Name><Type>work</Type></O></Organizations>"
                   "<Name><GivenName>Ann</GivenName></Name>");
    EXPECT_EQ(record.name.givenName, "Ann");
    ASSERT_EQ(record.organizations.size(), 1u);
    EXPECT_EQ(record.organizations[0].name, "Lab");

    // A DisplayName at its place wins over one inside an unknown element.
    record = Parse("<Extra><DisplayName>Injected</DisplayName></Extra><DisplayName>Ann</DisplayName>");
    EXPECT_EQ(record.displayName, "Ann");

    // A comment or a text that holds a field's name is no field.
    record = Parse("<!--DisplayName--><DisplayName>Ann</DisplayName><Name>GivenName<GivenName>Bo</GivenName></Name>");
    EXPECT_EQ(record.displayName, "Ann");
    EXPECT_EQ(record.name.givenName, "Bo");

    record = Parse("<Urls><U><Type>other</Type><Label>Blog</Label><Value>https://example.org/b</Value></U></Urls>"
                   "<Emails><E><Type>home</Type><Value>a@example.org</Value></E></Emails>"
                   "<AgeRange><Min>21</Min></AgeRange><PlacesLived><P><Value>Bled</Value></P></PlacesLived>");
    // Fields that appear only inside other structures fill nothing: no Id, url, upper age bound or
    // birthday, and no warning.
    EXPECT_TRUE(record.id.empty());
    EXPECT_TRUE(record.links.at(0).label == "Blog" && record.url.empty() && record.emails.at(0).type == "home");
    EXPECT_EQ(record.ageRange.max, -1);
    EXPECT_TRUE(record.birthday.value.is_not_a_date_time() && record.birthday.text.empty());
    EXPECT_TRUE(m_warnings.empty());

    // An entry takes its own Type, not one inside a structure it holds.
    record = Parse("<Emails><E><Value>a@example.org</Value><Image><Type>account</Type></Image></E></Emails>");
    // Without its own Type the entry is dropped and cannot become the primary address.
    EXPECT_TRUE(record.emails.empty() && record.primaryEmail.value.empty());
}

TEST_F(UserInfoParserTest, AFieldInsideAnUnknownElementIsTakenWithAWarning)
{
    const struct {
        const char* body;
        std::string (*read)(const UserInfo&);
        const char* expected;
        const char* warning;
    } cases[] = {
        { "<Extra>\n<DisplayName>Injected</DisplayName></Extra>", [](const UserInfo& r) { return r.displayName; },
            "Injected",
            "DisplayName is not at its place in the profile; it was read from "
            "GoogleUserInfo/Extra/DisplayName (line 3)." },
        { "<Name>\n<Parts><GivenName>Ann</GivenName></Parts></Name>",
            [](const UserInfo& r) { return r.name.givenName; }, "Ann",
            "GivenName is not at its place in the profile; it was read from GoogleUserInfo/Name/Parts/GivenName (line "
            "3)." },
        { "<A><B>\n<Verified>1</Verified></B></A>",
            [](const UserInfo& r) { return std::string(r.verified.value ? "Yes" : ""); }, "Yes",
            "Verified is not at its place in the profile; it was read from GoogleUserInfo/A/B/Verified (line 3)." },
    };
    for (const auto& c : cases) {
        m_log.Clear();
        m_warnings.clear();
        const UserInfo record = Parse(c.body);
        EXPECT_EQ(c.read(record), c.expected) << c.body;
        EXPECT_EQ(m_warnings, std::vector<std::string>({ c.warning })) << c.body;
        EXPECT_EQ(Logged(kFieldWarnings, plog::warning), std::vector<std::string>({ c.warning })) << c.body;
    }
}

TEST_F(UserInfoParserTest, DatesKeepTheirCalendarDay)
{
    for (const char* zone : { "PST8PDT", "JST-9" }) {
        // Dates are read as calendar days, so a zone west or east of UTC gives the same day.
        setenv("TZ", zone, 1);
        tzset();
        const UserInfo record = Parse("<Birthday>1985-07-14</Birthday>"
                                      "<Organizations><O><StartDate>2011-01-01</StartDate>"
                                      "<EndDate>2012-12-31</EndDate></O></Organizations>");
        EXPECT_EQ(record.birthday.value, ptime(date(1985, 7, 14))) << zone;
        EXPECT_EQ(record.organizations.at(0).startDate.value, ptime(date(2011, 1, 1))) << zone;
        EXPECT_EQ(record.organizations.at(0).endDate.value, ptime(date(2012, 12, 31))) << zone;
    }
    unsetenv("TZ");
    tzset();
    EXPECT_TRUE(m_warnings.empty());
}

// Anything but an exact, valid YYYY-MM-DD is kept as written, nothing
// completed or dropped, with a warning.
TEST_F(UserInfoParserTest, ADateThatIsNotACalendarDateIsKeptAsWritten)
{
    // Each text breaks the exact YYYY-MM-DD form or the calendar. The faults are a zero year,
    // one-digit parts, 29 February in a non-leap year, a year below the date type's range, a
    // missing day, a time part, a leading space, plain words and month 13.
    for (const char* text : { "0000-07-14", "1985-7-4", "1985-02-29", "1399-12-31", "1985-07", "1985-07-14T10:00:00Z",
             " 1985-07-14", "not a date", "1985-13-01" }) {
        m_log.Clear();
        m_warnings.clear();
        const UserInfo record = Parse(std::string("<Birthday>") + text + "</Birthday>"
            + "<Organizations><O>\n<StartDate>" + text + "</StartDate></O></Organizations>");
        EXPECT_TRUE(record.birthday.value.is_not_a_date_time()) << text;
        EXPECT_EQ(record.birthday.text, text);
        EXPECT_EQ(record.organizations.at(0).startDate.text, text);
        const std::string shown
            = std::string(" is not a calendar date (YYYY-MM-DD) and is shown as written: \"") + text + "\"";
        const std::vector<std::string> expected { "GoogleUserInfo/Organizations/O/StartDate (line 3)" + shown,
            "GoogleUserInfo/Birthday (line 2)" + shown };
        EXPECT_EQ(m_warnings, expected) << text;
        EXPECT_EQ(Logged(kFieldWarnings, plog::warning), expected) << text;
    }
}

class AvatarTest : public UserInfoParserTest {
protected:
    // Parses a profile that holds only this Id, whose avatar is looked up in UserInfo/Avatar.
    UserInfo ParseWithId(const std::string& id) { return Parse("<Id>" + id + "</Id>"); }
};

TEST_F(AvatarTest, TheFileNamedByTheIdIsRead)
{
    // The explicit length keeps every byte, including a zero byte, and the avatar must come back
    // unchanged.
    const std::string bytes("\x89PNG\r\n\x1a\n\0rest", 13);
    m_dir.WriteFile("UserInfo/Avatar/42", bytes);
    const UserInfo record = ParseWithId("42");
    EXPECT_EQ(std::string(record.avatar.begin(), record.avatar.end()), bytes);
    // A successful read logs nothing at all.
    EXPECT_TRUE(m_log.Records().empty());
}

TEST_F(AvatarTest, AMissingFileGivesNoAvatarAndNoLogLine)
{
    // A missing avatar file is an ordinary case: the avatar is empty and nothing is logged.
    EXPECT_TRUE(ParseWithId("42").avatar.empty());
    EXPECT_TRUE(m_log.Records().empty());
}

TEST_F(AvatarTest, AFolderInsteadOfAFileIsLoggedAndTheParseGoesOn)
{
    // A folder at the avatar's path fails the byte read, which ExtractBytes logs once, and the
    // rest of the profile is still read.
    boost::filesystem::create_directories(m_dir.Path() / "UserInfo" / "Avatar" / "42");
    const UserInfo record = Parse("<Id>42</Id><Gender>x</Gender>");
    EXPECT_TRUE(record.avatar.empty());
    EXPECT_EQ(record.gender, "x");
    EXPECT_EQ(m_log.RecordsOf("google::userinfo::details::ExtractBytes").size(), 1u);
}

TEST_F(AvatarTest, AnIdThatIsNotAPlainFileNameReadsNothing)
{
    m_dir.WriteFile("secret", "outside the avatar folder");
    m_dir.WriteFile("UserInfo/Avatar/inner/file", "inside a subfolder");
    // Ids with separators, dot names or an absolute path are kept as the Id but read no file, and
    // each logs one ReadAvatar warning.
    for (const char* id : { "../../secret", "inner/file", "..", ".", "..\\..\\secret", "/etc/hostname" }) {
        m_log.Clear();
        const UserInfo record = ParseWithId(id);
        EXPECT_EQ(record.id, id);
        EXPECT_TRUE(record.avatar.empty()) << id;
        EXPECT_EQ(Logged("google::userinfo::details::ReadAvatar", plog::warning).size(), 1u) << id;
    }
}

TEST_F(AvatarTest, TheFileIsFoundWithoutRegardToLetterCase)
{
    const struct {
        const char* file;  // below UserInfo
        const char* id;
    } cases[] = {
        { "avatar/42", "42" },
        { "AVATAR/Ab-1", "aB-1" },
        { "Avatar/\xC3\x89lodie", "\xC3\xA9LODIE" },
    };
    for (const auto& c : cases) {
        // Each case gets its own folder, so files from other cases cannot also match and make the
        // lookup ambiguous.
        test::TempDir dir;
        dir.WriteFile(std::string("UserInfo/") + c.file, c.file);
        UserInfoParser parser(dir.WriteFile(
            "UserInfo/UserInfo.xml", std::string("<GoogleUserInfo><Id>") + c.id + "</Id></GoogleUserInfo>"));
        UserInfo record;
        parser.Parse(record);
        // Folder and file names match the Id without regard to case, including non-ASCII letters.
        // Each file holds its own relative name, so the test can tell which file was read.
        EXPECT_EQ(std::string(record.avatar.begin(), record.avatar.end()), c.file) << c.id;
    }
}

TEST_F(AvatarTest, WhiteSpaceAroundTheIdIsFormatting)
{
    m_dir.WriteFile("UserInfo/Avatar/42", "picture");
    // The Id is trimmed only for the lookup; the record keeps it as written.
    const UserInfo record = ParseWithId("\n    42 \t\n  ");
    EXPECT_EQ(record.id, "\n    42 \t\n  ") << "the Id is shown as written";
    EXPECT_EQ(std::string(record.avatar.begin(), record.avatar.end()), "picture");
}

TEST_F(AvatarTest, SeveralFilesMatchingTheIdReadNothing)
{
    m_dir.WriteFile("UserInfo/Avatar/ab", "lower");
    m_dir.WriteFile("UserInfo/Avatar/AB", "upper");
    // Two files both match Ab, so neither is read and the warning lists both names; the rest of
    // the profile is kept.
    const UserInfo record = Parse("<Id>Ab</Id><Gender>x</Gender>");
    EXPECT_TRUE(record.avatar.empty());
    EXPECT_EQ(record.gender, "x");
    const auto warnings = Logged("google::userinfo::details::ReadAvatar", plog::warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("without regard to letter case: AB, ab"), std::string::npos) << warnings[0];
}

TEST_F(AvatarTest, ALinkOutOfTheDownloadReadsNothing)
{
    // The download is the profile's folder when the parser is made for the
    // document alone, its manifest's download when made for the manifest.
    const boost::filesystem::path secret = m_dir.WriteFile("secret", "outside the download");
    boost::filesystem::create_directories(m_dir.Path() / "UserInfo" / "Avatar");
    // A symbolic link at the avatar's path points to a file outside the profile's folder, which
    // here is the download folder.
    boost::filesystem::create_symlink(secret, m_dir.Path() / "UserInfo" / "Avatar" / "42");
    const UserInfo record = ParseWithId("42");
    EXPECT_TRUE(record.avatar.empty());
    const auto warnings = Logged("google::userinfo::details::ReadAvatar", plog::warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("leads out of the download folder"), std::string::npos) << warnings[0];
}

TEST_F(AvatarTest, ALinkInsideTheDownloadIsFollowed)
{
    // The manifest names the profile document by its path relative to the download folder.
    m_dir.WriteFile("download/Manifest/Manifest.xml",
        "<Backup><CategoriesData><UserInfo><Version>1</Version><CategorySize>1</CategorySize>"
        "<RelativePath>UserInfo/UserInfo.xml</RelativePath><Name>n</Name></UserInfo></CategoriesData></Backup>");
    m_dir.WriteFile("download/UserInfo/UserInfo.xml", "<GoogleUserInfo><Id>42</Id></GoogleUserInfo>");
    const boost::filesystem::path shared = m_dir.WriteFile("download/Pictures/42.png", "picture");
    boost::filesystem::create_directories(m_dir.Path() / "download" / "UserInfo" / "Avatar");
    boost::filesystem::create_symlink(shared, m_dir.Path() / "download" / "UserInfo" / "Avatar" / "42");

    // Built from the manifest, the parser takes download as its download folder, so a link into
    // download/Pictures stays inside it and is followed.
    const auto parser = UserInfoParser::CreateUserInfoParser(m_dir.Path() / "download" / "Manifest" / "Manifest.xml");
    ASSERT_NE(parser, nullptr);
    UserInfo record;
    parser->Parse(record);
    EXPECT_EQ(std::string(record.avatar.begin(), record.avatar.end()), "picture");
}

}  // namespace
