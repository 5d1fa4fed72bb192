/*
 * Decides what verifying a download before a report found, from the ledger taken when it was
 * opened and one taken now. Only two complete ledgers are compared. Otherwise a reason is given
 * instead.
 */
#include "host/viewer/Verification.h"

#include "host/ledger/LedgerChanges.h"

namespace viewer {

Verification OpenedLedgerIncomplete()
{
    return { Verification::Outcome::kNotVerified, {},
        QStringLiteral("the ledger taken when the download was opened was cancelled and is incomplete") };
}

Verification Verify(const ledger::Ledger& opened, const ledger::Ledger& now)
{
    // The opened ledger is checked first, so when both are incomplete the reason names the open.
    if (!opened.complete)
        return OpenedLedgerIncomplete();
    if (!now.complete)
        return { Verification::Outcome::kNotVerified, {}, QStringLiteral("the verification was cancelled") };
    // No change sentences means unchanged. Any sentence makes the outcome kChanged and keeps the
    // sentences.
    const QStringList changes = ledger::DescribeChanges(opened, now);
    if (changes.isEmpty())
        return { Verification::Outcome::kUnchanged, {}, {} };
    return { Verification::Outcome::kChanged, changes, {} };
}

}  // namespace viewer
