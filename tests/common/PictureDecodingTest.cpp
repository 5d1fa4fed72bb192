/*
 * Tests how pictures are handled before they are shown. ReadPictureHeader gets the dimensions
 * without decoding and flags pictures over the size limit, which DecodePictureToShow then never
 * decodes. Smaller pictures are decoded scaled down to the size they are shown at. Oversized
 * inputs are headers from test::BlankPng, and small ones are real PNGs encoded here.
 */
#include "common/PictureDecoding.h"

#include "tests/support/BlankPng.h"
#include "tests/support/QStringPrinter.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <gtest/gtest.h>

namespace {

QByteArray Bytes(const std::string& text)
{
    return QByteArray(text.data(), static_cast<int>(text.size()));
}

// Encodes a picture filled with one colour as PNG in memory, so a decoded pixel can be checked
// against that colour.
QByteArray Png(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

TEST(PictureDecodingTest, HeaderTellsTheDimensionsAndWhetherTheyAreTooLarge)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QSize dimensions;
        bool tooLarge;
    };
    // 8000 by 8000 passes and 8000 by 8001 is flagged, so the limit lies between those two pixel
    // counts. Bytes that cannot be read, and no bytes at all, give an invalid size and no flag.
    const Case cases[] = {
        { "30000 by 30000", Bytes(test::BlankPng(30000, 30000)), QSize(30000, 30000), true },
        { "64 megapixels", Bytes(test::BlankPng(8000, 8000)), QSize(8000, 8000), false },
        { "one row more", Bytes(test::BlankPng(8000, 8001)), QSize(8000, 8001), true },
        { "small", Png(40, 30), QSize(40, 30), false },
        { "not a picture", QByteArray("\x89PNGxy"), QSize(), false },
        { "no bytes", QByteArray(), QSize(), false },
    };
    for (const Case& c : cases) {
        const cmn::PictureHeader header = cmn::ReadPictureHeader(c.bytes);
        EXPECT_EQ(header.dimensions, c.dimensions) << c.name;
        EXPECT_EQ(header.tooLarge, c.tooLarge) << c.name;
    }
}

TEST(PictureDecodingTest, TooLargePictureIsNeverDecoded)
{
    const QByteArray bomb = Bytes(test::BlankPng(30000, 30000));
    EXPECT_TRUE(cmn::DecodePictureToShow(bomb, QSize(220, 220), Qt::KeepAspectRatioByExpanding).isNull());
    EXPECT_EQ(cmn::TooLargePictureText(QSize(30000, 20000)), "[image 30000 x 20000 pixels, too large to show]");
}

TEST(PictureDecodingTest, PictureIsDecodedNoLargerThanShown)
{
    struct Case {
        const char* name;
        QSize picture;
        QSize shown;
        Qt::AspectRatioMode mode;
        QSize decoded;
    };
    // Aspect ratio is kept. Filling 220 by 220, a 400 by 300 picture scales by 220/300 to 293 by
    // 220; fitting inside 192 by 192, it scales by 192/400 to 192 by 144. A picture that would
    // need enlarging, such as 100 by 600 filling 220, keeps its own size.
    const Case cases[] = {
        { "filling a square", QSize(400, 300), QSize(220, 220), Qt::KeepAspectRatioByExpanding, QSize(293, 220) },
        { "inside a square", QSize(400, 300), QSize(192, 192), Qt::KeepAspectRatio, QSize(192, 144) },
        { "smaller than shown", QSize(100, 50), QSize(220, 220), Qt::KeepAspectRatioByExpanding, QSize(100, 50) },
        { "narrow and tall", QSize(100, 600), QSize(220, 220), Qt::KeepAspectRatioByExpanding, QSize(100, 600) },
    };
    for (const Case& c : cases) {
        const QImage image = cmn::DecodePictureToShow(Png(c.picture.width(), c.picture.height()), c.shown, c.mode);
        EXPECT_EQ(image.size(), c.decoded) << c.name;
        if (!image.isNull()) {
            EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::darkCyan)) << c.name;
        }
    }
    EXPECT_TRUE(cmn::DecodePictureToShow("\x89PNGxy", QSize(220, 220), Qt::KeepAspectRatio).isNull());
}

}  // namespace
