// The bundled sample download, parsed and walked end to end.

#include "profile/UserInfoDetailBase.h"
#include "profile/UserInfoParser.h"

#include "tests/profile/RecordingDetailSink.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SampleDownload.h"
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

// Every path in these tests is built from this folder, so the manifest, the profile and the avatar
// are all looked up inside the bundled sample.
const boost::filesystem::path kSample = test::SampleFolder();
// The parser is created from this manifest and follows its entry to the profile data; the first
// test checks that it lands on UserInfo/UserInfo.xml.
const boost::filesystem::path kManifest = kSample / "Manifest" / "Manifest.xml";
// The sample profile's id: it is expected in the record, it names the avatar file under
// UserInfo/Avatar and it ends the expected profile URL.
constexpr char kId[] = "104857600123456789012";

// Returns the bytes of the literal unchanged, so the escaped UTF-8 sequences in the expectations
// compare byte for byte with the parsed strings.
std::string U8(const char* text)
{
    return text;
}

UserInfo ParseSample()
{
    const auto parser = UserInfoParser::CreateUserInfoParser(kManifest);
    // EXPECT is used rather than ASSERT because gtest's ASSERT macros can only return from a void
    // function; on a null parser an empty record is returned, so the caller's checks fail instead
    // of crashing.
    EXPECT_NE(parser, nullptr);
    UserInfo record;
    if (parser)
        parser->Parse(record);
    return record;
}

TEST(SampleDownloadTest, TheManifestLeadsToTheProfile)
{
    const auto parser = UserInfoParser::CreateUserInfoParser(kManifest);
    ASSERT_NE(parser, nullptr);
    // equivalent compares the files the two paths name, so the check passes however the parser
    // spells the data path.
    EXPECT_TRUE(boost::filesystem::equivalent(parser->GetDataPath(), kSample / "UserInfo" / "UserInfo.xml"));
    EXPECT_EQ(parser->GetDataSize(), 1);
    // With 0 as the second argument a parser is made for this download and with 1 none is; the
    // test pins both results without relying on what the number stands for.
    EXPECT_NE(google::userinfo::CreateParserForDownload(kManifest, 0), nullptr);
    EXPECT_EQ(google::userinfo::CreateParserForDownload(kManifest, 1), nullptr);
}

