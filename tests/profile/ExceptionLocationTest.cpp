/*
 * Checks that each throwing site shown here raises a cmn::BaseException whose GetFunction and
 * GetLine give a fixed function name and line number. The manifest cases write a manifest into a
 * test::TempDir and read the user-info category from it. The parser case writes a valid manifest
 * together with a user-info file whose root is <NoProfile/>. Functions in unnamed namespaces are
 * expected under the spelling `anonymous-namespace'.
 */
#include "catalogue/Category.h"
#include "catalogue/ManifestReader.h"
#include "common/BaseException.h"
#include "common/xml/String2Number.h"
#include "profile/UserInfoParser.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using google::Category;

// Each raising site names its function and the line that the host's log
// readers and journals know it by.
TEST(ExceptionLocationTest, EachRaisingSiteCarriesItsFunctionAndLine)
{
    const test::TempDir dir;
    // Written once at the start, so the cases that get past the manifest checks find a file at
    // UserInfo/UserInfo.xml.
    dir.WriteFile("download/UserInfo/UserInfo.xml", "<NoProfile/>");
    // Wraps an entry in the Backup, CategoriesData and UserInfo elements and writes it to the
    // manifest path, returning the path WriteFile gives.
    const auto manifest = [&dir](const std::string& entry) {
        return dir.WriteFile("download/Manifest/Manifest.xml",
            "<Backup><CategoriesData><UserInfo>" + entry + "</UserInfo></CategoriesData></Backup>");
    };
    const auto readManifest = [&](const std::string& content) {
        google::CategoryInfo info;
        google::ManifestReader::GetCategoryInfo(manifest(content), Category::UserInfo, info);
    };
    const std::string validEntry = "<Version>1</Version><RelativePath>UserInfo/UserInfo.xml</RelativePath>";

    const struct {
        const char* site;
        std::function<void()> raise;
        const char* function;
        int line;
    } cases[] = {
        { "category without key", [] { google::utils::CategoryToString(static_cast<Category>(15)); },
            "google::utils::CategoryToString", 44 },
        { "category without version", [] { google::utils::GetActualNumericDbVersion(static_cast<Category>(15)); },
            "google::utils::GetActualNumericDbVersion", 110 },
        { "no Version", [&] { readManifest("<RelativePath>UserInfo/UserInfo.xml</RelativePath>"); },
            "google::`anonymous-namespace'::ReadCategoryVersion", 70 },
        { "Version too high", [&] { readManifest("<Version>2</Version>"); },
            "google::`anonymous-namespace'::ReadCategoryVersion", 70 },
        { "Version 0", [&] { readManifest("<Version>0</Version>"); },
            "google::`anonymous-namespace'::ReadCategoryVersion", 70 },
        { "no RelativePath", [&] { readManifest("<Version>1</Version>"); },
            "google::`anonymous-namespace'::ReadCategoryPath", 117 },
        { "RelativePath out of the download",
            [&] { readManifest("<Version>1</Version><RelativePath>../x</RelativePath>"); },
            "google::`anonymous-namespace'::ReadCategoryPath", 123 },
        { "RelativePath naming a folder",
            [&] { readManifest("<Version>1</Version><RelativePath>UserInfo</RelativePath>"); },
            "google::`anonymous-namespace'::ReadCategoryPath", 123 },
        { "no CategoriesData",
            [&] {
                google::CategoryInfo info;
                // This manifest has no CategoriesData at all, so it is written directly instead of
                // through the wrapping lambda.
                google::ManifestReader::GetCategoryInfo(
                    dir.WriteFile("download/Manifest/Manifest.xml", "<Backup/>"), Category::UserInfo, info);
            },
            "google::ManifestReader::GetCategoryInfo", 172 },
        { "no GoogleUserInfo",
            [&] {
                // A valid manifest entry comes first, so the failure must come from the user-info
                // file's root element.
                manifest(validEntry);
                userinfo::UserInfo record;
                google::userinfo::UserInfoParser(dir.Path() / "download/UserInfo/UserInfo.xml").Parse(record);
            },
            "google::userinfo::UserInfoParser::Parse", 130 },
        { "text that is no number",
            [] {
                std::int64_t value = 0;
                // "x" holds no digits, so the conversion raises before writing to value.
                cmn::utils::String2Number("x", value);
            },
            "cmn::utils::String2Number", 132 },
    };
    for (const auto& c : cases) {
        try {
            c.raise();
            // Reached only when the lambda returns normally. Any other exception type escapes the
            // loop, and gtest reports it as a failure.
            ADD_FAILURE() << c.site << ": nothing raised";
        } catch (const cmn::BaseException& e) {
            // GetFunction is compared as a C string, so the characters are compared, not the
            // pointers.
            EXPECT_STREQ(e.GetFunction(), c.function) << c.site;
            EXPECT_EQ(e.GetLine(), c.line) << c.site;
        }
    }
}

}  // namespace
