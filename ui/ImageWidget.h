#pragma once

#include "settings/SaveFileInfo.h"
#include "ui/ICentralElement.h"

#include <QByteArray>
#include <QImage>
#include <QMargins>
#include <QSize>
#include <QStringList>
#include <QWidget>

class QPushButton;

namespace userinfo::ui {

// The profile picture on top of the page: a centred square of the picture,
// scaled and optionally clipped to a circle, with a "Save..." button over its
// lower right corner and the view's export button beside it.
class ImageWidget : public QWidget, public ICentralElement {
    Q_OBJECT

public:
    // A width below 1 or a height of 0 or less keeps the picture's own size.
    // The export button, if any, becomes a child of this widget.
    ImageWidget(QWidget* parent, const QImage* picture, const QString& name, bool clipToEllipse, int width, int height,
        bool showSaveButton, QWidget* exportButton);

    // Only the left margin is used: the Save button's offset from the
    // picture's right edge.
    void SetButtonMargins(const QMargins& margins) { m_buttonMargins = margins; }
    // The picture's file as the download holds it: saved in its own format,
    // these bytes are written unchanged. Its format is read from its content.
    void SetOriginal(const QByteArray& bytes);
    // The download the picture comes from, which is never written to.
    void SetDownloadFolder(const QString& folder) { m_downloadFolder = folder; }

    QRect ImageRect() const override;
    QWidget* Widget() const override { return const_cast<ImageWidget*>(this); }

    // The file dialog's filters: the original's own format first, saying that
    // it is saved unchanged, then the formats it is converted to.
    QStringList SaveFilters() const;
    // Writes the picture in the format of the chosen filter: the original
    // bytes in their own format, else the source picture converted; a file
    // name without that extension gets it. A target inside the download is
    // refused; a refusal or a failed write is logged and reported to the user.
    void SavePictureTo(const QString& fileName, const QString& selectedFilter);

public slots:
    void RebuildLayout();
    void SavePicture();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_clipToEllipse;
    QSize m_pictureSize;
    QImage m_displayed;
    QImage m_source;
    QPushButton* m_saveButton = nullptr;
    QMargins m_buttonMargins;
    QString m_name;
    QByteArray m_original;
    // The original's format as a file extension; empty when not known.
    QString m_originalFormat;
    QString m_downloadFolder;
    QWidget* m_exportButton;
    cmn::SaveFileInfo m_saveFileInfo;
};

}  // namespace userinfo::ui
