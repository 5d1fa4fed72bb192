/*
 * Checks the user-information plug-in as a host uses it. The tests cover matching manifest names
 * to a parser, parsing the sample download and journaling warnings, its category identity and
 * metadata, the Qt cast identities it answers, and the life of its category view and export
 * button. When a test needs to rename the manifest, edit the profile or add a snapshot file, it
 * copies the sample into a temporary folder first. A scripted subclass swaps in its own parser
 * registry, so repeated parses and parser failures can be counted and triggered without real
 * parsing.
 */
#include "common/CommonExceptions.h"
#include "contract/IExportButtonWidget.h"
#include "module/UserInfoPlugIn.h"
#include "tests/support/LoadedJournal.h"
#include "tests/support/NextModal.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/RunOnWorker.h"
#include "tests/support/SampleDownload.h"
#include "tests/support/TempDir.h"
#include "ui/ExportButton.h"
#include "ui/ImageWidget.h"
#include "ui/UserInfoWidget.h"

#include <boost/filesystem/operations.hpp>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QPointer>

#include <gtest/gtest.h>

#include <functional>
#include <new>

namespace {

namespace fs = boost::filesystem;

const fs::path kSample = test::SampleFolder();
const QString kSampleManifest = QString::fromStdString(test::SampleManifest().string());

// The sample download under another folder, its manifest renamed.
QString CopySample(const fs::path& folder, const std::string& manifestName)
{
    // Copies the whole sample, then renames Manifest/Manifest.xml so the parser lookup sees a
    // different file name. The returned path is the renamed manifest.
    fs::copy(kSample, folder, fs::copy_options::recursive);
    const fs::path manifest = folder / "Manifest" / manifestName;
    fs::rename(folder / "Manifest" / "Manifest.xml", manifest);
    return QString::fromStdString(manifest.string());
}

// A key starting with a dot matches the extension; any other key matches the whole file name. Case
// is ignored, and only the last path component counts, as "/d.xml/Manifest" shows.
TEST(ParserFactoryEntryTest, MatchesTheExtensionOrTheWholeFileNameInAnyCase)
{
    struct Case {
        const wchar_t* key;
        const char* manifest;
        bool matches;
    };
    const Case cases[] = {
        { L".xml", "/d/Manifest.xml", true },
        { L".xml", "/d/Manifest.XML", true },
        { L".xml", "/d/manifest.Xml", true },
        { L".xml", "/d/Manifest.xml.bak", false },
        { L".xml", "/d/Manifestxml", false },
        { L".xml", "/d.xml/Manifest", false },
        { L".xml", "/d/Manifest.json", false },
        { L"Manifest.xml", "/d/MANIFEST.XML", true },
        { L"Manifest.xml", "/d/Other.xml", false },
    };
    for (const Case& c : cases) {
        // The factory is left empty because only Matches is exercised.
        const userinfo::ParserFactoryEntry entry { c.key, {} };
        EXPECT_EQ(entry.Matches(c.manifest), c.matches) << c.manifest;
    }
}

// The user-information plug-in on the sample download, as a host drives it.
class UserInfoPlugInTest : public ::testing::Test {
protected:
    void Parse(const QString& manifest)
    {
        plugIn.SetDataPath(manifest);
        plugIn.RunParse();
    }