TEST(SampleDownloadTest, EveryFieldIsReadAsTheDocumentHoldsIt)
{
    const UserInfo r = ParseSample();
    EXPECT_EQ(r.id, kId);
    EXPECT_EQ(r.displayName, U8("\xC3\x89lodie Varga-Nov\xC3\xA1k"));
    EXPECT_EQ(r.objectType, "person");
    EXPECT_EQ(r.name.formatted, U8("Dr. \xC3\x89lodie Ilona Varga-Nov\xC3\xA1k PhD"));
    EXPECT_EQ(r.name.familyName, U8("Varga-Nov\xC3\xA1k"));
    EXPECT_EQ(r.name.givenName, U8("\xC3\x89lodie"));
    EXPECT_EQ(r.name.middleName, "Ilona");
    EXPECT_EQ(r.name.honorificPrefix, "Dr.");
    EXPECT_EQ(r.name.honorificSuffix, "PhD");
    EXPECT_EQ(r.nickname, U8("\xD0\xAD\xD0\xBB\xD0\xBB\xD0\xB8"));
    EXPECT_EQ(r.gender, "female");
    EXPECT_EQ(r.url, std::string("https://plus.google.com/") + kId);
    EXPECT_EQ(r.tagline, "Maps, mountains & marginalia");
    EXPECT_EQ(r.relationshipStatus, "married");
    EXPECT_EQ(r.domain, "example.org");
    EXPECT_EQ(r.occupation, "Cartographer");
    EXPECT_EQ(r.skills, "GIS, orienteering, bookbinding");
    EXPECT_EQ(r.aboutMe, "Map-maker by trade.\n\nWeekends: the trails above Bled,\nor the map archive in Ljubljana.");
    EXPECT_EQ(r.language, "sl");
    EXPECT_EQ(r.braggingRights, "Walked every marked trail of the Julian Alps");
    // A ptime built from a date alone is midnight of that day, so the birthday must carry no time
    // of day.
    EXPECT_EQ(r.birthday.value, ptime(date(1985, 7, 14)));
    EXPECT_TRUE(r.isPlusUser.present && r.isPlusUser.value);
    // Present and false are checked together because a Flag keeps whether the document gave the
    // value apart from the value itself.
    EXPECT_TRUE(r.verified.present && !r.verified.value);
    EXPECT_TRUE(r.avatarIsDefault.present && !r.avatarIsDefault.value);
    EXPECT_EQ(r.ageRange.min, 21);
    EXPECT_EQ(r.ageRange.max, -1);

    ASSERT_EQ(r.counters.size(), 2u);
    EXPECT_EQ(r.counters[0].label, "Plus One (+1)");
    EXPECT_EQ(r.counters[0].count, 37);
    EXPECT_EQ(r.counters[1].label, "In Circles");
    EXPECT_EQ(r.counters[1].count, 152);

    EXPECT_EQ(r.primaryEmail.type, "account");
    EXPECT_EQ(r.primaryEmail.value, "elodie.vn@example.com");
    ASSERT_EQ(r.emails.size(), 2u);
    EXPECT_EQ(r.emails[0].type, "work");
    EXPECT_EQ(r.emails[0].value, "e.varga@geodesy.example.org");
    EXPECT_EQ(r.emails[1].type, "home");
    EXPECT_EQ(r.emails[1].value, "elodie@home.example.net");

    ASSERT_EQ(r.socialProfiles.size(), 3u);
    EXPECT_EQ(r.socialProfiles[0].label, "Personal profile");
    EXPECT_EQ(r.socialProfiles[0].type, "otherProfile");
    EXPECT_EQ(r.socialProfiles[0].value, "https://profiles.example.org/elodie");
    EXPECT_EQ(r.socialProfiles[1].label, "Facebook");
    EXPECT_EQ(r.socialProfiles[1].value, "https://www.facebook.com/elodie.varga.example");
    // This profile has no label; in the walk below its row shows the address in the label's place.
    EXPECT_EQ(r.socialProfiles[2].label, "");
    EXPECT_EQ(r.socialProfiles[2].value, "https://twitter.com/elodie_maps_example");
    ASSERT_EQ(r.links.size(), 2u);
    EXPECT_EQ(r.links[0].label, "Map blog");
    EXPECT_EQ(r.links[0].type, "contributor");
    EXPECT_EQ(r.links[0].value, "https://maps.example.org/blog");
    EXPECT_EQ(r.links[1].label, "No Name");
    EXPECT_EQ(r.links[1].type, "website");
    EXPECT_EQ(r.links[1].value, "https://example.org/portfolio");

    ASSERT_EQ(r.organizations.size(), 2u);
    EXPECT_EQ(r.organizations[0].name, "Geodetic Institute of Example");
    EXPECT_EQ(r.organizations[0].title, "Senior cartographer");
    EXPECT_EQ(r.organizations[0].type, "work");
    EXPECT_EQ(r.organizations[0].startDate.value, ptime(date(2011, 9, 1)));
    // The primary organization has no end date; in the walk its end date row is shown empty.
    EXPECT_TRUE(r.organizations[0].endDate.value.is_not_a_date_time());
    EXPECT_TRUE(r.organizations[0].primary);
    EXPECT_EQ(r.organizations[1].name, "University of Ljubljana");
    EXPECT_EQ(r.organizations[1].title, "MSc Geography");
    EXPECT_EQ(r.organizations[1].type, "school");
    EXPECT_EQ(r.organizations[1].startDate.value, ptime(date(2005, 10, 1)));
    EXPECT_EQ(r.organizations[1].endDate.value, ptime(date(2010, 6, 30)));
    EXPECT_FALSE(r.organizations[1].primary);

    ASSERT_EQ(r.placesLived.size(), 2u);
    EXPECT_EQ(r.placesLived[0].value, "Ljubljana, Slovenija");
    EXPECT_TRUE(r.placesLived[0].primary);
    EXPECT_EQ(r.placesLived[1].value, U8("Szeged, Magyarorsz\xC3\xA1g"));
    EXPECT_FALSE(r.placesLived[1].primary);

    // The avatar is read straight from the sample folder and must begin with the PNG file
    // signature, so the record's bytes are compared with a real image file and not with an empty
    // one.
    const std::string avatarBytes = test::ReadFile(kSample / "UserInfo" / "Avatar" / kId);
    EXPECT_EQ(avatarBytes.compare(0, 8, "\x89PNG\r\n\x1a\n"), 0);
    EXPECT_EQ(std::string(r.avatar.begin(), r.avatar.end()), avatarBytes);
}

