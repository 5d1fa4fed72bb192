#include "host/writers/XlsxTableFile.h"

#include "host/writers/XlsxTable.h"
#include "host/writers/XlsxWorkbook.h"

namespace writers {

XlsxTableFile::XlsxTableFile(const QString& path)
    : m_book(std::make_shared<XlsxWorkbook>(path))
{
}

XlsxTableFile::~XlsxTableFile() = default;

std::shared_ptr<exportReport::IExportTable> XlsxTableFile::CreateTable(const std::string& name, int)
{
    std::shared_ptr<exportReport::IExportTable> table;
    m_book->Failure().Guard([&] {
        const QString sheetName = m_names.Allocate(name);
        if (lxw_worksheet* sheet = m_book->AddSheet(sheetName))
            table = std::make_shared<XlsxTable>(m_book, sheet, sheetName);
    });
    return table;
}

void XlsxTableFile::Save()
{
    m_book->Save();
}

}  // namespace writers
