/*
 * Tests the table export of a profile by running it against a table that records each call, then
 * comparing the rows it built. Most tests go through Export, which writes a whole record.
 * RowExport opens up the single-row operation, so that cases with a picture path, which a
 * whole-record walk never gives, can be checked directly. Each row is compared as its caption
 * paired with the call that wrote its value. The log capture checks the warning the export logs
 * when a profile has no picture.
 */
#include "export/UserInfoExport.h"

#include "tests/export/CapitalsTranslator.h"
#include "tests/export/SampleProfile.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingWriters.h"

#include <gtest/gtest.h>

namespace {

using userinfo::UserInfoView;
using Rows = std::vector<test::RecordingTable::Row>;

// Function name the export logs its picture warning under; the tests filter the captured records
// by it.
constexpr char kInsertImage[] = "userinfo::UserInfoExport::InsertImage";

// Reaches the row operation, which the walk never gives a picture path.
class RowExport : public userinfo::UserInfoExport {
public:
    using UserInfoExport::AddRow;
    using UserInfoExport::UserInfoExport;
};

// Writes the whole record into a fresh recording table and returns its rows in the short form of
// caption and value call.
Rows Export(const UserInfoView& record)
{
    test::RecordingTable table;
    userinfo::UserInfoExport(&table).Write(record);
    return table.Rows();
}

// Checks the full call order of one row: the row opens, the key and value columns are each
// declared before their cell is written, and the row closes.
TEST(UserInfoExportTest, ARowDeclaresEachColumnBeforeItsCell)
{
    test::RecordingTable table;
    RowExport(&table).AddRow("Nickname:", "Элли", {}, {}, false, {});
    EXPECT_EQ(table.calls,
        std::vector<std::string>({
            "BeginRow 17",
            "DeclareColumn Key 30 1",
            "WriteText Key|Nickname:",
            "DeclareColumn Value 30 1",
            "WriteText Value|Элли",
            "EndRow",
        }));
}

TEST(UserInfoExportTest, RowsWriteTheValueThenThePicture)
{
    // Each case lists the arguments of one row and the rows it must give. The link chooses between
    // plain text and a hyperlink, and a picture path adds a separate Picture row after the value.
    // For example, a link equal to the value becomes a hyperlink with an empty caption under
    // "Profile:", but plain text under "Link:". An empty value with no picture writes nothing at
    // all.
    const struct {
        const char* label;
        const char* value;
        const char* link;
        const char* picturePath;
        Rows expected;
    } cases[] = {
        { "Nickname:", "Элли", "", "", { { "Nickname:", "WriteText Value|Элли" } } },
        { "Profile:", "https://p.example.org/1", "https://p.example.org/1", "",
            { { "Profile:", "WriteHyperlink Value|https://p.example.org/1|" } } },
        { "Profile", "https://p.example.org/1", "", "", { { "Profile", "WriteText Value|https://p.example.org/1" } } },
        { "Link:", "Blog", "https://blog.example.org", "",
            { { "Link:", "WriteHyperlink Value|https://blog.example.org|Blog" } } },
        { "Link:", "https://blog.example.org", "https://blog.example.org", "",
            { { "Link:", "WriteText Value|https://blog.example.org" } } },
        { "Nickname:", "", "", "", {} },
        { "Nickname:", "", "", "/icons/ok.png", { { "Picture", "WriteImageFile Value||/icons/ok.png|" } } },
        { "Nickname:", "Элли", "", "/icons/ok.png",
            { { "Nickname:", "WriteText Value|Элли" }, { "Picture", "WriteImageFile Value||/icons/ok.png|" } } },
    };
    for (const auto& c : cases) {
        // Names the case in any failure message, since every case shares one assertion.
        SCOPED_TRACE(std::string(c.label) + " = " + c.value + ", picture " + c.picturePath);
        // A fresh table for each case, so rows from earlier cases cannot enter the comparison.
        test::RecordingTable table;
        RowExport(&table).AddRow(c.label, c.value, c.link, c.picturePath, false, {});
        EXPECT_EQ(table.Rows(), c.expected);
    }
}

TEST(UserInfoExportTest, AProfileWithoutPictureSaysSoAndLogsAWarning)
{
    // Records log lines from here on, so that the export's warning can be inspected afterwards.
    test::LogCapture& log = test::LogCapture::Install();
    // An empty profile has no avatar, so the picture row carries a text in place of an image.
    // Every other field is empty and gives no row.
    EXPECT_EQ(Export(UserInfoView()),
        Rows({
            { "Picture", "WriteText Value|Cannot save picture" },
        }));
    const auto records = log.RecordsOf(kInsertImage);
    // The missing picture is warned about exactly once.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].severity, plog::warning);
    EXPECT_EQ(records[0].line, 39u);
    EXPECT_EQ(records[0].message, "Cannot save picture");
}

// The default-avatar row is written only when the profile has the flag, with
// its text as written when that is not a number.
TEST(UserInfoExportTest, APictureIsAPngFollowedByWhetherItIsTheDefault)
{
    test::LogCapture& log = test::LogCapture::Install();
    // For each state of the avatar flag, the rows expected between the picture and the ID row; an
    // absent flag adds none.
    const struct {
        UserInfoView::Flag isDefault;
        Rows afterPicture;
    } cases[] = {
        { { true, true, {} }, { { "Default avatar", "WriteText Value|Yes" } } },
        { { true, false, {} }, { { "Default avatar", "WriteText Value|No" } } },
        { { true, false, "no" }, { { "Default avatar", "WriteText Value|no" } } },
        { {}, {} },
    };
    for (const auto& c : cases) {
        UserInfoView record;
        // The ID names a .jpeg file, yet the image row below expects .png: this export does not
        // take the extension from the ID, unlike the report saver.
        record.id = "photo.jpeg";
        record.avatar = test::SampleAvatar();
        record.avatarIsDefault = c.isDefault;
        test::RecordingTable table;
        userinfo::UserInfoExport(&table).Write(record);
        const Rows rows = table.Rows();
        ASSERT_FALSE(rows.empty());
        // The image row comes first and is given all six bytes.
        EXPECT_EQ(rows[0], test::RecordingTable::Row("Picture", "WriteImage Value|6 bytes|.png"));
        Rows expected = c.afterPicture;
        expected.push_back({ "ID:", "WriteText Value|photo.jpeg" });
        EXPECT_EQ(Rows(rows.begin() + 1, rows.end()), expected);
        // The string is built with an explicit size, so the zero byte inside the avatar is kept
        // rather than ending the text.
        EXPECT_EQ(table.images, std::vector<std::string>({ std::string(record.avatar.data(), record.avatar.size()) }));
    }
    // With an avatar present, no case may log a picture warning.
    EXPECT_TRUE(log.RecordsOf(kInsertImage).empty());
}

TEST(UserInfoExportTest, EmptyAddressesAndPlacesAreLeftOut)
{
    UserInfoView record;
    record.primaryEmail = { "account", "p@example.org" };
    // The empty address and the empty place are skipped, and their neighbours keep their order;
    // the primary address comes before the other e-mails.
    record.emails = { { "home", "" }, { "work", "w@example.org" } };
    record.placesLived = { { "Ljubljana", true }, { "", false }, { "Bled", false } };
    EXPECT_EQ(Export(record),
        Rows({
            { "Picture", "WriteText Value|Cannot save picture" },
            { "E-mails", "WriteText Value|p@example.org" },
            { "E-mails", "WriteText Value|w@example.org" },
            { "Places lived", "WriteText Value|Ljubljana" },
            { "Places lived", "WriteText Value|Bled" },
        }));
}

TEST(UserInfoExportTest, CaptionsAndAnswersAreTranslatedColumnsAndFormatAreNot)
{
    test::LogCapture& log = test::LogCapture::Install();
    // With this translator in place, the export's captions and its fixed answers come out in
    // capitals, while values taken from the profile, such as addresses, places and links, stay as
    // given.
    const test::CapitalsTranslator translator;
    UserInfoView record;
    record.primaryEmail = { "account", "p@example.org" };
    record.placesLived = { { "Bled", false } };
    record.url = "https://p.example.org/1";
    record.verified = { true, false, {} };
    record.avatarIsDefault = { true, false, {} };

    test::RecordingTable table;
    userinfo::UserInfoExport(&table).Write(record);
    EXPECT_EQ(table.Rows(),
        Rows({
            { "PICTURE", "WriteText Value|CANNOT SAVE PICTURE" },
            { "E-MAILS", "WriteText Value|p@example.org" },
            { "PLACES LIVED", "WriteText Value|Bled" },
            { "PROFILE:", "WriteHyperlink Value|https://p.example.org/1|" },
            { "VERIFIED ACCOUNT:", "WriteText Value|NO" },
        }));
    // The log keeps the text untranslated, while the row shows it in capitals.
    const auto records = log.RecordsOf(kInsertImage);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].message, "Cannot save picture");

    // A second export of the same record, now with an avatar, checks that the picture caption and
    // the default-avatar answer are translated too.
    record.avatar = test::SampleAvatar();
    const Rows rows = Export(record);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], test::RecordingTable::Row("PICTURE", "WriteImage Value|6 bytes|.png"));
    EXPECT_EQ(rows[1], test::RecordingTable::Row("DEFAULT AVATAR", "WriteText Value|NO"));
}

