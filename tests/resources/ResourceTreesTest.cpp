/*
 * Checks that the compiled Qt resource tree holds the expected files and that each is usable:
 * named paths exist, pictures decode at set pixel sizes with a double-size twin, root stylesheets
 * and catalogues carry the expected compression, and bundled fonts register under known families.
 * Every test reads only through the ":/" resource prefix, so the resources must be linked into the
 * test binary before any test runs.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QResource>
#include <QSet>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace {

TEST(ResourceTreesTest, NamedResourcesAreAtTheirPaths)
{
    for (const char* path : { ":/Resources/UserInfoResources/images/UserInfo.svg",
             ":/Resources/images/default-photo.png", ":/Resources/images/default-photo@2x.png",
             ":/Resources/images/scrollbar_up-arrow.png", ":/Resources/images/scrollbar_down-arrow.png",
             ":/Resources/images/avatar.png", ":/Resources/fonts/Symbola_hint.ttf",
             ":/Resources/fonts/SamsungEmoji.ttf", ":/translation_ru", ":/translation_cn" })
        EXPECT_TRUE(QFileInfo::exists(path)) << path;
    // Existing is not enough for the SVG: the renderer must also parse it, or isValid is false.
    EXPECT_TRUE(QSvgRenderer(QStringLiteral(":/Resources/UserInfoResources/images/UserInfo.svg")).isValid());
}

TEST(ResourceTreesTest, PicturesHaveTheirDisplaySizes)
{
    const struct {
        const char* path;
        QSize size;
    } cases[] = {
        { ":/Resources/images/default-photo.png", { 220, 220 } },
        { ":/Resources/images/default-photo@2x.png", { 440, 440 } },
        { ":/Resources/images/scrollbar_up-arrow.png", { 16, 16 } },
        { ":/Resources/images/scrollbar_down-arrow.png", { 16, 16 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(QImage(c.path).size(), c.size) << c.path;
}

TEST(ResourceTreesTest, EveryPictureDecodesWithADoubleSizeVariant)
{
    int pictures = 0;
    // Without QDirIterator::Subdirectories only the files directly in the images folder are
    // visited.
    QDirIterator it(QStringLiteral(":/Resources/images"), { "*.png" }, QDir::Files);
    while (it.hasNext()) {
        const QString path = it.next();
        // Double-size variants are skipped here so that each base picture is counted and paired
        // once.
        if (path.endsWith("@2x.png"))
            continue;
        ++pictures;
        const QImage picture(path);
        const QImage doubled(path.chopped(4) + "@2x.png");
        ASSERT_FALSE(picture.isNull()) << qPrintable(path);
        ASSERT_FALSE(doubled.isNull()) << qPrintable(path);
        // For example, the 220x220 default photo needs a 440x440 twin.
        EXPECT_EQ(doubled.size(), picture.size() * 2) << qPrintable(path);
    }
    // Guards against an empty or misnamed folder, where the loop would pass without checking
    // anything.
    EXPECT_GT(pictures, 20);
}

// Exactly these root files are stored zlib-compressed; every other sheet and
// catalogue is stored as it is.
TEST(ResourceTreesTest, CompressedExactlyWhereAsked)
{
    const QSet<QString> compressed { "Widget.qss", "Button.qss", "ScrollBar.qss", "VerticalScrollBar.qss", "Label.qss",
        "TextEdit.qss", "CheckBoxIndicators.qss", "ListWidget.qss", "TreeView.qss", "translation_ru" };
    const QStringList rootFiles = QDir(QStringLiteral(":/")).entryList({ "*.qss", "translation_*" }, QDir::Files);
    // Pins the number of root files matching either pattern, so an added or dropped sheet or
    // catalogue fails here.
    EXPECT_EQ(rootFiles.size(), 26 + 2);
    for (const QString& name : rootFiles) {
        const QResource resource(":/" + name);
        EXPECT_EQ(resource.compressionAlgorithm(),
            compressed.contains(name) ? QResource::ZlibCompression : QResource::NoCompression)
            << qPrintable(name);
    }
    // The reverse check: a name in the compressed set that is not at the root would otherwise pass
    // silently.
    for (const QString& name : compressed)
        EXPECT_TRUE(rootFiles.contains(name)) << qPrintable(name);
}

TEST(ResourceTreesTest, FontsLoadIntoTheFontDatabase)
{
    const struct {
        const char* path;
        const char* family;
    } cases[] = {
        { ":/Resources/fonts/Symbola_hint.ttf", "Symbola" },
        { ":/Resources/fonts/SamsungEmoji.ttf", "Noto Color Emoji" },
    };
    for (const auto& c : cases) {
        QFile font(c.path);
        ASSERT_TRUE(font.open(QIODevice::ReadOnly)) << c.path;
        const int id = QFontDatabase::addApplicationFontFromData(font.readAll());
        ASSERT_NE(id, -1) << c.path;
        EXPECT_TRUE(QFontDatabase::applicationFontFamilies(id).contains(c.family)) << c.path;
        // Removing the font leaves the application font database as it was for later tests.
        QFontDatabase::removeApplicationFont(id);
    }
}

}  // namespace
