#pragma once

#include <QLocale>
#include <QString>

namespace translations::utils {

// The interface language that a translation file suffix names: "en", "ru",
// and "cn" in builds that ship the Chinese interface. Anything else gives
// English.
QLocale::Language LanguageSuffixToLanguageLocal(const QString& suffix);

// The suffix in "Localization/Suffix" of the settings file, read once.
const QString& GetLanguageSuffix();
// The language of that suffix, worked out once.
QLocale::Language GetInterfaceLanguage();

}  // namespace translations::utils
