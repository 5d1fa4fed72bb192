// The built module seen from outside, as a host sees it: loaded with Qt's
// plug-in loader, never linked into this program.

#include "contract/CategoryViewBase.h"
#include "contract/ExportParams.h"
#include "contract/ICategoryPlugIn.h"
#include "contract/IExport.h"
#include "contract/IExportButtonFormat.h"
#include "contract/IExportButtonWidget.h"
#include "contract/IExportTableFactory.h"
#include "contract/IParseReadout.h"
#include "contract/IParseStateSource.h"
#include "contract/IPlugInBase.h"
#include "contract/IReport.h"
#include "contract/IUserNotifier.h"
#include "contract/ReportParams.h"
#include "profile/IUserInfoPresenter.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/LoadedJournal.h"
#include "tests/support/LogCapture.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/RecordingWriters.h"
#include "tests/support/RunOnWorker.h"
#include "tests/support/SampleDownload.h"
#include "tests/support/TempDir.h"
#include "ui/ExportButton.h"

#include <boost/filesystem/operations.hpp>

#include <QCoreApplication>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>

namespace {

namespace fs = boost::filesystem;

// The built module's path; every test loads it at run time through Qt's loaders.
const QString kModule = QStringLiteral(MODULE_PATH);
// The sample download's manifest, which is the data path a host hands the plug-in.
const QString kSampleManifest = QString::fromStdString(test::SampleManifest().string());

// qt_metacast returns the object as the interface named by the identity string, or null when it
// has no such interface; the static_cast only restores the type.
template <typename Interface> Interface* Cast(QObject* object, const char* identity)
{
    return static_cast<Interface*>(object->qt_metacast(identity));
}

// Collects every notice shown to the user, ignoring the flag, so a test can expect none.
class RecordingNotifier : public IUserNotifier {
public:
    void Notify(const QString& text, bool) override { notices.push_back(text); }
    QStringList notices;
};

// Tells the plug-in that the host's parse is never incomplete.
class CompleteParseState : public IParseStateSource {
public:
    bool IsIncomplete() const override { return false; }
};

// Hands out one shared recording table for every name and remembers the names asked for.
class RecordingTableFactory : public exportReport::IExportTableFactory {
public:
    std::shared_ptr<exportReport::IExportTable> CreateTable(const std::string& name, int) override
    {
        names.push_back(name);
        return table;
    }
    std::vector<std::string> names;
    std::shared_ptr<test::RecordingTable> table = std::make_shared<test::RecordingTable>();
};

TEST(ModuleTest, MetadataNamesTheInterfaceAndClassForQt512Release)
{
    QPluginLoader loader(kModule);
    const QJsonObject metaData = loader.metaData();

    EXPECT_EQ(metaData.value("IID").toString(), "orb.core.IPlugInVersion");
    EXPECT_EQ(metaData.value("className").toString(), "UserInfoPlugIn");
    // The Qt version in hex, matching the Qt 5.12.0 that qtplugininfo reports in the next test.
    EXPECT_EQ(metaData.value("version").toInt(), 0x050c00);
    EXPECT_FALSE(metaData.value("debug").toBool());
    EXPECT_EQ(metaData.value("archreq").toInt(), 0);
    // There is no user metadata, so the key list holds only the five standard keys.
    EXPECT_FALSE(metaData.contains("MetaData"));
    EXPECT_EQ(metaData.keys(), QStringList({ "IID", "archreq", "className", "debug", "version" }));
}

TEST(ModuleTest, QtPlugInInfoReadsTheIdentityAndVersion)
{
    // Without user data, which the module has none of.
    const test::ProgramResult result = test::RunProgram(
        QTPLUGININFO_PATH, { "-p", "iid", "-p", "classname", "-p", "qtinfo", kModule.toStdString() });

    EXPECT_EQ(result.exitCode, 0) << result.err;
    // One line giving the identity, the class name, the Qt version and the build type.
    EXPECT_EQ(result.out, "IID \"orb.core.IPlugInVersion\" class UserInfoPlugIn Qt 5.12.0 (release)\n");
}

TEST(ModuleTest, ExportsOnlyItsEntryPoints)
{
    // nm lists only the defined dynamic symbols, one name per line.
    const test::ProgramResult result
        = test::RunProgram(NM_PATH, { "--dynamic", "--defined-only", "--format=just-symbols", kModule.toStdString() });
    ASSERT_EQ(result.exitCode, 0) << result.err;

    std::set<std::string> symbols;
    std::istringstream lines(result.out);
    for (std::string line; std::getline(lines, line);)
        symbols.insert(line);

    // The view factory and Qt's two plug-in entry points; any other exported symbol fails the
    // test.
    EXPECT_EQ(
        symbols, (std::set<std::string> { "CreateUserInfoViewPtr", "qt_plugin_instance", "qt_plugin_query_metadata" }));
}

// A look-up of a resource must not map the fonts: the trees' files are loaded
// as a segment that holds nothing else.
TEST(ModuleTest, TheResourceFilesAreASegmentOfTheirOwn)
{
    const test::ProgramResult result = test::RunProgram(READELF_PATH, { "--segments", "--wide", kModule.toStdString() });
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // Only the text after the mapping heading is scanned, so section names elsewhere in readelf's
    // output are not counted.
    const std::size_t mapping = result.out.find("Section to Segment mapping");
    ASSERT_NE(mapping, std::string::npos) << result.out;

    // Lines of the section-to-segment mapping: the segment's number, then its sections.
    std::vector<std::vector<std::string>> segmentsWithFiles;
    std::istringstream lines(result.out.substr(mapping));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        // Splits the line on whitespace, so the first word is the segment's number.
        std::vector<std::string> sections { std::istream_iterator<std::string>(words), {} };
        if (std::find(sections.begin(), sections.end(), ".rodata.resource_files") != sections.end())
            segmentsWithFiles.push_back(sections);
    }

