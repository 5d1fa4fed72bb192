#include "host/ledger/Reconciliation.h"

#include <set>

namespace ledger {
namespace {

// A RelativePath as Windows writes it, '/'-separated and without a leading "./".
QString Normalized(const QString& relativePath)
{
    QString path = relativePath;
    path.replace('\\', '/');
    while (path.startsWith(QLatin1String("./")))
        path.remove(0, 2);
    return path;
}

// The regular file the path names: the one of exactly that name, else the
// only one whose name differs in letter case alone; null when there is none.
const LedgerEntry* FileNamed(const QString& path, const Ledger& ledger)
{
    const LedgerEntry* caseless = nullptr;
    int caselessCount = 0;
    for (const LedgerEntry& entry : ledger.entries) {
        if (entry.type != LedgerEntry::Type::kFile)
            continue;
        if (entry.relativePath == path)
            return &entry;
        if (entry.relativePath.compare(path, Qt::CaseInsensitive) == 0) {
            caseless = &entry;
            ++caselessCount;
        }
    }
    return caselessCount == 1 ? caseless : nullptr;
}

bool Expected(const QString& path, const QStringList& expected)
{
    for (const QString& prefix : expected) {
        if (prefix.endsWith('/') ? path.startsWith(prefix) : path == prefix)
            return true;
    }
    return false;
}

// The manifest's CategorySize compared with the file's size. A size that is
// empty, not a decimal number or negative is shown as written and compared
// with nothing: the file is present.
ReconciliationLine::Status SizeStatus(const QString& categorySize, qint64 size)
{
    bool isNumber = false;
    const qint64 listed = categorySize.trimmed().toLongLong(&isNumber, 10);
    if (!isNumber || listed < 0 || listed == size)
        return ReconciliationLine::Status::kPresent;
    return ReconciliationLine::Status::kSizeDiffers;
}

}  // namespace

QString StatusName(ReconciliationLine::Status status)
{
    switch (status) {
    case ReconciliationLine::Status::kPresent: return QStringLiteral("present");
    case ReconciliationLine::Status::kMissing: return QStringLiteral("missing");
    case ReconciliationLine::Status::kSizeDiffers: return QStringLiteral("size differs");
    case ReconciliationLine::Status::kNotInManifest: return QStringLiteral("not in the manifest");
    }
    return {};
}

std::vector<ReconciliationLine> Reconcile(
    const std::vector<core::ManifestEntry>& entries, const Ledger& ledger, const QStringList& expected)
{
    std::vector<ReconciliationLine> lines;
    std::set<const LedgerEntry*> named;
    for (const core::ManifestEntry& entry : entries) {
        ReconciliationLine line;
        line.entry = entry;
        const QString path = Normalized(entry.relativePath);
        const LedgerEntry* file = path.isEmpty() ? nullptr : FileNamed(path, ledger);
        if (file) {
            named.insert(file);
            line.relativePath = file->relativePath;
            line.size = file->size;
            line.status = SizeStatus(entry.categorySize, file->size);
        } else {
            line.status = ReconciliationLine::Status::kMissing;
        }
        lines.push_back(std::move(line));
    }
    for (const LedgerEntry& file : ledger.entries) {
        if (file.type == LedgerEntry::Type::kFile && !named.count(&file) && !Expected(file.relativePath, expected)) {
            ReconciliationLine line;
            line.status = ReconciliationLine::Status::kNotInManifest;
            line.relativePath = file.relativePath;
            line.size = file.size;
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

}  // namespace ledger
