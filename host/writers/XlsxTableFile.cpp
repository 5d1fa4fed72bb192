/*
 * Builds an xlsx file from tables: CreateTable adds a worksheet to the shared workbook and returns
 * an XlsxTable that writes into it. AddExamination turns the examination header into worksheets
 * through the same tables. AddSheet sizes each column from its texts once, then writes a header
 * row and each row as plain text. Nothing reaches disk until Save, which hands over to the
 * workbook.
 */
#include "host/writers/XlsxTableFile.h"

#include "contract/IExportTable.h"
#include "host/writers/ExaminerHeader.h"
#include "host/writers/XlsxTable.h"
#include "host/writers/XlsxWorkbook.h"

#include <algorithm>
#include <string>

namespace writers {
namespace {

constexpr double kNarrowestColumn = 10;
constexpr double kWidestColumn = 100;

// The width that shows the longest text of a column, within the limits.
double ColumnWidth(int column, const QStringList& columns, const std::vector<QStringList>& rows)
{
    // QString::size counts UTF-16 units, and a missing cell counts as empty; for example, header
    // "Name" and a longest value of 30 characters give 32, while only short texts give 10.
    int longest = columns.value(column).size();
    for (const QStringList& row : rows)
        longest = std::max(longest, row.value(column).size());
    return std::clamp(longest + 2.0, kNarrowestColumn, kWidestColumn);
}

void WriteRow(exportReport::IExportTable& table, const QStringList& cells, const std::vector<double>& widths)
{
    table.BeginRow(LXW_DEF_ROW_HEIGHT);
    for (int column = 0; column < cells.size(); ++column) {
        // Columns are known by their place: two may have the same name.
        const std::string name = std::to_string(column);
        // Only the first call per column sets the width, so the header row's widths stand; cells
        // beyond the header's columns get the narrowest width.
        table.DeclareColumn(name, column < static_cast<int>(widths.size()) ? widths[column] : kNarrowestColumn, 0);
        table.WriteText(name, cells[column].toStdString());
    }
    table.EndRow();
}

}  // namespace

XlsxTableFile::XlsxTableFile(const QString& path)
    : m_book(std::make_shared<XlsxWorkbook>(path))
{
}

XlsxTableFile::~XlsxTableFile() = default;

std::shared_ptr<exportReport::IExportTable> XlsxTableFile::CreateTable(const std::string& name, int)
{
    std::shared_ptr<exportReport::IExportTable> table;
    // A throw while naming or adding the sheet is recorded, and the table stays null.
    m_book->Failure().Guard([&] {
        const QString sheetName = m_names.Allocate(name);
        if (lxw_worksheet* sheet = m_book->AddSheet(sheetName))
            table = std::make_shared<XlsxTable>(m_book, sheet, sheetName);
    });
    return table;
}

void XlsxTableFile::AddExamination(const ExaminerHeader& header)
{
    std::vector<QStringList> lines;
    // Alerts come first, then case lines, then the other lines, each as a key and value row.
    for (const QString& alert : header.alerts)
        lines.push_back({ QStringLiteral("Alert"), alert });
    for (const auto& [key, value] : header.caseLines)
        lines.push_back({ key, value });
    for (const auto& [key, value] : header.lines)
        lines.push_back({ key, value });
    AddSheet(QStringLiteral("Examination"), { QStringLiteral("Key"), QStringLiteral("Value") }, lines);
    for (const ReportTable& table : header.tables)
        AddSheet(table.title, table.columns, table.rows);
}

void XlsxTableFile::AddSheet(const QString& title, const QStringList& columns, const std::vector<QStringList>& rows)
{
    const std::shared_ptr<exportReport::IExportTable> table = CreateTable(title.toStdString(), 0);
    // The failure is already recorded for Save, so the sheet is skipped.
    if (!table)
        return;
    std::vector<double> widths;
    // Widths are computed only for the header's columns.
    for (int column = 0; column < columns.size(); ++column)
        widths.push_back(ColumnWidth(column, columns, rows));
    WriteRow(*table, columns, widths);
    for (const QStringList& row : rows)
        WriteRow(*table, row, widths);
}

void XlsxTableFile::Save()
{
    m_book->Save();
}

}  // namespace writers