TEST(UserInfoExportTest, AWholeProfileGivesEveryRowInOrder)
{
    // The expected list fixes the order of every row, which differs from the order the fields are
    // set in the profile. The primary address leads the e-mails, and the flags come near the end,
    // answered Yes or No.
    EXPECT_EQ(Export(test::SampleProfile()),
        Rows({
            { "Picture", "WriteImage Value|6 bytes|.png" },
            { "Default avatar", "WriteText Value|No" },
            { "Display name:", "WriteText Value|Élodie Varga-Novák" },
            { "First name:", "WriteText Value|Élodie" },
            { "Last name:", "WriteText Value|Varga-Novák" },
            { "Nickname:", "WriteText Value|Элли" },
            { "Account type:", "WriteText Value|person" },
            { "ID:", "WriteText Value|104857600123456789012" },
            { "Birthday:", "WriteText Value|1985-07-14" },
            { "E-mails", "WriteText Value|elodie.vn@example.com" },
            { "E-mails", "WriteText Value|e.varga@geodesy.example.org" },
            { "Relationship status:", "WriteText Value|married" },
            { "Domain:", "WriteText Value|example.org" },
            { "Organization name:", "WriteText Value|Geodetic Institute" },
            { "Organization title:", "WriteText Value|Cartographer" },
            { "Organization type:", "WriteText Value|work" },
            { "Organization start date:", "WriteText Value|2009-09-01" },
            { "Places lived", "WriteText Value|Ljubljana" },
            { "Places lived", "WriteText Value|Bled" },
            { "Language:", "WriteText Value|sl" },
            { "Gender:", "WriteText Value|female" },
            { "Profile:", "WriteHyperlink Value|https://plus.google.com/104857600123456789012|" },
            { "Social profile:", "WriteHyperlink Value|https://profiles.example.org/elodie|Personal profile" },
            { "Link:", "WriteText Value|https://maps.example.org" },
            { "Occupation:", "WriteText Value|Cartographer" },
            { "Bragging rights:", "WriteText Value|Walked every marked trail" },
            { "Tag line:", "WriteText Value|Maps, mountains & marginalia" },
            { "Verified account:", "WriteText Value|Yes" },
            { "Is G+ account:", "WriteText Value|No" },
            { "Plus One (+1):", "WriteText Value|37" },
            { "Skills:", "WriteText Value|GIS, orienteering" },
            { "About user:", "WriteText Value|Map-maker by trade.\n\nWeekends: the trails above Bled." },
        }));
}

}  // namespace
