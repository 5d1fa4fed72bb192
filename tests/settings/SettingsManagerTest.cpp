/*
 * Checks that the settings manager writes ini values as plain UTF-8 bytes and reads hand-written
 * values back as a single text.
 */
#include "settings/SettingsManager.h"

#include "tests/settings/IniFile.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

const char kOwnerUtf8[] = "\xD0\x9E\xD0\xBB\xD1\x8C\xD0\xB3\xD0\xB0 \xE6\x9D\x8E";  // Ольга 李

TEST(SettingsManagerTest, IniValuesAreWrittenAsUtf8)
{
    const test::IniFile ini;
    ini.Manager()->SetIniValue("Case/Owner", QString::fromUtf8(kOwnerUtf8));

    const std::string bytes = ini.Bytes();
    EXPECT_NE(bytes.find(std::string("Owner=") + kOwnerUtf8), std::string::npos) << bytes;
    EXPECT_EQ(ini.Read("Case/Owner"), QString::fromUtf8(kOwnerUtf8));
}

TEST(SettingsManagerTest, IniValuesWrittenByHandAreReadAsText)
{
    struct Case {
        std::string line;
        const char* text;
    };
    // Unquoted commas split a value into a list, which comes back joined with ", ", so
    // "drive,photos" becomes "drive, photos". Quotes keep the value whole and are dropped.
    const Case cases[] = {
        { "Value=mail, drive,photos", "mail, drive, photos" },
        { "Value=\"mail, drive\"", "mail, drive" },
        { "Value=12:00, 1 Jan", "12:00, 1 Jan" },
        { std::string("Value=") + kOwnerUtf8, kOwnerUtf8 },
    };
    for (const auto& [line, text] : cases) {
        SCOPED_TRACE(line);
        const test::IniFile ini("[Case]\n" + line + "\n");
        EXPECT_EQ(ini.Manager()->GetIniValue("Case/Value"), QString::fromUtf8(text));
    }
}

}  // namespace
