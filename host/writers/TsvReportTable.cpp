/*
 * Builds the whole TSV text in memory, the column line and then each row's line, and hands it to
 * WriteFileAtomically in a single write.
 */
#include "host/writers/TsvReportTable.h"

#include "host/writers/AtomicFile.h"
#include "host/writers/ExaminerHeader.h"
#include "host/writers/TsvTable.h"

#include <QIODevice>

namespace writers {

void SaveTsvReportTable(const ReportTable& table, const QString& path)
{
    QByteArray text = TsvLine(table.columns);
    for (const QStringList& row : table.rows)
        text += TsvLine(row);
    WriteFileAtomically(path, [&text](QIODevice& file) { file.write(text); });
}

}  // namespace writers
