/*
 * Turns a module's ProfileSources into two report tables: each shown row with the file, path and
 * line its value was read from, and each element of the document that no row shows. Both tables
 * use LineText, so an unknown line leaves its cell empty.
 */
#include "host/viewer/SourceTables.h"

namespace viewer {
namespace {

QString LineText(int line)
{
    // A line of zero or below means unknown and gives an empty cell, so 0 is never printed as a
    // line number.
    return line > 0 ? QString::number(line) : QString();
}

}  // namespace

writers::ReportTable SourcesTable(const core::ProfileSources& sources)
{
    writers::ReportTable table;
    table.title = QStringLiteral("Sources");
    table.columns = QStringList { QStringLiteral("Label"), QStringLiteral("Value"), QStringLiteral("File"),
        QStringLiteral("Path"), QStringLiteral("Line") };
    for (const core::SourcedRow& row : sources.rows)
        table.rows.push_back({ row.label, row.value, row.source.file, row.source.path, LineText(row.source.line) });
    return table;
}

writers::ReportTable UnshownTable(const core::ProfileSources& sources)
{
    writers::ReportTable table;
    table.title = QStringLiteral("Elements not shown");
    table.columns = QStringList { QStringLiteral("Path"), QStringLiteral("Line"), QStringLiteral("Text") };
    for (const core::UnshownElement& element : sources.unshown)
        table.rows.push_back({ element.path, LineText(element.line), element.text });
    return table;
}

}  // namespace viewer
