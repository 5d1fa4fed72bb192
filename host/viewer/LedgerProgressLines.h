#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

namespace viewer {

// A ledger's progress as lines on standard error, "ledger: 120/980 MiB", at
// most four a second and the last one always; only when standard error is a
// terminal or the download is large, so that a short run's standard error
// holds its messages alone.
class LedgerProgressLines {
public:
    LedgerProgressLines();

    void Show(qint64 doneMiB, qint64 totalMiB);

private:
    bool m_terminal;
    QElapsedTimer m_sinceShown;
};

}  // namespace viewer
