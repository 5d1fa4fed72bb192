/*
 * Checks the path helpers that build application folders from the environment: variable lookup
 * with UTF-8 decoding and a logged warning when a variable is missing, the AppData-based folder
 * with its settings and log files, the temporary-folder fallback to the current folder, and a
 * process-wide temporary folder override. Each test changes variables through a ScopedEnvironment
 * and inspects log records through the installed LogCapture; TempPathTest also clears the override
 * after each test.
 */
#include "settings/AppPaths.h"

#include "tests/support/LogCapture.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

#include <boost/filesystem/operations.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <utility>
#include <vector>
#include <thread>

namespace {

namespace fs = boost::filesystem;
using namespace orb::cmn::utils;

class AppPathsTest : public ::testing::Test {
protected:
    test::LogCapture& log = test::LogCapture::Install();
    test::ScopedEnvironment environment;
};

TEST_F(AppPathsTest, GetEnvVarReadsUtf8ValuesAsWideText)
{
    environment.UnsetAppData();
    // The value is raw UTF-8 bytes; the expectation below is the same text as wide characters.
    environment.Set("APPDATA", "/home/\xD0\x9E\xD0\xBB\xD1\x8C\xD0\xB3\xD0\xB0/data");  // Ольга

    // The variable was set as APPDATA, so the test expects the lookup to match it under a
    // lower-case name.
    EXPECT_EQ(GetEnvVar(L"appdata"), L"/home/\u041E\u043B\u044C\u0433\u0430/data");
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(AppPathsTest, GetEnvVarWarnsAboutAMissingVariable)
{
    environment.Unset("USERINFO_TEST_UNSET");

    EXPECT_EQ(GetEnvVar(L"USERINFO_TEST_UNSET"), L"");
    const auto records = log.Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].severity, plog::warning);
    EXPECT_EQ(records[0].function, "orb::cmn::utils::GetEnvVar");
    EXPECT_EQ(records[0].line, 112u);
    EXPECT_EQ(records[0].message, "Varname is not found in the environment table.");
}

TEST_F(AppPathsTest, FoldersAndFilesBelowAppData)
{
    environment.UnsetAppData();
    // The name is lower-case again, and the test expects it to be honoured.
    environment.Set("appdata", "/data");

    EXPECT_EQ(GetAppDataPath(), fs::path("/data/Norvalis/Norvalis Nimbrel Harbor"));
    EXPECT_EQ(GetSettingsFilePath(), fs::path("/data/Norvalis/Norvalis Nimbrel Harbor/Settings.ini"));
    EXPECT_EQ(GetLogFilePath(), fs::path("/data/Norvalis/Norvalis Nimbrel Harbor/KWL.log"));
}

TEST_F(AppPathsTest, WithoutAnAbsoluteAppDataThereIsNoFolder)
{
    // Nothing set, set but empty, or relative: none may lead below the current folder.
    const std::vector<std::pair<const char*, const char*>> settings[] = {
        {},
        { { "APPDATA", "" } },
        { { "APPDATA", "Roaming" }, { "XDG_DATA_HOME", "data" }, { "HOME", "home" } },
    };
    // Each case gets a fresh ScopedEnvironment, created and destroyed within one iteration.
    for (const auto& variables : settings) {
        test::ScopedEnvironment caseEnvironment;
        caseEnvironment.UnsetAppData();
        for (const auto& [name, value] : variables)
            caseEnvironment.Set(name, value);

        EXPECT_EQ(GetAppDataPath(), fs::path());
        EXPECT_EQ(GetSettingsFilePath(), fs::path());
        EXPECT_EQ(GetLogFilePath(), fs::path());
    }
}

TEST_F(AppPathsTest, TempFolderLiesInAnExistingAppDataFolder)
{
    test::TempDir appData;
    // The application folder must already exist for the temp folder to be placed below it; in the
    // next test it is missing.
    fs::create_directories(appData.Path() / "Norvalis" / "Norvalis Nimbrel Harbor");
    environment.UnsetAppData();
    environment.Set("APPDATA", appData.Path().string());

    EXPECT_EQ(GetAppTempPath(), appData.Path() / "Norvalis" / "Norvalis Nimbrel Harbor" / "Temp");
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(AppPathsTest, TempFolderFallsBackToTheCurrentFolder)
{
    test::TempDir appData;  // holds no application folder
    environment.UnsetAppData();
    environment.Set("APPDATA", appData.Path().string());

    // The application folder is absent here, so the temp path falls back to Temp in the current
    // working folder and one debug record is logged.
    EXPECT_EQ(GetAppTempPath(), fs::current_path() / "Temp");
    const auto records = log.RecordsOf("orb::cmn::utils::GetAppTempPath");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].severity, plog::debug);
    EXPECT_EQ(records[0].line, 419u);
    EXPECT_EQ(records[0].message, "%AppData% is not found, temp folder is executable folder of exe.");
}

TEST_F(AppPathsTest, TempFolderFallsBackWithoutAnyAppData)
{
    environment.UnsetAppData();

    EXPECT_EQ(GetAppTempPath(), fs::current_path() / "Temp");
    EXPECT_EQ(log.RecordsOf("orb::cmn::utils::GetAppTempPath").size(), 1u);
}

// Puts the process's temporary folder back to the default when a test ends.
class TempPathTest : public AppPathsTest {
protected:
    // Clearing with an empty string restores the default, so the override does not leak into later
    // tests.
    ~TempPathTest() override { SetTempPath(L""); }
};

TEST_F(TempPathTest, ChosenFolderReplacesTheDefaultUntilCleared)
{
    test::TempDir appData;
    fs::create_directories(appData.Path() / "Norvalis" / "Norvalis Nimbrel Harbor");
    environment.UnsetAppData();
    environment.Set("APPDATA", appData.Path().string());
    const fs::path fallback = appData.Path() / "Norvalis" / "Norvalis Nimbrel Harbor" / "Temp";

    EXPECT_EQ(GetTempPath(), fallback);
    // The input is wide text; the expected path below holds the same text as UTF-8 bytes.
    SetTempPath(L"/cases/\u041E\u043B\u044C\u0433\u0430/tmp");
    EXPECT_EQ(GetTempPath(), fs::path("/cases/\xD0\x9E\xD0\xBB\xD1\x8C\xD0\xB3\xD0\xB0/tmp"));
    SetTempPath(L"");
    EXPECT_EQ(GetTempPath(), fallback);
}

TEST_F(TempPathTest, ThreadsSeeWholeFolders)
{
    const std::wstring first(200, L'a');
    const std::wstring second(300, L'b');
    std::atomic<bool> done { false };
    std::thread writer([&] {
        for (int i = 0; i < 20000; ++i)
            SetTempPath(i % 2 ? first : second);
        done = true;
    });
    const fs::path firstPath(std::string(200, 'a'));
    const fs::path secondPath(std::string(300, 'b'));
    bool whole = true;
    while (!done && whole) {
        const fs::path seen = GetTempPath();
        // Each read must equal one of the two whole values or the default from before the first
        // write; a mix of both ends the loop early with whole set to false.
        whole = seen == firstPath || seen == secondPath || seen == GetAppTempPath();
    }
    writer.join();
    EXPECT_TRUE(whole);
}

}  // namespace
