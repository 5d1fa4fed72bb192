#pragma once

#include <QString>

namespace viewer {

// What --version prints: the program's name and version, then the module's
// version, loaded as a run of the viewer loads it, or why it cannot be.
QString VersionText();

}  // namespace viewer
