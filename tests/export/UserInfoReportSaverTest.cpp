/*
 * Tests the report saver, the second export of a profile, against a report writer that records
 * each call as a line of text. It mirrors the table export tests, but each field becomes a single
 * AddField, AddHyperlink or AddImage call rather than a row. The picture takes its extension from
 * the profile ID. RowReportSaver opens up the single-row operation for picture-path cases that a
 * whole-record walk never gives.
 */
#include "export/UserInfoReportSaver.h"

#include "tests/export/CapitalsTranslator.h"
#include "tests/export/SampleProfile.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingWriters.h"

#include <gtest/gtest.h>

namespace {

using userinfo::UserInfoView;
using Calls = std::vector<std::string>;

// Function name the saver logs its picture warning under.
constexpr char kInsertImage[] = "userinfo::UserInfoReportSaver::InsertImage";

// Reaches the row operation, which the walk never gives a picture path.
class RowReportSaver : public userinfo::UserInfoReportSaver {
public:
    using UserInfoReportSaver::AddRow;
    using UserInfoReportSaver::UserInfoReportSaver;
};

// Saves a whole record into a fresh recording writer and returns every call it received, in order.
Calls Save(const UserInfoView& record)
{
    test::RecordingReportWriter report;
    userinfo::UserInfoReportSaver(&report).Write(record);
    return report.calls;
}

TEST(UserInfoReportSaverTest, RowsWriteTheValueThenThePicture)
{
    // The link rules match the table export: a link equal to the value gives AddHyperlink with an
    // empty caption under "Profile:", but a plain AddField under "Link:". A different link gives a
    // hyperlink captioned by the value. A picture path adds an AddImageFile item captioned Picture
    // after any value.
    const struct {
        const char* label;
        const char* value;
        const char* link;
        const char* picturePath;
        Calls expected;
    } cases[] = {
        { "Nickname:", "Элли", "", "", { "AddField Nickname:|Элли" } },
        { "Profile:", "https://p.example.org/1", "https://p.example.org/1", "",
            { "AddHyperlink Profile:|https://p.example.org/1|" } },
        { "Profile", "https://p.example.org/1", "", "", { "AddField Profile|https://p.example.org/1" } },
        { "Link:", "Blog", "https://blog.example.org", "", { "AddHyperlink Link:|https://blog.example.org|Blog" } },
        { "Link:", "https://blog.example.org", "https://blog.example.org", "",
            { "AddField Link:|https://blog.example.org" } },
        { "Nickname:", "", "", "", {} },
        { "Nickname:", "", "", "/icons/ok.png", { "AddImageFile Picture||/icons/ok.png" } },
        { "Nickname:", "Элли", "", "/icons/ok.png",
            { "AddField Nickname:|Элли", "AddImageFile Picture||/icons/ok.png" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " = " + c.value + ", picture " + c.picturePath);
        // A fresh writer for each case, so calls from earlier cases are not compared.
        test::RecordingReportWriter report;
        RowReportSaver(&report).AddRow(c.label, c.value, c.link, c.picturePath, false, {});
        EXPECT_EQ(report.calls, c.expected);
    }
}

TEST(UserInfoReportSaverTest, AProfileWithoutPictureSaysSoAndLogsAWarning)
{
    test::LogCapture& log = test::LogCapture::Install();
    // An empty profile gives a single item: the picture caption with a text in place of an image.
    EXPECT_EQ(Save(UserInfoView()),
        Calls({
            "AddField Picture|Cann't save picture",
        }));
    const auto records = log.RecordsOf(kInsertImage);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].severity, plog::warning);
    EXPECT_EQ(records[0].line, 28u);
    EXPECT_EQ(records[0].message, "Cann't save picture");
}

