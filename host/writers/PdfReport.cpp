#include "host/writers/PdfReport.h"

#include "common/PictureDecoding.h"
#include "host/writers/AtomicFile.h"
#include "host/writers/ExaminerHeader.h"
#include "host/writers/PageBreaks.h"
#include "host/writers/ReportDocument.h"
#include "host/writers/ReportHtml.h"
#include "host/writers/WriteError.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextFrame>

#include <algorithm>
#include <memory>

namespace writers {
namespace {

// The largest side of a picture on the page, in pixels of 1/96 inch.
constexpr int kPictureSize = 192;
constexpr int kResolution = 300;
constexpr qreal kMarginMillimetres = 15;
// The width of the lines of the report's tables (1px of its style), in
// pixels of the page.
constexpr qreal kTableLineWidth = kResolution / 96.0;
// Qt's text layout loses what lies deeper than 2^23 device pixels into a
// document (about 2,660 A4 pages at 300 dpi): the report is laid out in
// parts of this many rows, each row at most about a page high.
constexpr int kRowsPerPart = 1000;
constexpr qreal kLayoutLimit = 1 << 23;
// The page numbers the foot of a page makes room for, and its text's size
// (the report's is 10 points).
const char* const kWidestPageNumbers = "Page 0000000 of 0000000";
constexpr int kFootPointSize = 9;

// Every picture of the report that Qt can read and is not too large to
// decode, no larger than the page shows it, by its resource name.
std::vector<std::pair<QUrl, QImage>> ReadablePictures(const ReportDocument& report)
{
    std::vector<std::pair<QUrl, QImage>> pictures;
    const std::vector<ReportSection>& sections = report.Sections();
    for (std::size_t section = 0; section < sections.size(); ++section) {
        for (std::size_t index = 0; index < sections[section].size(); ++index) {
            const std::optional<ReportImage>& image = sections[section][index].image;
            if (!image)
                continue;
            const QImage picture
                = cmn::DecodePictureToShow(image->bytes, QSize(kPictureSize, kPictureSize), Qt::KeepAspectRatio);
            if (picture.isNull())
                continue;
            pictures.emplace_back(ReportImageName(section, index), picture);
        }
    }
    return pictures;
}

// The font of the report's text and of the foot of its pages: without
// ligatures, so that a reader of the PDF finds "fi" as two letters.
QFont PrintFont()
{
    QFont font;
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// The foot of every page: the footer text on the left, wrapped where it is
// long, and "Page N of M" on the right.
class PageFoot {
public:
    PageFoot(const QString& text, const QFont& font, QPaintDevice& device)
        : m_font(font)
    {
        m_font.setPointSize(kFootPointSize);
        const QFontMetricsF metrics(m_font, &device);
        m_lineHeight = metrics.height();
        m_text.setDocumentMargin(0);
        m_text.setDefaultFont(m_font);
        m_text.documentLayout()->setPaintDevice(&device);
        m_text.setPlainText(text);
        // A line's height between the text and the page numbers.
        m_text.setTextWidth(
            std::max(device.width() - metrics.horizontalAdvance(kWidestPageNumbers) - m_lineHeight, 1.0));
    }

    qreal Height() const { return std::max(m_text.size().height(), m_lineHeight); }

    // A line's height of space between the text of a page and its foot.
    qreal Gap() const { return m_lineHeight; }

    void Paint(QPainter& painter, const QRectF& area, int page, int pages)
    {
        painter.save();
        painter.translate(area.topLeft());
        m_text.drawContents(&painter);
        painter.restore();
        painter.setFont(m_font);
        painter.drawText(area, Qt::AlignRight | Qt::AlignTop, QStringLiteral("Page %1 of %2").arg(page).arg(pages));
    }

private:
    QFont m_font;
    qreal m_lineHeight;
    QTextDocument m_text;
};

// A part of the report laid out as one long page, and what each page shows of it.
struct LaidOutPart {
    std::unique_ptr<QTextDocument> document;
    std::vector<PageSpan> pages;
};

// Lays out and prints the report part by part onto the pages of one PDF.
class PagePrinter {
public:
    PagePrinter(QPdfWriter& pdf, const QString& path, const QString& footer)
        : m_pdf(pdf)
        , m_path(path)
        , m_painter(&pdf)
        , m_font(PrintFont())
        , m_foot(footer, m_font, pdf)
        // A footer too long for half a page runs into the text rather than leave no room for it.
        , m_bodyHeight(std::max(pdf.height() - m_foot.Height() - m_foot.Gap(), pdf.height() / 2.0))
    {
        if (!m_painter.isActive())
            throw WriteError(m_path, QStringLiteral("cannot start the PDF"));
    }

    LaidOutPart LayOut(const QString& html, const std::vector<std::pair<QUrl, QImage>>& pictures) const
    {
        auto document = std::make_unique<QTextDocument>();
        document->setDefaultFont(m_font);
        for (const auto& [name, picture] : pictures)
            document->addResource(QTextDocument::ImageResource, name, picture);
        document->documentLayout()->setPaintDevice(&m_pdf);
        document->setHtml(html);
        QTextFrameFormat frame = document->rootFrame()->frameFormat();
        frame.setMargin(0);
        document->rootFrame()->setFrameFormat(frame);
        document->setTextWidth(m_pdf.width());
        // A table past the limit even reports a negative height.
        const qreal height = document->size().height();
        if (height < 0 || height >= kLayoutLimit)
            throw WriteError(m_path, QStringLiteral("a part of the report is too long to lay out"));
        std::vector<PageSpan> pages = BreakIntoPages(*document, m_bodyHeight, kTableLineWidth);
        return { std::move(document), std::move(pages) };
    }

    // Prints a part's pages, numbered on from those printed before, of pages in all.
    void Print(const LaidOutPart& part, int pages)
    {
        for (const PageSpan& span : part.pages)
            PrintPage(*part.document, span, pages);
    }

private:
    void PrintPage(const QTextDocument& document, const PageSpan& span, int pages)
    {
        if (m_printed++ > 0 && !m_pdf.newPage())
            throw WriteError(m_path, QStringLiteral("cannot start page %1").arg(m_printed));
        const QRectF view(0, span.top, m_pdf.width(), span.bottom - span.top);
        m_painter.save();
        m_painter.translate(0, -span.top);
        m_painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black);
        document.documentLayout()->draw(&m_painter, context);
        m_painter.restore();
        const qreal footHeight = m_foot.Height();
        m_foot.Paint(m_painter, QRectF(0, m_pdf.height() - footHeight, m_pdf.width(), footHeight), m_printed, pages);
    }

    QPdfWriter& m_pdf;
    QString m_path;
    QPainter m_painter;
    QFont m_font;
    PageFoot m_foot;
    qreal m_bodyHeight;
    int m_printed = 0;
};

}  // namespace

void SavePdfReport(const ReportDocument& report, const ExaminerHeader& header, const QString& path)
{
    const std::vector<QString> parts = RenderReportHtmlParts(report, header, ImageMode::Resource, kRowsPerPart);
    const std::vector<std::pair<QUrl, QImage>> pictures = ReadablePictures(report);
    WriteFileAtomically(path, [&](QIODevice& file) {
        QPdfWriter pdf(&file);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
            QPageLayout::Millimeter);
        pdf.setResolution(kResolution);
        pdf.setTitle(header.title);
        PagePrinter printer(pdf, path, header.footer);
        // Every part is laid out once to count the pages and again to print
        // them, rather than all of them held at once.
        int pages = 0;
        for (const QString& part : parts)
            pages += static_cast<int>(printer.LayOut(part, pictures).pages.size());
        for (const QString& part : parts)
            printer.Print(printer.LayOut(part, pictures), pages);
    });
    report.Failure().ThrowIfFailed(path);
}

}  // namespace writers
