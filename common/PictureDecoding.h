#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class QByteArray;

namespace cmn {

// A picture with more pixels than this is never decoded: 64 megapixels.
inline constexpr qint64 kMaxDecodedPixels = 64'000'000;

// What a picture's header says, read without decoding it.
struct PictureHeader {
    // Width and height as the header states them; invalid when no reader
    // knows the format or the header gives no size.
    QSize dimensions;
    // More pixels than kMaxDecodedPixels: shown as TooLargePictureText only.
    bool tooLarge = false;
};

PictureHeader ReadPictureHeader(const QByteArray& bytes);

// The picture decoded no larger than it is shown: scaled down to `shown`
// with `mode` where the header gives a larger size, never up. Null when the
// bytes do not decode or the picture is too large.
QImage DecodePictureToShow(const QByteArray& bytes, const QSize& shown, Qt::AspectRatioMode mode);

// What stands in for a picture too large to decode, with its dimensions.
QString TooLargePictureText(const QSize& dimensions);

}  // namespace cmn
