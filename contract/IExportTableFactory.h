#pragma once

#include <memory>
#include <string>

namespace exportReport {

class IExportTable;

// Makes the tables of a spreadsheet export, one per category.
class IExportTableFactory {
public:
    virtual ~IExportTableFactory() = default;
    // A new table named name (UTF-8); null when no table could be made. The
    // table is complete when the last shared pointer to it is released.
    virtual std::shared_ptr<IExportTable> CreateTable(const std::string& name, int option) = 0;
};

}  // namespace exportReport
