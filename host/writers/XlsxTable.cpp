/*
 * Writes one worksheet through libxlsxwriter, row by row, tracking the current row, the next free
 * row and the texts that overflow a cell. Every public method goes through Run, so nothing reaches
 * a saved workbook and whatever the calls throw becomes the workbook's recorded failure.
 * WriteString stores the first piece of a split text in its cell and queues the rest in
 * m_continued. WriteContinuationRows writes the queued pieces into extra rows below when the row
 * ends or the next one starts. InsertImage embeds pictures and reports failure, so callers fall
 * back to text.
 */
#include "host/writers/XlsxTable.h"

#include "common/CellText.h"
#include "host/writers/SheetText.h"
#include "host/writers/WebLink.h"
#include "host/writers/XlsxWorkbook.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <algorithm>

namespace writers {
namespace {

// The largest side of an embedded picture and its distance from the cell's edges, in pixels.
constexpr double kPictureSize = 96.0;
// A picture sits this many pixels in from the cell's top and left; the margin is counted twice
// into the row height.
constexpr int kPictureMargin = 2;
// Row heights are in points, and a pixel counts as 0.75 of one.
constexpr double kPointsPerPixel = 0.75;
const std::string kContinued = " (continued)";

}  // namespace

XlsxTable::XlsxTable(std::shared_ptr<XlsxWorkbook> book, lxw_worksheet* sheet, const QString& name)
    : m_book(std::move(book))
    , m_sheet(sheet)
    , m_name(name)
{
}

XlsxTable::~XlsxTable()
{
    // Pending continuation rows are written here, unless the workbook is already saved, in which
    // case Run does nothing.
    Run([this] { WriteContinuationRows(); });
}

template <typename Operation> void XlsxTable::Run(Operation&& operation)
{
    // Once the workbook is saved its worksheets are gone, so every call after Save writes nothing.
    if (m_book->IsOpen())
        m_book->Failure().Guard(std::forward<Operation>(operation));
}

void XlsxTable::DeclareColumn(const std::string& column, double width, int)
{
    Run([&] {
        const lxw_col_t index = ColumnIndex(column);
        // Only the first declaration sets the width; a later one for the same name, even with
        // another width, is ignored.
        if (m_columns[index].declared)
            return;
        m_columns[index].declared = true;
        m_book->Check(worksheet_set_column(m_sheet, index, index, width, nullptr),
            QStringLiteral("sheet \"%1\", width of column %2").arg(m_name, QString::number(index + 1)));
    });
}

void XlsxTable::BeginRow(double height)
{
    Run([&] { StartRow(height); });
}

void XlsxTable::WriteText(const std::string& column, const std::string& text)
{
    Run([&] { WriteString(CellOf(column), text); });
}

void XlsxTable::WriteHyperlink(const std::string& column, const std::string& url, const std::string& text)
{
    Run([&] {
        const Cell cell = CellOf(column);
        const std::vector<std::string> shown = SheetCellTexts(text);
        // A live link is made only for a web address whose text fits one cell; a text needing
        // continuation rows is written as plain text instead.
        if (IsWebLink(url) && shown.size() == 1) {
            // With an empty text, the display text is left to libxlsxwriter.
            const char* display = text.empty() ? nullptr : shown.front().c_str();
            if (worksheet_write_url_opt(m_sheet, cell.row, cell.column, url.c_str(), nullptr, display, nullptr)
                == LXW_NO_ERROR)
                return;
        }
        // This is also reached when libxlsxwriter refuses the link; that refusal is not recorded,
        // and the link is just written as text.
        WriteString(cell, cmn::utils::LinkAsText(url, text).toStdString());
    });
}

void XlsxTable::WriteImage(const std::string& column, const char* data, std::size_t size, const std::string& extension)
{
    Run([&] {
        const Cell cell = CellOf(column);
        // Null data gives no bytes, so the placeholder is written.
        const QByteArray bytes = data ? QByteArray(data, static_cast<int>(size)) : QByteArray();
        if (!InsertImage(cell, bytes))
            WriteString(cell, cmn::utils::ImagePlaceholder(size, extension).toStdString());
    });
}

void XlsxTable::WriteImageFile(
    const std::string& column, const std::string& first, const std::string& path, const std::string& last)
{
    Run([&] {
        const Cell cell = CellOf(column);
        QFile file(QString::fromStdString(path));
        // A file that cannot be opened gives no bytes, so it falls back the same way as a picture
        // that cannot be embedded.
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        if (!InsertImage(cell, bytes))
            WriteString(cell, first + path + last);
        else if (!first.empty() || !last.empty())
            WriteString(cell, first + last);
    });
}

void XlsxTable::EndRow()
{
    Run([&] {
        // Long texts of the row are continued right below it before the next row can start.
        WriteContinuationRows();
        m_inRow = false;
    });
}

lxw_col_t XlsxTable::ColumnIndex(const std::string& column)
{
    const auto found
        = std::find_if(m_columns.begin(), m_columns.end(), [&](const Column& known) { return known.name == column; });
    if (found != m_columns.end())
        return static_cast<lxw_col_t>(found - m_columns.begin());
    // A name seen for the first time takes the next column, undeclared; for example, names written
    // as "a", "b", "a" get columns 0, 1, 0.
    m_columns.push_back({ column, false });
    return static_cast<lxw_col_t>(m_columns.size() - 1);
}

XlsxTable::Cell XlsxTable::CellOf(const std::string& column)
{
    // Writing outside BeginRow opens a row of default height.
    if (!m_inRow)
        StartRow(LXW_DEF_ROW_HEIGHT);
    return { m_row, ColumnIndex(column) };
}

void XlsxTable::StartRow(double height)
{
    // Pending pieces of a previous row left without EndRow go below that row before the new row is
    // numbered.
    WriteContinuationRows();
    m_row = m_nextRow++;
    m_inRow = true;
    m_startHeight = height;
    m_key.clear();
    SetRowHeight(height);
}

void XlsxTable::WriteContinuationRows()
{
    std::vector<Continued> continued;
    continued.swap(m_continued);
    const bool keyContinues
        = std::any_of(continued.begin(), continued.end(), [](const Continued& cell) { return cell.column == 0; });
    // This is the label for column 0 of each continuation row, cut to its first stored piece; for
    // example, key "Path" gives "Path (continued)".
    const std::string key = SheetCellTexts(m_key + kContinued).front();
    // Each pass writes one row holding piece number piece of every queued text that still has one;
    // texts split into 3 and 2 pieces queue 2 and 1, giving 2 rows, the second with only the first
    // text's last piece.
    for (std::size_t piece = 0;; ++piece) {
        const bool more = std::any_of(
            continued.begin(), continued.end(), [&](const Continued& cell) { return piece < cell.pieces.size(); });
        if (!more)
            return;
        m_row = m_nextRow++;
        // Continuation rows take the height the row began with, not a height raised for a picture.
        SetRowHeight(m_startHeight);
        // When column 0's own text continues, its pieces fill that column instead of the label.
        if (!keyContinues)
            WriteStored({ m_row, 0 }, key);
        for (const Continued& cell : continued) {
            if (piece < cell.pieces.size())
                WriteStored({ m_row, cell.column }, cell.pieces[piece]);
        }
    }
}

void XlsxTable::SetRowHeight(double height)
{
    // The height is kept so InsertImage raises the row only for a taller picture.
    m_rowHeight = height;
    m_book->Check(worksheet_set_row(m_sheet, m_row, height, nullptr),
        QStringLiteral("sheet \"%1\", row %2").arg(m_name, QString::number(m_row + 1)));
}

void XlsxTable::WriteString(const Cell& cell, const std::string& text)
{
    std::vector<std::string> pieces = SheetCellTexts(text);
    // Column 0's unsplit text becomes the key that labels continuation rows; StartRow clears it.
    if (cell.column == 0)
        m_key = text;
    WriteStored(cell, pieces.front());
    if (pieces.size() > 1)
        m_continued.push_back({ cell.column, std::vector<std::string>(pieces.begin() + 1, pieces.end()) });
}

void XlsxTable::WriteStored(const Cell& cell, const std::string& stored)
{
    m_book->Check(worksheet_write_string(m_sheet, cell.row, cell.column, stored.c_str(), nullptr), Where(cell));
}

bool XlsxTable::InsertImage(const Cell& cell, const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return false;
    QBuffer buffer;
    buffer.setData(bytes);
    const QSize size = QImageReader(&buffer).size();
    // A picture larger than 96 pixels on its longer side shrinks to fit; a smaller one keeps its
    // size, and one whose size cannot be read goes in unscaled.
    const double scale = size.isEmpty() ? 1.0 : std::min(1.0, kPictureSize / std::max(size.width(), size.height()));
    lxw_image_options options {};
    options.x_offset = kPictureMargin;
    options.y_offset = kPictureMargin;
    options.x_scale = scale;
    options.y_scale = scale;
    options.object_position = LXW_OBJECT_MOVE_AND_SIZE;
    const lxw_error error = worksheet_insert_image_buffer_opt(m_sheet, cell.row, cell.column,
        reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<size_t>(bytes.size()), &options);
    if (error != LXW_NO_ERROR)
        return false;
    // For example, a 200x100 picture has scale 0.48 and needs (48 + 4) x 0.75 = 39 points.
    const double height = (size.height() * scale + 2 * kPictureMargin) * kPointsPerPixel;
    // The row only ever grows, and not for a picture of unknown size.
    if (!size.isEmpty() && height > m_rowHeight)
        SetRowHeight(height);
    return true;
}

QString XlsxTable::Where(const Cell& cell) const
{
    char name[LXW_MAX_CELL_NAME_LENGTH];
    // This gives an A1-style name; for example, row 2, column 1 gives B3.
    lxw_rowcol_to_cell(name, cell.row, cell.column);
    return QStringLiteral("sheet \"%1\", cell %2").arg(m_name, QString::fromLatin1(name));
}

}  // namespace writers
