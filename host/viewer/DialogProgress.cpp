/*
 * Shows export progress in a modal QProgressDialog. SetTotal sets the dialog's maximum and lets
 * pending events run so the dialog can appear. Each Complete adds to a running count that becomes
 * the dialog's value.
 */
#include "host/viewer/DialogProgress.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace viewer {
namespace {

// QProgressDialog takes int, so negative values become 0 and anything past int's range becomes its
// maximum.
int Clamped(qint64 value)
{
    return static_cast<int>(std::clamp<qint64>(value, 0, std::numeric_limits<int>::max()));
}

}  // namespace

DialogProgress::DialogProgress(const QString& label, QWidget* parent)
    : m_dialog(label, QString(), 0, 0, parent)
{
    m_dialog.setWindowModality(Qt::WindowModal);
    // A minimum duration of 0 shows the dialog at once instead of after a delay.
    m_dialog.setMinimumDuration(0);
    m_dialog.setValue(0);
}

void DialogProgress::SetTotal(qint64 total)
{
    m_dialog.setMaximum(Clamped(total));
    QCoreApplication::processEvents();
}

void DialogProgress::Complete(qint64 amount)
{
    m_done += amount;
    m_dialog.setValue(Clamped(m_done));
}

}  // namespace viewer
