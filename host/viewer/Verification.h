#pragma once

#include "host/ledger/Ledger.h"

#include <QStringList>

namespace viewer {

// What reading a download's files again, before a report is written, found.
struct Verification {
    enum class Outcome { kUnchanged, kChanged, kNotVerified };

    Outcome outcome = Outcome::kNotVerified;
    // What changed, a sentence each; only with kChanged.
    QStringList changes;
    // Why there was no comparison; only with kNotVerified.
    QString reason;
};

// Compares the ledger taken when the download was opened with one taken
// now. Two ledgers are compared only when both are complete.
Verification Verify(const ledger::Ledger& opened, const ledger::Ledger& now);

// The verification that cannot be made: the ledger of the open was cancelled.
Verification OpenedLedgerIncomplete();

}  // namespace viewer
