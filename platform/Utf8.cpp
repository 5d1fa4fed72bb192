/*
 * Converts between wide strings and UTF-8 by way of QString, which handles either width of
 * wchar_t.
 */
#include "platform/Utf8.h"

#include <QString>

namespace platform {

std::string ToUtf8(const std::wstring& text)
{
    return QString::fromStdWString(text).toStdString();
}

std::wstring FromUtf8(const std::string& text)
{
    return QString::fromStdString(text).toStdWString();
}

}  // namespace platform
