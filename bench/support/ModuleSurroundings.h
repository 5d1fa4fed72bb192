#pragma once

#include "tests/support/TemporaryHome.h"

#include <QCoreApplication>

namespace bench {

// What the module has around it in a host while it parses: a Qt application
// and its own log, started as the plug-in starts it (the encrypted log file at
// the level of the settings file, info by default). The home is a fresh
// temporary one, so the settings read and the log written are the
// benchmark's own.
class ModuleSurroundings {
public:
    // Made on first use, kept until the program ends.
    static void Ensure();

private:
    ModuleSurroundings();

    test::TemporaryHome m_home;
    int m_argc = 1;
    char m_programName[6] = "bench";
    char* m_argv[2] = { m_programName, nullptr };
    QCoreApplication m_application;
};

}  // namespace bench