TEST(UserInfoReportSaverTest, APictureTakesTheExtensionOfItsName)
{
    // The extension is the part of the ID's last path component from its last dot. "." and ".."
    // give none, and a dot in a folder name is ignored, so "dir.d/x" gives none. "x." gives a lone
    // dot, "a.b.png" gives ".png", and ".face" keeps the whole name. Non-ASCII names work the same
    // way.
    const struct {
        const char* name;
        const char* extension;
    } cases[] = {
        { "photo.jpeg", ".jpeg" },
        { "123456789", "" },
        { "a.b.png", ".png" },
        { ".", "" },
        { "..", "" },
        { "dir.d/x", "" },
        { "dir/x.gif", ".gif" },
        { "x.", "." },
        { ".face", ".face" },
        { "фото.снимок", ".снимок" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserInfoView record;
        record.id = c.name;
        // Only the ID and the avatar are set, so the image item is the first call.
        record.avatar = test::SampleAvatar();
        const Calls calls = Save(record);
        ASSERT_FALSE(calls.empty());
        // Six bytes is the length of the sample avatar, the zero included.
        EXPECT_EQ(calls.front(), std::string("AddImage Picture|6 bytes|") + c.extension);
    }
}

// The default-avatar item is written only when the profile has the flag,
// with its text as written when that is not a number.
TEST(UserInfoReportSaverTest, APictureIsFollowedByWhetherItIsTheDefault)
{
    test::LogCapture& log = test::LogCapture::Install();
    // For each state of the avatar flag, the item expected after the image; an absent flag adds
    // none.
    const struct {
        UserInfoView::Flag isDefault;
        Calls afterPicture;
    } cases[] = {
        { { true, true, {} }, { "AddField Default avatar|Yes" } },
        { { true, false, {} }, { "AddField Default avatar|No" } },
        { { true, false, "no" }, { "AddField Default avatar|no" } },
        { {}, {} },
    };
    for (const auto& c : cases) {
        // No ID is set, so the image item has an empty extension.
        UserInfoView record;
        record.avatar = test::SampleAvatar();
        record.avatarIsDefault = c.isDefault;
        test::RecordingReportWriter report;
        userinfo::UserInfoReportSaver(&report).Write(record);
        ASSERT_FALSE(report.calls.empty());
        EXPECT_EQ(report.calls[0], "AddImage Picture|6 bytes|");
        EXPECT_EQ(Calls(report.calls.begin() + 1, report.calls.end()), c.afterPicture);
        // Built with an explicit size, so the comparison keeps the zero byte of the avatar.
        EXPECT_EQ(report.images, Calls({ std::string(record.avatar.data(), record.avatar.size()) }));
    }
    // With an avatar present, no case may log a picture warning.
    EXPECT_TRUE(log.RecordsOf(kInsertImage).empty());
}

TEST(UserInfoReportSaverTest, EmptyAddressesAndPlacesAreLeftOut)
{
    UserInfoView record;
    record.primaryEmail = { "account", "p@example.org" };
    // The empty address and the empty place are skipped, and the primary address leads the
    // e-mails.
    record.emails = { { "home", "" }, { "work", "w@example.org" } };
    record.placesLived = { { "Ljubljana", true }, { "", false }, { "Bled", false } };
    EXPECT_EQ(Save(record),
        Calls({
            "AddField Picture|Cann't save picture",
            "AddField E-mails|p@example.org",
            "AddField E-mails|w@example.org",
            "AddField Places lived|Ljubljana",
            "AddField Places lived|Bled",
        }));
}

TEST(UserInfoReportSaverTest, CaptionsAndAnswersAreTranslatedTheLogIsNot)
{
    test::LogCapture& log = test::LogCapture::Install();
    // With this translator in place, captions and fixed answers come out in capitals, and profile
    // values stay as given.
    const test::CapitalsTranslator translator;
    UserInfoView record;
    record.primaryEmail = { "account", "p@example.org" };
    record.placesLived = { { "Bled", false } };
    record.url = "https://p.example.org/1";
    record.verified = { true, false, {} };
    record.avatarIsDefault = { true, false, {} };
    EXPECT_EQ(Save(record),
        Calls({
            "AddField PICTURE|CANN'T SAVE PICTURE",
            "AddField E-MAILS|p@example.org",
            "AddField PLACES LIVED|Bled",
            "AddHyperlink PROFILE:|https://p.example.org/1|",
            "AddField VERIFIED ACCOUNT:|NO",
        }));
    // The log keeps the warning untranslated.
    const auto records = log.RecordsOf(kInsertImage);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].message, "Cann't save picture");

    record.avatar = test::SampleAvatar();
    const Calls calls = Save(record);
    ASSERT_GE(calls.size(), 2u);
    // The record has no ID, so the extension stays empty, while the caption is translated.
    EXPECT_EQ(calls[0], "AddImage PICTURE|6 bytes|");
    EXPECT_EQ(calls[1], "AddField DEFAULT AVATAR|NO");
}

TEST(UserInfoReportSaverTest, AWholeProfileGivesEveryItemInOrder)
{
    // The profile's ID has no dot, so the image item has no extension. Otherwise the items follow
    // the same order as the table export's rows.
    EXPECT_EQ(Save(test::SampleProfile()),
        Calls({
            "AddImage Picture|6 bytes|",
            "AddField Default avatar|No",
            "AddField Display name:|Élodie Varga-Novák",
            "AddField First name:|Élodie",
            "AddField Last name:|Varga-Novák",
            "AddField Nickname:|Элли",
            "AddField Account type:|person",
            "AddField ID:|104857600123456789012",
            "AddField Birthday:|1985-07-14",
            "AddField E-mails|elodie.vn@example.com",
            "AddField E-mails|e.varga@geodesy.example.org",
            "AddField Relationship status:|married",
            "AddField Domain:|example.org",
            "AddField Organization name:|Geodetic Institute",
            "AddField Organization title:|Cartographer",
            "AddField Organization type:|work",
            "AddField Organization start date:|2009-09-01",
            "AddField Places lived|Ljubljana",
            "AddField Places lived|Bled",
            "AddField Language:|sl",
            "AddField Gender:|female",
            "AddHyperlink Profile:|https://plus.google.com/104857600123456789012|",
            "AddHyperlink Social profile:|https://profiles.example.org/elodie|Personal profile",
            "AddField Link:|https://maps.example.org",
            "AddField Occupation:|Cartographer",
            "AddField Bragging rights:|Walked every marked trail",
            "AddField Tag line:|Maps, mountains & marginalia",
            "AddField Verified account:|Yes",
            "AddField Is G+ account:|No",
            "AddField Plus One (+1):|37",
            "AddField Skills:|GIS, orienteering",
            "AddField About user:|Map-maker by trade.\n\nWeekends: the trails above Bled.",
        }));
}

}  // namespace
