#pragma once

#include <cstdint>
#include <string>

namespace google {

// The categories of a downloaded Google account. The values are shared with
// the manifest format and the host: never renumber them.
enum class Category : std::int32_t {
    UserInfo = 0,
    Dashboard = 1,
    Messages = 2,
    Contacts = 3,
    Notes = 4,
    Chrome = 5,
    Calendars = 6,
    LocationHistory = 7,
    Media = 8,
    History = 9,
    Calls = 10,
    WiFi = 11,
    Mail = 12,
    AndroidMessages = 13,
    Fit = 14,
    // 15 is unassigned.
    AndroidBackup = 16,
};

namespace utils {

// The category's key in the manifest; raises a google::GoogleCommonException
// for a category without one.
std::string CategoryToString(Category category);
// The name the user sees; "Undefined" (and an error record) for an unknown category.
std::string GetCategoryName(Category category);
// The database version this build reads, as text; empty when there is none.
std::string GetActualDbVersion(Category category);
// The same as a number; raises a google::GoogleCommonException when there is none.
std::uint32_t GetActualNumericDbVersion(Category category);

}  // namespace utils
}  // namespace google
