/*
 * Shows a picture cropped to its middle square and scaled to a fixed size, optionally clipped to
 * an ellipse, with an optional "Save..." button and an optional caller-supplied button placed to
 * its right. The constructor copies the picture and builds the layout. RebuildLayout recomputes
 * the displayed image and the widget's fixed size, so it must run again whenever margins change.
 * paintEvent draws the displayed image. SavePicture asks for a path, and SavePictureTo writes the
 * unscaled source image there and remembers the folder for the next dialog.
 */
#include "presentation/widgets/ImageWidget.h"

#include "logging/Log.h"
#include "presentation/widgets/StyleRegistry.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <exception>

namespace userinfo::ui {

namespace {

// The middle square of a picture.
QRect CentredSquare(const QSize& size)
{
    const int w = size.width();
    const int h = size.height();
    // Example: a 300x200 picture gives QRect(50, 0, 200, 200); a 200x300 one gives QRect(0, 50,
    // 200, 200).
    if (h > w)
        return QRect(0, h / 2 - w / 2, w, w);
    return QRect(w / 2 - h / 2, 0, h, h);
}

// The image format named by the file dialog's chosen filter.
QString FormatOfFilter(const QString& filter)
{
    // Example: a chosen filter of "*.jpg " gives "jpg"; an empty or unmatched filter falls back to
    // "png".
    if (filter.contains(QLatin1String("jpg")))
        return QStringLiteral("jpg");
    if (filter.contains(QLatin1String("bmp")))
        return QStringLiteral("bmp");
    return QStringLiteral("png");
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
    // A width below 1 or a height of 0 or less means the source's own size; with no picture that
    // is an empty size.
    m_pictureSize = (width < 1 || height <= 0) ? m_source.size() : QSize(width, height);

    m_saveButton = new QPushButton(tr("Save..."), this);
    // Reparenting lets this widget position the export button and delete it along with itself.
    if (m_exportButton)
        m_exportButton->setParent(this);
    StyleRegistry::Instance().ApplyStyle(StyleRegistry::ButtonGroup, StyleRegistry::background_gray, m_saveButton);
    connect(m_saveButton, &QPushButton::clicked, this, &ImageWidget::SavePicture);
    m_saveButton->setVisible(showSaveButton);
    RebuildLayout();
}

QRect ImageWidget::ImageRect() const
{
    return QRect(QPoint(0, 0), m_displayed.size());
}

void ImageWidget::RebuildLayout()
{
    // The source is cropped first and the square is then scaled by expanding, so the result covers
    // m_pictureSize in both directions.
    m_displayed = m_source.copy(CentredSquare(m_source.size()))
                      .scaled(m_pictureSize, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);

    const QMargins m = contentsMargins();
    const int pictureHeight = m_pictureSize.height();
    int x = m_pictureSize.width();
    // isHidden is used instead of isVisible because it reflects an explicit setVisible(false) even
    // before this widget is shown, while isVisible is still false for every child at that point.
    const bool hasSaveButton = !m_saveButton->isHidden();
    if (hasSaveButton) {
        m_saveButton->adjustSize();
        // Example: a 100-wide picture, an 80-wide button and a left button margin of -20 give x =
        // 160, so the button's left edge sits 80 pixels right of the left content margin and
        // overlaps the picture by 20.
        x = m_pictureSize.width() + m_saveButton->width() + m_buttonMargins.left();
        m_saveButton->move(m.left() + x - m_saveButton->width(), pictureHeight - m_saveButton->height());
    }
    if (m_exportButton) {
        int exportX = x;
        if (hasSaveButton) {
            exportX = m_saveButton->x() + m_saveButton->width() + 10;
            // The save button takes the export button's height and is re-aligned to the picture's
            // bottom edge, so both buttons share a bottom line.
            m_saveButton->resize(m_saveButton->width(), m_exportButton->height());
            m_saveButton->move(m_saveButton->x(), pictureHeight - m_saveButton->height());
        }
        m_exportButton->move(exportX, pictureHeight - m_exportButton->height());
        x = exportX + m_exportButton->width();
    }
    // The fixed size is the content margins plus the rightmost button edge, by the margins plus
    // the picture height.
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
        // The dialog opens in the folder remembered from the last chosen path, with the widget's
        // name as the file name.
        const QString startPath = m_saveFileInfo.GetFolder() + QDir::separator() + m_name;
        QString selectedFilter;
        const QString fileName = QFileDialog::getSaveFileName(this, tr("Select folder for saving"), startPath,
            QStringLiteral("*.png ;; *.jpg ;; *.bmp"), &selectedFilter);
        // An empty name means the dialog was cancelled, and nothing is written.
        if (fileName.isEmpty())
            return;
        SavePictureTo(fileName, selectedFilter);
    } catch (const std::exception& e) {
        LOG_AT(plog::error, "userinfo::ui::ImageWidget::SavePicture", __LINE__) << e.what();
    }
}

void ImageWidget::SavePictureTo(const QString& fileName, const QString& selectedFilter)
{
    m_saveFileInfo.SetFolder(QFileInfo(fileName).absolutePath());
    const QString format = FormatOfFilter(selectedFilter);
    // Example: with the jpg filter, "photo" becomes "photo.jpg", "photo.JPG" stays as it is, and
    // "photo.png" becomes "photo.png.jpg".
    const QString target = fileName.endsWith(QLatin1Char('.') + format, Qt::CaseInsensitive)
        ? fileName
        : fileName + QLatin1Char('.') + format;
    // This writes m_source, the picture as given to the constructor, not the cropped and scaled
    // image shown on screen.
    if (m_source.save(target, format.toLatin1().constData()))
        return;
    LOG_AT(plog::error, "userinfo::ui::ImageWidget::SavePicture", __LINE__)
        << "Failed to save the picture to " << target;
    QMessageBox::warning(this, tr("Save picture"), tr("The picture could not be saved to %1.").arg(target));
}

}  // namespace userinfo::ui
