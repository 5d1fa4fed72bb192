/*
 * Checks the parser's source tracking. After UserInfoParser::Parse and ConvertToView, each
 * displayed row records the XML path and line of the element it shows. view.unshown lists, in
 * document order, every text or attribute that no row shows. A path numbers an element [n] only
 * when its parent has other elements of the same name, wherever those stand. The fixture writes
 * the document, and by default a picture file, into a test::TempDir, then parses and converts it.
 * RowSources and Unshown turn the results into strings that can be compared.
 */
#include "profile/UserInfoParser.h"

#include "tests/profile/RecordingDetailSink.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using userinfo::UserInfo;
using userinfo::UserInfoView;

// A full document in the test data folder. The line numbers in the expected strings below refer to
// its lines.
const boost::filesystem::path kEveryField = boost::filesystem::path(TEST_DATA_DIR) / "profile" / "every-field.xml";

// The fixture's document, with its picture beside it, parsed and shown.
class ProfileSourcesTest : public ::testing::Test {
protected:
    UserInfoView Parse(const std::string& document, bool withPicture = true)
    {
        const auto path = m_dir.WriteFile("UserInfo/UserInfo.xml", document);
        // The picture file is written beside the document under Avatar. Without it, the picture's
        // IsDefault flag is listed as unshown instead of giving a row.
        if (withPicture)
            m_dir.WriteFile("UserInfo/Avatar/4711", "picture bytes");
        google::userinfo::UserInfoParser parser(path);
        UserInfo parsed;
        parser.Parse(parsed);
        UserInfoView view;
        // The rows and the unshown list are both read from the view, so the sources recorded by
        // the parser must survive the conversion.
        userinfo::ConvertToView(parsed, view);
        return view;
    }

    static std::vector<std::string> RowSources(const UserInfoView& view)
    {
        test::RecordingDetailSink sink;
        sink.Fill(&view, nullptr);
        // Each entry is a row's label, then the source path and line, in the order the sink was
        // filled.
        return sink.sources;
    }

    static std::vector<std::string> Unshown(const UserInfoView& view)
    {
        std::vector<std::string> lines;
        for (const auto& element : view.unshown.List())
            lines.push_back(element.path + " " + std::to_string(element.line) + " " + element.text);
        return lines;
    }

    test::TempDir m_dir;
};

TEST_F(ProfileSourcesTest, EachRowNamesTheElementItShowsAndItsLine)
{
    const std::vector<std::string> expected {
        "Default /GoogleUserInfo/Image/IsDefault 42",
        "Display name: /GoogleUserInfo/DisplayName 5",
        "First name: /GoogleUserInfo/Name[1]/GivenName 10",
        "Last name: /GoogleUserInfo/Name[1]/FamilyName 9",
        "Nickname: /GoogleUserInfo/Nickname 18",
        "Account type: /GoogleUserInfo/ObjectType 6",
        "ID: /GoogleUserInfo/Id 4",
        "Birthday: /GoogleUserInfo/Birthday 31",
        "E-mail /GoogleUserInfo/Emails/Email[2]/Value 51",
        "E-mail /GoogleUserInfo/Emails/Email[1]/Value 47",
        "Relationship status: /GoogleUserInfo/RelationshipStatus 22",
        "Domain: /GoogleUserInfo/Domain 23",
        "Organization name: /GoogleUserInfo/Organizations/Organization/Name 73",
        "Organization title: /GoogleUserInfo/Organizations/Organization/Title 74",
        "Organization type: /GoogleUserInfo/Organizations/Organization/Type 75",
        "Organization start date: /GoogleUserInfo/Organizations/Organization/StartDate 76",
        "Organization end date: /GoogleUserInfo/Organizations/Organization/EndDate 77",
        "Place /GoogleUserInfo/PlacesLived/Place/Value 83",
        "Language: /GoogleUserInfo/Language 29",
        "Gender: /GoogleUserInfo/Gender 19",
        "Profile: /GoogleUserInfo/Url 20",
        // The label shown; without a label, the entry whose default text is
        // shown; with an empty one, the address shown.
        "Social profile: /GoogleUserInfo/Urls/Url[1]/Label 58",
        "Link: /GoogleUserInfo/Urls/Url[2] 61",
        "Link: /GoogleUserInfo/Urls/Url[3]/Value 68",
        // Read from inside an element the format does not name.
        "Occupation: /GoogleUserInfo/Wrapper/Occupation 25",
        "Bragging rights: /GoogleUserInfo/BraggingRights 30",
        "Tag line: /GoogleUserInfo/Tagline 21",
        "Verified account: /GoogleUserInfo/Verified 33",
        "Is G+ account: /GoogleUserInfo/IsPlusUser 32",
        "Plus One (+1): /GoogleUserInfo/PlusOneCount 34",
        "Skills: /GoogleUserInfo/Skills 27",
        "About user: /GoogleUserInfo/AboutMe 28",
    };
    EXPECT_EQ(RowSources(Parse(test::ReadFile(kEveryField))), expected);
}

