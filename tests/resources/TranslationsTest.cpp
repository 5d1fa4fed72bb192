/*
 * Checks both shipped translation catalogues: the .ts sources must be fully translated and keep
 * placeholders, endings and leading spaces, and the compiled resource must return exactly the .ts
 * translation for each shipped message. Each parameterized test runs once per entry of
 * kCatalogues, and the fixture reads the source catalogue fresh; a few fixed strings are also
 * checked by hand.
 */
#include "tests/resources/TranslationCatalogue.h"
#include "tests/support/QStringPrinter.h"

#include <QRegularExpression>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace {

struct CatalogueCase {
    const char* resource;
    const char* sourceFile;
    const char* language;
};

// gtest uses this to print a parameter, so failures name the resource rather than showing raw
// bytes.
void PrintTo(const CatalogueCase& c, std::ostream* out)
{
    *out << c.resource;
}

const CatalogueCase kCatalogues[] = {
    { ":/translation_ru", TRANSLATIONS_SOURCE_DIR "/userinfo_ru.ts", "ru" },
    { ":/translation_cn", TRANSLATIONS_SOURCE_DIR "/userinfo_cn.ts", "zh_CN" },
};

// Vanished and obsolete messages are left out of the checks; unfinished ones stay in and then fail
// the empty-type expectation.
bool Shipped(const test::CatalogueMessage& message)
{
    return message.type != "vanished" && message.type != "obsolete";
}

// The "%1"-style placeholders of a text, sorted.
QStringList Placeholders(const QString& text)
{
    // Static so the pattern is compiled once; "%10" matches whole, not as "%1" followed by "0".
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    QStringList found;
    auto it = placeholder.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured();
    // Sorting lets a translation reorder placeholders: "%2 of %1" and "%1 of %2" both give [%1,
    // %2], while a missing or extra one still differs.
    std::sort(found.begin(), found.end());
    return found;
}

class TranslationsTest : public ::testing::TestWithParam<CatalogueCase> {
protected:
    test::Catalogue m_catalogue = test::ReadCatalogue(QString::fromUtf8(GetParam().sourceFile));
};

TEST_P(TranslationsTest, EveryMessageIsFinishedKeepingPlaceholdersAndEndings)
{
    EXPECT_EQ(m_catalogue.language, GetParam().language);
    // An unreadable or malformed file reads as an empty catalogue, which would otherwise let the
    // loop pass without checking anything.
    ASSERT_FALSE(m_catalogue.messages.isEmpty());
    for (const auto& message : m_catalogue.messages) {
        if (!Shipped(message))
            continue;
        SCOPED_TRACE(qPrintable(message.context + " / " + message.source));
        EXPECT_EQ(message.type, "");
        EXPECT_FALSE(message.translation.trimmed().isEmpty());
        EXPECT_EQ(Placeholders(message.translation), Placeholders(message.source));
        for (const char* ending : { ":", "..." }) {
            if (message.source.endsWith(ending)) {
                EXPECT_TRUE(message.translation.endsWith(ending)) << ending;
            }
        }
        // A leading space must be present in both the source and the translation or in neither.
        EXPECT_EQ(message.translation.startsWith(' '), message.source.startsWith(' '));
    }
}

TEST_P(TranslationsTest, CompiledCatalogueHoldsEveryTranslation)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(GetParam().resource));
    // Fails if the resource was compiled from a catalogue of another language.
    EXPECT_EQ(translator.language(), GetParam().language);
    for (const auto& message : m_catalogue.messages) {
        if (!Shipped(message))
            continue;
        EXPECT_EQ(translator.translate(qPrintable(message.context), qPrintable(message.source)), message.translation)
            << qPrintable(message.context + " / " + message.source);
    }
}

// The exports find the profile's address by its caption, as the translation
// of "Profile" followed by a colon.
TEST_P(TranslationsTest, TheProfileCaptionIsTheProfileTitleWithAColon)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(GetParam().resource));
    // Compares two lookups in the compiled catalogue, so the caption must stay the title plus a
    // colon in either language.
    EXPECT_EQ(translator.translate("cmn", "Profile:"), translator.translate("cmn", "Profile") + ":");
}

INSTANTIATE_TEST_SUITE_P(Catalogues, TranslationsTest, ::testing::ValuesIn(kCatalogues));

TEST(KnownTranslationsTest, PageAndExportTextsInBothLanguages)
{
    const struct {
        const char* resource;
        const char* context;
        const char* source;
        const char* translation;
    } cases[] = {
        { ":/translation_ru", "cmn", "Display name:", "Отображаемое имя:" },
        { ":/translation_ru", "cmn", "Export...", "Экспорт..." },
        { ":/translation_ru", "userinfo::ui::ImageWidget", "The picture could not be saved to %1.",
            "Не удалось сохранить изображение в %1." },
        { ":/translation_cn", "cmn", "Display name:", "显示名称:" },
        { ":/translation_cn", "cmn", "Export...", "导出..." },
        { ":/translation_cn", "pluginGui::ElideHyperLabel", "Copy Link Location", "复制链接地址" },
    };
    for (const auto& c : cases) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(c.resource));
        EXPECT_EQ(translator.translate(c.context, c.source), QString::fromUtf8(c.translation))
            << c.resource << " " << c.source;
    }
}

}  // namespace
