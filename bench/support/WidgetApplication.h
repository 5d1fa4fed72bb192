#pragma once

class QApplication;

namespace bench {

// The program's widget application with a fresh home, made on first use;
// offscreen unless the environment chooses a platform.
QApplication& WidgetApplication();

}  // namespace bench