TEST(SampleDownloadTest, TheWalkShowsTheSampleInItsOrder)
{
    // The expected image line is built from the size of the avatar as parsed, so it does not need
    // to know the file's byte count.
    UserInfo parsed = ParseSample();
    const std::size_t avatarSize = parsed.avatar.size();
    userinfo::UserInfoView view;
    userinfo::ConvertToView(parsed, view);
    test::RecordingDetailSink sink;
    // A null context is passed, so the image line carries no ", context" suffix.
    sink.Fill(&view, nullptr);

    // The list reflects the walk's rules as observed: a birthday is shown as a full date but
    // organization dates as the year alone; organizations are separated by spacers of 9, with the
    // spacer after the last one requested but not added; and of two spacers of 22 in a row before
    // the links, the second is not added.
    const std::vector<std::string> expected = {
        "image " + std::to_string(avatarSize) + " bytes, size 220, id " + kId + ", default No",
        U8("row Display name: = \xC3\x89lodie Varga-Nov\xC3\xA1k"),
        U8("row First name: = \xC3\x89lodie"),
        U8("row Last name: = Varga-Nov\xC3\xA1k"),
        U8("row Nickname: = \xD0\xAD\xD0\xBB\xD0\xBB\xD0\xB8"),
        "row Account type: = person",
        std::string("row ID: = ") + kId,
        "row Birthday: = 1985-07-14",
        "emails [account elodie.vn@example.com] [work e.varga@geodesy.example.org] [home elodie@home.example.net]",
        "row Relationship status: = married",
        "row Domain: = example.org",
        "spacer 22",
        "row Organization name: = Geodetic Institute of Example",
        "row Organization title: = Senior cartographer",
        "row Organization type: = work",
        "row Organization start date: = 2011",
        "row Organization end date: = ",
        "spacer 9",
        "row Organization name: = University of Ljubljana",
        "row Organization title: = MSc Geography",
        "row Organization type: = school",
        "row Organization start date: = 2005",
        "row Organization end date: = 2010",
        "spacer 9 (not added)",
        "spacer 22",
        U8("places [Ljubljana, Slovenija primary] [Szeged, Magyarorsz\xC3\xA1g]"),
        "row Language: = sl",
        "row Gender: = female",
        std::string("row Profile: = https://plus.google.com/") + kId + " -> https://plus.google.com/" + kId,
        "spacer 22",
        "row Social profile: = Personal profile -> https://profiles.example.org/elodie",
        "row Social profile: = Facebook -> https://www.facebook.com/elodie.varga.example",
        "row Social profile: = https://twitter.com/elodie_maps_example -> https://twitter.com/elodie_maps_example",
        "spacer 22",
        "spacer 22 (not added)",
        "row Link: = Map blog -> https://maps.example.org/blog",
        "row Link: = No Name -> https://example.org/portfolio",
        "spacer 22",
        "row Occupation: = Cartographer",
        "row Bragging rights: = Walked every marked trail of the Julian Alps",
        "row Tag line: = Maps, mountains & marginalia",
        "row Verified account: = No",
        "row Is G+ account: = Yes",
        "row Plus One (+1): = 37",
        "row In Circles: = 152",
        "row Skills: = GIS, orienteering, bookbinding",
        "text About user: = Map-maker by trade.\n\nWeekends: the trails above Bled,\nor the map archive in Ljubljana.",
    };
    // Comparing the whole vector makes any added, dropped or reordered call fail, and gtest prints
    // both sequences.
    EXPECT_EQ(sink.calls, expected);
}

TEST(SampleDownloadTest, ParsingLeavesTheDownloadUntouched)
{
    // The tree is listed before and after parsing; any file the parser created, removed or changed
    // in the sample folder would make the two listings differ.
    const auto before = test::ListTree(kSample);
    ParseSample();
    EXPECT_EQ(test::ListTree(kSample), before);
}

// Each test gets its own temporary folder, so the manifests written here never touch the bundled
// sample.
class DownloadTest : public ::testing::Test {
protected:
    void WriteManifest(const std::string& userInfoEntry) const
    {
        // The entry is wrapped in the Backup and CategoriesData elements, so a test passes only
        // the part under examination; an empty entry gives a manifest with no categories.
        m_dir.WriteFile(
            "Manifest/Manifest.xml", "<Backup><CategoriesData>" + userInfoEntry + "</CategoriesData></Backup>");
    }
    boost::filesystem::path Manifest() const { return m_dir.Path() / "Manifest" / "Manifest.xml"; }

    test::TempDir m_dir;
    // The tests read the captured log records through this reference.
    test::LogCapture& m_log = test::LogCapture::Install();
};

TEST_F(DownloadTest, WithoutAProfileEntryTheParserHasNoPath)
{
    WriteManifest("");
    // Clearing first means the records counted below can only come from the parser's creation.
    m_log.Clear();
    const auto parser = UserInfoParser::CreateUserInfoParser(Manifest());
    ASSERT_NE(parser, nullptr);
    EXPECT_TRUE(parser->GetDataPath().empty());
    EXPECT_EQ(parser->GetDataSize(), 0);
    UserInfo record;
    // With no data path the parser still exists, but Parse has nothing to read and is expected to
    // throw.
    EXPECT_ANY_THROW(parser->Parse(record));
    const auto records = m_log.RecordsOf("google::userinfo::UserInfoParser::CreateUserInfoParser");
    // Exactly one record is expected, at info level; the message is compared whole, trailing space
    // included.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].severity, plog::info);
    EXPECT_EQ(records[0].message, "No Google UserInfo data can be parsed. ");
}

TEST_F(DownloadTest, ADriveSnapshotGetsNoParser)
{
    WriteManifest("<UserInfo><Version>1</Version><RelativePath>UserInfo/UserInfo.xml</RelativePath></UserInfo>");
    // A minimal profile is written so the first call finds data and returns a parser; only the
    // extra file differs between the two calls.
    m_dir.WriteFile("UserInfo/UserInfo.xml", "<GoogleUserInfo><Id>1</Id></GoogleUserInfo>");
    EXPECT_NE(google::userinfo::CreateParserForDownload(Manifest(), 0), nullptr);
    // An empty GoogleDrive.db beside the manifest is enough to make the same manifest yield no
    // parser.
    m_dir.WriteFile("Manifest/GoogleDrive.db", "");
    EXPECT_EQ(google::userinfo::CreateParserForDownload(Manifest(), 0), nullptr);
}

}  // namespace
