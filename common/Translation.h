#pragma once

#include <QString>

#include <string>

namespace cmn {

// The module's shared translation context. Mark a literal with
// QT_TRANSLATE_NOOP("cmn", ...) where it is written, so that lupdate finds it.
inline constexpr char kTranslationContext[] = "cmn";

QString Tr(const char* text);
// The translation as UTF-8.
std::string TrUtf8(const char* text);

}  // namespace cmn