    google::userinfo::UserInfoPlugIn plugIn;
};

TEST_F(UserInfoPlugInTest, ParsesTheSampleWithItsJournalEntries)
{
    // Created before the parse, so the entries checked are the ones the parse adds.
    const test::LoadedJournal journal;
    ASSERT_TRUE(journal.IsLoaded());
    // The address is taken before parsing; the check below shows the same record is refilled
    // rather than replaced.
    const userinfo::UserInfoView* const record = &plugIn.GetUserInfo();

    Parse(kSampleManifest);

    // Once a parser matched, the plug-in answers as its own category.
    ASSERT_EQ(plugIn.GetCategoryPlugIn(), &plugIn);
    EXPECT_EQ(plugIn.GetCategoryDataSize(), 1);
    EXPECT_EQ(plugIn.GetUserInfo().id, "104857600123456789012");
    EXPECT_EQ(&plugIn.GetUserInfo(), record);
    EXPECT_EQ(journal.NewEntryTexts(),
        (std::vector<std::string> { "Info: [User Info]: Parsing User Info started.",
            "Info: [User Info]: UserInfo have been parsed successfully.", "Info: [User Info]: 1 records extracted." }));
}

// What the parser kept as written reaches the journal as warnings of the
// parse, and the profile is parsed all the same.
TEST_F(UserInfoPlugInTest, FieldsKeptAsWrittenAreJournalWarnings)
{
    const test::TempDir folder;
    const QString manifest = CopySample(folder.Path() / "download", "Manifest.xml");
    const fs::path profile = folder.Path() / "download" / "UserInfo" / "UserInfo.xml";
    std::string text = test::ReadFile(profile);
    // The replaced lengths, 12 and 21 characters, cover exactly the searched text, so only the
    // value inside each tag changes.
    text.replace(text.find("<Verified>0<"), 12, "<Verified>no<");
    text.replace(text.find("<Birthday>1985-07-14<"), 21, "<Birthday>0000-07-14<");
    folder.WriteFile("download/UserInfo/UserInfo.xml", text);
    const test::LoadedJournal journal;
    ASSERT_TRUE(journal.IsLoaded());

    Parse(manifest);

    EXPECT_EQ(plugIn.GetCategoryDataSize(), 1);
    // Values that fail to convert are kept as the text written in the file.
    EXPECT_EQ(plugIn.GetUserInfo().verified.text, "no");
    EXPECT_EQ(plugIn.GetUserInfo().birthday.dateText, "0000-07-14");
    EXPECT_EQ(journal.NewEntryTexts(),
        (std::vector<std::string> { "Info: [User Info]: Parsing User Info started.",
            "Warning: [User Info]: GoogleUserInfo/Verified (line 31) is not a number: \"no\"",
            "Warning: [User Info]: GoogleUserInfo/Birthday (line 29) is not a calendar date (YYYY-MM-DD) and is shown "
            "as written: \"0000-07-14\"",
            "Info: [User Info]: UserInfo have been parsed successfully.", "Info: [User Info]: 1 records extracted." }));
}

TEST_F(UserInfoPlugInTest, AnswersAsTheUserInfoCategory)
{
    Parse(kSampleManifest);
    core::ICategoryPlugIn* const category = plugIn.GetCategoryPlugIn();
    ASSERT_NE(category, nullptr);

    EXPECT_EQ(category->GetName(), "User Info");
    // The plug-in-base side reports the same name as the category side.
    EXPECT_EQ(static_cast<core::IPlugInBase&>(plugIn).GetName(), "User Info");
    EXPECT_EQ(category->GetIconPath(), ":/Resources/UserInfoResources/images/UserInfo.svg");
    EXPECT_EQ(category->GetSelectedIconPath(), category->GetIconPath());
    EXPECT_EQ(plugIn.GetShortcut(), "Ctrl+Shift+U");
    EXPECT_EQ(category->GetHeaderWidget(), nullptr);
    EXPECT_EQ(category->GetFooterWidget(), nullptr);
    EXPECT_EQ(plugIn.GetFileFilter(), "Excel file (*.xlsx)");
    const PlugInVersion& version = plugIn.GetVersion();
    EXPECT_EQ(std::vector<std::uint32_t>({ version.major, version.minor, version.build, version.revision }),
        std::vector<std::uint32_t>({ 2, 20, 33820, 0 }));
}

TEST_F(UserInfoPlugInTest, DownloadsWithoutAParserGiveNoCategory)
{
    struct Case {
        const char* what;
        const char* manifestName;
        // An empty GoogleDrive.db next to the manifest is enough to make the download give no
        // category.
        bool driveSnapshot;
    };
    const Case cases[] = {
        { "manifest not ending in .xml", "Manifest.json", false },
        { "manifest without extension", "Manifest", false },
        { "Drive snapshot", "Manifest.xml", true },
    };
    for (const Case& c : cases) {
        // The fixture's one plug-in serves every case; each new path starts it from an empty
        // record.
        const test::TempDir folder;
        const QString manifest = CopySample(folder.Path() / "download", c.manifestName);
        if (c.driveSnapshot)
            folder.WriteFile("download/Manifest/GoogleDrive.db", "");

        Parse(manifest);

        EXPECT_EQ(plugIn.GetCategoryPlugIn(), nullptr) << c.what;
        EXPECT_EQ(plugIn.GetCategoryDataSize(), 0) << c.what;
        EXPECT_TRUE(plugIn.GetUserInfo().id.isEmpty()) << c.what;
    }
}

TEST_F(UserInfoPlugInTest, TheExtensionIsMatchedInAnyLetterCase)
{
    const test::TempDir folder;
    Parse(CopySample(folder.Path() / "download", "Manifest.XML"));

    EXPECT_EQ(plugIn.GetCategoryPlugIn(), &plugIn);
    EXPECT_EQ(plugIn.GetCategoryDataSize(), 1);
}

TEST_F(UserInfoPlugInTest, ANewPathClearsTheRecord)
{
    Parse(kSampleManifest);
    ASSERT_FALSE(plugIn.GetUserInfo().id.isEmpty());

    // SetDataPath alone, with no RunParse, clears the record and withdraws the category.
    plugIn.SetDataPath(kSampleManifest + ".missing");

    EXPECT_TRUE(plugIn.GetUserInfo().id.isEmpty());
    EXPECT_EQ(plugIn.GetCategoryPlugIn(), nullptr);
}

TEST_F(UserInfoPlugInTest, AnswersEveryIdentityOfTheHost)
{
    QObject* const object = &plugIn;
    core::IPlugInBase* const base = &plugIn;
    struct Case {
        const char* identity;
        void* expected;
    };
    // qt_metacast answers both the host's dotted names and the C++ names, each with the pointer
    // adjusted to that interface. It answers the QObject name too. The category interface names,
    // the empty string and null give null.
    const Case cases[] = {
        { "google::userinfo::UserInfoPlugIn", &plugIn },
        { "orb.core.IPlugInVersion", static_cast<core::IPlugInVersion*>(base) },
        { "orb.core.IPlugInBase", base },
        { "exportReport.IReport", static_cast<exportReport::IReport*>(&plugIn) },
        { "exportReport.IExport", static_cast<exportReport::IExport*>(&plugIn) },
        { "exportReport.IExportButtonFormat", static_cast<exportReport::IExportButtonFormat*>(&plugIn) },
        { "orb.core.IParseReadout", static_cast<core::IParseReadout*>(&plugIn) },
        { "orb.core.IProfileRecord", static_cast<core::IProfileRecord*>(&plugIn) },
        { "orb.core.IProfileSources", static_cast<core::IProfileSources*>(&plugIn) },
        { "userinfo::UserInfoPlugInBase", &plugIn },
        { "UserInfoCategoryPlugIn", static_cast<userinfo::UserInfoCategoryPlugIn*>(&plugIn) },
        { "IUserInfoCategory", static_cast<userinfo::IUserInfoCategory*>(&plugIn) },
        { "IUserInfoPresenter", static_cast<userinfo::IUserInfoPresenter*>(&plugIn) },
        { "exportReport::IReport", static_cast<exportReport::IReport*>(&plugIn) },
        { "exportReport::IExport", static_cast<exportReport::IExport*>(&plugIn) },
        { "exportReport::IExportButtonFormat", static_cast<exportReport::IExportButtonFormat*>(&plugIn) },
        { "core::IParseReadout", static_cast<core::IParseReadout*>(&plugIn) },
        { "core::IProfileRecord", static_cast<core::IProfileRecord*>(&plugIn) },
        { "core::IProfileSources", static_cast<core::IProfileSources*>(&plugIn) },
        { "QObject", object },
        { "core::ICategoryPlugIn", nullptr },
        { "orb.core.ICategoryPlugIn", nullptr },
        { "", nullptr },
        { nullptr, nullptr },
    };
    for (const Case& c : cases)
        EXPECT_EQ(object->qt_metacast(c.identity), c.expected) << (c.identity ? c.identity : "(null)");
    // The version side is the start of the plug-in side.
    EXPECT_EQ(object->qt_metacast("orb.core.IPlugInVersion"), object->qt_metacast("orb.core.IPlugInBase"));
    // The category side is a plug-in base of its own too.
    EXPECT_EQ(static_cast<core::IPlugInBase*>(static_cast<userinfo::UserInfoCategoryPlugIn*>(&plugIn)), base);
}

// The category view as the host receives and hands it back.
class UserInfoPlugInViewTest : public UserInfoPlugInTest {
protected:
    // Parses in the constructor, so every view test starts from the sample profile.
    UserInfoPlugInViewTest() { Parse(kSampleManifest); }

