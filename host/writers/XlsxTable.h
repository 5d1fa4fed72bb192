#pragma once

#include "export/IExportTable.h"

#include <QByteArray>
#include <QString>

#include <xlsxwriter.h>

#include <memory>
#include <string>
#include <vector>

namespace writers {

class XlsxWorkbook;

// One worksheet of an xlsx file. Columns are numbered in the order the table
// first names them and take the width of their first declaration; the flag
// does not apply. Each BeginRow starts the next row (row 0 first, no header
// row) at the given height; a cell written outside BeginRow/EndRow opens a
// row. A cell written twice keeps the last content.
//
// Links to web addresses (IsWebLink) are live links; any other link, or one
// libxlsxwriter refuses, is written as its text (LinkAsText). Pictures are
// embedded at their cell, shrunk to fit 96 pixels and the row raised to show
// them whole; one that cannot be embedded is written as "[image N bytes
// EXT]", a picture file that cannot be read or embedded as first + path +
// last. Text that Excel cannot hold (more than 32,767 characters, a NUL) is
// recorded as a failure, never cut.
class XlsxTable : public exportReport::IExportTable {
public:
    XlsxTable(std::shared_ptr<XlsxWorkbook> book, lxw_worksheet* sheet, const QString& name);

    void DeclareColumn(const std::string& column, double width, int flag) override;
    void BeginRow(double height) override;
    void WriteText(const std::string& column, const std::string& text) override;
    void WriteHyperlink(const std::string& column, const std::string& url, const std::string& text) override;
    void WriteImage(
        const std::string& column, const char* data, std::size_t size, const std::string& extension) override;
    void WriteImageFile(
        const std::string& column, const std::string& first, const std::string& path, const std::string& last) override;
    void EndRow() override;

private:
    struct Column {
        std::string name;
        bool declared;
    };
    struct Cell {
        lxw_row_t row;
        lxw_col_t column;
    };

    // Runs operation on the open workbook, recording what it throws.
    template <typename Operation> void Run(Operation&& operation);
    lxw_col_t ColumnIndex(const std::string& column);
    // The cell of column in the current row.
    Cell CellOf(const std::string& column);
    void StartRow(double height);
    void SetRowHeight(double height);
    void WriteString(const Cell& cell, const std::string& text);
    // Whether bytes could be embedded as a picture at cell.
    bool InsertImage(const Cell& cell, const QByteArray& bytes);
    QString Where(const Cell& cell) const;

    std::shared_ptr<XlsxWorkbook> m_book;
    lxw_worksheet* m_sheet;
    QString m_name;
    std::vector<Column> m_columns;
    lxw_row_t m_nextRow = 0;
    lxw_row_t m_row = 0;
    double m_rowHeight = 0;
    bool m_inRow = false;
};

}  // namespace writers
