#include "tests/support/TemporaryHome.h"

#include <QApplication>

#include <gtest/gtest.h>

// main() for suites that show real windows (under xvfb-run): the display
// stays, and nothing of the user's is read or written. The windows draw
// without OpenGL, so Qt is told not to load the system's GL driver, which
// it would unload at exit with allocations of its own still held.
int main(int argc, char** argv)
{
    static const test::TemporaryHome home;
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
