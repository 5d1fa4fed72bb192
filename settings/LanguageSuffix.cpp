/*
 * Maps the "Localization/Suffix" value of the settings file to an interface language. The suffix
 * and the language are each worked out once, on the first call, and kept in function-local
 * statics, so a later change to the file takes effect only in a new process.
 */
#include "settings/LanguageSuffix.h"

#include "logging/Log.h"
#include "settings/SettingsManager.h"

namespace translations::utils {

QLocale::Language LanguageSuffixToLanguageLocal(const QString& suffix)
{
    // Set by the build; empty where the Chinese interface is not shipped.
    static const QString chineseSuffix = QStringLiteral(CHINESE_LANGUAGE_SUFFIX);

    if (suffix == QLatin1String("en"))
        return QLocale::English;
    if (suffix == QLatin1String("ru"))
        return QLocale::Russian;
    if (!chineseSuffix.isEmpty() && suffix == chineseSuffix)
        return QLocale::Chinese;

    LOG_AT(plog::debug, "translations::utils::LanguageSuffixToLanguageLocal", 98)
        << "Unknown language suffix: " << suffix.toStdString();
    // Any other suffix, the empty one included, is logged at debug level and falls back to
    // English.
    return QLocale::English;
}

const QString& GetLanguageSuffix()
{
    static const QString suffix = settings::GetSettingsManager()->GetIniValue(QStringLiteral("Localization/Suffix"));
    return suffix;
}

QLocale::Language GetInterfaceLanguage()
{
    static const QLocale::Language language = LanguageSuffixToLanguageLocal(GetLanguageSuffix());
    return language;
}

}  // namespace translations::utils
