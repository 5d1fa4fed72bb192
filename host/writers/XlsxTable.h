#pragma once

#include "contract/IExportTable.h"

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
// last. Text is stored as SheetCellTexts gives it: characters XML cannot
// hold escaped, and a text longer than a cell holds continued, piece by
// piece, in the following rows, where the "Key" column (the first) says
// "<key> (continued)"; nothing is cut. A link whose text needs more than one
// cell is written as text.
class XlsxTable : public exportReport::IExportTable {
public:
    XlsxTable(std::shared_ptr<XlsxWorkbook> book, lxw_worksheet* sheet, const QString& name);
    // Writes what a row left open still has to continue.
    ~XlsxTable() override;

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
    // The pieces of a cell's text after the first, as stored.
    struct Continued {
        lxw_col_t column;
        std::vector<std::string> pieces;
    };

    // Runs operation on the open workbook, recording what it throws.
    template <typename Operation> void Run(Operation&& operation);
    lxw_col_t ColumnIndex(const std::string& column);
    // The cell of column in the current row.
    Cell CellOf(const std::string& column);
    void StartRow(double height);
    void SetRowHeight(double height);
    // The rows that continue the long texts of the row just written.
    void WriteContinuationRows();
    // Writes text into cell, queueing what does not fit for the continuation rows.
    void WriteString(const Cell& cell, const std::string& text);
    // Writes a text already in its stored form.
    void WriteStored(const Cell& cell, const std::string& stored);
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
    double m_startHeight = LXW_DEF_ROW_HEIGHT;
    bool m_inRow = false;
    // The text of the current row's first column.
    std::string m_key;
    std::vector<Continued> m_continued;
};

}  // namespace writers
