/*
 * Collects the module's report items into sections in memory. Each adder runs inside the failure
 * guard so nothing escapes to the caller, and the savers later read Sections and Failure.
 */
#include "host/writers/ReportDocument.h"

#include <QFile>
#include <QFileInfo>

namespace writers {

void ReportDocument::AddField(const std::string& key, const std::string& value)
{
    m_failure.Guard([&] { Add({ ReportItem::Kind::Field, key, value, {}, {}, {} }); });
}

void ReportDocument::AddHyperlink(const std::string& key, const std::string& url, const std::string& text)
{
    m_failure.Guard([&] { Add({ ReportItem::Kind::Hyperlink, key, text, url, {}, {} }); });
}

void ReportDocument::AddImage(const std::string& key, const char* data, std::size_t size, const std::string& extension)
{
    m_failure.Guard([&] {
        // A null data pointer gives an empty picture whatever size says.
        const QByteArray bytes = data ? QByteArray(data, static_cast<int>(size)) : QByteArray();
        Add({ ReportItem::Kind::Image, key, {}, {}, {}, ReportImage { bytes, extension } });
    });
}

void ReportDocument::AddImageFile(const std::string& key, const std::string& first, const std::string& path)
{
    m_failure.Guard([&] {
        ReportItem item { ReportItem::Kind::ImageFile, key, first, {}, path, {} };
        QFile file(QString::fromStdString(path));
        if (file.open(QIODevice::ReadOnly)) {
            const QString suffix = QFileInfo(file.fileName()).suffix();
            // The dot is put back, so "photo.JPG" gives ".JPG"; a name without a suffix gets an
            // empty extension.
            item.image = ReportImage { file.readAll(), suffix.isEmpty() ? std::string() : "." + suffix.toStdString() };
        }
        // Also checked after reading, so a read that fails midway drops the partial bytes and the
        // item keeps only its text and path.
        if (file.error() != QFileDevice::NoError) {
            item.image.reset();
            m_failure.Record(QStringLiteral("cannot read %1: %2").arg(file.fileName(), file.errorString()));
        }
        Add(std::move(item));
    });
}

void ReportDocument::BeginSection()
{
    // A new section is opened even when the current one is empty; the renderer skips empty
    // sections.
    m_failure.Guard([this] {
        m_sections.emplace_back();
        m_inSection = true;
    });
}

void ReportDocument::EndSection()
{
    m_inSection = false;
}

void ReportDocument::Add(ReportItem item)
{
    if (!m_inSection) {
        m_sections.emplace_back();
        m_inSection = true;
    }
    m_sections.back().push_back(std::move(item));
}

}  // namespace writers
