/*
 * Checks how interface language suffixes map to locale languages and how unknown suffixes are
 * logged. It then checks that the interface language and suffix are read from the settings file
 * once per process. The fixture installs a log capture that collects records, and each case
 * filters them by the converting function's name.
 */
#include "settings/LanguageSuffix.h"

#include "settings/SettingsManager.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace translations::utils;

const char kFunction[] = "translations::utils::LanguageSuffixToLanguageLocal";
// Whether this build ships the Chinese suffix as "cn"; when it doesn't, "cn" is expected to fall
// back to English and be logged like any other unknown suffix.
const bool kChineseShipped = std::string(CHINESE_LANGUAGE_SUFFIX) == "cn";

class InterfaceLanguageSettingsTest : public ::testing::Test {
protected:
    test::LogCapture& log = test::LogCapture::Install();
};

TEST_F(InterfaceLanguageSettingsTest, SuffixesGiveLanguagesAndUnknownOnesAreLogged)
{
    struct Case {
        const char* suffix;
        QLocale::Language language;
        bool known;
    };
    // Matching is exact: "RU" is unknown although "ru" is known, and every unknown suffix, the
    // empty one included, gives English.
    const Case cases[] = {
        { "en", QLocale::English, true },
        { "ru", QLocale::Russian, true },
        { "cn", kChineseShipped ? QLocale::Chinese : QLocale::English, kChineseShipped },
        { "de", QLocale::English, false },
        { "RU", QLocale::English, false },
        { "", QLocale::English, false },
    };
    for (const auto& [suffix, language, known] : cases) {
        SCOPED_TRACE(suffix);
        // Clears the records left by earlier cases, so each case sees only its own.
        log.Clear();
        EXPECT_EQ(LanguageSuffixToLanguageLocal(suffix), language);

        const auto records = log.RecordsOf(kFunction);
        if (known) {
            EXPECT_TRUE(records.empty());
            continue;
        }
        // An unknown suffix gives exactly one debug record, whose message names that suffix.
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].severity, plog::debug);
        EXPECT_EQ(records[0].line, 98u);
        EXPECT_EQ(records[0].message, std::string("Unknown language suffix: ") + suffix);
    }
}

TEST_F(InterfaceLanguageSettingsTest, TheInterfaceLanguageIsReadAndWorkedOutOnce)
{
    const auto& manager = settings::GetSettingsManager();
    manager->SetIniValue("Localization/Suffix", "ru");
    EXPECT_EQ(GetInterfaceLanguage(), QLocale::Russian);
    EXPECT_EQ(GetLanguageSuffix(), "ru");

    // The changed suffix is never read, because the first calls above fixed both results; that is
    // also why no unknown-suffix record for "xx" appears.
    manager->SetIniValue("Localization/Suffix", "xx");
    EXPECT_EQ(GetInterfaceLanguage(), QLocale::Russian);
    EXPECT_EQ(GetLanguageSuffix(), "ru");
    EXPECT_TRUE(log.RecordsOf(kFunction).empty());
}

}  // namespace
