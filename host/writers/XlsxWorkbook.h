#pragma once

#include "host/writers/FirstFailure.h"

#include <QString>

#include <xlsxwriter.h>

#include <cstdio>
#include <memory>

namespace writers {

// The libxlsxwriter workbook of an xlsx file being filled, shared by the file
// and its tables. On Save() libxlsxwriter writes it to an unnamed scratch
// file, which is then written to path as every writer does
// (WriteFileAtomically): nothing is left behind however the process ends.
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
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_scratch;
    // Null when there is no scratch file or libxlsxwriter failed to start; a failure is recorded then.
    lxw_workbook* m_book;
    FirstFailure m_failure;
};

}  // namespace writers
