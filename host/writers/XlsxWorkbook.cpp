#include "host/writers/XlsxWorkbook.h"

#include "host/writers/WriteError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace writers {
namespace {

// A name beside path that nothing else picks: a hidden file in the same
// folder, so that renaming it into place does not copy.
QString TemporaryPathBeside(const QString& path)
{
    const QFileInfo target(path);
    const QString random = QString::number(QRandomGenerator::global()->generate64(), 16);
    return target.dir().filePath(QStringLiteral(".%1.%2.tmp").arg(target.fileName(), random));
}

QString SystemErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

}  // namespace

XlsxWorkbook::XlsxWorkbook(const QString& path)
    : m_path(path)
    , m_temporaryPath(TemporaryPathBeside(path))
    , m_book(workbook_new(QFile::encodeName(m_temporaryPath).constData()))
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
    lxw_workbook* book = std::exchange(m_book, nullptr);
    if (m_failure.Failed()) {
        lxw_workbook_free(book);
        m_failure.ThrowIfFailed(m_path);
    }
    errno = 0;
    const lxw_error error = workbook_close(book);
    const int systemError = errno;
    const QByteArray temporary = QFile::encodeName(m_temporaryPath);
    if (error != LXW_NO_ERROR) {
        std::remove(temporary.constData());
        const bool opening = error == LXW_ERROR_CREATING_XLSX_FILE && systemError != 0;
        throw WriteError(m_path, opening ? SystemErrorText(systemError) : QString::fromUtf8(lxw_strerror(error)));
    }
    // Replaces an existing file in one step.
    if (std::rename(temporary.constData(), QFile::encodeName(m_path).constData()) != 0) {
        const int renameError = errno;
        std::remove(temporary.constData());
        throw WriteError(m_path, SystemErrorText(renameError));
    }
}

}  // namespace writers
