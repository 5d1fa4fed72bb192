/*
 * Tests ImageWidget's drawing, layout and saving. Marked draws a green picture with a red line
 * just before the expected square and a blue line as its first line, so one screenshot pixel shows
 * whether the crop starts where expected. The save fixture clears the remembered folder and the
 * captured log before each test and builds a widget around a small picture with a temporary folder
 * as the target. Tests call SavePictureTo directly, or SavePicture with OnNextModal driving the
 * file dialog. The original-picture fixture adds encoded bytes and a download folder holding a
 * copy of them.
 */
#include "ui/ImageWidget.h"

#include "settings/AppPaths.h"
#include "tests/support/LogCapture.h"
#include "tests/support/NextModal.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>

#include <boost/filesystem/operations.hpp>

#include <gtest/gtest.h>

namespace {

using userinfo::ui::ImageWidget;

using test::OnNextModal;

QString RememberedFolder()
{
    // Opens the same INI file the application uses, fresh on each call, so it sees what the widget
    // has just written.
    QSettings settings(QString::fromStdString(orb::cmn::utils::GetSettingsFilePath().string()), QSettings::IniFormat);
    return settings.value("Folder/AttachmentSave").toString();
}

void ForgetFolder()
{
    QSettings settings(QString::fromStdString(orb::cmn::utils::GetSettingsFilePath().string()), QSettings::IniFormat);
    settings.remove("Folder/AttachmentSave");
}

// A green picture with a red line just before the expected square and a blue
// line as its first column (wide pictures) or row (tall ones).
QImage Marked(int width, int height, int squareStart)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(0, 160, 0));
    const bool wide = width > height;
    // For 300x200 with squareStart 50, column 49 turns red and column 50 blue over the full
    // height; for a tall picture the same lines are rows.
    for (int i = 0; i < (wide ? height : width); ++i) {
        const QPoint before = wide ? QPoint(squareStart - 1, i) : QPoint(i, squareStart - 1);
        const QPoint first = wide ? QPoint(squareStart, i) : QPoint(i, squareStart);
        image.setPixel(before, qRgb(255, 0, 0));
        image.setPixel(first, qRgb(0, 0, 255));
    }
    return image;
}

TEST(ImageWidgetTest, ShowsTheCentredSquareScaledToThePictureSize)
{
    struct Case {
        int width, height, squareStart;
        QPoint firstLinePixel;
    };
    // For 300x200 the centred 200x200 square starts at x=50. Scaled to 220, its first column lands
    // at x=0, so the pixel (0,110) must be blue rather than the red line before it. 200x301 checks
    // the same thing along rows.
    const Case cases[] = {
        { 300, 200, 50, QPoint(0, 110) },
        { 200, 301, 50, QPoint(110, 0) },
    };
    for (const Case& c : cases) {
        const QImage source = Marked(c.width, c.height, c.squareStart);
        ImageWidget widget(nullptr, &source, "id", false, 220, 220, false, nullptr);
        EXPECT_EQ(widget.ImageRect(), QRect(0, 0, 220, 220)) << c.width << "x" << c.height;
        const QRgb edge = widget.grab().toImage().pixel(c.firstLinePixel);
        EXPECT_GT(qBlue(edge), 100) << c.width << "x" << c.height;
        EXPECT_LT(qRed(edge), 40) << c.width << "x" << c.height;
    }
}

