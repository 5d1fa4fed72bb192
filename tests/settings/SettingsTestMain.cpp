#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

// The secret store's jobs run in an event loop, which needs an application
// object. Every store the tests reach lies in a temporary home: the settings
// file, the native store, and no session bus, so that no secret service of the
// user answers.
int main(int argc, char** argv)
{
    // Static: the process-wide presenter saves into it when the process ends.
    static const test::TempDir home;
    test::ScopedEnvironment environment;
    environment.UnsetAppData();
    environment.Set("HOME", home.Path().string());
    environment.Set("APPDATA", (home.Path() / "data").string());
    environment.Set("XDG_CONFIG_HOME", (home.Path() / "config").string());
    for (const char* name : { "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "DISPLAY", "WAYLAND_DISPLAY" })
        environment.Unset(name);

    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
