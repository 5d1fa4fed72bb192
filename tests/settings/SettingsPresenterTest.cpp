/*
 * Checks the settings presenter. It covers defaults written to the settings file, hot keys,
 * settings kept in the platform's native store, plain ini values, and network settings loaded when
 * the presenter is made and saved when it is destroyed. Each presenter gets a manager over its own
 * temporary file and an answering fake secret store. The exception is the process-wide presenter,
 * which uses the process's settings manager.
 */
#include "settings/SettingsPresenter.h"

#include "settings/AppPaths.h"
#include "settings/SettingsManager.h"
#include "tests/settings/FakeSecretStore.h"
#include "tests/settings/IniFile.h"
#include "tests/support/QStringPrinter.h"

#include <QSettings>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using settings::SettingsPresenter;

// The legend WriteDefaults puts beside the log level, compared in full.
const QString kLogLevelsLegend = "<!--None - 0, Fatal level - 1, Error level - 2, Warning level - 3, Info level - 4, "
                                 "Debug level - 5, Trace level - 6, Max level - 7-->";

class SettingsPresenterTest : public ::testing::Test {
protected:
    std::shared_ptr<test::FakeSecretStore> store = std::make_shared<test::FakeSecretStore>(true);
};

TEST_F(SettingsPresenterTest, WriteDefaultsIntoAnEmptyFile)
{
    const test::IniFile ini;
    SettingsPresenter presenter(ini.Manager(), store);
    presenter.WriteDefaults();

    // Reads every key the file holds, to check that nothing beyond the three defaults is written.
    QStringList keys = QSettings(ini.Path(), QSettings::IniFormat).allKeys();
    keys.sort();
    EXPECT_EQ(keys, QStringList({ "LogLevel/Level", "LogLevel/Log_levels", "Settings_Version/Version" }));
    EXPECT_EQ(ini.Read("Settings_Version/Version"), "2.20");
    EXPECT_EQ(ini.Read("LogLevel/Log_levels"), kLogLevelsLegend);
    EXPECT_EQ(ini.Read("LogLevel/Level"), "4");
}

TEST_F(SettingsPresenterTest, WriteDefaultsKeepsTheLogLevelButNotTheVersion)
{
    // The level and legend are kept as found, while the version is overwritten.
    const test::IniFile ini("[LogLevel]\nLevel=6\nLog_levels=levels\n[Settings_Version]\nVersion=2.10\n");
    SettingsPresenter presenter(ini.Manager(), store);
    presenter.WriteDefaults();

    EXPECT_EQ(ini.Read("LogLevel/Level"), "6");
    EXPECT_EQ(ini.Read("LogLevel/Log_levels"), "levels");
    EXPECT_EQ(ini.Read("Settings_Version/Version"), "2.20");
}

TEST_F(SettingsPresenterTest, HotKeysGoToTheirGroup)
{
    const test::IniFile ini;
    SettingsPresenter presenter(ini.Manager(), store);
    presenter.SetHotKeys({ { "Search", "Ctrl+F" }, { "Export", "Ctrl+Shift+E" }, { "Print", "" } });

    EXPECT_EQ(ini.Read("Hot_Keys/Search"), "Ctrl+F");
    EXPECT_EQ(ini.Read("Hot_Keys/Export"), "Ctrl+Shift+E");
    // An empty hot key is still written as a key.
    EXPECT_TRUE(QSettings(ini.Path(), QSettings::IniFormat).contains("Hot_Keys/Print"));
}