    // The export button of the view the plug-in offers, or null.
    pluginGui::ExportButton* OfferedButton() const
    {
        // The offered widget is the view itself; its export button is reached through the
        // IExportButtonWidget interface.
        QWidget* view = plugIn.GetExportButtonWidget();
        auto* withButton = qobject_cast<pluginGui::IExportButtonWidget*>(view);
        return withButton ? withButton->GetExportButton() : nullptr;
    }
};

TEST_F(UserInfoPlugInViewTest, TakeViewHandsTheViewOverOnce)
{
    // No widget is offered before a view has been created.
    EXPECT_EQ(plugIn.GetExportButtonWidget(), nullptr);
    plugIn.CreateView();

    std::unique_ptr<core::CategoryViewBase> view(plugIn.TakeView());

    ASSERT_NE(view, nullptr);
    EXPECT_NE(qobject_cast<userinfo::ui::UserInfoWidget*>(view.get()), nullptr);
    // Ownership is handed over only once, yet the taken view is still the one offered for the
    // export button.
    EXPECT_EQ(plugIn.TakeView(), nullptr);
    EXPECT_EQ(plugIn.GetExportButtonWidget(), view.get());
}

TEST_F(UserInfoPlugInViewTest, ShutdownFromAWorkerHidesTheExportButtonAndForgetsTheView)
{
    plugIn.CreateView();
    std::unique_ptr<core::CategoryViewBase> view(plugIn.TakeView());
    // Shown so that the export button starts out visible.
    view->show();
    pluginGui::ExportButton* const button = OfferedButton();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());

