/*
 * Creates, on first call, the one QApplication the benchmarks share, after setting up a temporary
 * home and choosing the offscreen platform by default.
 */
#include "bench/support/WidgetApplication.h"

#include "tests/support/TemporaryHome.h"

#include <QApplication>

namespace bench {

QApplication& WidgetApplication()
{
    static test::TemporaryHome home;
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = { name, nullptr };
    // Function statics are built in order on the first call, so the home exists before the
    // application. argc and argv are static because QApplication keeps references to them for its
    // lifetime. The platform variable must be set before construction, which is when Qt reads it.
    static QApplication application = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return QApplication(argc, argv);
    }();
    return application;
}

}  // namespace bench
