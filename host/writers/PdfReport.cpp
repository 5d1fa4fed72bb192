#include "host/writers/PdfReport.h"

#include "host/writers/AtomicFile.h"
#include "host/writers/ExaminerHeader.h"
#include "host/writers/ReportDocument.h"
#include "host/writers/ReportHtml.h"

#include <QImage>
#include <QPdfWriter>
#include <QTextDocument>

namespace writers {
namespace {

// The largest side of a picture on the page, in pixels of 1/96 inch.
constexpr int kPictureSize = 192;
constexpr int kResolution = 300;
constexpr qreal kMarginMillimetres = 15;

// Gives the document every picture of the report that Qt can read.
void AddPictures(const ReportDocument& report, QTextDocument& document)
{
    const std::vector<ReportSection>& sections = report.Sections();
    for (std::size_t section = 0; section < sections.size(); ++section) {
        for (std::size_t index = 0; index < sections[section].size(); ++index) {
            const std::optional<ReportImage>& image = sections[section][index].image;
            QImage picture;
            if (!image || !picture.loadFromData(image->bytes))
                continue;
            if (picture.width() > kPictureSize || picture.height() > kPictureSize)
                picture = picture.scaled(kPictureSize, kPictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            document.addResource(QTextDocument::ImageResource, ReportImageName(section, index), picture);
        }
    }
}

}  // namespace

void SavePdfReport(const ReportDocument& report, const ExaminerHeader& header, const QString& path)
{
    QTextDocument document;
    // Without ligatures, so that a reader of the PDF finds "fi" as two letters.
    QFont font = document.defaultFont();
    font.setStyleStrategy(QFont::PreferNoShaping);
    document.setDefaultFont(font);
    AddPictures(report, document);
    document.setHtml(RenderReportHtml(report, header, ImageMode::Resource));
    WriteFileAtomically(path, [&](QIODevice& file) {
        QPdfWriter pdf(&file);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
            QPageLayout::Millimeter);
        pdf.setResolution(kResolution);
        pdf.setTitle(header.title);
        document.print(&pdf);
    });
    report.Failure().ThrowIfFailed(path);
}

}  // namespace writers
