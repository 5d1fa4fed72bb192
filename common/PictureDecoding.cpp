/*
 * Checks a picture's header size against the pixel limit and decodes accepted pictures scaled down
 * to the size they are shown at.
 */
#include "common/PictureDecoding.h"

#include "common/Translation.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

namespace cmn {

PictureHeader ReadPictureHeader(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    const QSize dimensions = QImageReader(&buffer).size();
    // The product is taken in 64 bits because 50000 x 50000 = 2,500,000,000 would overflow int.
    const bool tooLarge = dimensions.isValid() && qint64(dimensions.width()) * dimensions.height() > kMaxDecodedPixels;
    return { dimensions, tooLarge };
}

QImage DecodePictureToShow(const QByteArray& bytes, const QSize& shown, Qt::AspectRatioMode mode)
{
    const PictureHeader header = ReadPictureHeader(bytes);
    if (header.tooLarge)
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    if (header.dimensions.isValid() && !header.dimensions.isEmpty()) {
        const QSize scaled = header.dimensions.scaled(shown, mode);
        // Only a smaller size is set: 4000x3000 into 400x400 with KeepAspectRatio gives 400x300,
        // while a picture already smaller decodes at its own size.
        if (scaled.width() < header.dimensions.width() && !scaled.isEmpty())
            reader.setScaledSize(scaled);
    }
    return reader.read();
}

QString TooLargePictureText(const QSize& dimensions)
{
    return Tr(QT_TRANSLATE_NOOP("cmn", "[image %1 x %2 pixels, too large to show]"))
        .arg(dimensions.width())
        .arg(dimensions.height());
}

}  // namespace cmn
