#pragma once

#include "contract/IExportTable.h"
#include "host/writers/FirstFailure.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

namespace writers {

// The text of a TSV file being filled, shared by the file and its tables.
struct TsvContent {
    QByteArray text;
    FirstFailure failure;
};

// A cell as a line of a TSV file holds it: backslash, tab, carriage return
// and line feed as \\, \t, \r and \n, any other control character (U+0000 to
// U+001F, U+007F) as \xHH; nothing else is changed.
QString EscapeTsvCell(const QString& cell);

// A line of a TSV file: the cells escaped, tab-separated, in UTF-8, with the
// line feed that ends it.
QByteArray TsvLine(const QStringList& cells);

// One table of a TSV file: each row becomes one line, the "Key" cell, a tab,
// the "Value" cell. Cells of other columns follow, tab-separated, in the
// order the table first named those columns, up to the last one the row
// fills. A cell written twice in a row keeps the last text. A link is
// "TEXT <URL>", or its URL alone when the text is empty or the URL itself
// (LinkAsText); a picture "[image N bytes EXT]", a picture file first + path + last.
// Backslash, tab, carriage return and line feed in a cell are written as
// \\, \t, \r and \n, any other control character (U+0000 to U+001F,
// U+007F) as \xHH; nothing else is changed, also not a leading "=", "+",
// "-" or "@" (the TSV is our exact data; spreadsheets open the .xlsx).
// Every row gives a line, an empty one "\t\n"; a cell written outside
// BeginRow/EndRow opens a row. A row is added to the file at
// EndRow, at the next BeginRow, or when the table goes. Widths, heights and
// flags do not apply to text.
class TsvTable : public exportReport::IExportTable {
public:
    explicit TsvTable(std::shared_ptr<TsvContent> content);
    ~TsvTable() override;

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
    std::size_t ColumnIndex(const std::string& column);
    void SetCell(const std::string& column, const QString& text);
    void FinishRow();

    std::shared_ptr<TsvContent> m_content;
    // The columns after "Key" and "Value", in order of first use.
    std::vector<std::string> m_otherColumns;
    std::vector<QString> m_cells;
    bool m_inRow = false;
};

}  // namespace writers
