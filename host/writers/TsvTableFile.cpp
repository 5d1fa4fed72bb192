/*
 * Keeps the whole file in one TsvContent, seeded with the header line and shared with every table
 * it creates. Tables append their rows to it, and Save checks the first recorded failure before
 * writing atomically.
 */
#include "host/writers/TsvTableFile.h"

#include "host/writers/AtomicFile.h"

#include <QIODevice>

namespace writers {

TsvTableFile::TsvTableFile(const QString& path)
    : m_path(path)
    , m_content(std::make_shared<TsvContent>())
{
    m_content->text = "Key\tValue\n";
}

std::shared_ptr<exportReport::IExportTable> TsvTableFile::CreateTable(const std::string&, int)
{
    std::shared_ptr<exportReport::IExportTable> table;
    // If creation fails, the failure is recorded and a null table is returned.
    m_content->failure.Guard([&] { table = std::make_shared<TsvTable>(m_content); });
    return table;
}

void TsvTableFile::AddExamination(const ExaminerHeader&) { }

void TsvTableFile::Save()
{
    // A recorded failure throws here, before anything is written to m_path.
    m_content->failure.ThrowIfFailed(m_path);
    WriteFileAtomically(m_path, [this](QIODevice& file) { file.write(m_content->text); });
}

}  // namespace writers
