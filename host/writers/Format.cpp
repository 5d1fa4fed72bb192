/*
 * Maps an export path to its format by its last suffix, lowercased, and sorts the formats into
 * spreadsheet tables and everything else.
 */
#include "host/writers/Format.h"

#include <QFileInfo>

namespace writers {

std::optional<Format> FormatOfPath(const QString& path)
{
    const QFileInfo file(path);
    const QString suffix = file.suffix().toLower();
    if (suffix == QLatin1String("xlsx"))
        return Format::Xlsx;
    if (suffix == QLatin1String("tsv")) {
        // QFileInfo::suffix gives only what follows the last dot, so the whole lowercased name is
        // checked: "Case.Sources.TSV" gives SourcesTsv.
        const QString name = file.fileName().toLower();
        if (name.endsWith(QLatin1String(".sources.tsv")))
            return Format::SourcesTsv;
        if (name.endsWith(QLatin1String(".unshown.tsv")))
            return Format::UnshownTsv;
        return Format::Tsv;
    }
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
