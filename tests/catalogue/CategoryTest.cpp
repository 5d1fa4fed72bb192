/*
 * Checks the category helpers against one table with rows for the values 0 to 17 and -1: keys,
 * display names and database versions. It also checks how keyless or unknown values fail, either
 * through an exception with a fixed message and function name or through exactly one error log
 * record.
 */
#include "catalogue/Category.h"

#include "common/CommonExceptions.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using google::Category;
using namespace google::utils;

// Casts any integer, including values outside the enumeration such as -1 or 17, so the helpers'
// fallback branches can be reached.
Category Value(std::int32_t value)
{
    return static_cast<Category>(value);
}

struct CategoryRow {
    std::int32_t value;
    const char* key;  // null: none
    const char* name;
    // Kept as text; the numeric check parses it with stoul, so it must be a decimal digit string
    // in every row that has a key.
    const char* version;
};

const CategoryRow kTable[] = {
    { 0, "UserInfo", "User Info", "1" },
    { 1, "Dashboard", "Dashboard", "1" },
    { 2, "Messages", "Chats", "1" },
    { 3, "Contacts", "Contacts", "1" },
    { 4, "Notes", "Google Keep", "1" },
    { 5, "Chrome", "Chrome", "1" },
    { 6, "Calendars", "Calendars", "1" },
    { 7, "LocationHistory", "Locations", "2" },
    { 8, "Media", "Media", "2" },
    { 9, "History", "History", "2" },
    { 10, "Calls", "Calls", "1" },
    { 11, "WiFi", "Wi-Fi", "1" },
    { 12, "Mail", "Mail", "1" },
    { 13, "AndroidMessages", "Messages", "1" },
    { 14, nullptr, "Fit", "" },
    { 15, nullptr, "Undefined", "" },
    { 16, "AndroidBackup", "Android", "1" },
    { 17, nullptr, "Undefined", "" },
    { -1, nullptr, "Undefined", "" },
};

TEST(CategoryTest, KeysNamesAndVersions)
{
    for (const auto& row : kTable) {
        const Category category = Value(row.value);
        EXPECT_EQ(GetCategoryName(category), row.name) << row.value;
        EXPECT_EQ(GetActualDbVersion(category), row.version) << row.value;
        // Rows without a key (14, 15, 17, -1) are checked here only by name and by their empty
        // text version; their failures are tested below.
        if (row.key) {
            EXPECT_EQ(CategoryToString(category), row.key) << row.value;
            EXPECT_EQ(GetActualNumericDbVersion(category), std::stoul(row.version)) << row.value;
        }
    }
}

TEST(CategoryTest, ACategoryWithoutKeyCannotBeNamedInAManifest)
{
    for (const auto& row : kTable) {
        if (row.key)
            continue;
        try {
            CategoryToString(Value(row.value));
            ADD_FAILURE() << "a key for " << row.value;
        } catch (const google::GoogleCommonException& e) {
            EXPECT_EQ(e.GetUserMessage(), " Unable to recognize category");
            EXPECT_STREQ(e.GetFunction(), "google::utils::CategoryToString");
        }
    }
}

TEST(CategoryTest, AnUnknownCategoryIsUndefinedWithOneErrorRecord)
{
    auto& log = test::LogCapture::Install();
    // 15 lies between Fit and AndroidBackup, 17 after the last value and -1 before the first. Each
    // must log exactly one error, and Clear runs first so earlier records do not count.
    for (std::int32_t value : { 15, -1, 17 }) {
        log.Clear();
        EXPECT_EQ(GetCategoryName(Value(value)), "Undefined");
        const auto records = log.Records();
        ASSERT_EQ(records.size(), 1u) << value;
        EXPECT_EQ(records[0].severity, plog::error);
        EXPECT_EQ(records[0].function, "google::utils::GetCategoryName");
        EXPECT_EQ(records[0].message, "Incorrect category index received");
    }
    log.Clear();
    // Fit has a name though it has no key and no version, so naming it must log nothing.
    EXPECT_EQ(GetCategoryName(Category::Fit), "Fit");
    EXPECT_TRUE(log.Records().empty());
}

TEST(CategoryTest, NoSupportedVersionRaisesAfterNamingTheCategory)
{
    auto& log = test::LogCapture::Install();
    const struct {
        Category category;
        const char* name;
    } cases[] = { { Category::Fit, "14" }, { Value(15), "15" }, { Value(-3), "-3" } };
    for (const auto& c : cases) {
        log.Clear();
        try {
            GetActualNumericDbVersion(c.category);
            ADD_FAILURE() << "a version for " << c.name;
        } catch (const google::GoogleCommonException& e) {
            EXPECT_EQ(e.GetUserMessage(), "Unable to read database version from manifest.");
            EXPECT_STREQ(e.GetFunction(), "google::utils::GetActualNumericDbVersion");
        }
        const auto records = log.RecordsOf("google::utils::GetActualNumericDbVersion");
        ASSERT_EQ(records.size(), 1u) << c.name;
        EXPECT_EQ(records[0].severity, plog::error);
        const std::string expectedStart
            = std::string("Could not read database version from manifest for category ") + c.name + " . Error: ";
        // rfind(..., 0) == 0 is a prefix test. The message must start with the fixed text, and the
        // next check requires some conversion error text after it.
        EXPECT_EQ(records[0].message.rfind(expectedStart, 0), 0u) << records[0].message;
        EXPECT_GT(records[0].message.size(), expectedStart.size()) << "no conversion message";
    }
}

}  // namespace
