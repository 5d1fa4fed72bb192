#pragma once

#include "host/writers/SheetNames.h"
#include "host/writers/TableFile.h"

#include <QStringList>

#include <vector>

namespace writers {

class XlsxWorkbook;

// An Excel workbook: one worksheet per table, named after it (SheetNames),
// filled as XlsxTable tells. The option of a table does not apply. The
// examination's worksheets are named and filled the same way, with plain
// text cells, a column's width following its longest text (10 to 100
// characters).
class XlsxTableFile : public TableFile {
public:
    explicit XlsxTableFile(const QString& path);
    ~XlsxTableFile() override;

    // Null when the worksheet could not be made; Save() then reports why.
    std::shared_ptr<exportReport::IExportTable> CreateTable(const std::string& name, int option) override;
    void Save() override;
    void AddExamination(const ExaminerHeader& header) override;

private:
    // A worksheet named after title: a header row of columns, then rows.
    void AddSheet(const QString& title, const QStringList& columns, const std::vector<QStringList>& rows);

    std::shared_ptr<XlsxWorkbook> m_book;
    SheetNames m_names;
};

}  // namespace writers
