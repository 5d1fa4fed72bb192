/*
 * Builds the header that heads a report from what was learnt of one opened download.
 * BuildReportHeader fills it in a fixed order: change alerts, the case details given, the evidence
 * lines with each file's digests looked up in the ledger taken at open, the times and integrity
 * lines, then the ledger, members, reconciliation and source tables, and last the footer. The
 * local helpers each turn one part of the Examination or Verification into lines or a
 * writers::ReportTable. Every time in the header is computed once, so the alerts, the integrity
 * line and the footer give the same instants.
 */
#include "host/viewer/ReportHeader.h"

#include "host/viewer/SourceTables.h"

#include <QChar>
#include <QDir>
#include <QTimeZone>

#include <algorithm>
#include <cstdlib>

namespace viewer {
namespace {

const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
// A file's modification time, to the millisecond the ledger keeps, as the
// descriptions of changes give it.
const QString kModifiedFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");

// Converts to UTC before formatting, so the text does not depend on the zone the QDateTime
// carries.
QString Utc(const QDateTime& time, const QString& format = kTimeFormat)
{
    return time.toUTC().toString(format);
}

// "2026-12-13 13:00:00 UTC+01:00 (Europe/Berlin)".
QString InZone(const QDateTime& time, const QTimeZone& zone)
{
    // The offset is taken in seconds, and its sign is kept apart from its size. For Europe/Berlin
    // in winter, 3600 s gives 60 minutes and "+01:00". For -16200 s, the absolute value gives 270
    // minutes and "-04:30".
    const QDateTime local = time.toTimeZone(zone);
    const int offsetMinutes = std::abs(local.offsetFromUtc()) / 60;
    const QString offset = QStringLiteral("%1%2:%3")
                               .arg(local.offsetFromUtc() < 0 ? QChar('-') : QChar('+'))
                               .arg(offsetMinutes / 60, 2, 10, QChar('0'))
                               .arg(offsetMinutes % 60, 2, 10, QChar('0'));
    return local.toString(kTimeFormat) + QStringLiteral(" UTC") + offset + QStringLiteral(" (")
        + QString::fromLatin1(zone.id()) + QLatin1Char(')');
}

// Linear search by relative path that returns the first match, or nullptr when the ledger has no
// entry with that path.
const ledger::LedgerEntry* FindEntry(const ledger::Ledger& ledger, const QString& relativePath)
{
    const auto found = std::find_if(ledger.entries.begin(), ledger.entries.end(),
        [&relativePath](const ledger::LedgerEntry& entry) { return entry.relativePath == relativePath; });
    return found == ledger.entries.end() ? nullptr : &*found;
}

// A file's digest of one kind as the ledger holds it, or why there is none.
QString DigestOf(const ledger::LedgerEntry* entry, ledger::DigestKind kind, bool ledgerComplete)
{
    // The checks run in order: no entry, a digest of this kind, a problem recorded for the entry,
    // a type that is not a file. A plain file with no digest and no problem counts as not yet
    // reached by an incomplete ledger.
    if (!entry)
        return ledgerComplete ? QStringLiteral("not in the ledger") : QStringLiteral("not read: the ledger is incomplete");
    const auto digest = entry->digests.find(kind);
    if (digest != entry->digests.end())
        return digest->second;
    if (!entry->problem.isEmpty())
        return QStringLiteral("no digest: ") + entry->problem;
    if (entry->type != ledger::LedgerEntry::Type::kFile)
        return QStringLiteral("not read: a ") + ledger::TypeName(entry->type);
    return QStringLiteral("not read: the ledger is incomplete");
}

// What the examined folder is to a report.
QString FolderRole(const Examination& examination)
{
    // An unpacked export has a non-empty folder path. Archive parts alone leave it empty.
    if (!examination.takeout)
        return QStringLiteral("Download folder");
    return examination.takeout->folder.empty() ? QStringLiteral("Archive folder") : QStringLiteral("Export folder");
}

// A Takeout export has no manifest and its profile no Id; the first line says
// what was examined instead.
void AddTakeoutLine(const Examination& examination, writers::ExaminerHeader& header)
{
    if (!examination.takeout)
        return;
    const std::size_t parts = examination.takeout->parts.size();
    // With three parts and no folder this reads "in 3 archive parts". One part reads "in one
    // archive".
    const QString form = !examination.takeout->folder.empty()
        ? QStringLiteral("unpacked in a folder")
        : parts == 1 ? QStringLiteral("in one archive") : QStringLiteral("in %1 archive parts").arg(parts);
    header.lines.emplace_back(QStringLiteral("Evidence"),
        QStringLiteral("Google Takeout export, %1; no manifest, no profile Id").arg(form));
}

// Each file's path and digests; the download folder follows the first file's path.
void AddEvidenceLines(const Examination& examination, writers::ExaminerHeader& header)
{
    AddTakeoutLine(examination, header);
    const QDir folder(examination.downloadFolder);
    for (const EvidenceFile& file : examination.evidence) {
        header.lines.emplace_back(file.role, file.path.isEmpty() ? QStringLiteral("none") : file.path);
        // Compared by address, so the folder line goes right after the first evidence file's line
        // and never repeats.
        if (&file == &examination.evidence.front())
            header.lines.emplace_back(FolderRole(examination), examination.downloadFolder);
        // A missing file, such as an absent avatar, is shown as "none" and gets no digest lines.
        if (file.path.isEmpty())
            continue;
        // The ledger holds paths relative to the download folder, so the file's absolute path is
        // made relative to that folder before the lookup.
        const ledger::LedgerEntry* entry = FindEntry(examination.opened, folder.relativeFilePath(file.path));
        // One line per digest kind, in the ledger's own kind order and labelled with the role in
        // lower case, so the lines follow the ledger table's digest columns.
        for (const ledger::DigestKind kind : examination.opened.kinds) {
            header.lines.emplace_back(ledger::DigestName(kind) + QStringLiteral(" of the ") + file.role.toLower(),
                DigestOf(entry, kind, examination.opened.complete));
        }
    }
}

QString IntegrityText(const Verification& verification, const QString& opened, const QString& reported)
{
    switch (verification.outcome) {
    case Verification::Outcome::kUnchanged:
        return QStringLiteral("unchanged between ") + opened + QStringLiteral(" and ") + reported
            + QStringLiteral(" (UTC)");
    case Verification::Outcome::kChanged:
        return QStringLiteral("CHANGED between ") + opened + QStringLiteral(" and ") + reported
            + QStringLiteral(" (UTC); the changes head this report");
    // kNotVerified leaves the switch and falls through to the reason text below.
    case Verification::Outcome::kNotVerified: break;
    }
    return QStringLiteral("not verified: ") + verification.reason;
}

QString LedgerNote(const ledger::LedgerEntry& entry)
{
    QStringList parts;
    // Only link entries get a target. The note that a link leads out of the download comes only
    // with one.
    if (entry.type == ledger::LedgerEntry::Type::kLink) {
        parts << QStringLiteral("target: ") + entry.linkTarget;
        if (entry.linkLeavesDownload)
            parts << QStringLiteral("leads out of the download");
    }
    if (!entry.problem.isEmpty())
        parts << entry.problem;
    return parts.join(QStringLiteral("; "));
}

writers::ReportTable LedgerTable(const ledger::Ledger& ledger)
{
    writers::ReportTable table;
    table.title = QStringLiteral("Integrity ledger");
    table.columns = QStringList { QStringLiteral("Path"), QStringLiteral("Type"), QStringLiteral("Size"),
        QStringLiteral("Modified (UTC)") };
    // The digest columns sit between the fixed columns and Note, one per kind the ledger took.
    // Each row below adds its cells in this same order, so cells line up with headers.
    for (const ledger::DigestKind kind : ledger.kinds)
        table.columns << ledger::DigestName(kind);
    table.columns << QStringLiteral("Note");
    for (const ledger::LedgerEntry& entry : ledger.entries) {
        // A negative size or an invalid time gives an empty cell, not a number or a time.
        QStringList row { entry.relativePath, ledger::TypeName(entry.type),
            entry.size < 0 ? QString() : QString::number(entry.size),
            entry.modified.isValid() ? Utc(entry.modified, kModifiedFormat) : QString() };
        // A kind with no digest for this entry gives an empty cell, so the row keeps its column
        // count.
        for (const ledger::DigestKind kind : ledger.kinds) {
            const auto digest = entry.digests.find(kind);
            row << (digest == entry.digests.end() ? QString() : digest->second);
        }
        row << LedgerNote(entry);
        table.rows.push_back(row);
    }
    return table;
}

writers::ReportTable MembersTable(const std::vector<ledger::MemberRead>& members)
{
    writers::ReportTable table;
    table.title = QStringLiteral("Members read");
    table.columns = QStringList { QStringLiteral("Role"), QStringLiteral("Archive"), QStringLiteral("Member"),
        QStringLiteral("Size"), QStringLiteral("CRC-32"), QStringLiteral("SHA-256") };
    for (const ledger::MemberRead& member : members) {
        // Without a CRC-32 the cell explains that a tar archive keeps none.
        table.rows.push_back({ member.role, member.archive, member.name, QString::number(member.size),
            member.crc32 ? ledger::Crc32Text(*member.crc32) : QStringLiteral("none: a tar archive keeps none"), member.sha256 });
    }
    return table;
}

// The sources of the rows, then the elements no row shows; in a report, a
// table without elements says so in a row whose path no element can have.
void AddSourceTables(const core::ProfileSources& sources, writers::ExaminerHeader& header)
{
    // The placeholder row has three cells to match the three columns of UnshownTable: the text
    // fills Path, and Line and Text stay empty.
    static const QString none = QStringLiteral("(none: no element or attribute of the document is left unshown)");
    header.tables.push_back(SourcesTable(sources));
    writers::ReportTable unshown = UnshownTable(sources);
    if (unshown.rows.empty())
        unshown.rows.push_back({ none, {}, {} });
    header.tables.push_back(unshown);
}

writers::ReportTable ReconciliationTable(const std::vector<ledger::ReconciliationLine>& lines)
{
    writers::ReportTable table;
    table.title = QStringLiteral("Manifest reconciliation");
    table.columns = QStringList { QStringLiteral("Key"), QStringLiteral("Version"), QStringLiteral("RelativePath"),
        QStringLiteral("CategorySize"), QStringLiteral("File"), QStringLiteral("Size"), QStringLiteral("Status") };
    for (const ledger::ReconciliationLine& line : lines) {
        // The manifest's own values come first, then what the ledger found for that entry. A
        // negative size leaves the Size cell empty.
        table.rows.push_back({ line.entry.key, line.entry.version, line.entry.relativePath, line.entry.categorySize,
            line.relativePath, line.size < 0 ? QString() : QString::number(line.size),
            ledger::StatusName(line.status) });
    }
    return table;
}

}  // namespace

writers::ExaminerHeader BuildReportHeader(const Examination& examination, const CaseDetails& details,
    const Verification& verification, const QDateTime& reportTime)
{
    writers::ExaminerHeader header;
    header.title = examination.title;
    // Computed once and reused by the alerts, the integrity line and the footer, so all three give
    // the same text.
    const QString opened = Utc(examination.opened.taken);
    const QString reported = Utc(reportTime);
    // Only a found change produces alerts: one heading line, then each change sentence.
    if (verification.outcome == Verification::Outcome::kChanged) {
        header.alerts << QStringLiteral("THE DOWNLOAD CHANGED WHILE IT WAS EXAMINED, between ") + opened
                + QStringLiteral(" and ") + reported + QStringLiteral(" (UTC):");
        header.alerts << verification.changes;
    }
    const std::pair<QString, QString> caseLines[] = {
        { QStringLiteral("Case"), details.caseNumber },
        { QStringLiteral("Examiner"), details.examiner },
        { QStringLiteral("Agency"), details.agency },
        { QStringLiteral("Exhibit"), details.exhibit },
        { QStringLiteral("Notes"), details.notes },
    };
    // Case details left empty produce no line at all.
    for (const auto& line : caseLines) {
        if (!line.second.isEmpty())
            header.caseLines.push_back(line);
    }

    AddEvidenceLines(examination, header);
    header.lines.emplace_back(QStringLiteral("Opened (UTC)"), opened);
    header.lines.emplace_back(QStringLiteral("Report time (UTC)"), reported);
    // A zone id that is empty or unknown to QTimeZone is skipped without a line or an error.
    const QTimeZone zone(details.timeZone.toLatin1());
    if (!details.timeZone.isEmpty() && zone.isValid())
        header.lines.emplace_back(QStringLiteral("Report time (") + details.timeZone + QLatin1Char(')'),
            InZone(reportTime, zone));
    header.lines.emplace_back(QStringLiteral("Integrity"), IntegrityText(verification, opened, reported));
    header.lines.emplace_back(QStringLiteral("Module version"), examination.moduleVersion);

    // The ledger table is always added. The members table comes only when there are members, and
    // the reconciliation table only without a Takeout export, because an export has no manifest.
    header.tables.push_back(LedgerTable(examination.opened));
    if (!examination.members.empty())
        header.tables.push_back(MembersTable(examination.members));
    if (!examination.takeout)
        header.tables.push_back(ReconciliationTable(examination.reconciliation));
    if (examination.sources)
        AddSourceTables(*examination.sources, header);

    const QString footerTime = QStringLiteral("Report time ") + reported + QStringLiteral(" UTC");
    // Without a case number the footer gives only the report time. With one, the case number comes
    // first, then a separator, then the time.
    header.footer = details.caseNumber.isEmpty()
        ? footerTime
        : QStringLiteral("Case ") + details.caseNumber + QStringLiteral(" \u00b7 ") + footerTime;
    return header;
}

}  // namespace viewer
