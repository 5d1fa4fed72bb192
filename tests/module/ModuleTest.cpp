// The built module seen from outside, as a host sees it: loaded with Qt's
// plug-in loader, never linked into this program.

#include "contract/CategoryViewBase.h"
#include "contract/ExportParams.h"
#include "contract/ICategoryPlugIn.h"
#include "contract/IExport.h"
#include "contract/IExportButtonFormat.h"
#include "contract/IExportButtonWidget.h"
#include "contract/IExportTableFactory.h"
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

#include <QCoreApplication>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>

namespace {

const QString kModule = QStringLiteral(MODULE_PATH);
const QString kSampleManifest = QString::fromStdString(test::SampleManifest().string());

template <typename Interface> Interface* Cast(QObject* object, const char* identity)
{
    return static_cast<Interface*>(object->qt_metacast(identity));
}

class RecordingNotifier : public IUserNotifier {
public:
    void Notify(const QString& text, bool) override { notices.push_back(text); }
    QStringList notices;
};

class CompleteParseState : public IParseStateSource {
public:
    bool IsIncomplete() const override { return false; }
};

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
    EXPECT_EQ(metaData.value("version").toInt(), 0x050c00);
    EXPECT_FALSE(metaData.value("debug").toBool());
    EXPECT_EQ(metaData.value("archreq").toInt(), 0);
    EXPECT_FALSE(metaData.contains("MetaData"));
    EXPECT_EQ(metaData.keys(), QStringList({ "IID", "archreq", "className", "debug", "version" }));
}

TEST(ModuleTest, QtPlugInInfoReadsTheIdentityAndVersion)
{
    // Without user data, which the module has none of.
    const test::ProgramResult result = test::RunProgram(
        QTPLUGININFO_PATH, { "-p", "iid", "-p", "classname", "-p", "qtinfo", kModule.toStdString() });

    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "IID \"orb.core.IPlugInVersion\" class UserInfoPlugIn Qt 5.12.0 (release)\n");
}

TEST(ModuleTest, ExportsOnlyItsEntryPoints)
{
    const test::ProgramResult result
        = test::RunProgram(NM_PATH, { "--dynamic", "--defined-only", "--format=just-symbols", kModule.toStdString() });
    ASSERT_EQ(result.exitCode, 0) << result.err;

    std::set<std::string> symbols;
    std::istringstream lines(result.out);
    for (std::string line; std::getline(lines, line);)
        symbols.insert(line);

    EXPECT_EQ(
        symbols, (std::set<std::string> { "CreateUserInfoViewPtr", "qt_plugin_instance", "qt_plugin_query_metadata" }));
}

TEST(ModuleTest, AHostWalksTheWholeContractOnTheSample)
{
    test::LogCapture& log = test::LogCapture::Install();
    const test::LoadedJournal journal;
    ASSERT_TRUE(journal.IsLoaded());
    QPluginLoader loader(kModule);
    QPointer<QObject> object = loader.instance();
    ASSERT_FALSE(object.isNull()) << loader.errorString().toStdString();
    EXPECT_EQ(loader.instance(), object);

    auto* plugIn = Cast<core::IPlugInBase>(object, "orb.core.IPlugInBase");
    ASSERT_NE(plugIn, nullptr);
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
    test::RunOnWorker([&] {
        plugIn->SetDataPath(kSampleManifest);
        plugIn->RunParse();
    });
    EXPECT_TRUE(notifier.notices.isEmpty());
    EXPECT_EQ(journal.NewEntryTexts(),
        (std::vector<std::string> { "Info: [User Info]: Parsing User Info started.",
            "Info: [User Info]: UserInfo have been parsed successfully.", "Info: [User Info]: 1 records extracted." }));
    const auto logged = log.Records();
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
    EXPECT_EQ(presenter->GetUserInfo().id, "104857600123456789012");

    // The view, on this (the GUI) thread.
    auto* format = Cast<exportReport::IExportButtonFormat>(object, "exportReport.IExportButtonFormat");
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(format->GetFileFilter(), "Excel file (*.xlsx)");
    EXPECT_EQ(format->GetExportButtonWidget(), nullptr);
    plugIn->CreateView();
    std::unique_ptr<QWidget> view(category->TakeView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(category->TakeView(), nullptr);
    EXPECT_EQ(format->GetExportButtonWidget(), view.get());
    auto* withButton = Cast<pluginGui::IExportButtonWidget>(view.get(), "orb.pluginGui.IExportButtonWidget");
    ASSERT_NE(withButton, nullptr);
    QWidget* button = withButton->GetExportButton();
    ASSERT_NE(button, nullptr);
    view->show();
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
    EXPECT_EQ(factory.names, std::vector<std::string> { "User Info" });
    const auto rows = factory.table->Rows();
    ASSERT_FALSE(rows.empty());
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
    ASSERT_GE(writer.calls.size(), 3u);
    EXPECT_EQ(writer.calls.front(), "BeginSection");
    EXPECT_EQ(writer.calls.back(), "EndSection");
    EXPECT_EQ(reportProgress.calls, (std::vector<std::string> { "SetTotal 1", "Complete 1" }));

    // Shutdown from a worker thread, then the host deletes view and plug-in.
    test::RunOnWorker([&] { plugIn->ShutdownView(); });
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(format->GetExportButtonWidget(), nullptr);
    view.reset();
    delete object.data();
    EXPECT_TRUE(object.isNull());

    // The next instance is a new plug-in object, without the old one's data.
    QPointer<QObject> next = loader.instance();
    ASSERT_FALSE(next.isNull());
    auto* nextPlugIn = Cast<core::IPlugInBase>(next, "orb.core.IPlugInBase");
    ASSERT_NE(nextPlugIn, nullptr);
    EXPECT_EQ(nextPlugIn->GetCategoryPlugIn(), nullptr);
}

TEST(ModuleTest, TheEntryPointKeepsOneObjectUntilTheHostDeletesIt)
{
    using Instance = QObject* (*)();
    QLibrary library(kModule);
    const auto instance = reinterpret_cast<Instance>(library.resolve("qt_plugin_instance"));
    ASSERT_NE(instance, nullptr) << library.errorString().toStdString();

    QPointer<QObject> first = instance();
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(instance(), first);
    delete first.data();
    ASSERT_TRUE(first.isNull());

    QPointer<QObject> second = instance();
    ASSERT_FALSE(second.isNull());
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

    std::unique_ptr<QWidget> view(create(presenter));

    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->parentWidget(), nullptr);
    EXPECT_NE(view->qt_metacast("orb.pluginGui.IExportButtonWidget"), nullptr);
}

}  // namespace
