/*
 * Shows a picture cropped to its middle square and scaled to the requested size, optionally
 * clipped to an ellipse. An optional save button and an adopted export button are lined up along
 * its bottom, and RebuildLayout fixes the widget's size from these parts. Saving asks for a file
 * and a format and refuses targets outside the download folder when one is set. It writes either
 * the original bytes unchanged or the re-encoded picture, through a QSaveFile, so a failed write
 * leaves no partial file.
 */
#include "ui/ImageWidget.h"

#include "common/OutputPlace.h"
#include "logging/Log.h"
#include "ui/StyleRegistry.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>

#include <exception>

namespace userinfo::ui {

namespace {

// The middle square of a picture.
QRect CentredSquare(const QSize& size)
{
    const int w = size.width();
    const int h = size.height();
    // A 300 by 200 picture gives the square at (50, 0) with side 200; a 200 by 300 picture gives
    // the square at (0, 50).
    if (h > w)
        return QRect(0, h / 2 - w / 2, w, w);
    return QRect(w / 2 - h / 2, 0, h, h);
}

constexpr char kSavePicture[] = "userinfo::ui::ImageWidget::SavePicture";

// The formats a picture can be converted to, in the dialog's order.
const QStringList& ConvertedFormats()
{
    static const QStringList formats { QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("bmp") };
    return formats;
}

// The image format named by the file dialog's chosen filter: the extension
// of its "*.ext" pattern, PNG when it names none.
QString FormatOfFilter(const QString& filter)
{
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    const QRegularExpressionMatch match = pattern.match(filter);
    // A filter such as "Converted to JPG (*.jpg)" yields "jpg"; a filter without a "*.ext" pattern
    // yields "png".
    return match.hasMatch() ? match.captured(1).toLower() : QStringLiteral("png");
}

// The format of a picture file, read from its content, as a file extension.
QString FormatOfContent(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // imageFormat judges the format from the bytes, not from a name. Unrecognised data gives an
    // empty format, which SaveFilters treats as having no original.
    const QString format = QString::fromLatin1(QImageReader::imageFormat(&buffer)).toLower();
    return format == QLatin1String("jpeg") ? QStringLiteral("jpg") : format;
}

}  // namespace

ImageWidget::ImageWidget(QWidget* parent, const QImage* picture, const QString& name, bool clipToEllipse, int width,
    int height, bool showSaveButton, QWidget* exportButton)
    : QWidget(parent)
    , m_clipToEllipse(clipToEllipse)
    , m_name(name)
    , m_exportButton(exportButton)
{
    if (picture)
        m_source = *picture;
    // A width below 1, or a height of 0 or less, means the picture's own size is used.
    m_pictureSize = (width < 1 || height <= 0) ? m_source.size() : QSize(width, height);

    m_saveButton = new QPushButton(tr("Save..."), this);
    if (m_exportButton)
        m_exportButton->setParent(this);
    StyleRegistry::Instance().ApplyStyle(StyleRegistry::ButtonGroup, StyleRegistry::background_gray, m_saveButton);
    connect(m_saveButton, &QPushButton::clicked, this, &ImageWidget::SavePicture);
    m_saveButton->setVisible(showSaveButton);
    RebuildLayout();
}

void ImageWidget::SetOriginal(const QByteArray& bytes)
{
    m_original = bytes;
    m_originalFormat = FormatOfContent(bytes);
}

QRect ImageWidget::ImageRect() const
{
    return QRect(QPoint(0, 0), m_displayed.size());
}

void ImageWidget::RebuildLayout()
{
    // KeepAspectRatioByExpanding scales the square to cover the whole target, so a 200-pixel
    // square and a 120 by 80 target give 120 by 120.
    m_displayed = m_source.copy(CentredSquare(m_source.size()))
                      .scaled(m_pictureSize, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);

    const QMargins m = contentsMargins();
    const int pictureHeight = m_pictureSize.height();
    int x = m_pictureSize.width();
    const bool hasSaveButton = !m_saveButton->isHidden();
    if (hasSaveButton) {
        m_saveButton->adjustSize();
        // The save button sits to the right of the picture, its left edge the left button margin
        // past the picture, and its bottom aligned with the picture's bottom.
        x = m_pictureSize.width() + m_saveButton->width() + m_buttonMargins.left();
        m_saveButton->move(m.left() + x - m_saveButton->width(), pictureHeight - m_saveButton->height());
    }
    if (m_exportButton) {
        int exportX = x;
        if (hasSaveButton) {
            exportX = m_saveButton->x() + m_saveButton->width() + 10;
            // With an export button present, the save button takes the export button's height and
            // is aligned to the picture's bottom again. The export button then goes 10 pixels to
            // the right of it.
            m_saveButton->resize(m_saveButton->width(), m_exportButton->height());
            m_saveButton->move(m_saveButton->x(), pictureHeight - m_saveButton->height());
        }
        m_exportButton->move(exportX, pictureHeight - m_exportButton->height());
        x = exportX + m_exportButton->width();
    }
    setFixedSize(m.left() + m.right() + x, m.top() + m.bottom() + pictureHeight);
}

void ImageWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QMargins m = contentsMargins();
    const QRect target(m.left(), m.top(), m_pictureSize.width(), m_pictureSize.height());
    if (m_clipToEllipse) {
        QPainterPath ellipse;
        ellipse.addEllipse(target);
        painter.setClipPath(ellipse);
    }
    painter.drawImage(target, m_displayed);
}

