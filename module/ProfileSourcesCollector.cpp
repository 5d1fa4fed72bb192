/*
 * Builds the profile's sources by running the spreadsheet export into a table that records rows
 * instead of writing them. The export's source callback reaches HearSource before each row,
 * SetCell stamps that source onto the row when the key column is written, and TakeRows hands the
 * rows over after Write. Elements that no row shows are copied from the record's unshown list.
 */
#include "module/ProfileSourcesCollector.h"

#include "common/CellText.h"
#include "contract/IExportTable.h"
#include "export/UserInfoExport.h"

namespace userinfo {
namespace {

// The column whose text labels the row and carries the row's document source.
const std::string kKeyColumn = "Key";

// A table that keeps each row's key and value texts, with the source heard
// before the row.
class SourcedRowTable : public exportReport::IExportTable {
public:
    SourcedRowTable(const QString& document, const QString& picture)
        : m_document(document)
        , m_picture(picture)
    {
    }

    void HearSource(const UserInfoView::Source& source) { m_source = source; }
    std::vector<core::SourcedRow> TakeRows() { return std::move(m_rows); }

    void DeclareColumn(const std::string&, double, int) override { }
    // Starts every row empty, so no label, value or source carries over from the previous one.
    void BeginRow(double) override { m_row = {}; }
    void WriteText(const std::string& column, const std::string& text) override
    {
        SetCell(column, QString::fromStdString(text));
    }
    void WriteHyperlink(const std::string& column, const std::string& url, const std::string& text) override
    {
        SetCell(column, cmn::utils::LinkAsText(url, text));
    }
    void WriteImage(const std::string& column, const char*, std::size_t size, const std::string& extension) override
    {
        SetCell(column, cmn::utils::ImagePlaceholder(size, extension));
        m_row.source = { m_picture, {}, 0 };
    }
    void WriteImageFile(
        const std::string& column, const std::string& first, const std::string& path, const std::string& last) override
    {
        // The image file's cell text is first, path and last joined with no separator.
        SetCell(column, QString::fromStdString(first + path + last));
    }
    void EndRow() override { m_rows.push_back(std::move(m_row)); }

private:
    void SetCell(const std::string& column, const QString& text)
    {
        if (column == kKeyColumn) {
            m_row.label = text;
            // A row without an element of the document has no file either.
            m_row.source = { m_source.path.isEmpty() ? QString() : m_document, m_source.path, m_source.line };
        } else {
            m_row.value = text;
        }
    }

    QString m_document;
    QString m_picture;
    UserInfoView::Source m_source;
    core::SourcedRow m_row;
    std::vector<core::SourcedRow> m_rows;
};

}  // namespace

core::ProfileSources CollectProfileSources(const UserInfoView& record, const QString& document, const QString& picture)
{
    SourcedRowTable table(document, picture);
    UserInfoExport(&table, [&table](const UserInfoView::Source& source) { table.HearSource(source); }).Write(record);
    // Unshown starts empty and is filled below from the record.
    core::ProfileSources sources { document, table.TakeRows(), {} };
    const UnshownList::Entries& unshown = record.unshown.List();
    sources.unshown.reserve(unshown.size());
    for (const UserUnshown& element : unshown) {
        sources.unshown.push_back(
            { QString::fromStdString(element.path), element.line, QString::fromStdString(element.text) });
    }
    return sources;
}

}  // namespace userinfo
