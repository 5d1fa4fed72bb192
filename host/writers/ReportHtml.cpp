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
@media print { body { margin: 0; } a { color: #000; } }
)";

QString Escaped(const std::string& text)
{
    return QString::fromStdString(text).toHtmlEscaped();
}

QString Row(const QString& keyHtml, const QString& valueHtml)
{
    return QStringLiteral("<tr><th scope=\"row\">%1</th><td>%2</td></tr>\n").arg(keyHtml, valueHtml);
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
            return LinkAsText(url, text).toHtmlEscaped();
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

}  // namespace

QUrl ReportImageName(std::size_t section, std::size_t item)
{
    return QUrl(QStringLiteral("report-image:%1/%2").arg(section).arg(item));
}

QString RenderReportHtml(const ReportDocument& report, const ExaminerHeader& header, ImageMode mode)
{
    QString html = QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                                  "<title>%1</title>\n<style>%2</style>\n</head>\n<body>\n<h1>%1</h1>\n")
                       .arg(header.title.toHtmlEscaped(), QString::fromLatin1(kStyle));

    html += QStringLiteral("<h2>Examination details</h2>\n<table width=\"100%\">\n");
    for (const auto& [label, value] : header.lines)
        html += Row(label.toHtmlEscaped(), value.toHtmlEscaped());
    html += QStringLiteral("</table>\n");

    const Renderer renderer(mode);
    const std::vector<ReportSection>& sections = report.Sections();
    int shown = 0;
    for (std::size_t section = 0; section < sections.size(); ++section) {
        if (sections[section].empty())
            continue;
        html += QStringLiteral("<h2>Section %1</h2>\n<table width=\"100%\">\n").arg(++shown);
        for (std::size_t index = 0; index < sections[section].size(); ++index) {
            const ReportItem& item = sections[section][index];
            html += Row(Escaped(item.key), renderer.Value(item, section, index));
        }
        html += QStringLiteral("</table>\n");
    }
    return html + QStringLiteral("</body>\n</html>\n");
}

}  // namespace writers