TEST_F(ProfileSourcesTest, ExactlyWhatNoRowShowsIsListedInTheDocumentsOrder)
{
    // Neither the comment, nor the containers without text, nor the texts
    // that decide what a row shows (the types, the address under a label).
    const std::vector<std::string> expected {
        "/GoogleUserInfo/Name[1]/@lang 7 en",
        "/GoogleUserInfo/Name[1]/Formatted 8 Dr. Ada B. Example PhD",
        "/GoogleUserInfo/Name[1]/MiddleName 11 B.",
        "/GoogleUserInfo/Name[1]/HonorificPrefix 12 Dr.",
        "/GoogleUserInfo/Name[1]/HonorificSuffix 13 PhD",
        "/GoogleUserInfo/Name[2]/GivenName 16 Second",
        "/GoogleUserInfo/CircledByCount 35 0",
        "/GoogleUserInfo/AgeRange/Min 37 18",
        "/GoogleUserInfo/AgeRange/Max 38 20",
        "/GoogleUserInfo/Image/Url 41 https://example.org/ada.png",
        "/GoogleUserInfo/Emails/Email[2]/Primary 52 1",
        "/GoogleUserInfo/Organizations/Organization/Primary 78 1",
        "/GoogleUserInfo/PlacesLived/Place/Primary 84 1",
        "/GoogleUserInfo/Hobby 87 chess",
    };
    // Only the first Name feeds rows, so the second Name's GivenName is listed. The first Name's
    // attribute and its parts that no row uses are listed too.
    EXPECT_EQ(Unshown(Parse(test::ReadFile(kEveryField))), expected);
}

TEST_F(ProfileSourcesTest, PositionsCountOnlySameNamedSiblings)
{
    // Email gets [1] and [2] because it has two siblings of that name, while the lone Note stays
    // unnumbered. Inside the second Email, the two Value children are numbered and only the first
    // is shown.
    const UserInfoView view = Parse("<?xml version=\"1.0\"?>\n<GoogleUserInfo><Id>0</Id>\n<Emails>\n"
                                    "<Email><Type>home</Type><Value>a@example.com</Value></Email>\n"
                                    "<Note>n</Note>\n"
                                    "<Email><Type>work</Type><Value>b@example.com</Value><Value>c</Value></Email>\n"
                                    "</Emails></GoogleUserInfo>\n",
        false);

    const std::vector<std::string> emails { "E-mail /GoogleUserInfo/Emails/Email[1]/Value 4",
        "E-mail /GoogleUserInfo/Emails/Email[2]/Value[1] 6" };
    const std::vector<std::string> rows = RowSources(view);
    // The two e-mail rows are picked by position, as the eighth and ninth rows.
    EXPECT_EQ(std::vector<std::string>(rows.begin() + 7, rows.begin() + 9), emails);
    const std::vector<std::string> unshown { "/GoogleUserInfo/Emails/Note 5 n",
        "/GoogleUserInfo/Emails/Email[2]/Value[2] 6 c" };
    EXPECT_EQ(Unshown(view), unshown);
}

