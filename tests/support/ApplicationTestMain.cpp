#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

#include <QApplication>

#include <gtest/gtest.h>

// An offscreen application object for the whole test program, and a
// temporary home: whatever the program writes below the application-data
// folder (journal, settings) stays out of the user's home.
int main(int argc, char** argv)
{
    static const test::TempDir home;
    test::ScopedEnvironment environment;
    environment.UnsetAppData();
    environment.Set("HOME", home.Path().string());
    environment.Set("APPDATA", (home.Path() / "data").string());
    environment.Set("XDG_CONFIG_HOME", (home.Path() / "config").string());
    environment.Set("QT_QPA_PLATFORM", "offscreen");

    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
