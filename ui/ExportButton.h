#pragma once

#include "contract/ExportReportActionType.h"

#include <QToolButton>

namespace pluginGui {

class ExportSaveMenu;

// The "Export..." button of a category view. A left press opens the export
// menu above the button, or, while a backup is downloading, only reports the
// attempt; the host listens to both signals.
class ExportButton : public QToolButton {
    Q_OBJECT

public:
    explicit ExportButton(QWidget* parent);

signals:
    void ActionTypeTriggered(exportReport::ExportReportActionType actionType);
    void DownloadInProgressExportTry();

public slots:
    void OnBackupDownloadingStateChanged(bool backupDownloading);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    ExportSaveMenu* m_saveMenu;
    bool m_backupDownloading = false;
};

}  // namespace pluginGui
