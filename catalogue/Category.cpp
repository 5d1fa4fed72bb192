/*
 * Maps each Category to its manifest key, display name and supported database-version text through
 * one static table, searched linearly. A failed lookup is handled differently by each function: it
 * raises GoogleCommonException, logs and returns "Undefined", or returns empty text. The numeric
 * version is parsed from the text version.
 */
#include "catalogue/Category.h"

#include "common/CommonExceptions.h"
#include "logging/Log.h"

#include <boost/lexical_cast.hpp>

#include <QCoreApplication>
#include <QString>

namespace google::utils {
namespace {

struct CategoryEntry {
    Category category;
    const char* key;  // null: not listed in manifests
    const char* name;
    const char* version;  // empty: no database this build reads
};

// FindEntry returns the first match, so order does not matter for lookup. QT_TRANSLATE_NOOP only
// marks the UserInfo name for translation and leaves the text unchanged. Fit has no key and an
// empty version, so CategoryToString and GetActualNumericDbVersion both raise for it.
const CategoryEntry kCategories[] = {
    { Category::UserInfo, "UserInfo", QT_TRANSLATE_NOOP("cmn", "User Info"), "1" },
    { Category::Dashboard, "Dashboard", "Dashboard", "1" },
    { Category::Messages, "Messages", "Chats", "1" },
    { Category::Contacts, "Contacts", "Contacts", "1" },
    { Category::Notes, "Notes", "Google Keep", "1" },
    { Category::Chrome, "Chrome", "Chrome", "1" },
    { Category::Calendars, "Calendars", "Calendars", "1" },
    { Category::LocationHistory, "LocationHistory", "Locations", "2" },
    { Category::Media, "Media", "Media", "2" },
    { Category::History, "History", "History", "2" },
    { Category::Calls, "Calls", "Calls", "1" },
    { Category::WiFi, "WiFi", "Wi-Fi", "1" },
    { Category::Mail, "Mail", "Mail", "1" },
    { Category::AndroidMessages, "AndroidMessages", "Messages", "1" },
    { Category::Fit, nullptr, "Fit", "" },
    { Category::AndroidBackup, "AndroidBackup", "Android", "1" },
};

const CategoryEntry* FindEntry(Category category)
{
    // A value with no row, such as 15, gives null.
    for (const auto& entry : kCategories) {
        if (entry.category == category)
            return &entry;
    }
    return nullptr;
}

// The key for log texts; a category without one shows its number.
std::string KeyOrNumber(Category category)
{
    const CategoryEntry* entry = FindEntry(category);
    if (entry && entry->key)
        return entry->key;
    // For example, Fit has an entry but no key, so it logs as "14".
    return std::to_string(static_cast<std::int32_t>(category));
}

}  // namespace

std::string CategoryToString(Category category)
{
    const CategoryEntry* entry = FindEntry(category);
    // Raises both for a value with no row and for Fit, which has a row but no key.
    if (!entry || !entry->key) {
        throw GoogleCommonException({ "google::utils::CategoryToString", 44 },
            QCoreApplication::translate("cmn", " Unable to recognize category").toStdString(), "");
    }
    return entry->key;
}

std::string GetCategoryName(Category category)
{
    // Fit still gets its name here, because only its key is missing.
    if (const CategoryEntry* entry = FindEntry(category))
        return entry->name;
    LOG_AT(plog::error, "google::utils::GetCategoryName", __LINE__) << "Incorrect category index received";
    return "Undefined";
}

std::string GetActualDbVersion(Category category)
{
    const CategoryEntry* entry = FindEntry(category);
    return entry ? entry->version : "";
}

std::uint32_t GetActualNumericDbVersion(Category category)
{
    try {
        // lexical_cast rejects empty text, so unknown categories and Fit both end in the catch;
        // "2" becomes 2.
        return boost::lexical_cast<std::uint32_t>(GetActualDbVersion(category));
    } catch (const boost::bad_lexical_cast& e) {
        LOG_AT(plog::error, "google::utils::GetActualNumericDbVersion", __LINE__)
            << "Could not read database version from manifest for category " << KeyOrNumber(category)
            << " . Error: " << e.what();
        throw GoogleCommonException({ "google::utils::GetActualNumericDbVersion", 110 },
            QCoreApplication::translate("cmn", "Unable to read database version from manifest.").toStdString(), "");
    }
}

}  // namespace google::utils
