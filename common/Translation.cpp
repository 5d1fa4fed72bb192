/*
 * Looks up text in the shared "cmn" translation context, as a QString or as UTF-8.
 */
#include "common/Translation.h"

#include <QCoreApplication>

namespace cmn {

QString Tr(const char* text)
{
    return QCoreApplication::translate(kTranslationContext, text);
}

std::string TrUtf8(const char* text)
{
    return Tr(text).toStdString();
}

}  // namespace cmn
