#pragma once

#include "contract/IExportProgress.h"

#include <QString>

namespace viewer {

// Export progress as lines on standard error: "out.tsv: 1/1".
class StderrProgress : public exportReport::IExportProgress {
public:
    explicit StderrProgress(const QString& target);

    void SetTotal(qint64 total) override;
    void Complete(qint64 amount) override;

private:
    void Print() const;

    QString m_target;
    qint64 m_total = 0;
    qint64 m_done = 0;
};

}  // namespace viewer
