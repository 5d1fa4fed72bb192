#include "ui/ExcelFileFilter.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Translates only "Excel file" in the context "cmn".
class GermanFilterWords : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        return QByteArray(context) == "cmn" && QByteArray(sourceText) == "Excel file" ? QStringLiteral("Excel-Datei")
                                                                                      : QString();
    }
    bool isEmpty() const override { return false; }
};

// The only test of the program that asks for the filter: it is built on the
// first request.
TEST(ExcelFileFilterTest, TranslatesTheWordsOnceAndKeepsThePattern)
{
    {
        GermanFilterWords translator;
        QCoreApplication::installTranslator(&translator);
        EXPECT_EQ(exportReport::ExcelFileFilter(), "Excel-Datei (*.xlsx)");
        QCoreApplication::removeTranslator(&translator);
    }
    EXPECT_EQ(exportReport::ExcelFileFilter(), "Excel-Datei (*.xlsx)");
}

}  // namespace
