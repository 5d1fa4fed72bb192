// The plug-in on the profile of a Takeout export, driven as a host drives
// it: the path it parses is the one cmn::takeout::ProfilePath makes. The
// bundled sample is packed by scripts/make-takeout-archives into a temporary
// folder once for the suite.

#include "common/takeout/TakeoutExport.h"
#include "common/takeout/TakeoutProfile.h"
#include "contract/IParseReadout.h"
#include "contract/IProfileSources.h"
#include "module/UserInfoPlugIn.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/NextModal.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TempDir.h"
#include "tests/support/TakeoutArchives.h"
#include "ui/ImageWidget.h"
#include "ui/UserInfoWidget.h"

#include <boost/filesystem/operations.hpp>

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = boost::filesystem;

// The name stem shared by the suite's archives. The subfolders zip, tgz, split and german each
// hold archives named from it.
const std::string kExport = "takeout-20261201T101010Z";

fs::path Sample()
{
    return test::TakeoutSample();
}

// Converts a path to QString through its native string form. Expected paths in the assertions are
// built the same way.
QString Text(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// The path a host hands the module for the export it was given.
fs::path ProfilePathOf(const fs::path& input)
{
    // Mirrors a host. It recognises the export from a one-element input list, finds its profile,
    // and builds the path the module is handed. For the split archive, that path lies under the
    // second part (see the cases below).
    const cmn::takeout::TakeoutExport source = *cmn::takeout::RecogniseExport({ input });
    return cmn::takeout::ProfilePath(source, cmn::takeout::FindProfile(source));
}

// A row as "label<TAB>value".
QStringList RowTexts(const core::ProfileSources& sources)
{
    // Unlike the TSV export, labels and values are joined without escaping.
    QStringList rows;
    for (const core::SourcedRow& row : sources.rows)
        rows << row.label + '\t' + row.value;
    return rows;
}

// The exports' row for a profile without photo.
const QString kNoPicture = "Picture\tCannot save picture";

// The sample's rows, photo aside.
const QStringList kSampleRows = {
    "Display name:\tAino Kallio-Brennan",
    "First name:\tAino",
    "Last name:\tKallio-Brennan",
    "Birthday:\t1991-04-23",
    "E-mails\taino.kallio.brennan@example.org",
    "E-mails\ta.kallio@example.net",
    "Gender:\tfemale",
};

class TakeoutPlugInTest : public ::testing::Test {
protected:
    // The archives are built once for the whole suite and shared by every test through the static
    // pointer. TearDownTestSuite releases them.
    static void SetUpTestSuite()
    {
        s_archives = std::make_unique<test::TakeoutArchives>();
    }
    static void TearDownTestSuite() { s_archives.reset(); }

    // Every archive byte for byte as it was.
    void TearDown() override { EXPECT_EQ(test::ListTree(s_archives->Folder()), s_archives->Made()); }

    // The path of a named archive, such as "zip/<stem>-001.zip", inside the suite's archive
    // folder.
    static fs::path Archive(const std::string& name) { return s_archives->Path(name); }

    // Every query after this call reads the result of this parse.
    void Parse(const fs::path& profilePath)
    {
        plugIn.SetDataPath(Text(profilePath));
        plugIn.RunParse();
    }
    core::ProfileSources Sources()
    {
        auto* sources = static_cast<core::IProfileSources*>(plugIn.qt_metacast("orb.core.IProfileSources"));
        return sources ? sources->GetProfileSources() : core::ProfileSources();
    }
    // Same pattern as Sources(): a default ParseReadout is returned when the interface is absent.
    core::ParseReadout Readout()
    {
        auto* readout = static_cast<core::IParseReadout*>(plugIn.qt_metacast("orb.core.IParseReadout"));
        return readout ? readout->GetParseReadout() : core::ParseReadout();
    }

    static std::unique_ptr<test::TakeoutArchives> s_archives;
    google::userinfo::UserInfoPlugIn plugIn;
};

std::unique_ptr<test::TakeoutArchives> TakeoutPlugInTest::s_archives;

TEST_F(TakeoutPlugInTest, EachFormOfTheSampleGivesTheSameRowsAndSources)
{
    // Only the prefix up to "bytes " is checked, so the rest of the picture row's text is left
    // open.
    const std::string photo = test::ReadFile(Sample() / "Takeout/Profile/ProfilePhoto.jpg");
    // The picture row's text names the photo's size.
    const QString picture = "Picture\t[image " + QString::number(photo.size()) + " bytes ";
    struct Case {
        fs::path input;
        fs::path base;  // of the profile path
    };
    // The unpacked folder, a zip, a tgz, and a split zip. For the split zip, the profile document
    // lies in part 002, so its base differs from the input.
    const Case cases[] = {
        { Sample(), Sample() },
        { Archive("zip/" + kExport + "-001.zip"), Archive("zip/" + kExport + "-001.zip") },
        { Archive("tgz/" + kExport + "-001.tgz"), Archive("tgz/" + kExport + "-001.tgz") },
        { Archive("split/" + kExport + "-001.zip"), Archive("split/" + kExport + "-002.zip") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.string());
        const fs::path profilePath = ProfilePathOf(c.input);
        // The archive path is used like a folder: the document's path inside the export is joined
        // onto it.
        ASSERT_EQ(profilePath, c.base / "Takeout/Profile/Profile.json");
        Parse(profilePath);

        EXPECT_EQ(plugIn.GetCategoryDataSize(), 1);
        // The avatar bytes must equal the photo file byte for byte.
        EXPECT_EQ(std::string(plugIn.GetUserInfo().avatar.begin(), plugIn.GetUserInfo().avatar.end()), photo);
        const core::ProfileSources sources = Sources();
        EXPECT_EQ(sources.document, Text(profilePath));
        const QStringList rows = RowTexts(sources);
        ASSERT_FALSE(rows.isEmpty());
        // The picture row comes first, and the remaining rows must equal kSampleRows in order.
        EXPECT_TRUE(rows.front().startsWith(picture)) << rows.front().toStdString();
        EXPECT_EQ(rows.mid(1), kSampleRows);

        const core::ParseReadout readout = Readout();
        EXPECT_EQ(readout.outcome, core::ParseOutcome::kProfile);
        EXPECT_TRUE(readout.failure.isEmpty());
        // These forms go through no manifest, so the readout names the profile and the photo but
        // no manifest and no entries.
        EXPECT_EQ(readout.profile.path, Text(profilePath));
        EXPECT_EQ(readout.avatar.path, Text(c.base / "Takeout/Profile/ProfilePhoto.jpg"));
        EXPECT_TRUE(readout.avatarRead);
        EXPECT_TRUE(readout.manifest.path.isEmpty());
        EXPECT_TRUE(readout.manifestEntries.empty());
    }
}

// Each row names the document, the value's JSON Pointer and its line, where
// the document writes the pointer's last key; the picture names the photo.
TEST_F(TakeoutPlugInTest, SourcesAreJsonPointersWithLines)
{
    const fs::path profilePath = ProfilePathOf(Archive("zip/" + kExport + "-001.zip"));
    Parse(profilePath);
    const core::ProfileSources sources = Sources();
    QStringList found;
    for (const core::SourcedRow& row : sources.rows)
        found << row.label + ' ' + row.source.file + ' ' + row.source.path + ' ' + QString::number(row.source.line);
    const QString document = Text(profilePath);
    // The photo sits next to Profile.json, and the picture row cites it.
    const QString photo = Text(profilePath.parent_path() / "ProfilePhoto.jpg");
    const QStringList expected = {
        "Picture " + photo + "  0",
        "Display name: " + document + " /displayName 2",
        "First name: " + document + " /name/givenName 4",
        "Last name: " + document + " /name/familyName 5",
        "Birthday: " + document + " /birthday 17",
        "E-mails " + document + " /emails/0/value 10",
        "E-mails " + document + " /emails/1/value 13",
        "Gender: " + document + " /gender/type 19",
    };
    EXPECT_EQ(found, expected);

    // The lines come from the unpacked sample, whose Profile.json is what the archives were packed
    // from.
    const QStringList lines
        = QString::fromStdString(test::ReadFile(Sample() / "Takeout/Profile/Profile.json")).split('\n');
    for (const core::SourcedRow& row : sources.rows) {
        if (row.source.path.isEmpty())
            continue;
        const QString key = row.source.path.section('/', -1);
        EXPECT_TRUE(lines[row.source.line - 1].contains('"' + key + '"')) << row.source.path.toStdString();
    }
}

TEST_F(TakeoutPlugInTest, WhatNoRowShowsIsListedWithPointerAndLine)
{
    Parse(ProfilePathOf(Sample()));
    QStringList unshown;
    for (const core::UnshownElement& element : Sources().unshown)
        unshown << element.path + ' ' + QString::number(element.line) + ' ' + element.text;
    // Exactly these two values, each with its pointer and line, and in this order.
    EXPECT_EQ(unshown,
        QStringList({ "/name/formattedName 6 Aino Kallio-Brennan", "/urls/0/value 23 https://example.org/~aino" }));
}

// A Takeout profile has neither flag: no row for them, nor for a default
// picture, on the page or in the record.
TEST_F(TakeoutPlugInTest, NoRowsOfFlagsTheExportDoesNotHold)
{
    Parse(ProfilePathOf(Sample()));
    for (const QString& row : RowTexts(Sources())) {
        EXPECT_FALSE(row.startsWith("Verified account")) << row.toStdString();
        EXPECT_FALSE(row.startsWith("Is G+ account")) << row.toStdString();
        EXPECT_FALSE(row.startsWith("Default avatar")) << row.toStdString();
    }
    // The record interface must be present. Each absent flag reads as present == false, not as a
    // false value.
    auto* records = static_cast<core::IProfileRecord*>(plugIn.qt_metacast("orb.core.IProfileRecord"));
    ASSERT_NE(records, nullptr);
    const core::ProfileRecord record = records->GetProfileRecord();
    EXPECT_FALSE(record.verified.present);
    EXPECT_FALSE(record.plusUser.present);
    EXPECT_FALSE(record.defaultAvatar.present);
    EXPECT_EQ(record.displayName, "Aino Kallio-Brennan");
    EXPECT_EQ(record.emails.size(), 2u);
}

TEST_F(TakeoutPlugInTest, TheGermanNamedExport)
{
    // The German-named export has no photo, so its first row is kNoPicture and the readout names
    // no avatar.
    for (const std::string& name : { "german/" + kExport + "-001.zip", "german/" + kExport + "-001.tgz" }) {
        SCOPED_TRACE(name);
        const fs::path profilePath = ProfilePathOf(Archive(name));
        // The folder and document carry the German names Profil and Profil.json, and the module is
        // handed that path.
        ASSERT_EQ(profilePath, Archive(name) / "Takeout/Profil/Profil.json");
        Parse(profilePath);
        EXPECT_EQ(plugIn.GetCategoryDataSize(), 1);
        const core::ProfileSources sources = Sources();
        EXPECT_EQ(sources.document, Text(profilePath));
        EXPECT_EQ(RowTexts(sources), QStringList(kNoPicture) + kSampleRows);
        const core::ParseReadout readout = Readout();
        EXPECT_EQ(readout.outcome, core::ParseOutcome::kProfile);
        EXPECT_TRUE(readout.avatar.path.isEmpty());
        EXPECT_FALSE(readout.avatarRead);
    }
}

// Small exports written by the test: a document that is not JSON, one
// without gender and e-mails.
TEST_F(TakeoutPlugInTest, SmallExports)
{
    struct Case {
        std::string what;
        std::string document;
        qint64 size;
        QStringList rows;
        // The size field is compared with GetCategoryDataSize, which is 1 only when a profile was
        // loaded.
        QString failure;  // the start of the readout's failure
    };
    const Case cases[] = {
        { "not JSON", "{\n  \"displayName\": \"Ada\",\n}\n", 0, {},
            "%1 is not a JSON document: Expected a key in double quotes at line 3, column 1" },
        { "no gender, no e-mails", "{\n  \"displayName\": \"Ada\",\n  \"name\": {\"givenName\": \"Ada\"}\n}\n", 1,
            { "Display name:\tAda", "First name:\tAda" }, {} },
        { "top level not an object", "[]", 0, {},
            "%1 holds no profile: its top level, at line 1, column 1, is an array" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const test::TempDir folder;
        const fs::path profilePath = folder.WriteFile("Takeout/Profile/Profile.json", c.document);
        Parse(profilePath);
        EXPECT_EQ(plugIn.GetCategoryDataSize(), c.size);
        // The kNoPicture row appears even when the document cannot be loaded.
        EXPECT_EQ(RowTexts(Sources()), QStringList(kNoPicture) + c.rows);
        const core::ParseReadout readout = Readout();
        EXPECT_EQ(readout.profile.path, Text(profilePath));
        EXPECT_FALSE(readout.avatarRead);
        if (c.failure.isEmpty()) {
            EXPECT_EQ(readout.outcome, core::ParseOutcome::kProfile);
            EXPECT_TRUE(readout.failure.isEmpty());
        } else {
            EXPECT_EQ(readout.outcome, core::ParseOutcome::kProfileUnloadable);
            const QString failure = QString(c.failure).arg(Text(profilePath));
            // Only the start of the failure is compared, because the readout may add more after
            // it.
            EXPECT_EQ(readout.failure.left(failure.size()), failure);
        }
    }
}

// A path that has not the shape of a Takeout profile document gets no
// parser; one that has it and names nothing reads as no profile.
TEST_F(TakeoutPlugInTest, PathsOfNoTakeoutProfile)
{
    const test::TempDir folder;
    const fs::path zip = Archive("zip/" + kExport + "-001.zip");
    struct Case {
        fs::path path;
        bool parser;
    };
    // A path lacking the Takeout folder, one nested too deep, and the photo all get no parser.
    // Other.json directly in the Profile folder gets a parser, but it names no profile document.
    const Case cases[] = {
        { folder.WriteFile("Profile/Profile.json", R"({"displayName": "Ada", "gender": {}})"), false },
        { zip / "Takeout/Profile/Deeper/Profile.json", false },
        { zip / "Takeout/Profile/ProfilePhoto.jpg", false },
        { zip / "Takeout/Profile/Other.json", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        Parse(c.path);
        EXPECT_EQ(plugIn.GetCategoryDataSize(), 0);
        // A category plug-in exists exactly when a parser was made for the path.
        EXPECT_EQ(plugIn.GetCategoryPlugIn() != nullptr, c.parser);
        if (c.parser) {
            EXPECT_EQ(Readout().outcome, core::ParseOutcome::kProfileUnloadable);
            // The exact text of the failure, with the path given first.
            EXPECT_EQ(Readout().failure, Text(c.path) + " names no profile document of a Takeout export.");
        }
    }
}

// The picture's save refuses the folder the archives lie in.
TEST_F(TakeoutPlugInTest, ThePicturesSaveRefusesTheExportsFolder)
{
    const fs::path zip = Archive("zip/" + kExport + "-001.zip");
    Parse(ProfilePathOf(zip));
    plugIn.CreateView();
    std::unique_ptr<core::CategoryViewBase> view(plugIn.TakeView());
    auto* avatar = view->findChild<userinfo::ui::ImageWidget*>();
    ASSERT_NE(avatar, nullptr);
    QString refusal;
    // The next message box is accepted, and its text is captured into refusal.
    test::AcceptNextMessageBox(&refusal);
    // The target lies in the archive's own folder. TearDown separately checks that the suite's
    // archive folder is unchanged byte for byte.
    const QString inside = Text(zip.parent_path() / "avatar.jpg");
    avatar->SavePictureTo(inside, avatar->SaveFilters().first());
    EXPECT_EQ(refusal, inside + ": refusing to write inside the download folder " + Text(zip.parent_path()));
}

}  // namespace
