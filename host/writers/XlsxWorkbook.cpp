#include "host/writers/XlsxWorkbook.h"

#include "host/writers/WriteError.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <utility>

namespace writers {

XlsxWorkbook::XlsxWorkbook(const QString& path)
    : m_path(path)
    , m_file(path)
    , m_book(workbook_new(QFile::encodeName(m_file.TemporaryPath()).constData()))
{
    if (!m_book)
        m_failure.Record(QStringLiteral("cannot start a workbook"));
}

XlsxWorkbook::~XlsxWorkbook()
{
    if (m_book)
        lxw_workbook_free(m_book);
}

bool XlsxWorkbook::Check(lxw_error error, const QString& where)
{
    if (error == LXW_NO_ERROR)
        return true;
    m_failure.Record(QStringLiteral("%1: %2").arg(where, QString::fromUtf8(lxw_strerror(error))));
    return false;
}

lxw_worksheet* XlsxWorkbook::AddSheet(const QString& name)
{
    if (!m_book)
        return nullptr;
    const QByteArray utf8 = name.toUtf8();
    if (!Check(workbook_validate_sheet_name(m_book, utf8.constData()), QStringLiteral("sheet \"%1\"").arg(name)))
        return nullptr;
    lxw_worksheet* sheet = workbook_add_worksheet(m_book, utf8.constData());
    if (!sheet)
        m_failure.Record(QStringLiteral("sheet \"%1\": cannot be added").arg(name));
    return sheet;
}

void XlsxWorkbook::Save()
{
    if (!m_book)
        throw WriteError(m_path, QStringLiteral("the workbook is saved already"));
    if (m_failure.Failed()) {
        lxw_workbook_free(std::exchange(m_book, nullptr));
        m_failure.ThrowIfFailed(m_path);
    }
    // libxlsxwriter writes the file by its name, into the one Open() created.
    m_file.Open();
    lxw_workbook* book = std::exchange(m_book, nullptr);
    errno = 0;
    const lxw_error error = workbook_close(book);
    const int systemError = errno;
    if (error != LXW_NO_ERROR) {
        m_file.Discard();
        const bool opening = error == LXW_ERROR_CREATING_XLSX_FILE && systemError != 0;
        throw WriteError(m_path,
            opening ? QString::fromLocal8Bit(std::strerror(systemError)) : QString::fromUtf8(lxw_strerror(error)));
    }
    m_file.Commit();
}

}  // namespace writers