TEST_F(SettingsPresenterTest, SettingsGoToTheNativeStoreUnderTheirGroup)
{
    // The assertion below stops the test before anything is written if the native store would not
    // lie under the configuration folder that main() sets.
    const QSettings native(QSettings::NativeFormat, QSettings::UserScope, orb::cmn::utils::kOrganizationName,
        orb::cmn::utils::kApplicationName);
    // main() gives the tests a configuration folder of their own.
    ASSERT_TRUE(native.fileName().startsWith(QString::fromLocal8Bit(std::getenv("XDG_CONFIG_HOME"))))
        << native.fileName().toStdString();

    const test::IniFile ini;
    SettingsPresenter presenter(ini.Manager(), store);
    presenter.SetSetting("ExportFolder", "/cases/\xD0\xB4\xD0\xB5\xD0\xBB\xD0\xBE");  // дело

    // A second manager over the same path reads the value from the native store under the Settings
    // group; the ini file is never created.
    EXPECT_EQ(settings::SettingsManager(ini.Path()).GetValue("Settings/ExportFolder"),
        QString::fromUtf8("/cases/\xD0\xB4\xD0\xB5\xD0\xBB\xD0\xBE"));
    EXPECT_EQ(presenter.GetSetting("ExportFolder"), QString::fromUtf8("/cases/\xD0\xB4\xD0\xB5\xD0\xBB\xD0\xBE"));
    EXPECT_EQ(presenter.GetSetting("Missing", "fallback"), "fallback");
    EXPECT_EQ(presenter.GetSetting("Missing"), "");
    EXPECT_FALSE(ini.Exists());
}

TEST_F(SettingsPresenterTest, SettingsFileValuesAndExistence)
{
    const test::IniFile ini;
    SettingsPresenter presenter(ini.Manager(), store);
    // The file exists only after the first ini value is written through the presenter.
    EXPECT_FALSE(presenter.SettingsFileExists());

    presenter.SetIniValue("Case/Examiner", "analyst");
    EXPECT_TRUE(presenter.SettingsFileExists());
    EXPECT_EQ(ini.Read("Case/Examiner"), "analyst");
    EXPECT_EQ(presenter.GetIniValue("Case/Examiner"), "analyst");
    EXPECT_EQ(presenter.GetIniValue("Case/Missing", "fallback"), "fallback");
}

TEST_F(SettingsPresenterTest, MakingLoadsAndGoingSavesTheNetworkSettings)
{
    const test::IniFile ini("[NetworkSettings]\nProxyType=SOCKS5\nProxyHost=old.example\nProxyPort=1080\n");
    {
        // Making the presenter loads the network settings; the end of this scope destroys it,
        // which saves them.
        SettingsPresenter presenter(ini.Manager(), store);
        const settings::ISettingsPresenter& constPresenter = presenter;
        // The const and non-const accessors give the same object.
        EXPECT_EQ(&constPresenter.GetNetworkSettings(), &presenter.GetNetworkSettings());
        EXPECT_EQ(constPresenter.GetNetworkSettings().GetProxyType(), 5);
        EXPECT_EQ(constPresenter.GetNetworkSettings().GetProxyHost(), L"old.example");

        auto& proxy = presenter.GetNetworkSettings().GetProxySettings();
        proxy.host = L"new.example";
        proxy.password = L"secret";
        // Changing fields writes nothing yet.
        EXPECT_EQ(ini.Read("NetworkSettings/ProxyHost"), "old.example");
    }
    // Once the presenter is gone, the changed host is saved and the untouched fields are kept,
    // while the password went to the store rather than the file.
    EXPECT_EQ(ini.Read("NetworkSettings/ProxyHost"), "new.example");
    EXPECT_EQ(ini.Read("NetworkSettings/ProxyType"), "SOCKS5");
    EXPECT_EQ(ini.Read("NetworkSettings/ProxyPort"), "1080");
    EXPECT_EQ(store->entries[QStringLiteral("NetworkSettings/ProxyPassword")], "secret");
    EXPECT_EQ(ini.Bytes().find("secret"), std::string::npos);
}

TEST_F(SettingsPresenterTest, TheProcessWidePresenterIsOneLoadedInstance)
{
    const auto& manager = settings::GetSettingsManager();
    // main() gives the tests an application-data folder of their own.
    ASSERT_TRUE(manager->GetIniFileName().startsWith(QString::fromLocal8Bit(std::getenv("APPDATA"))))
        << manager->GetIniFileName().toStdString();
    // The host is written before the presenter is requested; finding it there shows that the
    // presenter loaded the file after this write.
    manager->SetIniValue("NetworkSettings/ProxyHost", "shared.example");

    settings::ISettingsPresenter& presenter = settings::GetSettingsPresenter();
    // Each call gives the same instance.
    EXPECT_EQ(&settings::GetSettingsPresenter(), &presenter);
    EXPECT_EQ(presenter.GetNetworkSettings().GetProxyHost(), L"shared.example");
}

}  // namespace
