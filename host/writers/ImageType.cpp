/*
 * Finds a picture's MIME type from its extension first, then from the signature at the start of
 * its bytes; an empty result means neither matched.
 */
#include "host/writers/ImageType.h"

namespace writers {
namespace {

QString MimeTypeOfExtension(const std::string& extension)
{
    // Lowercased so ".PNG" or ".Jpeg" match; the dot must be included, so "png" alone matches
    // nothing here and the bytes decide.
    const QString suffix = QString::fromStdString(extension).toLower();
    if (suffix == QLatin1String(".png"))
        return QStringLiteral("image/png");
    if (suffix == QLatin1String(".jpg") || suffix == QLatin1String(".jpeg"))
        return QStringLiteral("image/jpeg");
    if (suffix == QLatin1String(".gif"))
        return QStringLiteral("image/gif");
    if (suffix == QLatin1String(".bmp"))
        return QStringLiteral("image/bmp");
    if (suffix == QLatin1String(".webp"))
        return QStringLiteral("image/webp");
    return {};
}

QString MimeTypeOfContent(const QByteArray& bytes)
{
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return QStringLiteral("image/png");
    if (bytes.startsWith("\xff\xd8\xff"))
        return QStringLiteral("image/jpeg");
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return QStringLiteral("image/gif");
    if (bytes.startsWith("BM"))
        return QStringLiteral("image/bmp");
    // Needs both the RIFF container at the start and the WebP form type at offset 8, so other RIFF
    // files fall through.
    if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP")
        return QStringLiteral("image/webp");
    return {};
}

}  // namespace

QString ImageMimeType(const QByteArray& bytes, const std::string& extension)
{
    const QString byExtension = MimeTypeOfExtension(extension);
    // An extension that names a type wins even when the bytes disagree.
    return byExtension.isEmpty() ? MimeTypeOfContent(bytes) : byExtension;
}

}  // namespace writers
