#include "host/writers/ReportHtml.h"

#include "common/PictureDecoding.h"
#include "host/writers/ExaminerHeader.h"
#include "host/writers/ImagePlaceholder.h"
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
td { white-space: pre-wrap; }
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

QString Row(const QString& keyHtml, const QString& valueHtml)
{
    return QStringLiteral("<tr><th scope=\"row\">%1</th><td>%2</td></tr>\n").arg(keyHtml, valueHtml);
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
            return Escaped(LinkAsText(url, text));
        const QString target = QString::fromStdString(url).toHtmlEscaped();
        const QString link = QStringLiteral("<a href=\"%1\">%2</a>");
        if (text.empty() || text == url)
            return link.arg(target, Escaped(url));
        // The address stays readable where the link cannot be followed, on paper.
        return link.arg(target, Escaped(text)) + QStringLiteral(" &lt;%1&gt;").arg(Escaped(url));
    }

    QString Picture(const ReportImage& image, std::size_t section, std::size_t index) const
    {
        const cmn::PictureHeader header = cmn::ReadPictureHeader(image.bytes);
        if (header.tooLarge) {
            // Never drawn; a page that can hold the bytes links to them.
            const QString text = cmn::TooLargePictureText(header.dimensions).toHtmlEscaped();
            const QString source = m_mode == ImageMode::DataUri ? DataUri(image) : QString();
            return source.isEmpty() ? text : QStringLiteral("<a href=\"%1\">%2</a>").arg(source.toHtmlEscaped(), text);
        }
        const QString source = m_mode == ImageMode::Resource ? ResourceName(image, section, index) : DataUri(image);
        const QString placeholder = ImagePlaceholder(static_cast<std::size_t>(image.bytes.size()), image.extension);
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
// between parts goes on in the next one.
class PartsBuilder {
public:
    PartsBuilder(const QString& title, int rowsPerPart)
        : m_title(title.toHtmlEscaped())
        , m_rowsPerPart(rowsPerPart)
    {
        Open();
        m_html += QStringLiteral("<h1>%1</h1>\n").arg(m_title);
    }

    void BeginTable(const QString& title)
    {
        m_html += QStringLiteral("<h2>%1</h2>\n<table width=\"100%\">\n").arg(title.toHtmlEscaped());
    }

    void AddRow(const QString& keyHtml, const QString& valueHtml)
    {
        if (m_rowsPerPart > 0 && m_rows == m_rowsPerPart) {
            EndTable();
            Close();
            Open();
            m_html += QStringLiteral("<table width=\"100%\">\n");
        }
        m_html += Row(keyHtml, valueHtml);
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
        m_html = QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                                "<title>%1</title>\n<style>%2</style>\n</head>\n<body>\n")
                     .arg(m_title, QString::fromLatin1(kStyle));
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
    QString m_html;
    std::vector<QString> m_parts;
};

}  // namespace

QUrl ReportImageName(std::size_t section, std::size_t item)
{
    return QUrl(QStringLiteral("report-image:%1/%2").arg(section).arg(item));
}

std::vector<QString> RenderReportHtmlParts(
    const ReportDocument& report, const ExaminerHeader& header, ImageMode mode, int rowsPerPart)
{
    PartsBuilder parts(header.title, rowsPerPart);
    parts.BeginTable(QStringLiteral("Examination details"));
    for (const auto& [label, value] : header.lines)
        parts.AddRow(Cell(label), Cell(value));
    parts.EndTable();

    const Renderer renderer(mode);
    const std::vector<ReportSection>& sections = report.Sections();
    int shown = 0;
    for (std::size_t section = 0; section < sections.size(); ++section) {
        if (sections[section].empty())
            continue;
        parts.BeginTable(QStringLiteral("Section %1").arg(++shown));
        for (std::size_t index = 0; index < sections[section].size(); ++index) {
            const ReportItem& item = sections[section][index];
            if (rowsPerPart > 0 && item.kind == ReportItem::Kind::Field) {
                // Long values over several rows, so that no row is much taller than a page.
                const std::vector<QString> pieces = SplitLongText(QString::fromStdString(item.text));
                for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
                    const QString key = QString::fromStdString(item.key);
                    parts.AddRow(Cell(piece == 0 ? key : key + QStringLiteral(" (continued)")), Cell(pieces[piece]));
                }
            } else {
                parts.AddRow(Cell(QString::fromStdString(item.key)), renderer.Value(item, section, index));
            }
        }
        parts.EndTable();
    }
    return parts.Finish();
}

QString RenderReportHtml(const ReportDocument& report, const ExaminerHeader& header, ImageMode mode)
{
    return RenderReportHtmlParts(report, header, mode, 0).front();
}

}  // namespace writers
