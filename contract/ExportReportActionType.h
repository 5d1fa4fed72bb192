#pragma once

#include <QMetaType>
#include <QtGlobal>

namespace exportReport {

// Which rows of a category the user asked to export, as chosen in the export
// button's menu. Carried in QVariants and signals under its full name.
enum class ExportReportActionType : qint32 { All = 1, Filtered = 2, Selected = 3, FilteredDictionary = 4 };

}  // namespace exportReport

Q_DECLARE_METATYPE(exportReport::ExportReportActionType)
