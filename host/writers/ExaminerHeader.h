#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace writers {

// A table of the examination that follows the profile in a report and has a
// worksheet of its own in a workbook: the integrity ledger, the comparison
// with the manifest.
struct ReportTable {
    // Also the worksheet's name.
    QString title;
    QStringList columns;
    // Each as many cells as there are columns.
    std::vector<QStringList> rows;
};

// What the host knows about the examination, which every report starts with:
// its title, then
//   - alerts: said first, in words that cannot be missed (the download
//     changed while it was examined); empty when there is nothing to say;
//   - caseLines, under "Case details": case, examiner, agency, exhibit,
//     notes, those that were given;
//   - lines, under "Examination details": the manifest's path, digests, the
//     times, the integrity statement, the module's version;
// then the profile, then the tables. A paged report prints footer (the case
// and the report time) and "Page N of M" at the foot of every page. A
// workbook gets a worksheet "Examination" with the case details and the
// lines, and one per table.
struct ExaminerHeader {
    QString title = QStringLiteral("Report");
    QStringList alerts;
    std::vector<std::pair<QString, QString>> caseLines;
    std::vector<std::pair<QString, QString>> lines;
    std::vector<ReportTable> tables;
    QString footer;
};

}  // namespace writers
