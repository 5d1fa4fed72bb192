/*
 * Prints ledger progress lines on standard error. A timer shared across calls throttles them, and
 * the final line is never skipped.
 */
#include "host/viewer/LedgerProgressLines.h"

#include <unistd.h>

#include <cstdio>

namespace viewer {
namespace {

constexpr qint64 kLargeMiB = 1024;
constexpr qint64 kIntervalMs = 250;

}  // namespace

LedgerProgressLines::LedgerProgressLines()
    : m_terminal(::isatty(STDERR_FILENO) == 1)
{
}

void LedgerProgressLines::Show(qint64 doneMiB, qint64 totalMiB)
{
    // When standard error is not a terminal, totals under 1024 MiB print nothing.
    if (!m_terminal && totalMiB < kLargeMiB)
        return;
    const bool last = doneMiB >= totalMiB;
    // Lines within 250 ms of the last one are dropped unless done has reached total.
    if (!last && m_sinceShown.isValid() && m_sinceShown.elapsed() < kIntervalMs)
        return;
    m_sinceShown.start();
    std::fprintf(stderr, "ledger: %lld/%lld MiB\n", static_cast<long long>(doneMiB), static_cast<long long>(totalMiB));
}

}  // namespace viewer