    // Called from another thread, ShutdownView still hides the button and stops offering the view.
    test::RunOnWorker([&] { plugIn.ShutdownView(); });

    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(plugIn.GetExportButtonWidget(), nullptr);
}

TEST_F(UserInfoPlugInViewTest, ShutdownOnTheViewsOwnThreadDoesNotWaitForItself)
{
    plugIn.CreateView();
    std::unique_ptr<core::CategoryViewBase> view(plugIn.TakeView());
    view->show();
    pluginGui::ExportButton* const button = OfferedButton();
    ASSERT_NE(button, nullptr);

    // Called on the view's own thread, the shutdown must not wait on that same thread, or this
    // test would hang.
    plugIn.ShutdownView();

    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(plugIn.GetExportButtonWidget(), nullptr);
}

TEST_F(UserInfoPlugInViewTest, AViewTheHostDeletedIsNoLongerOffered)
{
    plugIn.CreateView();
    // After the host deletes the taken view, the plug-in offers null, and ShutdownView must cope
    // with the view being gone.
    delete plugIn.TakeView();

    EXPECT_EQ(plugIn.GetExportButtonWidget(), nullptr);
    plugIn.ShutdownView();
}

TEST_F(UserInfoPlugInViewTest, AViewNotTakenIsReplacedByTheNextAndDeletedWithThePlugIn)
{
    // A separate plug-in is used so its destruction can be observed partway through the test.
    auto owner = std::make_unique<google::userinfo::UserInfoPlugIn>();
    owner->SetDataPath(kSampleManifest);
    owner->RunParse();
    owner->CreateView();
    // QPointer becomes null when its widget is deleted, which reveals that the next CreateView
    // deleted the untaken view.
    const QPointer<QWidget> first = owner->GetExportButtonWidget();
    ASSERT_FALSE(first.isNull());

    owner->CreateView();
    const QPointer<QWidget> second = owner->GetExportButtonWidget();
    EXPECT_TRUE(first.isNull());
    ASSERT_FALSE(second.isNull());

    // Destroying the plug-in deletes the view nobody took.
    owner.reset();
    EXPECT_TRUE(second.isNull());
}

