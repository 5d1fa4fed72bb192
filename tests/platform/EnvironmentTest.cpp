#include "platform/Environment.h"

#include "tests/support/ScopedEnvironment.h"

#include <gtest/gtest.h>

namespace {

TEST(EnvironmentTest, MatchesNamesWithoutRegardToCase)
{
    test::ScopedEnvironment environment;
    environment.UnsetAppData();
    environment.Set("APPDATA", "/data/upper");

    EXPECT_EQ(platform::GetEnvironmentValue("appdata"), "/data/upper");
    EXPECT_EQ(platform::GetEnvironmentValue("AppData"), "/data/upper");
}

TEST(EnvironmentTest, ExactSpellingWinsOverOtherCase)
{
    test::ScopedEnvironment environment;
    environment.UnsetAppData();
    environment.Set("APPDATA", "/data/upper");
    environment.Set("appdata", "/data/lower");

    EXPECT_EQ(platform::GetEnvironmentValue("appdata"), "/data/lower");
    EXPECT_EQ(platform::GetEnvironmentValue("APPDATA"), "/data/upper");
}

TEST(EnvironmentTest, SetButEmptyIsEmptyNotMissing)
{
    test::ScopedEnvironment environment;
    environment.Set("USERINFO_TEST_EMPTY", "");

    EXPECT_EQ(platform::GetEnvironmentValue("USERINFO_TEST_EMPTY"), "");
}

TEST(EnvironmentTest, UnknownVariableIsMissingWithoutFallBack)
{
    test::ScopedEnvironment environment;
    environment.Unset("USERINFO_TEST_UNSET");
    environment.Set("XDG_DATA_HOME", "/xdg");

    EXPECT_EQ(platform::GetEnvironmentValue("USERINFO_TEST_UNSET"), std::nullopt);
}

struct AppDataFallBackCase {
    const char* xdgDataHome;  // nullptr: unset
    const char* home;         // nullptr: unset
    std::optional<std::string> expected;
};

class AppDataFallBackTest : public ::testing::TestWithParam<AppDataFallBackCase> { };

TEST_P(AppDataFallBackTest, UsesXdgDataHomeThenHome)
{
    const auto& param = GetParam();
    test::ScopedEnvironment environment;
    environment.UnsetAppData();
    if (param.xdgDataHome)
        environment.Set("XDG_DATA_HOME", param.xdgDataHome);
    if (param.home)
        environment.Set("HOME", param.home);

    EXPECT_EQ(platform::GetEnvironmentValue("appdata"), param.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, AppDataFallBackTest,
    ::testing::Values(AppDataFallBackCase { "/xdg", "/home/examiner", std::string("/xdg") },
        AppDataFallBackCase { nullptr, "/home/examiner", std::string("/home/examiner/.local/share") },
        AppDataFallBackCase { "", "/home/examiner", std::string("/home/examiner/.local/share") },
        AppDataFallBackCase { nullptr, "", std::nullopt }, AppDataFallBackCase { nullptr, nullptr, std::nullopt }));

}  // namespace