TEST(ImageWidgetTest, SizeFollowsMarginsAndButtons)
{
    const QImage source = Marked(50, 50, 1);
    ImageWidget bare(nullptr, &source, "id", true, 220, 220, false, nullptr);
    bare.setContentsMargins(40, 0, 0, 30);
    bare.RebuildLayout();
    // The 40 left and 30 bottom margins add to the 220x220 picture: 260x250.
    EXPECT_EQ(bare.size(), QSize(260, 250));

    // Without a requested size the picture keeps its own.
    ImageWidget natural(nullptr, &source, "id", true, 0, 0, false, nullptr);
    // A requested size of 0x0 keeps the 50x50 picture's own size.
    EXPECT_EQ(natural.size(), QSize(50, 50));

    auto* exportButton = new QWidget;
    exportButton->resize(80, 24);
    ImageWidget withButtons(nullptr, &source, "id", true, 220, 220, true, exportButton);
    // The negative left button margin pulls the Save button 20 pixels back over the picture: 40 +
    // 220 - 20 = 240.
    withButtons.SetButtonMargins(QMargins(-20, 0, 0, 0));
    withButtons.setContentsMargins(40, 0, 0, 30);
    withButtons.RebuildLayout();
    EXPECT_EQ(exportButton->parentWidget(), &withButtons);
    const auto* save = withButtons.findChild<QPushButton*>();
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->text(), "Save...");
    EXPECT_EQ(save->property("background_gray").toString(), "true");
    // The Save button overlaps the picture's right edge by 20 pixels, the
    // export button follows 10 pixels further, both ending at the picture's
    // bottom.
    EXPECT_EQ(save->geometry().left(), 40 + 220 - 20);
    EXPECT_EQ(save->height(), 24);
    EXPECT_EQ(save->geometry().bottom(), 219);
    // The export button starts 10 pixels after Save's right edge, at y = 220 - 24 = 196, so its
    // 24-pixel height ends at the picture's bottom.
    EXPECT_EQ(exportButton->pos(), QPoint(save->geometry().right() + 1 + 10, 220 - 24));
}

TEST(ImageWidgetTest, PictureIsClippedToACircle)
{
    QImage source(100, 100, QImage::Format_RGB32);
    source.fill(qRgb(0, 0, 255));
    QWidget page;
    page.setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::white);
    page.setPalette(palette);
    auto* widget = new ImageWidget(&page, &source, "id", true, 100, 100, false, nullptr);
    page.resize(widget->size());
    const QImage shown = page.grab().toImage();
    EXPECT_EQ(shown.pixel(50, 50), qRgb(0, 0, 255));
    EXPECT_EQ(shown.pixel(2, 2), qRgb(255, 255, 255));
    // Points (2,2) and (97,97) lie outside the circle inscribed in the 100x100 picture, so the
    // page's white shows there, while the centre stays blue.
    EXPECT_EQ(shown.pixel(97, 97), qRgb(255, 255, 255));
}

class ImageWidgetSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clearing the remembered folder makes each test start as if nothing had ever been saved.
        ForgetFolder();
        m_log.Clear();
    }

    QString Folder() const { return QString::fromStdString(m_folder.Path().string()); }

    // m_source is declared before m_widget so that it is already constructed when its address is
    // passed to the widget.
    test::LogCapture& m_log = test::LogCapture::Install();
    const QImage m_source = Marked(30, 20, 1);
    ImageWidget m_widget { nullptr, &m_source, "104857600123456789012", true, 220, 220, true, nullptr };
    test::TempDir m_folder;
};

TEST_F(ImageWidgetSaveTest, FormatFollowsTheFilterAndTheNameKeepsItsExtension)
{
    struct Case {
        const char* chosen;
        const char* filter;
        const char* written;
        const char* format;
    };
    // The filter's extension, trimmed of blanks, picks the format. A name already ending in it, in
    // any case, keeps its name; otherwise the extension is appended, so "photo.png" with the bmp
    // filter becomes "photo.png.bmp". An empty filter falls back to png.
    const Case cases[] = {
        { "photo", "*.jpg ", "photo.jpg", "jpg" },
        { "photo.PNG", "*.png ", "photo.PNG", "png" },
        { "photo.png", " *.bmp", "photo.png.bmp", "bmp" },
        { "photo", "", "photo.png", "png" },
    };
    for (const Case& c : cases) {
        m_widget.SavePictureTo(Folder() + "/" + c.chosen, c.filter);
        const QString written = Folder() + "/" + c.written;
        ASSERT_TRUE(QFileInfo::exists(written)) << c.written;
        QImage reread;
        EXPECT_TRUE(reread.load(written, c.format)) << c.written;
        EXPECT_EQ(reread.size(), QSize(30, 20)) << "the source picture, not the crop";
    }
    // The folder of the last save is remembered, and successful saves log nothing under the
    // widget's logger.
    EXPECT_EQ(RememberedFolder(), Folder());
    EXPECT_TRUE(m_log.RecordsOf("userinfo::ui::ImageWidget::SavePicture").empty());
}

