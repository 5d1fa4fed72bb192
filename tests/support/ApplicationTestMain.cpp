#include "tests/support/TemporaryHome.h"

#include <QApplication>

#include <gtest/gtest.h>

// An offscreen application object for the whole test program (widgets, and
// the event loop that the secret store's jobs run in), and a temporary home:
// the settings file, the native store, the journal and the log stay out of
// the user's home. No session bus either, so that no secret service of the
// user answers.
int main(int argc, char** argv)
{
    // Static: process-wide objects save into it when the process ends.
    static test::TemporaryHome home;
    test::ScopedEnvironment& environment = home.Environment();
    environment.Set("QT_QPA_PLATFORM", "offscreen");
    for (const char* name : { "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "DISPLAY", "WAYLAND_DISPLAY" })
        environment.Unset(name);

    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
