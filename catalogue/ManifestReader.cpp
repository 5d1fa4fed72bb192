/*
 * Reads a download's manifest XML and finds one category's entry under Backup/CategoriesData. The
 * entry's Version, CategorySize, RelativePath and Name children fill a CategoryInfo in that order,
 * and each has its own rule for missing or bad text. The data-file path is confined to the
 * download folder twice: lexically first, then again after it has been resolved on disk. The free
 * GetCategoryInfo wraps the raising reader, turning any failure into a logged, returned message
 * and a reset info. ListManifestEntries gives the raw texts of every entry and logs instead of
 * raising.
 */
#include "catalogue/ManifestReader.h"

#include "catalogue/DocumentLoad.h"
#include "common/CommonExceptions.h"
#include "common/FileUtils.h"
#include "common/xml/DocumentAccess.h"
#include "common/xml/String2Number.h"
#include "common/xml/XmlLoader.h"
#include "logging/Log.h"

#include <boost/filesystem/operations.hpp>

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <cctype>
#include <optional>

namespace google {
namespace {

// The function names recorded as the raising location in exceptions and log records.
const char kReadCategoryVersion[] = "google::`anonymous-namespace'::ReadCategoryVersion";
const char kReadCategorySize[] = "google::`anonymous-namespace'::ReadCategorySize";
const char kReadCategoryPath[] = "google::`anonymous-namespace'::ReadCategoryPath";
const char kReadCategoryName[] = "google::`anonymous-namespace'::ReadCategoryName";

// A manifest failure: the category's key, then the translated reason.
[[noreturn]] void Fail(SourceLocation location, const std::string& key, const QString& reason)
{
    // For example, key "Notes" with reason "Invalid version identifier set." gives "Notes: Invalid
    // version identifier set.".
    throw GoogleCommonException(location, key + ": " + reason.toStdString(), "");
}

// Whether a relative path, taken lexically, climbs above the folder it starts in.
bool ClimbsOut(const boost::filesystem::path& relativePath)
{
    // depth counts the folders below the start, and going below zero at any point counts as
    // climbing out, even if later parts come back. For example, "a/../../b" runs 1, 0, -1 and is
    // true; "a/../b" runs 1, 0, 1 and is false.
    int depth = 0;
    for (const auto& part : relativePath) {
        if (part == "..")
            --depth;
        else if (part != ".")
            ++depth;
        if (depth < 0)
            return true;
    }
    return false;
}

void ReadCategoryVersion(const TiXmlElement& entry, Category category, const std::string& key, CategoryInfo& info)
{
    const TiXmlElement* version = cmn::xml::FindChildElement(&entry, "Version");
    if (!version) {
        LOG_AT(plog::error, kReadCategoryVersion, __LINE__) << "Database version undefined for category " << key;
        Fail({ kReadCategoryVersion, 70 }, key,
            QCoreApplication::translate("cmn", "Category data corrupted - unable to read database version."));
    }
    const std::string text = cmn::xml::GetElementText(version);
    // Empty text leaves the -1 the caller set, which then fails the invalid-identifier check
    // below. Unlike the size, a failed conversion here is not caught.
    if (!text.empty())
        cmn::utils::String2Number(text, info.version);

    const std::int64_t supported = utils::GetActualNumericDbVersion(category);
    // For example, LocationHistory supports 2, so "3" fails as unsupported, while "0" or "-1"
    // passes this check and fails the next one.
    if (info.version > supported) {
        Fail({ kReadCategoryVersion, 70 }, key,
            QCoreApplication::translate("cmn", "Requested version of database is not supported."));
    }
    if (info.version <= 0) {
        Fail({ kReadCategoryVersion, 70 }, key, QCoreApplication::translate("cmn", "Invalid version identifier set."));
    }
}

void ReadCategorySize(const TiXmlElement& entry, const std::string& key, CategoryInfo& info)
{
    const TiXmlElement* size = cmn::xml::FindChildElement(&entry, "CategorySize");
    if (!size) {
        LOG_AT(plog::warning, kReadCategorySize, __LINE__)
            << "Data size is not present in manifest for category " << key;
        info.size = 0;
        return;
    }
    const std::string text = cmn::xml::GetElementText(size);
    // An empty element returns without touching info.size, so it keeps whatever value the caller
    // passed in.
    if (text.empty())
        return;
    // The size is informational: one that does not convert is unknown, and
    // the entry stays usable.
    try {
        cmn::utils::String2Number(text, info.size);
    } catch (const std::exception&) {
        LOG_AT(plog::warning, kReadCategorySize, __LINE__)
            << "Data size in manifest for category " << key
            << " is not a decimal number of at most 64 bits, size unknown: \"" << text << "\"";
        info.size = 0;
    }
}

// The relative path as written on Windows: a backslash separates parts.
// Empty when the text names an absolute path: a drive letter or a leading
// separator.
std::optional<boost::filesystem::path> RelativeDownloadPath(std::string text)
{
    // Backslashes become slashes so that "Data\\Notes.db" splits into parts here as well. The
    // drive-letter test is needed because "C:/x" has no root path outside Windows; "\\share"
    // becomes "/share", which does have one.
    std::replace(text.begin(), text.end(), '\\', '/');
    const bool driveLetter = text.size() >= 2 && text[1] == ':' && std::isalpha(static_cast<unsigned char>(text[0]));
    const boost::filesystem::path relative(text);
    if (driveLetter || relative.has_root_path())
        return std::nullopt;
    return relative;
}

// The data file lies below the download folder; a path that is absolute or
// leads out of it, also through a link, is refused. Names are matched as
// Windows matches them, without regard to letter case.
void ReadCategoryPath(
    const TiXmlElement& entry, const boost::filesystem::path& manifestPath, const std::string& key, CategoryInfo& info)
{
    const TiXmlElement* relativePath = cmn::xml::FindChildElement(&entry, "RelativePath");
    if (!relativePath) {
        LOG_AT(plog::error, kReadCategoryPath, __LINE__)
            << "Database file path is not specified in manifest for category " << key;
        Fail({ kReadCategoryPath, 117 }, key,
            QCoreApplication::translate("cmn", "Database file path is not present in manifest"));
    }
    // Never returns, because Fail always throws.
    const auto leavesTheDownload = [&key] {
        Fail({ kReadCategoryPath, 123 }, key,
            QCoreApplication::translate("cmn", "Database file path leaves the download folder."));
    };
    // UTF-8 text; narrow file names are bytes here, taken as they are.
    const std::optional<boost::filesystem::path> relative
        = RelativeDownloadPath(cmn::xml::GetElementText(relativePath));
    // Checked before any disk access, so a path that climbs out is refused without being looked
    // up.
    if (!relative || ClimbsOut(*relative))
        leavesTheDownload();

    const boost::filesystem::path download = utils::DownloadFolder(manifestPath);
    // lexically_normal drops "." and "a/.." parts before the case-insensitive lookup. The lexical
    // check cannot see symbolic links, so the resolved path is checked again with LiesInside.
    info.path = cmn::utils::FindIgnoringCase(download, relative->lexically_normal());
    cmn::utils::CheckFileExists(info.path, true);
    if (!cmn::utils::LiesInside(info.path, download))
        leavesTheDownload();
    // A folder (the download's own one for an empty path) is no data file.
    boost::system::error_code error;
    // The error_code overload turns a failed status query into "not a file" instead of throwing.
    if (!boost::filesystem::is_regular_file(info.path, error)) {
        Fail({ kReadCategoryPath, 123 }, key,
            QCoreApplication::translate("cmn", "Database file path does not name a file."));
    }
}

void ReadCategoryName(const TiXmlElement& entry, const std::string& key, CategoryInfo& info)
{
    const TiXmlElement* name = cmn::xml::FindChildElement(&entry, "Name");
    if (!name) {
        LOG_AT(plog::warning, kReadCategoryName, __LINE__)
            << "Category name undefined in manifest for category " << key;
        return;
    }
    // A missing Name element is only logged, and info.name keeps its earlier value.
    info.name = cmn::xml::GetElementText(name);
}

// The categories of a loaded manifest; null when it has none.
const TiXmlElement* FindCategories(const TiXmlDocument& document)
{
    return cmn::xml::FindChildElement(cmn::xml::FindElement(document, "Backup"), "CategoriesData");
}

QString ChildText(const TiXmlElement& entry, const char* name)
{
    return QString::fromStdString(cmn::xml::GetElementText(cmn::xml::FindChildElement(&entry, name)));
}

}  // namespace

void ManifestReader::GetCategoryInfo(const boost::filesystem::path& manifestPath, Category category, CategoryInfo& info)
{
    cmn::utils::CheckFileExists(manifestPath, true);
    TiXmlDocument document;
    LoadDocument(manifestPath, document);

    // The reset makes a category the manifest does not list return with version -1.
    // CategoryToString raises for a category with no key, such as Fit, before the manifest is
    // searched.
    info.version = -1;
    const std::string key = utils::CategoryToString(category);

    const TiXmlElement* categories = FindCategories(document);
    if (!categories) {
        Fail({ "google::ManifestReader::GetCategoryInfo", 172 }, key,
            QCoreApplication::translate("cmn", "Manifest file is corrupted or there is no data present in backup."));
    }
    // A category the download does not hold.
    const TiXmlElement* entry = cmn::xml::FindChildElement(categories, key);
    // An absent category returns without an error; size, path and name are left untouched.
    if (!entry)
        return;

    // The version is read first, so an unsupported or broken version fails before the file system
    // is searched for the data file.
    ReadCategoryVersion(*entry, category, key, info);
    ReadCategorySize(*entry, key, info);
    ReadCategoryPath(*entry, manifestPath, key, info);
    ReadCategoryName(*entry, key, info);
}

std::vector<core::ManifestEntry> ListManifestEntries(const boost::filesystem::path& manifestPath)
{
    std::vector<core::ManifestEntry> entries;
    try {
        cmn::utils::CheckFileExists(manifestPath, true);
        TiXmlDocument document;
        LoadDocument(manifestPath, document);
        const TiXmlElement* categories = FindCategories(document);
        for (const TiXmlElement* entry = categories ? categories->FirstChildElement() : nullptr; entry;
             entry = entry->NextSiblingElement()) {
            // The element's tag is taken as the category key. Every child of CategoriesData is
            // listed, in document order, whatever its tag.
            entries.push_back({ QString::fromStdString(entry->ValueStr()), ChildText(*entry, "Version"),
                ChildText(*entry, "RelativePath"), ChildText(*entry, "CategorySize") });
        }
    } catch (const std::exception& e) {
        // Entries gathered before a failure are kept. A BaseException logs its full message, and
        // any other exception logs what().
        const auto* failure = dynamic_cast<const cmn::BaseException*>(&e);
        LOG_AT(plog::error, "google::ListManifestEntries", __LINE__)
            << (failure ? failure->GetFullMessage() : std::string(e.what()));
    }
    return entries;
}

std::string GetCategoryInfo(const boost::filesystem::path& manifestPath, Category category, CategoryInfo& info)
{
    std::string failure;
    try {
        ManifestReader::GetCategoryInfo(manifestPath, category, info);
        return failure;
    } catch (const cmn::BaseException& e) {
        // The full message is preferred to what(), which holds only the short user message.
        failure = e.GetFullMessage();
    } catch (const std::exception& e) {
        failure = e.what();
    }
    LOG_AT(plog::error, "google::GetCategoryInfo", __LINE__) << failure;
    // Only the path and the version are reset; the size and name keep whatever was filled before
    // the failure.
    info.path.clear();
    info.version = -1;
    return failure;
}

namespace utils {

boost::filesystem::path DownloadFolder(const boost::filesystem::path& manifestPath)
{
    // For example, "/dl/meta/manifest.xml" gives "/dl".
    return manifestPath.parent_path().parent_path();
}

bool IsDriveSnapshot(const boost::filesystem::path& manifestPath)
{
    try {
        // exists() throws when the file's status cannot be read; that case is logged and treated
        // as absent.
        return boost::filesystem::exists(manifestPath.parent_path() / "GoogleDrive.db");
    } catch (const std::exception& e) {
        LOG_AT(plog::warning, "google::utils::IsDriveSnapshot", __LINE__)
            << "Cannot find google drive db in snapshot: " << e.what();
        return false;
    }
}

}  // namespace utils
}  // namespace google
