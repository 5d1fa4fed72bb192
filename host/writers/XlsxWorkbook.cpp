/*
 * Holds one libxlsxwriter workbook whose output goes to an unnamed temporary file, along with the
 * first failure of anything done to it. AddSheet makes worksheets, and Check turns libxlsxwriter
 * error codes into recorded failures. Save closes the workbook once, so libxlsxwriter writes the
 * xlsx into the scratch file. The scratch file is then copied to the path in one atomic write. A
 * recorded failure stops Save before the path is touched.
 */
#include "host/writers/XlsxWorkbook.h"

#include "host/writers/AtomicFile.h"
#include "host/writers/WriteError.h"

#include <QIODevice>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace writers {
namespace {

// A name by which libxlsxwriter opens the scratch file anew.
QByteArray NameOf(std::FILE* file)
{
    // This is the Linux procfs name of the open descriptor, so libxlsxwriter, which takes a file
    // name, writes into the unnamed file.
    return "/proc/self/fd/" + QByteArray::number(fileno(file));
}

// Copies the whole of file to device; the device keeps its own errors.
void CopyAll(std::FILE* file, QIODevice& device, const QString& path)
{
    // The copy starts at the first byte, whatever position the stream holds.
    std::rewind(file);
    char buffer[1 << 16];
    std::size_t size;
    while ((size = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        // A short write stops the copy.
        if (device.write(buffer, static_cast<qint64>(size)) != static_cast<qint64>(size))
            return;
    }
    if (std::ferror(file))
        throw WriteError(path, QStringLiteral("cannot read the workbook's scratch file"));
}

}  // namespace

XlsxWorkbook::XlsxWorkbook(const QString& path)
    : m_path(path)
    // Unnamed, so gone with the process however it ends.
    , m_scratch(std::tmpfile(), &std::fclose)
    , m_book(nullptr)
{
    // Without a scratch file there is no workbook; AddSheet then gives null and Save reports the
    // recorded failure.
    if (!m_scratch) {
        m_failure.Record(
            QStringLiteral("no scratch file for the workbook: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
        return;
    }
    m_book = workbook_new(NameOf(m_scratch.get()).constData());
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
    // libxlsxwriter's reason for refusing the name is recorded, and no sheet is added.
    if (!Check(workbook_validate_sheet_name(m_book, utf8.constData()), QStringLiteral("sheet \"%1\"").arg(name)))
        return nullptr;
    lxw_worksheet* sheet = workbook_add_worksheet(m_book, utf8.constData());
    if (!sheet)
        m_failure.Record(QStringLiteral("sheet \"%1\": cannot be added").arg(name));
    return sheet;
}

void XlsxWorkbook::Save()
{
    if (!m_book) {
        // A second Save, or one with no workbook, reports the recorded failure or else that the
        // workbook is saved already.
        m_failure.ThrowIfFailed(m_path);
        throw WriteError(m_path, QStringLiteral("the workbook is saved already"));
    }
    // The pointer is cleared first, so tables stop writing and the destructor does not free it
    // again; workbook_close frees it.
    lxw_workbook* book = std::exchange(m_book, nullptr);
    if (m_failure.Failed()) {
        // Nothing is written when any earlier step failed.
        lxw_workbook_free(book);
        m_failure.ThrowIfFailed(m_path);
    }
    // errno is cleared so a leftover value is not taken for the cause of a workbook_close failure.
    errno = 0;
    const lxw_error error = workbook_close(book);
    const int systemError = errno;
    if (error == LXW_ERROR_CREATING_XLSX_FILE && systemError != 0)
        throw WriteError(m_path, systemError);
    if (error != LXW_NO_ERROR)
        throw WriteError(m_path, QString::fromUtf8(lxw_strerror(error)));
    // The complete xlsx now in the scratch file goes to the path in one atomic write.
    WriteFileAtomically(m_path, [this](QIODevice& file) { CopyAll(m_scratch.get(), file, m_path); });
}

}  // namespace writers