TEST_F(ImageWidgetSaveTest, FailedSaveIsLoggedAndReported)
{
    // The missing subfolder makes the write fail.
    const QString target = Folder() + "/missing/photo";
    QString shownText;
    test::AcceptNextMessageBox(&shownText);
    m_widget.SavePictureTo(target, "*.png ");

    EXPECT_EQ(shownText, "The picture could not be saved to " + target + ".png.");
    const auto records = m_log.RecordsOf("userinfo::ui::ImageWidget::SavePicture");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].severity, plog::error);
    EXPECT_NE(records[0].message.find((target + ".png").toStdString()), std::string::npos);
    // The folder is remembered all the same.
    EXPECT_EQ(RememberedFolder(), Folder() + "/missing");
}

TEST_F(ImageWidgetSaveTest, DialogStartsAtTheRememberedFolderWithTheProfileId)
{
    // With nothing remembered: the pictures folder, else home; never the
    // current folder, which is here a folder of its own.
    const QString home = QDir::homePath();
    // The current folder is switched to the temporary one, so a dialog that opened there would be
    // caught as a mismatch.
    const QString pictures = QDir(home).filePath("Pictures");
    const QString current = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(Folder()));
    // The first pass runs without a Pictures folder in home and expects home; the second creates
    // one and expects it.
    for (const bool hasPictures : { false, true }) {
        if (hasPictures) {
            ASSERT_TRUE(QDir().mkpath(pictures));
        }
        QString startDirectory;
        QStringList startSelection;
        // The handler checks the dialog's title and filters, records where it opened and which
        // name it suggests, then cancels.
        OnNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), "Select folder for saving");
            EXPECT_EQ(dialog->nameFilters(), QStringList({ "*.png", "*.jpg", "*.bmp" }));
            startDirectory = dialog->directory().absolutePath();
            startSelection = dialog->selectedFiles();
            dialog->reject();
        });
        m_widget.SavePicture();

        EXPECT_EQ(startDirectory, hasPictures ? pictures : home);
        ASSERT_EQ(startSelection.size(), 1);
        EXPECT_EQ(QFileInfo(startSelection[0]).fileName(), "104857600123456789012");
        // Cancelled: nothing remembered, nothing written.
        EXPECT_TRUE(RememberedFolder().isEmpty());
        EXPECT_TRUE(test::ListTree(m_folder.Path()).empty());
    }
    QDir(pictures).removeRecursively();
    QDir::setCurrent(current);

    // A direct save remembers Folder(); the next dialog must open there, and choosing the jpg
    // filter with the name "second" writes second.jpg.
    m_widget.SavePictureTo(Folder() + "/first", "*.png ");
    QString startDirectory;
    OnNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        startDirectory = dialog->directory().absolutePath();
        dialog->selectNameFilter("*.jpg");
        dialog->selectFile(Folder() + "/second");
        static_cast<QDialog*>(dialog)->accept();
    });
    m_widget.SavePicture();
    EXPECT_EQ(startDirectory, Folder());
    EXPECT_TRUE(QFileInfo::exists(Folder() + "/second.jpg"));
}

QByteArray Encoded(const QImage& image, const char* format)
{
    // Encodes into memory with Qt's settings for the format, giving the bytes the widget would
    // write when it converts.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray Sha256(const QByteArray& bytes)
{
    // Compares as a hex digest, so a failed comparison prints readable text rather than raw bytes.
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// A picture with its file as the download holds it, from a download beside
// the folder the user saves to.
class ImageWidgetOriginalTest : public ImageWidgetSaveTest {
protected:
    void SetUp() override
    {
        ImageWidgetSaveTest::SetUp();
        m_widget.SetOriginal(m_png);
        m_widget.SetDownloadFolder(Download());
        // The copy in the download folder is stored under the widget's id, so it sits beside the
        // folders that refusal tests target.
        m_folder.WriteFile("download/UserInfo/Avatar/104857600123456789012", m_png.toStdString());
    }

    QString Download() const { return Folder() + "/download"; }
    QByteArray Written(const QString& name) const
    {
        return QByteArray::fromStdString(test::ReadFile(m_folder.Path() / name.toStdString()));
    }

    // Made by another encoder's settings than Qt's default ones, so that a
    // picture encoded again differs from it.
    const QByteArray m_png = [] {
        QImage image = Marked(30, 20, 1);
        image.setText("Author", "camera");
        return Encoded(image, "png");
    }();
};

TEST_F(ImageWidgetOriginalTest, TheDialogOffersTheOriginalFirstAndSaysTheOthersConvert)
{
    // The original's own format is listed first as unchanged, and each other format follows as a
    // conversion.
    EXPECT_EQ(m_widget.SaveFilters(),
        QStringList(
            { "The original picture, unchanged (*.png)", "Converted to JPG (*.jpg)", "Converted to BMP (*.bmp)" }));
    QStringList shownFilters;
    OnNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        shownFilters = dialog->nameFilters();
        dialog->selectFile(Folder() + "/out/chosen");
        static_cast<QDialog*>(dialog)->accept();
    });
    QDir().mkpath(Folder() + "/out");
    m_widget.SavePicture();

    EXPECT_EQ(shownFilters, m_widget.SaveFilters());
    // Accepting with the first filter writes the original bytes exactly, with the png extension
    // added to the chosen name.
    EXPECT_EQ(Written("out/chosen.png"), m_png);
}

