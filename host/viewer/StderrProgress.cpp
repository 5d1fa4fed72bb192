/*
 * Writes one progress line to standard error each time the total is set or an amount is completed.
 * The count done adds up across calls: SetTotal(3) then Complete(1) prints "out.tsv: 0/3" then
 * "out.tsv: 1/3".
 */
#include "host/viewer/StderrProgress.h"

#include <cstdio>

namespace viewer {

StderrProgress::StderrProgress(const QString& target)
    : m_target(target)
{
}

void StderrProgress::SetTotal(qint64 total)
{
    m_total = total;
    Print();
}

void StderrProgress::Complete(qint64 amount)
{
    m_done += amount;
    Print();
}

void StderrProgress::Print() const
{
    std::fprintf(stderr, "%s: %lld/%lld\n", qUtf8Printable(m_target), static_cast<long long>(m_done),
        static_cast<long long>(m_total));
}

}  // namespace viewer
