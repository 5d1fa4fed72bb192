#pragma once

#include "host/ledger/Ledger.h"

#include <QStringList>

namespace ledger {

// What differs between two ledgers of one download, a sentence each, in path
// order: a file's content, size, type, modification time or link target
// changed, a file appeared or vanished, a file became unreadable. Empty when
// nothing changed.
QStringList DescribeChanges(const Ledger& before, const Ledger& after);

}  // namespace ledger