TEST_F(ImageWidgetOriginalTest, TheOriginalFormatWritesTheOriginalBytesAnotherConverts)
{
    const QByteArray jpeg = Encoded(Marked(30, 20, 1), "jpg");
    struct Case {
        QByteArray original;
        const char* filter;
        const char* written;
        // Null: the original's bytes; else the format the picture is converted to.
        const char* convertedTo;
    };
    // The original's own filter copies its bytes, compared through their hash. Any other filter
    // decodes and re-encodes, so the bytes differ from the original but read back as the 30x20
    // picture. A jpeg original swaps which format is unchanged.
    const Case cases[] = {
        { m_png, "The original picture, unchanged (*.png)", "a.png", nullptr },
        { m_png, "Converted to JPG (*.jpg)", "a.jpg", "jpg" },
        { m_png, "Converted to BMP (*.bmp)", "a.bmp", "bmp" },
        { jpeg, "The original picture, unchanged (*.jpg)", "b.jpg", nullptr },
        { jpeg, "Converted to PNG (*.png)", "b.png", "png" },
    };
    for (const Case& c : cases) {
        m_widget.SetOriginal(c.original);
        // SetOriginal rebuilds the filters, so this guards that the case's filter is actually
        // offered before saving with it.
        ASSERT_TRUE(m_widget.SaveFilters().contains(c.filter)) << c.filter;
        const QString stem = Folder() + "/" + QFileInfo(c.written).completeBaseName();
        m_widget.SavePictureTo(stem, c.filter);

        const QByteArray written = Written(c.written);
        if (!c.convertedTo) {
            EXPECT_EQ(Sha256(written), Sha256(c.original)) << c.written;
            continue;
        }
        EXPECT_NE(written, c.original) << c.written;
        QImage reread;
        EXPECT_TRUE(reread.loadFromData(written, c.convertedTo)) << c.written;
        EXPECT_EQ(reread.size(), QSize(30, 20)) << c.written;
    }
}

TEST_F(ImageWidgetOriginalTest, ATargetInsideTheDownloadIsRefusedAsTheExportsAreAndNothingIsWritten)
{
    QDir().mkpath(Folder() + "/out");
    // A link outside the download folder whose target lies inside it must be refused just like a
    // direct target.
    boost::filesystem::create_symlink(
        m_folder.Path() / "download" / "UserInfo" / "new.png", m_folder.Path() / "out" / "link.png");
    // A snapshot of the download tree, compared after each attempt, shows that nothing was written
    // there.
    const std::vector<std::string> before = test::ListTree(m_folder.Path() / "download");
    const QString targets[] = {
        Download() + "/UserInfo/photo.png",
        Download() + "/photo.png",
        Folder() + "/out/link.png",
    };
    for (const QString& target : targets) {
        QString shownText;
        test::AcceptNextMessageBox(&shownText);
        m_widget.SavePictureTo(target, m_widget.SaveFilters().first());

        EXPECT_EQ(shownText, target + ": refusing to write inside the download folder " + Download());
        EXPECT_EQ(test::ListTree(m_folder.Path() / "download"), before) << target.toStdString();
        EXPECT_TRUE(RememberedFolder().isEmpty()) << "a refused folder is not offered again";
    }
}

}  // namespace