TEST_F(UserInfoPlugInViewTest, GetDataSizeForPathShutsTheViewDownAndKeepsTheDownload)
{
    plugIn.CreateView();
    std::unique_ptr<core::CategoryViewBase> view(plugIn.TakeView());
    const test::TempDir other;

    // Sizing another download reports its one record and shuts the view down, while the plug-in
    // still answers as a category and reparses to the sample's id.
    EXPECT_EQ(plugIn.GetDataSizeForPath(CopySample(other.Path() / "download", "Manifest.xml")), 1);

    EXPECT_EQ(plugIn.GetExportButtonWidget(), nullptr);
    EXPECT_EQ(plugIn.GetCategoryPlugIn(), &plugIn);
    plugIn.RunParse();
    EXPECT_EQ(plugIn.GetUserInfo().id, "104857600123456789012");
}

TEST_F(UserInfoPlugInViewTest, CreateUserInfoViewShowsThePresentersProfile)
{
    // The static factory builds an unparented view with its own export button, and that view is
    // not registered as the plug-in's offered view.
    std::unique_ptr<userinfo::ui::UserInfoWidget> view(userinfo::UserInfoPlugInBase::CreateUserInfoView(&plugIn));

    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->parent(), nullptr);
    EXPECT_NE(view->GetExportButton(), nullptr);
    EXPECT_EQ(plugIn.GetExportButtonWidget(), nullptr);
}

TEST_F(UserInfoPlugInTest, TheAvatarsSaveKnowsTheDownloadAndKeepsTheReportsDigest)
{
    const test::TempDir folder;
    const fs::path download = folder.Path() / "download";
    Parse(CopySample(download, "Manifest.xml"));
    // Listed before any save, so the final check proves nothing was written into the download.
    const std::vector<std::string> before = test::ListTree(download);
    plugIn.CreateView();
    std::unique_ptr<core::CategoryViewBase> view(plugIn.TakeView());
    auto* avatar = view->findChild<userinfo::ui::ImageWidget*>();
    ASSERT_NE(avatar, nullptr);
    // The first save filter offers the untouched original picture.
    const QString original = avatar->SaveFilters().first();
    ASSERT_EQ(original, "The original picture, unchanged (*.png)");

    const fs::path saved = folder.Path() / "avatar.png";
    // The target has no extension; the saved file gets .png from the filter. Its hash must equal
    // that of the avatar file, which is stored without an extension.
    avatar->SavePictureTo(QString::fromStdString((folder.Path() / "avatar").string()), original);
    const auto sha256 = [](const fs::path& path) {
        return QCryptographicHash::hash(QByteArray::fromStdString(test::ReadFile(path)), QCryptographicHash::Sha256)
            .toHex();
    };
    EXPECT_EQ(sha256(saved), sha256(download / "UserInfo" / "Avatar" / "104857600123456789012"));

    QString refusal;
    // Captures the text of the next message box, so the refusal can be checked.
    test::AcceptNextMessageBox(&refusal);
    const QString inside = QString::fromStdString((download / "UserInfo" / "avatar.png").string());
    // A save target inside the download folder is refused, and the tree stays unchanged.
    avatar->SavePictureTo(inside, original);
    EXPECT_EQ(refusal,
        inside + ": refusing to write inside the download folder " + QString::fromStdString(download.string()));
    EXPECT_EQ(test::ListTree(download), before);
}

