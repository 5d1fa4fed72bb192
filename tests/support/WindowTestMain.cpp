#include "tests/support/TemporaryHome.h"

#include <QApplication>

#include <gtest/gtest.h>

// main() for suites that show real windows (under xvfb-run): the display
// stays, and nothing of the user's is read or written.
int main(int argc, char** argv)
{
    static const test::TemporaryHome home;
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
