#pragma once

#include "contract/IExportProgress.h"

#include <QProgressDialog>

namespace viewer {

// Export progress in a modal progress dialog.
class DialogProgress : public exportReport::IExportProgress {
public:
    DialogProgress(const QString& label, QWidget* parent);

    void SetTotal(qint64 total) override;
    void Complete(qint64 amount) override;

private:
    QProgressDialog m_dialog;
    qint64 m_done = 0;
};

}  // namespace viewer
