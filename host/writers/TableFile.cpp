/*
 * Picks the implementation for a table format: Xlsx gets an XlsxTableFile, and every other table
 * format gets a TsvTableFile.
 */
#include "host/writers/TableFile.h"

#include "host/writers/TsvTableFile.h"
#include "host/writers/XlsxTableFile.h"

#include <stdexcept>

namespace writers {

std::unique_ptr<TableFile> CreateTableFile(Format format, const QString& path)
{
    // A format that is not a table format is a caller error, reported as invalid_argument rather
    // than WriteError.
    if (!IsTableFormat(format))
        throw std::invalid_argument("CreateTableFile: not a table format");
    if (format == Format::Xlsx)
        return std::make_unique<XlsxTableFile>(path);
    return std::make_unique<TsvTableFile>(path);
}

}  // namespace writers
