#pragma once

#include "host/writers/SheetNames.h"
#include "host/writers/TableFile.h"

namespace writers {

class XlsxWorkbook;

// An Excel workbook: one worksheet per table, named after it (SheetNames),
// filled as XlsxTable tells. The option of a table does not apply.
class XlsxTableFile : public TableFile {
public:
    explicit XlsxTableFile(const QString& path);
    ~XlsxTableFile() override;

    // Null when the worksheet could not be made; Save() then reports why.
    std::shared_ptr<exportReport::IExportTable> CreateTable(const std::string& name, int option) override;
    void Save() override;

private:
    std::shared_ptr<XlsxWorkbook> m_book;
    SheetNames m_names;
};

}  // namespace writers