void ImageWidget::SavePicture()
{
    try {
        const QString startPath = m_saveFileInfo.GetFolder() + QDir::separator() + m_name;
        QString selectedFilter;
        const QString fileName = QFileDialog::getSaveFileName(
            this, tr("Select folder for saving"), startPath, SaveFilters().join(QStringLiteral(";;")), &selectedFilter);
        if (fileName.isEmpty())
            return;
        SavePictureTo(fileName, selectedFilter);
    } catch (const std::exception& e) {
        LOG_AT(plog::error, kSavePicture, __LINE__) << e.what();
    }
}

QStringList ImageWidget::SaveFilters() const
{
    if (m_originalFormat.isEmpty()) {
        QStringList plain;
        for (const QString& format : ConvertedFormats())
            plain << QStringLiteral("*.") + format;
        return plain;
    }
    // The original's format comes first. With a jpg original the list is the unchanged jpg, then
    // PNG and BMP.
    QStringList filters { tr("The original picture, unchanged (*.%1)").arg(m_originalFormat) };
    for (const QString& format : ConvertedFormats()) {
        if (format != m_originalFormat)
            filters << tr("Converted to %1 (*.%2)").arg(format.toUpper(), format);
    }
    return filters;
}

void ImageWidget::SavePictureTo(const QString& fileName, const QString& selectedFilter)
{
    const QString format = FormatOfFilter(selectedFilter);
    // The extension is appended only when missing, compared without regard to case: "photo" with
    // png gives "photo.png", while "photo.PNG" is kept as it is.
    const QString target = fileName.endsWith(QLatin1Char('.') + format, Qt::CaseInsensitive)
        ? fileName
        : fileName + QLatin1Char('.') + format;
    const QString refusal
        = m_downloadFolder.isEmpty() ? QString() : cmn::utils::CheckOutsideDownload(target, m_downloadFolder);
    if (!refusal.isEmpty()) {
        LOG_AT(plog::warning, kSavePicture, __LINE__) << refusal;
        QMessageBox::warning(this, tr("Save picture"), refusal);
        return;
    }
    // The chosen folder is remembered for the next dialog before writing, so it is kept even if
    // the save fails.
    m_saveFileInfo.SetFolder(QFileInfo(fileName).absolutePath());
    QSaveFile file(target);
    // The original bytes are written only when there are some and the chosen format matches their
    // detected format; otherwise the source image is encoded in the chosen format.
    const bool unchanged = !m_original.isEmpty() && format == m_originalFormat;
    // If open, write or commit fails, control falls through to the error report; commit replaces
    // the target only after the full write.
    if (file.open(QIODevice::WriteOnly)
        && (unchanged ? file.write(m_original) == m_original.size() : m_source.save(&file, format.toLatin1()))
        && file.commit())
        return;
    LOG_AT(plog::error, kSavePicture, __LINE__) << "Failed to save the picture to " << target;
    QMessageBox::warning(this, tr("Save picture"), tr("The picture could not be saved to %1.").arg(target));
}

}  // namespace userinfo::ui
