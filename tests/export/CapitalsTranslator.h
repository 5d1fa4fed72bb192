#pragma once

#include "common/Translation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace test {

// While it lives, translates the module's texts into capitals, so that a test
// sees which texts went through translation.
class CapitalsTranslator : public QTranslator {
public:
    CapitalsTranslator() { QCoreApplication::installTranslator(this); }
    ~CapitalsTranslator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        return qstrcmp(context, cmn::kTranslationContext) == 0 ? QString::fromUtf8(sourceText).toUpper() : QString();
    }
};

}  // namespace test
