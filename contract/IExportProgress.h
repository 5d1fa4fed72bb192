#pragma once

#include <QtGlobal>

namespace exportReport {

// The host's progress display for one export or report call.
class IExportProgress {
public:
    virtual ~IExportProgress() = default;
    // The amount of work the category announces, in its own units.
    virtual void SetTotal(qint64 total) = 0;
    // Adds finished work to what was done so far.
    virtual void Complete(qint64 amount) = 0;
};

}  // namespace exportReport
