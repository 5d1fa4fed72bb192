/*
 * Caches the translated filter in a static, so a later change of language never reaches it.
 */
#include "ui/ExcelFileFilter.h"

#include <QCoreApplication>

namespace exportReport {

QString ExcelFileFilter()
{
    static const QString filter = QCoreApplication::translate("cmn", "Excel file") + QLatin1String(" (*.xlsx)");
    return filter;
}

}  // namespace exportReport
