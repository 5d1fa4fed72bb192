/*
 * Turns each ledger entry type into the word that the change sentences use; the return after the
 * switch gives "other" for a value that matches none of the enumerators.
 */
#include "host/ledger/Ledger.h"

namespace ledger {

QString TypeName(LedgerEntry::Type type)
{
    switch (type) {
    case LedgerEntry::Type::kFile: return QStringLiteral("file");
    case LedgerEntry::Type::kFolder: return QStringLiteral("folder");
    case LedgerEntry::Type::kLink: return QStringLiteral("symbolic link");
    case LedgerEntry::Type::kFifo: return QStringLiteral("FIFO");
    case LedgerEntry::Type::kSocket: return QStringLiteral("socket");
    case LedgerEntry::Type::kCharacterDevice: return QStringLiteral("character device");
    case LedgerEntry::Type::kBlockDevice: return QStringLiteral("block device");
    case LedgerEntry::Type::kOther: return QStringLiteral("other");
    }
    return QStringLiteral("other");
}

}  // namespace ledger