    // Exactly one segment carries the resource files, and its two words mean it holds its number
    // and that section alone.
    ASSERT_EQ(segmentsWithFiles.size(), 1u) << result.out;
    EXPECT_EQ(segmentsWithFiles[0].size(), 2u) << result.out;
}

TEST(ModuleTest, AHostWalksTheWholeContractOnTheSample)
{
    // The capture receives the module's log records once it is passed to InitLog below.
    test::LogCapture& log = test::LogCapture::Install();
    const test::LoadedJournal journal;
    ASSERT_TRUE(journal.IsLoaded());
    QPluginLoader loader(kModule);
    QPointer<QObject> object = loader.instance();
    ASSERT_FALSE(object.isNull()) << loader.errorString().toStdString();
    // While the object lives, instance() returns the same object again.
    EXPECT_EQ(loader.instance(), object);

    auto* plugIn = Cast<core::IPlugInBase>(object, "orb.core.IPlugInBase");
    ASSERT_NE(plugIn, nullptr);
    // Both identities must lead to the same pointer.
    EXPECT_EQ(
        static_cast<void*>(Cast<core::IPlugInVersion>(object, "orb.core.IPlugInVersion")), static_cast<void*>(plugIn));

    // Set-up, then the parse on a worker thread.
    plugIn->InitLog(&log);
    const test::TempDir temp;
    RecordingNotifier notifier;
    CompleteParseState parseState;
    plugIn->SetTempPath(temp.Path().wstring());
    plugIn->SetNotifier(&notifier);
    plugIn->SetParseStateSource(&parseState);
    plugIn->SetCallback([] {});
    // The data path and the parse run off the GUI thread, as a host's parse does.
    test::RunOnWorker([&] {
        plugIn->SetDataPath(kSampleManifest);
        plugIn->RunParse();
    });
    EXPECT_TRUE(notifier.notices.isEmpty());
    // The journal gets exactly these three entries, and the third counts the one profile.
    EXPECT_EQ(journal.NewEntryTexts(),
        (std::vector<std::string> { "Info: [User Info]: Parsing User Info started.",
            "Info: [User Info]: UserInfo have been parsed successfully.", "Info: [User Info]: 1 records extracted." }));
    const auto logged = log.Records();
    // The version line shows that InitLog routed the module's logging into the capture.
    EXPECT_TRUE(std::any_of(logged.begin(), logged.end(),
        [](const test::LoggedRecord& r) { return r.message.rfind("Product name: ", 0) == 0; }));

    // The category.
    core::ICategoryPlugIn* category = plugIn->GetCategoryPlugIn();
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(category->GetName(), "User Info");
    EXPECT_EQ(category->GetIconPath(), ":/Resources/UserInfoResources/images/UserInfo.svg");
    EXPECT_EQ(category->GetSelectedIconPath(), category->GetIconPath());
    EXPECT_EQ(category->GetCategoryDataSize(), 1);
    auto* presenter = Cast<userinfo::IUserInfoPresenter>(object, "IUserInfoPresenter");
    ASSERT_NE(presenter, nullptr);
    // The profile id read from the sample's UserInfo.xml.
    EXPECT_EQ(presenter->GetUserInfo().id, "104857600123456789012");

    // What the parse read, for the host to vouch for.
    auto* readout = Cast<core::IParseReadout>(object, "orb.core.IParseReadout");
    ASSERT_NE(readout, nullptr);
    // The readout records which files the parse read and why any of them was refused.
    const core::ParseReadout read = readout->GetParseReadout();
    const fs::path profile = test::SampleFolder() / "UserInfo" / "UserInfo.xml";
    EXPECT_EQ(read.outcome, core::ParseOutcome::kProfile);
    EXPECT_EQ(read.failure, "");
    EXPECT_EQ(read.profileId, "104857600123456789012");
    EXPECT_EQ(read.manifest.path, kSampleManifest);
    EXPECT_EQ(read.profile.path, QString::fromStdString(profile.string()));
    EXPECT_EQ(read.avatar.path,
        QString::fromStdString((profile.parent_path() / "Avatar" / "104857600123456789012").string()));
    // Joining the three refusals checks in one line that all of them are empty.
    EXPECT_EQ(read.manifest.refusal + read.profile.refusal + read.avatar.refusal, "");
    EXPECT_TRUE(read.avatarRead);
    ASSERT_EQ(read.manifestEntries.size(), 1u);
    EXPECT_EQ(read.manifestEntries[0].key, "UserInfo");
    EXPECT_EQ(read.manifestEntries[0].version, "1");
    EXPECT_EQ(read.manifestEntries[0].relativePath, "UserInfo/UserInfo.xml");
    // Entry fields are kept as the manifest's text, the size included.
    EXPECT_EQ(read.manifestEntries[0].categorySize, "3118");

    // The view, on this (the GUI) thread.
    auto* format = Cast<exportReport::IExportButtonFormat>(object, "exportReport.IExportButtonFormat");
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(format->GetFileFilter(), "Excel file (*.xlsx)");
    // Before CreateView there is no view, so there is no export button widget either.
    EXPECT_EQ(format->GetExportButtonWidget(), nullptr);
    plugIn->CreateView();
    std::unique_ptr<QWidget> view(category->TakeView());
    ASSERT_NE(view, nullptr);
    // TakeView hands the view over only once, and a second call gets nothing.
    EXPECT_EQ(category->TakeView(), nullptr);
    // The format object points at the view that was taken.
    EXPECT_EQ(format->GetExportButtonWidget(), view.get());
    auto* withButton = Cast<pluginGui::IExportButtonWidget>(view.get(), "orb.pluginGui.IExportButtonWidget");
    ASSERT_NE(withButton, nullptr);
    QWidget* button = withButton->GetExportButton();
    ASSERT_NE(button, nullptr);
    view->show();
    // The button is visible once its view is shown.
    EXPECT_TRUE(button->isVisible());

    // The exports into recording writers.
    auto* exporter = Cast<exportReport::IExport>(object, "exportReport.IExport");
    ASSERT_NE(exporter, nullptr);
    RecordingTableFactory factory;
    test::RecordingProgress exportProgress;
    exportReport::ExportParams exportParams;
    exportParams.progress = &exportProgress;
    exportParams.tableFactory = &factory;
    exporter->Export(exportParams);
    // Export asks for one table, named after the category.
    EXPECT_EQ(factory.names, std::vector<std::string> { "User Info" });
    const auto rows = factory.table->Rows();
    ASSERT_FALSE(rows.empty());
    // The picture row holds the avatar image, which the recording writer describes as 2955 bytes
    // of PNG.
    EXPECT_EQ(rows.front(), test::RecordingTable::Row("Picture", "WriteImage Value|2955 bytes|.png"));
    EXPECT_EQ(exportProgress.calls, (std::vector<std::string> { "SetTotal 1", "Complete 1" }));

    auto* report = Cast<exportReport::IReport>(object, "exportReport.IReport");
    ASSERT_NE(report, nullptr);
    test::RecordingReportWriter writer;
    test::RecordingProgress reportProgress;
    exportReport::ReportParams reportParams;
    reportParams.progress = &reportProgress;
    reportParams.reportWriter = &writer;
    report->SaveReport(reportParams);
    // At least a begin, one entry and an end.
    ASSERT_GE(writer.calls.size(), 3u);
    EXPECT_EQ(writer.calls.front(), "BeginSection");
    EXPECT_EQ(writer.calls.back(), "EndSection");
    EXPECT_EQ(reportProgress.calls, (std::vector<std::string> { "SetTotal 1", "Complete 1" }));

    // Shutdown from a worker thread, then the host deletes view and plug-in.
    test::RunOnWorker([&] { plugIn->ShutdownView(); });
    // ShutdownView, even when called from a worker thread, must hide the button and clear the
    // format's widget.
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(format->GetExportButtonWidget(), nullptr);
    // The view is deleted before the plug-in object.
    view.reset();
    delete object.data();
    // The QPointer is cleared, which shows the plug-in object was really deleted.
    EXPECT_TRUE(object.isNull());

    // The next instance is a new plug-in object, without the old one's data.
    QPointer<QObject> next = loader.instance();
    ASSERT_FALSE(next.isNull());
    auto* nextPlugIn = Cast<core::IPlugInBase>(next, "orb.core.IPlugInBase");
    ASSERT_NE(nextPlugIn, nullptr);
    // A fresh plug-in object has no category until it parses.
    EXPECT_EQ(nextPlugIn->GetCategoryPlugIn(), nullptr);
}

