#include "host/writers/Format.h"

#include <QFileInfo>

namespace writers {

std::optional<Format> FormatOfPath(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("xlsx"))
        return Format::Xlsx;
    if (suffix == QLatin1String("tsv"))
        return Format::Tsv;
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        return Format::Html;
    if (suffix == QLatin1String("pdf"))
        return Format::Pdf;
    if (suffix == QLatin1String("jsonld"))
        return Format::CaseBundle;
    return std::nullopt;
}

bool IsTableFormat(Format format)
{
    return format == Format::Xlsx || format == Format::Tsv;
}

}  // namespace writers
