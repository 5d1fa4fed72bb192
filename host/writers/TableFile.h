#pragma once

#include "contract/IExportTableFactory.h"
#include "host/writers/Format.h"

#include <QString>

#include <memory>

namespace writers {

struct ExaminerHeader;

// A spreadsheet export under way: the module makes its tables through the
// factory, the host adds the examination, then saves the file. Nothing is
// written to the file's path before Save(), and the tables never throw: they
// record the first failure, which Save() reports.
class TableFile : public exportReport::IExportTableFactory {
public:
    // Writes the file. Throws WriteError when a table recorded a failure or the
    // file cannot be written; then the path is left as it was. Tables still
    // held after Save() write nowhere.
    virtual void Save() = 0;

    // Called after the module's tables are released, before Save(): a
    // workbook adds a worksheet "Examination" (a header row "Key", "Value";
    // each alert as "Alert" and its text; the case lines; then the lines) and
    // one per table of the header (a header row of its columns, then its
    // rows). A TSV file adds nothing: it holds the profile's rows only.
    virtual void AddExamination(const ExaminerHeader& header) = 0;
};

// A table file of a table format (IsTableFormat) to be saved at path.
std::unique_ptr<TableFile> CreateTableFile(Format format, const QString& path);

}  // namespace writers
