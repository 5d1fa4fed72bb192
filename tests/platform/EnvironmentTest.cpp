/*
 * Checks how platform::GetEnvironmentValue finds variables. Names match without regard to case,
 * and an exact spelling is preferred when several spellings are set. A value that is set but empty
 * comes back as an empty string, and an unknown name comes back as std::nullopt. For "appdata" in
 * any case, a parameterized suite traces a fall-back chain: APPDATA if it is absolute, else
 * XDG_DATA_HOME if absolute, else HOME with .local/share added if HOME is absolute, else nothing.
 * Each test first makes a test::ScopedEnvironment and changes variables only through it.
 */
#include "platform/Environment.h"

#include "tests/support/ScopedEnvironment.h"

#include <gtest/gtest.h>

namespace {

TEST(EnvironmentTest, MatchesNamesWithoutRegardToCase)
{
    test::ScopedEnvironment environment;
    environment.UnsetAppData();
    environment.Set("APPDATA", "/data/upper");

    // Both lookups use a spelling other than the one that was set, so they can succeed only
    // because case is ignored.
    EXPECT_EQ(platform::GetEnvironmentValue("appdata"), "/data/upper");
    EXPECT_EQ(platform::GetEnvironmentValue("AppData"), "/data/upper");
}

TEST(EnvironmentTest, ExactSpellingWinsOverOtherCase)
{
    test::ScopedEnvironment environment;
    environment.UnsetAppData();
    environment.Set("APPDATA", "/data/upper");
    // Both spellings are set at once. Each exact lookup must get its own value, not whichever
    // case-insensitive match comes first.
    environment.Set("appdata", "/data/lower");

    EXPECT_EQ(platform::GetEnvironmentValue("appdata"), "/data/lower");
    EXPECT_EQ(platform::GetEnvironmentValue("APPDATA"), "/data/upper");
}

TEST(EnvironmentTest, SetButEmptyIsEmptyNotMissing)
{
    test::ScopedEnvironment environment;
    environment.Set("USERINFO_TEST_EMPTY", "");

    // An empty value counts as present: the result is an engaged optional holding "", not
    // std::nullopt.
    EXPECT_EQ(platform::GetEnvironmentValue("USERINFO_TEST_EMPTY"), "");
}

TEST(EnvironmentTest, UnknownVariableIsMissingWithoutFallBack)
{
    test::ScopedEnvironment environment;
    environment.Unset("USERINFO_TEST_UNSET");
    // XDG_DATA_HOME is set to show that the fall-back chain used for "appdata" is not applied to
    // other names.
    environment.Set("XDG_DATA_HOME", "/xdg");

    EXPECT_EQ(platform::GetEnvironmentValue("USERINFO_TEST_UNSET"), std::nullopt);
}

struct AppDataFallBackCase {
    const char* appData;      // nullptr: unset
    const char* xdgDataHome;  // nullptr: unset
    const char* home;         // nullptr: unset
    // std::nullopt when no candidate gives an absolute path.
    std::optional<std::string> expected;
};

class AppDataFallBackTest : public ::testing::TestWithParam<AppDataFallBackCase> { };

TEST_P(AppDataFallBackTest, UsesTheFirstAbsoluteOfAppDataXdgDataHomeAndHome)
{
    const auto& param = GetParam();
    test::ScopedEnvironment environment;
    // Only APPDATA is cleared here. A null field just means Set is not called for that variable.
    environment.UnsetAppData();
    if (param.appData)
        environment.Set("APPDATA", param.appData);
    if (param.xdgDataHome)
        environment.Set("XDG_DATA_HOME", param.xdgDataHome);
    if (param.home)
        environment.Set("HOME", param.home);

    // Example: for { nullptr, "", "/home/examiner" }, APPDATA is absent and an empty XDG_DATA_HOME
    // is not absolute. HOME is therefore used, giving "/home/examiner/.local/share". A relative
    // "Roaming" is skipped the same way, in favour of "/xdg".
    EXPECT_EQ(platform::GetEnvironmentValue("appdata"), param.expected);
}

// A relative value names no folder: it would lie below the current folder.
INSTANTIATE_TEST_SUITE_P(Cases, AppDataFallBackTest,
    ::testing::Values(AppDataFallBackCase { nullptr, "/xdg", "/home/examiner", std::string("/xdg") },
        AppDataFallBackCase { nullptr, nullptr, "/home/examiner", std::string("/home/examiner/.local/share") },
        AppDataFallBackCase { nullptr, "", "/home/examiner", std::string("/home/examiner/.local/share") },
        AppDataFallBackCase { nullptr, nullptr, "", std::nullopt },
        AppDataFallBackCase { nullptr, nullptr, nullptr, std::nullopt },
        AppDataFallBackCase { nullptr, "data", "/home/examiner", std::string("/home/examiner/.local/share") },
        AppDataFallBackCase { nullptr, "data", nullptr, std::nullopt },
        AppDataFallBackCase { nullptr, nullptr, "examiner", std::nullopt },
        AppDataFallBackCase { "Roaming", "/xdg", nullptr, std::string("/xdg") },
        AppDataFallBackCase { "", nullptr, "/home/examiner", std::string("/home/examiner/.local/share") },
        AppDataFallBackCase { "/roaming", "/xdg", "/home/examiner", std::string("/roaming") }));

}  // namespace