TEST(ModuleTest, TheEntryPointKeepsOneObjectUntilTheHostDeletesIt)
{
    using Instance = QObject* (*)();
    QLibrary library(kModule);
    // Resolving the entry point directly shows the object handling that QPluginLoader hides from a
    // host.
    const auto instance = reinterpret_cast<Instance>(library.resolve("qt_plugin_instance"));
    ASSERT_NE(instance, nullptr) << library.errorString().toStdString();

    QPointer<QObject> first = instance();
    ASSERT_FALSE(first.isNull());
    // While the object lives, the entry point returns it again.
    EXPECT_EQ(instance(), first);
    delete first.data();
    ASSERT_TRUE(first.isNull());

    // Once the host has deleted it, the next call makes a new object.
    QPointer<QObject> second = instance();
    ASSERT_FALSE(second.isNull());
    // The new object still answers to the plug-in class's own name.
    EXPECT_NE(second->qt_metacast("google::userinfo::UserInfoPlugIn"), nullptr);
    EXPECT_EQ(instance(), second);
}

TEST(ModuleTest, CreateUserInfoViewPtrMakesAViewWithoutParent)
{
    using Create = QWidget* (*)(userinfo::IUserInfoPresenter*);
    QLibrary library(kModule);
    const auto create = reinterpret_cast<Create>(library.resolve("CreateUserInfoViewPtr"));
    ASSERT_NE(create, nullptr) << library.errorString().toStdString();
    QObject* object = QPluginLoader(kModule).instance();
    auto* presenter = Cast<userinfo::IUserInfoPresenter>(object, "IUserInfoPresenter");
    ASSERT_NE(presenter, nullptr);

    // Without a parent, nothing else deletes the view, so the test owns it.
    std::unique_ptr<QWidget> view(create(presenter));

    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->parentWidget(), nullptr);
    // The view answers the export-button interface by its identity string.
    EXPECT_NE(view->qt_metacast("orb.pluginGui.IExportButtonWidget"), nullptr);
}

