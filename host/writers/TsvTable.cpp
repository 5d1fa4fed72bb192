/*
 * Collects one table's rows into the TsvContent text shared with its file. Each public call runs
 * inside failure.Guard, which records a failure instead of throwing. Cells gather in m_cells by
 * column index: Key is 0, Value is 1, and other columns count from 2 in first-use order. FinishRow
 * turns them into one line at EndRow, at the next BeginRow, or in the destructor.
 */
#include "host/writers/TsvTable.h"

#include "common/CellText.h"
#include "common/LineEscape.h"

#include <algorithm>

namespace writers {
namespace {

const std::string kKeyColumn = "Key";
const std::string kValueColumn = "Value";

}  // namespace

QString EscapeTsvCell(const QString& cell)
{
    // EscapeForOneLine runs first, so only control characters it leaves behind get the \xHH form
    // below.
    const QString line = cmn::utils::EscapeForOneLine(cell);
    QString escaped;
    escaped.reserve(line.size());
    for (const QChar c : line) {
        const ushort code = c.unicode();
        // For example, U+001B becomes "\x1B" and U+007F becomes "\x7F".
        if (code < 0x20 || code == 0x7F)
            escaped += QStringLiteral("\\x") + QString::number(code, 16).toUpper().rightJustified(2, QLatin1Char('0'));
        else
            escaped += c;
    }
    return escaped;
}

QByteArray TsvLine(const QStringList& cells)
{
    QStringList fields;
    for (const QString& cell : cells)
        fields.append(EscapeTsvCell(cell));
    return fields.join(QLatin1Char('\t')).toUtf8() + '\n';
}

TsvTable::TsvTable(std::shared_ptr<TsvContent> content)
    : m_content(std::move(content))
{
}

TsvTable::~TsvTable()
{
    // Flushes a row still open, so a table released without EndRow still adds its last row.
    m_content->failure.Guard([this] { FinishRow(); });
}

void TsvTable::DeclareColumn(const std::string& column, double, int)
{
    // The column is only registered, which fixes its position; the width and flag are ignored.
    m_content->failure.Guard([&] { ColumnIndex(column); });
}

void TsvTable::BeginRow(double)
{
    m_content->failure.Guard([this] {
        FinishRow();
        m_inRow = true;
    });
}

void TsvTable::WriteText(const std::string& column, const std::string& text)
{
    m_content->failure.Guard([&] { SetCell(column, QString::fromStdString(text)); });
}

void TsvTable::WriteHyperlink(const std::string& column, const std::string& url, const std::string& text)
{
    m_content->failure.Guard([&] { SetCell(column, cmn::utils::LinkAsText(url, text)); });
}

void TsvTable::WriteImage(const std::string& column, const char*, std::size_t size, const std::string& extension)
{
    m_content->failure.Guard([&] { SetCell(column, cmn::utils::ImagePlaceholder(size, extension)); });
}

void TsvTable::WriteImageFile(
    const std::string& column, const std::string& first, const std::string& path, const std::string& last)
{
    m_content->failure.Guard([&] { SetCell(column, QString::fromStdString(first + path + last)); });
}

void TsvTable::EndRow()
{
    m_content->failure.Guard([this] { FinishRow(); });
}

std::size_t TsvTable::ColumnIndex(const std::string& column)
{
    if (column == kKeyColumn)
        return 0;
    if (column == kValueColumn)
        return 1;
    const auto found = std::find(m_otherColumns.begin(), m_otherColumns.end(), column);
    if (found != m_otherColumns.end())
        return 2 + static_cast<std::size_t>(found - m_otherColumns.begin());
    m_otherColumns.push_back(column);
    // After the push, the new column sits at position size-1, so its index is 2 + size - 1.
    return 1 + m_otherColumns.size();
}

void TsvTable::SetCell(const std::string& column, const QString& text)
{
    const std::size_t index = ColumnIndex(column);
    // A cell written outside BeginRow/EndRow opens a row here.
    m_inRow = true;
    if (m_cells.size() <= index)
        m_cells.resize(index + 1);
    m_cells[index] = text;
}

void TsvTable::FinishRow()
{
    if (!m_inRow)
        return;
    // Padding to two cells keeps the Key and Value fields even when neither was written, so an
    // empty row gives "\t\n". Unwritten cells between others stay empty.
    m_cells.resize(std::max<std::size_t>(m_cells.size(), 2));
    m_content->text += TsvLine(QStringList(m_cells.begin(), m_cells.end()));
    m_cells.clear();
    m_inRow = false;
}

}  // namespace writers
