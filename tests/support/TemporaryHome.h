#pragma once

#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

namespace test {

// A fresh home for the whole test program: the settings file, the native
// store, the journal and the log go into a temporary folder, never into the
// user's home. The variables come back when the object goes.
class TemporaryHome {
public:
    TemporaryHome();

    ScopedEnvironment& Environment() { return m_environment; }

private:
    TempDir m_home;
    ScopedEnvironment m_environment;
};

}  // namespace test