// A copy of the sample broken in one way, and what the readout says of it.
struct BrokenReadout {
    const char* name;
    // Alters a fresh copy of the sample download in place.
    std::function<void(const fs::path& download)> breakIt;
    core::ParseOutcome outcome;
    // A part of the reader's text, "{download}" standing for the download's folder; empty for no text.
    std::string failureStart;
    // Whether the readout names a profile file.
    bool profileNamed;
    // A part of the avatar's refusal; empty for none.
    std::string avatarRefusalStart;
};

void Write(const fs::path& path, const std::string& content)
{
    // Removing first means a symlink at the path is replaced by a new file instead of being
    // written through.
    fs::remove(path);
    std::ofstream(path.string(), std::ios::binary) << content;
}

TEST(ModuleTest, TheReadoutSaysWhyABrokenDownloadGaveNoProfile)
{
    const std::vector<BrokenReadout> cases = {
        { "no manifest", [](const fs::path& d) { fs::remove(d / "Manifest" / "Manifest.xml"); },
            core::ParseOutcome::kNoManifest, "File does not exist: {download}/Manifest/Manifest.xml", false, "" },
        { "a folder for the manifest",
            [](const fs::path& d) {
                fs::remove(d / "Manifest" / "Manifest.xml");
                // A folder at the manifest's path exists but is not a regular file.
                fs::create_directory(d / "Manifest" / "Manifest.xml");
            },
            core::ParseOutcome::kManifestUnreadable, "not a regular file {download}/Manifest/Manifest.xml", false, "" },
        { "no User Info entry",
            [](const fs::path& d) {
                // A well-formed manifest without the UserInfo entry, for which no failure text is
                // expected.
                Write(d / "Manifest" / "Manifest.xml", "<Backup><CategoriesData></CategoriesData></Backup>");
            },
            core::ParseOutcome::kNoUserInfoEntry, "", false, "" },
        { "no profile document", [](const fs::path& d) { fs::remove(d / "UserInfo" / "UserInfo.xml"); },
            core::ParseOutcome::kNoUserInfoEntry, "File does not exist: {download}/UserInfo/UserInfo.xml", false, "" },
        { "a profile that does not load", [](const fs::path& d) { Write(d / "UserInfo" / "UserInfo.xml", "<Google"); },
            core::ParseOutcome::kProfileUnloadable, "Can't load file {download}/UserInfo/UserInfo.xml", true, "" },
        { "a document of another kind",
            [](const fs::path& d) { Write(d / "UserInfo" / "UserInfo.xml", "<Other><Id>1</Id></Other>"); },
            core::ParseOutcome::kProfileUnloadable, "UserInfo database is corrupted.", true, "" },
        { "a profile without Id",
            [](const fs::path& d) { Write(d / "UserInfo" / "UserInfo.xml", "<GoogleUserInfo/>"); },
            core::ParseOutcome::kNoId, "", true, "" },
        { "an avatar that leads out of the download",
            [](const fs::path& d) {
                // The avatar is moved beside the download and replaced by a symlink to it, so its
                // path resolves outside the download.
                const fs::path avatar = d / "UserInfo" / "Avatar" / "104857600123456789012";
                fs::rename(avatar, d.parent_path() / "avatar");
                fs::create_symlink(d.parent_path() / "avatar", avatar);
            },
            core::ParseOutcome::kProfile, "", true,
            "Avatar file {download}/UserInfo/Avatar/104857600123456789012 leads out of the download folder" },
    };
    QPluginLoader loader(kModule);
    // One plug-in object serves every case, so each parse's readout must not keep anything from
    // the case before.
    QPointer<QObject> object = loader.instance();
    ASSERT_FALSE(object.isNull()) << loader.errorString().toStdString();
    auto* plugIn = Cast<core::IPlugInBase>(object, "orb.core.IPlugInBase");
    auto* readout = Cast<core::IParseReadout>(object, "orb.core.IParseReadout");
    ASSERT_NE(plugIn, nullptr);
    ASSERT_NE(readout, nullptr);
    plugIn->InitLog(&test::LogCapture::Install());
    for (const BrokenReadout& c : cases) {
        const test::TempDir temp;
        const fs::path download = temp.Path() / "download";
        // Each case breaks its own full copy of the sample.
        fs::copy(test::SampleFolder(), download, fs::copy_options::recursive);
        c.breakIt(download);
        const QString manifest = QString::fromStdString((download / "Manifest" / "Manifest.xml").string());
        // Empty when the part is, else holding it.
        const auto holds = [&download](const QString& text, std::string part) {
            const std::size_t at = part.find("{download}");
            if (at != std::string::npos)
                part.replace(at, 10, download.string());
            // An empty part requires empty text; otherwise the text need only contain the part.
            return part.empty() ? text.isEmpty() : text.contains(QString::fromStdString(part));
        };

        test::RunOnWorker([&] {
            plugIn->SetDataPath(manifest);
            // A broken download must be reported in the readout, not thrown out of RunParse.
            EXPECT_NO_THROW(plugIn->RunParse()) << c.name;
        });

        const core::ParseReadout read = readout->GetParseReadout();
        EXPECT_EQ(read.outcome, c.outcome) << c.name;
        EXPECT_TRUE(holds(read.failure, c.failureStart)) << c.name << ": " << read.failure.toStdString();
        EXPECT_EQ(!read.profile.path.isEmpty(), c.profileNamed) << c.name;
        EXPECT_TRUE(holds(read.avatar.refusal, c.avatarRefusalStart))
            << c.name << ": " << read.avatar.refusal.toStdString();
        // No case reads the avatar: either the parse stops earlier, or the avatar is refused as in
        // the symlink case.
        EXPECT_EQ(read.avatar.path, "") << c.name;
        EXPECT_FALSE(read.avatarRead) << c.name;
        // A profile id is present exactly when the outcome is kProfile, as in the symlink case.
        EXPECT_EQ(read.profileId.isEmpty(), c.outcome != core::ParseOutcome::kProfile) << c.name;
    }
    delete object.data();
}

}  // namespace