// What a parser of the test plug-in does when asked.
struct ParserScript {
    // Counts the parses, supplies the id to write, and can optionally throw before the record is
    // filled.
    int parses = 0;
    QString id = "42";
    std::function<void()> fail;
};

class ScriptedParser : public ICategoryParser<userinfo::UserInfo> {
public:
    explicit ScriptedParser(ParserScript& script)
        : m_script(script)
    {
    }
    // Never asks for a reparse, so a second parse could only come from the plug-in itself.
    bool NeedsReparse() const override { return false; }
    qint64 GetDataSize() const override { return 1; }
    void Parse(userinfo::UserInfo& record) override
    {
        ++m_script.parses;
        if (m_script.fail)
            m_script.fail();
        // Reached only when fail did not throw, so a failing parse leaves the id empty.
        record.id = m_script.id.toStdString();
    }

private:
    ParserScript& m_script;
};

// The plug-in base with a parser that follows a script.
class ScriptedPlugIn : public userinfo::UserInfoPlugInBase {
public:
    ParserScript script;

protected:
    // Replaces the registry with one ".xml" entry. Its factory gives a scripted parser for version
    // 0 and null for any other version.
    void CreateParserRegistry() override
    {
        auto registry = std::make_unique<std::vector<userinfo::ParserFactoryEntry>>();
        registry->push_back({ L".xml", [this](const fs::path&, int version) {
                                 return version == 0 ? std::make_unique<ScriptedParser>(script) : nullptr;
                             } });
        SetParserRegistry(std::move(registry));
    }
};

TEST(UserInfoPlugInBaseTest, ASecondRunOnTheSameDownloadDoesNotParseAgain)
{
    ScriptedPlugIn plugIn;
    plugIn.SetDataPath(kSampleManifest);
    plugIn.RunParse();
    plugIn.SetDataPath(kSampleManifest);
    plugIn.RunParse();

    EXPECT_EQ(plugIn.script.parses, 1);
    EXPECT_EQ(plugIn.GetUserInfo().id, "42");
}

TEST(UserInfoPlugInBaseTest, AFailingParserLeavesTheRecordEmpty)
{
    struct Case {
        const char* what;
        std::function<void()> fail;
        qint64 size;
        bool rethrown;
    };
    // The two failures end differently. The common exception reaches the caller with a data size
    // of 0, while the allocation failure stays inside RunParse and leaves the size at -2.
    const Case cases[] = {
        { "unreadable data",
            [] {
                throw cmn::PlugInCommonException({ "test", 1 }, "cannot read", "cannot read");
            },
            0, true },
        { "out of memory", [] { throw std::bad_alloc(); }, -2, false },
    };
    for (const Case& c : cases) {
        // A fresh plug-in for each case, so one case's failure cannot carry over into the next.
        ScriptedPlugIn plugIn;
        plugIn.script.fail = c.fail;
        plugIn.SetDataPath(kSampleManifest);

        bool thrown = false;
        try {
            plugIn.RunParse();
        } catch (const std::exception&) {
            thrown = true;
        }

        EXPECT_EQ(thrown, c.rethrown) << c.what;
        EXPECT_EQ(plugIn.GetCategoryDataSize(), c.size) << c.what;
        EXPECT_TRUE(plugIn.GetUserInfo().id.isEmpty()) << c.what;
    }
}

}  // namespace
