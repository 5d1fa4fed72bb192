#include "host/writers/ReportHtml.h"

#include "common/CellText.h"
#include "common/PictureDecoding.h"
#include "host/writers/ExaminerHeader.h"
#include "host/writers/ImageType.h"
#include "host/writers/ReportDocument.h"
#include "host/writers/WebLink.h"

#include "common/VisibleText.h"

#include <QBuffer>
#include <QImageReader>

namespace writers {
namespace {

const char* const kStyle = R"(
body { font-family: sans-serif; font-size: 10pt; color: #000; background: #fff; margin: 2em; }
h1 { font-size: 16pt; margin: 0 0 0.5em 0; }
h2 { font-size: 13pt; margin: 1.2em 0 0.4em 0; }
table { border-collapse: collapse; width: 100%; }
th, td { border: 1px solid #999; padding: 4px 6px; text-align: left; vertical-align: top; }
th { background: #eee; width: 30%; font-weight: bold; }
td { white-space: pre-wrap; overflow-wrap: anywhere; }
.columns th { width: auto; }
img { max-width: 192px; max-height: 192px; }
.path { color: #555; font-size: 9pt; }
@media print { body { margin: 0; } a { color: #000; } }
)";

// The most of a long value that one row of a paged report holds: well under a page.
constexpr int kPieceCharacters = 1000;
constexpr int kPieceLines = 20;

// Text within a line of the page: escaped, with its invisible format
// characters shown as their codes.
QString Escaped(const QString& text)
{
    return cmn::utils::VisibleHtml(cmn::utils::MakeVisible(text));
}

QString Escaped(const std::string& text)
{
    return Escaped(QString::fromStdString(text));
}

// The whole of a cell: as Escaped, and a text that reads from right to left
// in its own direction, aligned with the other cells.
QString Cell(const QString& text)
{
    const cmn::utils::VisibleText visible = cmn::utils::MakeVisible(text);
    return cmn::utils::InOwnDirection(visible, cmn::utils::VisibleHtml(visible));
}

// What the page may load: nothing but its own data: pictures and inline style.
const char* const kContentSecurityPolicy
    = R"(<meta http-equiv="Content-Security-Policy" content="default-src 'none'; img-src data:; style-src 'unsafe-inline'">)";

// A live link that tells its target nothing about the report and gives it no hold on the page.
QString LinkHtml(const QString& escapedTarget, const QString& textHtml)
{
    return QStringLiteral("<a href=\"%1\" rel=\"noreferrer noopener\">%2</a>").arg(escapedTarget, textHtml);
}

const QString kTable = QStringLiteral("<table width=\"100%\">\n");
const QString kColumnsTable = QStringLiteral("<table class=\"columns\" width=\"100%\">\n");
// Dark red on pale red with a thick border: drawn the same by browsers and by
// QTextDocument, which knows only the attributes and a little of CSS.
const QString kAlertsTable = QStringLiteral(
    "<table class=\"alerts\" width=\"100%\" border=\"3\" cellspacing=\"0\" cellpadding=\"8\" "
    "style=\"border: 3px solid #B3261E; border-collapse: collapse; border-color: #B3261E; border-style: solid;\">\n");

QString Row(const QString& keyHtml, const QString& valueHtml)
{
    return QStringLiteral("<tr><th scope=\"row\">%1</th><td>%2</td></tr>\n").arg(keyHtml, valueHtml);
}

QString AlertRow(const QString& line)
{
    return QStringLiteral("<tr><td bgcolor=\"#FDECEA\" style=\"background: #FDECEA; border: 3px solid #B3261E;\">"
                          "<p style=\"margin: 0; color: #8C1D18; font-size: 12pt; font-weight: bold;\"><b>%1</b></p></td></tr>\n")
        .arg(Cell(line));
}

QString ColumnsRow(const QStringList& columns)
{
    QString html = QStringLiteral("<tr>");
    for (const QString& column : columns)
        html += QStringLiteral("<th scope=\"col\">%1</th>").arg(Cell(column));
    return html + QStringLiteral("</tr>\n");
}

QString CellsRow(const QStringList& cells)
{
    QString html = QStringLiteral("<tr>");
    for (const QString& cell : cells)
        html += QStringLiteral("<td>%1</td>").arg(Cell(cell));
    return html + QStringLiteral("</tr>\n");
}

// The pieces of a long text, each of at most kPieceCharacters characters and
// kPieceLines line breaks, cut after a line break where there is one.
std::vector<QString> SplitLongText(const QString& text)
{
    std::vector<QString> pieces;
    int start = 0;
    do {
        int end = start;
        int lineBreaks = 0;
        int afterBreak = -1;
        while (end < text.size() && end - start < kPieceCharacters && lineBreaks < kPieceLines) {
            if (text[end++] == QLatin1Char('\n')) {
                ++lineBreaks;
                afterBreak = end;
            }
        }
        if (end < text.size()) {
            if (afterBreak > 0)
                end = afterBreak;
            else if (text[end - 1].isHighSurrogate())
                --end;
        }
        pieces.push_back(text.mid(start, end - start));
        start = end;
    } while (start < text.size());
    return pieces;
}

class Renderer {
public:
    explicit Renderer(ImageMode mode)
        : m_mode(mode)
    {
    }

    QString Value(const ReportItem& item, std::size_t section, std::size_t index) const
    {
        switch (item.kind) {
        case ReportItem::Kind::Field: return Cell(QString::fromStdString(item.text));
        case ReportItem::Kind::Hyperlink: return Link(item.url, item.text);
        case ReportItem::Kind::Image: return Picture(*item.image, section, index);
        case ReportItem::Kind::ImageFile: {
            const QString picture
                = item.image ? Picture(*item.image, section, index) + QStringLiteral("<br>") : QString();
            return Escaped(item.text) + picture
                + QStringLiteral("<span class=\"path\">%1</span>").arg(Escaped(item.path));
        }
        }
        return {};
    }

private:
    static QString Link(const std::string& url, const std::string& text)
    {
        if (!IsWebLink(url))
            return Escaped(cmn::utils::LinkAsText(url, text));
        const QString target = QString::fromStdString(url).toHtmlEscaped();
        if (text.empty() || text == url)
            return LinkHtml(target, Escaped(url));
        // The address stays readable where the link cannot be followed, on paper.
        return LinkHtml(target, Escaped(text)) + QStringLiteral(" &lt;%1&gt;").arg(Escaped(url));
    }

    QString Picture(const ReportImage& image, std::size_t section, std::size_t index) const
    {
        const cmn::PictureHeader header = cmn::ReadPictureHeader(image.bytes);
        if (header.tooLarge) {
            // Never drawn; a page that can hold the bytes links to them.
            const QString text = cmn::TooLargePictureText(header.dimensions).toHtmlEscaped();
            const QString source = m_mode == ImageMode::DataUri ? DataUri(image) : QString();
            return source.isEmpty() ? text : LinkHtml(source.toHtmlEscaped(), text);
        }
        const QString source = m_mode == ImageMode::Resource ? ResourceName(image, section, index) : DataUri(image);
        const QString placeholder = cmn::utils::ImagePlaceholder(static_cast<std::size_t>(image.bytes.size()), image.extension);
        if (source.isEmpty())
            return placeholder.toHtmlEscaped();
        return QStringLiteral("<img src=\"%1\" alt=\"%2\">").arg(source.toHtmlEscaped(), placeholder.toHtmlEscaped());
    }

    // The name the printed document knows the picture by; empty when Qt
    // cannot read it.
    static QString ResourceName(const ReportImage& image, std::size_t section, std::size_t index)
    {
        QBuffer buffer;
        buffer.setData(image.bytes);
        return QImageReader(&buffer).canRead() ? ReportImageName(section, index).toString() : QString();
    }

    // The bytes themselves as an address; empty when their type is unknown.
    static QString DataUri(const ReportImage& image)
    {
        const QString mimeType = ImageMimeType(image.bytes, image.extension);
        if (mimeType.isEmpty())
            return {};
        return QStringLiteral("data:%1;base64,%2").arg(mimeType, QString::fromLatin1(image.bytes.toBase64()));
    }

    ImageMode m_mode;
};

// The report's page, or its parts of at most rowsPerPart rows each (0: no
// limit), each part a page of its own: the title heads the first, a table cut
// between parts goes on in the next one, its header row repeated.
class PartsBuilder {
public:
    PartsBuilder(const QString& title, int rowsPerPart)
        : m_title(title.toHtmlEscaped())
        , m_rowsPerPart(rowsPerPart)
    {
        Open();
        m_html += QStringLiteral("<h1>%1</h1>\n").arg(m_title);
    }

    // A table under heading (none when empty), opened by tableTag, whose
    // every part starts with headRow.
    void BeginTable(const QString& heading, const QString& tableTag = kTable, const QString& headRow = {})
    {
        if (!heading.isEmpty())
            m_html += QStringLiteral("<h2>%1</h2>\n").arg(heading.toHtmlEscaped());
        m_tableTag = tableTag;
        m_headRow = headRow;
        m_html += m_tableTag + m_headRow;
    }

    void AddRow(const QString& rowHtml)
    {
        if (m_rowsPerPart > 0 && m_rows == m_rowsPerPart) {
            EndTable();
            Close();
            Open();
            m_html += m_tableTag + m_headRow;
        }
        m_html += rowHtml;
        ++m_rows;
    }

    void EndTable() { m_html += QStringLiteral("</table>\n"); }

    std::vector<QString> Finish()
    {
        Close();
        return std::move(m_parts);
    }

private:
    void Open()
    {
        m_html = QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n%1\n<meta charset=\"utf-8\">\n"
                                "<title>%2</title>\n<style>%3</style>\n</head>\n<body>\n")
                     .arg(QString::fromLatin1(kContentSecurityPolicy), m_title, QString::fromLatin1(kStyle));
        m_rows = 0;
    }

    void Close()
    {
        m_parts.push_back(m_html + QStringLiteral("</body>\n</html>\n"));
        m_html.clear();
    }

    QString m_title;
    int m_rowsPerPart;
    int m_rows = 0;
    QString m_tableTag;
    QString m_headRow;
    QString m_html;
    std::vector<QString> m_parts;
};

// A row of key and text; in a paged report a long text goes on in rows of
// the same key marked "(continued)".
void AddTextRows(PartsBuilder& parts, const QString& key, const QString& text, bool paged)
{
    if (!paged) {
        parts.AddRow(Row(Cell(key), Cell(text)));
        return;
    }
    const std::vector<QString> pieces = SplitLongText(text);
    for (std::size_t piece = 0; piece < pieces.size(); ++piece)
        parts.AddRow(Row(Cell(piece == 0 ? key : key + QStringLiteral(" (continued)")), Cell(pieces[piece])));
}

void AddKeyValueTable(
    PartsBuilder& parts, const QString& heading, const std::vector<std::pair<QString, QString>>& lines, bool paged)
{
    parts.BeginTable(heading);
    for (const auto& [key, value] : lines)
        AddTextRows(parts, key, value, paged);
    parts.EndTable();
}

}  // namespace

QUrl ReportImageName(std::size_t section, std::size_t item)
{
    return QUrl(QStringLiteral("report-image:%1/%2").arg(section).arg(item));
}

std::vector<QString> RenderReportHtmlParts(
    const ReportDocument& report, const ExaminerHeader& header, ImageMode mode, int rowsPerPart)
{
    const bool paged = rowsPerPart > 0;
    PartsBuilder parts(header.title, rowsPerPart);
    if (!header.alerts.isEmpty()) {
        parts.BeginTable(QString(), kAlertsTable);
        for (const QString& line : header.alerts)
            parts.AddRow(AlertRow(line));
        parts.EndTable();
    }
    if (!header.caseLines.empty())
        AddKeyValueTable(parts, QStringLiteral("Case details"), header.caseLines, paged);
    AddKeyValueTable(parts, QStringLiteral("Examination details"), header.lines, paged);

    const Renderer renderer(mode);
    const std::vector<ReportSection>& sections = report.Sections();
    int shown = 0;
    for (std::size_t section = 0; section < sections.size(); ++section) {
        if (sections[section].empty())
            continue;
        parts.BeginTable(QStringLiteral("Section %1").arg(++shown));
        for (std::size_t index = 0; index < sections[section].size(); ++index) {
            const ReportItem& item = sections[section][index];
            const QString key = QString::fromStdString(item.key);
            if (paged && item.kind == ReportItem::Kind::Field)
                AddTextRows(parts, key, QString::fromStdString(item.text), paged);
            else
                parts.AddRow(Row(Cell(key), renderer.Value(item, section, index)));
        }
        parts.EndTable();
    }

    for (const ReportTable& table : header.tables) {
        parts.BeginTable(table.title, kColumnsTable, ColumnsRow(table.columns));
        for (const QStringList& row : table.rows)
            parts.AddRow(CellsRow(row));
        parts.EndTable();
    }
    return parts.Finish();
}

QString RenderReportHtml(const ReportDocument& report, const ExaminerHeader& header, ImageMode mode)
{
    return RenderReportHtmlParts(report, header, mode, 0).front();
}

}  // namespace writers
