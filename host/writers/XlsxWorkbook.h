#pragma once

#include "host/writers/AtomicFile.h"
#include "host/writers/FirstFailure.h"

#include <QString>

#include <xlsxwriter.h>

namespace writers {

// The libxlsxwriter workbook of an xlsx file being filled, shared by the file
// and its tables. On Save() libxlsxwriter writes it into the atomic file of
// path, which then takes the place of path.
class XlsxWorkbook {
public:
    explicit XlsxWorkbook(const QString& path);
    ~XlsxWorkbook();
    XlsxWorkbook(const XlsxWorkbook&) = delete;
    XlsxWorkbook& operator=(const XlsxWorkbook&) = delete;

    // False once saved: the worksheets are gone then.
    bool IsOpen() const { return m_book != nullptr; }
    FirstFailure& Failure() { return m_failure; }
    // Records "where: <libxlsxwriter's text>" unless error is LXW_NO_ERROR;
    // whether it was.
    bool Check(lxw_error error, const QString& where);

    // A new worksheet with a name Excel accepts; null (and a failure recorded)
    // when none could be made.
    lxw_worksheet* AddSheet(const QString& name);
    // Writes the file; see TableFile::Save().
    void Save();

private:
    QString m_path;
    AtomicFile m_file;
    lxw_workbook* m_book;
    FirstFailure m_failure;
};

}  // namespace writers