// Whether an entry is numbered depends on namesakes however far after it
// they stand, and on none that are not there.
TEST_F(ProfileSourcesTest, APositionCountsNamesakesAnywhereAmongTheSiblings)
{
    std::string notes;
    for (int i = 1; i <= 9; ++i)
        notes += "<Note>" + std::to_string(i) + "</Note>";
    const UserInfoView view = Parse("<?xml version=\"1.0\"?>\n<GoogleUserInfo><Id>0</Id>\n<Emails>\n"
                                    "<Email><Type>home</Type><Value>a@example.com</Value></Email>\n"
            + notes + "\n<Email><Type>work</Type><Value>b@example.com</Value></Email>\n"
            + "<Tail>t</Tail></Emails></GoogleUserInfo>\n",
        false);

    std::vector<std::string> emails;
    for (const std::string& row : RowSources(view)) {
        // rfind starting at position 0 tests only whether the row begins with "E-mail ".
        if (row.rfind("E-mail ", 0) == 0)
            emails.push_back(row);
    }
    EXPECT_EQ(emails,
        (std::vector<std::string> {
            "E-mail /GoogleUserInfo/Emails/Email[1]/Value 4", "E-mail /GoogleUserInfo/Emails/Email[2]/Value 6" }));
    std::vector<std::string> unshown;
    for (int i = 1; i <= 9; ++i)
        unshown.push_back("/GoogleUserInfo/Emails/Note[" + std::to_string(i) + "] 5 " + std::to_string(i));
    unshown.push_back("/GoogleUserInfo/Emails/Tail 7 t");
    EXPECT_EQ(Unshown(view), unshown);
}

TEST_F(ProfileSourcesTest, WhatTheRecordDropsIsListed)
{
    struct Case {
        const char* what;
        const char* rootAttributes;
        const char* body;
        std::vector<std::string> unshown;
    };
    // In the account case, the later address is kept and both texts of the first one are listed,
    // its Type included, because that Type no longer decides any row.
    const Case cases[] = {
        { "an address without a type", "", "<Emails><Email><Value>a@example.com</Value></Email></Emails>",
            { "/GoogleUserInfo/Emails/Email/Value 2 a@example.com" } },
        { "an account address replaced by a later one", "",
            "<Emails><Email><Type>account</Type><Value>a@example.com</Value></Email>"
            "<Email><Type>account</Type><Value>b@example.com</Value></Email></Emails>",
            { "/GoogleUserInfo/Emails/Email[1]/Type 2 account",
                "/GoogleUserInfo/Emails/Email[1]/Value 2 a@example.com" } },
        { "the picture's flag without the picture", "", "<Image><IsDefault>1</IsDefault></Image>",
            { "/GoogleUserInfo/Image/IsDefault 2 1" } },
        { "an attribute of a shown element, and of the root", " v=\"1\"", "<Nickname by=\"x\">N</Nickname>",
            { "/GoogleUserInfo/@v 2 1", "/GoogleUserInfo/Nickname/@by 2 x" } },
        { "text beside child elements", "", "<Emails>loose<Email><Type>home</Type></Email></Emails>",
            { "/GoogleUserInfo/Emails 2 loose" } },
    };
    for (const Case& c : cases) {
        // The root and body follow the XML declaration on one line, so every listed line is 2. The
        // trailing comment and processing instruction appear in no case's list, so they are never
        // reported as unshown.
        const UserInfoView view = Parse(std::string("<?xml version=\"1.0\"?>\n<GoogleUserInfo") + c.rootAttributes
                + "><Id>0</Id>" + c.body + "<!-- no --><?pi no?></GoogleUserInfo>\n",
            false);
        EXPECT_EQ(Unshown(view), c.unshown) << c.what;
    }
}

}  // namespace
