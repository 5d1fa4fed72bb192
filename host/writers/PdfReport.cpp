#include "host/writers/PdfReport.h"

#include "common/PictureDecoding.h"
#include "host/writers/AtomicFile.h"
#include "host/writers/ExaminerHeader.h"
#include "host/writers/ReportDocument.h"
#include "host/writers/ReportHtml.h"
#include "host/writers/WriteError.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextFrame>

namespace writers {
namespace {

// The largest side of a picture on the page, in pixels of 1/96 inch.
constexpr int kPictureSize = 192;
constexpr int kResolution = 300;
constexpr qreal kMarginMillimetres = 15;
// Qt's text layout loses what lies deeper than 2^23 device pixels into a
// document (about 2,660 A4 pages at 300 dpi): the report is laid out in
// parts of this many rows, each row at most about a page high.
constexpr int kRowsPerPart = 1000;
constexpr qreal kLayoutLimit = 1 << 23;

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

// Lays out and prints the report part by part onto the pages of one PDF.
class PagePrinter {
public:
    PagePrinter(QPdfWriter& pdf, const QString& path)
        : m_pdf(pdf)
        , m_path(path)
        , m_painter(&pdf)
        , m_body(0, 0, pdf.width(), pdf.height())
    {
        if (!m_painter.isActive())
            throw WriteError(m_path, QStringLiteral("cannot start the PDF"));
    }

    void Print(const QString& html, const std::vector<std::pair<QUrl, QImage>>& pictures)
    {
        QTextDocument document;
        // Without ligatures, so that a reader of the PDF finds "fi" as two letters.
        QFont font = document.defaultFont();
        font.setStyleStrategy(QFont::PreferNoShaping);
        document.setDefaultFont(font);
        for (const auto& [name, picture] : pictures)
            document.addResource(QTextDocument::ImageResource, name, picture);
        document.documentLayout()->setPaintDevice(&m_pdf);
        document.setHtml(html);
        QTextFrameFormat frame = document.rootFrame()->frameFormat();
        frame.setMargin(0);
        // Room for the page number under the text.
        frame.setBottomMargin(2 * QFontMetricsF(font, &m_pdf).height());
        document.rootFrame()->setFrameFormat(frame);
        document.setPageSize(m_body.size());
        // A table past the limit even reports a negative height.
        const qreal height = document.size().height();
        if (height < 0 || height >= kLayoutLimit)
            throw WriteError(m_path, QStringLiteral("a part of the report is too long to lay out"));
        for (int page = 0; page < document.pageCount(); ++page)
            PrintPage(document, page, font);
    }

private:
    void PrintPage(const QTextDocument& document, int page, const QFont& font)
    {
        if (m_pages++ > 0 && !m_pdf.newPage())
            throw WriteError(m_path, QStringLiteral("cannot start page %1").arg(m_pages));
        const QRectF view = m_body.translated(0, page * m_body.height());
        m_painter.save();
        m_painter.translate(0, -view.top());
        m_painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black);
        document.documentLayout()->draw(&m_painter, context);
        m_painter.setClipping(false);
        m_painter.setFont(font);
        m_painter.drawText(view, Qt::AlignRight | Qt::AlignBottom, QString::number(m_pages));
        m_painter.restore();
    }

    QPdfWriter& m_pdf;
    QString m_path;
    QPainter m_painter;
    QRectF m_body;
    int m_pages = 0;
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
        PagePrinter printer(pdf, path);
        for (const QString& part : parts)
            printer.Print(part, pictures);
    });
    report.Failure().ThrowIfFailed(path);
}

}  // namespace writers
