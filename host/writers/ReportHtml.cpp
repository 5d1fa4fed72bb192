#include "host/writers/ReportHtml.h"

#include "host/writers/ExaminerHeader.h"
#include "host/writers/ImagePlaceholder.h"
#include "host/writers/ImageType.h"
#include "host/writers/ReportDocument.h"
#include "host/writers/WebLink.h"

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
.escape { color: #a00; font-family: monospace; }
@media print { body { margin: 0; } a { color: #000; } }
)";

// The most of a long value that one row of a paged report holds: well under a page.
constexpr int kPieceCharacters = 1000;
constexpr int kPieceLines = 20;

// Whether HTML forbids the character in a page's text: a control character
// other than white space, a noncharacter, or half a surrogate pair.
bool IsForbiddenInHtml(char32_t code)
{
    const bool whiteSpace = code == u'\t' || code == u'\n' || code == u'\f' || code == u'\r';
    return (code < 0x20 && !whiteSpace) || (code >= 0x7F && code <= 0x9F) || (code >= 0xFDD0 && code <= 0xFDEF)
        || (code & 0xFFFE) == 0xFFFE || QChar::isSurrogate(code);
}

QString CodePointEscape(char32_t code)
{
    return QStringLiteral("<span class=\"escape\">U+%1</span>")
        .arg(QString::number(code, 16).toUpper().rightJustified(4, QLatin1Char('0')));
}

// Text as HTML: markup characters escaped, and a character HTML forbids
// shown as its code point, "U+0000", marked as an escape.
QString HtmlText(const QString& text)
{
    QString html;
    html.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            const char32_t code = QChar::surrogateToUcs4(c, text[i + 1]);
            html += IsForbiddenInHtml(code) ? CodePointEscape(code) : text.mid(i, 2);
            ++i;
            continue;
        }
        switch (c.unicode()) {
        case '<': html += QLatin1String("&lt;"); break;
        case '>': html += QLatin1String("&gt;"); break;
        case '&': html += QLatin1String("&amp;"); break;
        case '"': html += QLatin1String("&quot;"); break;
        default:
            if (IsForbiddenInHtml(c.unicode()))
                html += CodePointEscape(c.unicode());
            else
                html += c;
        }
    }
    return html;
}

QString Escaped(const std::string& text)
{
    return HtmlText(QString::fromStdString(text));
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
        case ReportItem::Kind::Field: return Escaped(item.text);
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
            return HtmlText(LinkAsText(url, text));
        const QString link = QStringLiteral("<a href=\"%1\">%2</a>");
        if (text.empty() || text == url)
            return link.arg(Escaped(url), Escaped(url));
        // The address stays readable where the link cannot be followed, on paper.
        return link.arg(Escaped(url), Escaped(text)) + QStringLiteral(" &lt;%1&gt;").arg(Escaped(url));
    }

    QString Picture(const ReportImage& image, std::size_t section, std::size_t index) const
    {
        const QString source = Source(image, section, index);
        const QString placeholder = ImagePlaceholder(static_cast<std::size_t>(image.bytes.size()), image.extension);
        if (source.isEmpty())
            return placeholder.toHtmlEscaped();
        return QStringLiteral("<img src=\"%1\" alt=\"%2\">").arg(source.toHtmlEscaped(), placeholder.toHtmlEscaped());
    }

    // Where the page finds the picture; empty when it cannot be shown.
    QString Source(const ReportImage& image, std::size_t section, std::size_t index) const
    {
        if (m_mode == ImageMode::Resource) {
            QBuffer buffer;
            buffer.setData(image.bytes);
            return QImageReader(&buffer).canRead() ? ReportImageName(section, index).toString() : QString();
        }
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
        parts.AddRow(HtmlText(label), HtmlText(value));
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
                    const QString key
                        = piece == 0 ? Escaped(item.key) : Escaped(item.key) + QStringLiteral(" (continued)");
                    parts.AddRow(key, HtmlText(pieces[piece]));
                }
            } else {
                parts.AddRow(Escaped(item.key), renderer.Value(item, section, index));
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
