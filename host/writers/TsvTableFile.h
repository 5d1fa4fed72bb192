#pragma once

#include "host/writers/TableFile.h"
#include "host/writers/TsvTable.h"

namespace writers {

// A UTF-8 text file of tab-separated values: one header line "Key<TAB>Value",
// then the rows of every table in the order they were written (see TsvTable).
class TsvTableFile : public TableFile {
public:
    explicit TsvTableFile(const QString& path);

    std::shared_ptr<exportReport::IExportTable> CreateTable(const std::string& name, int option) override;
    void Save() override;
    // Nothing: the file holds the profile's rows only.
    void AddExamination(const ExaminerHeader& header) override;

private:
    QString m_path;
    std::shared_ptr<TsvContent> m_content;
};

}  // namespace writers
