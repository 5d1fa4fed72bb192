#pragma once

#include "contract/IExportTableFactory.h"
#include "host/writers/Format.h"

#include <QString>

#include <memory>

namespace writers {

// A spreadsheet export under way: the module makes its tables through the
// factory, then the host saves the file. Nothing is written to the file's
// path before Save(), and the tables never throw: they record the first
// failure, which Save() reports.
class TableFile : public exportReport::IExportTableFactory {
public:
    // Writes the file. Throws WriteError when a table recorded a failure or the
    // file cannot be written; then the path is left as it was. Tables still
    // held after Save() write nowhere.
    virtual void Save() = 0;
};

// A table file of a table format (IsTableFormat) to be saved at path.
std::unique_ptr<TableFile> CreateTableFile(Format format, const QString& path);

}  // namespace writers
