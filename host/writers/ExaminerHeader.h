#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace writers {

// What every report starts with: its title, then label/value lines, in
// order, under "Examination details": what the host knows about the
// examination (the manifest's path, digests, the time, the module's version).
struct ExaminerHeader {
    QString title = QStringLiteral("Report");
    std::vector<std::pair<QString, QString>> lines;
};

}  // namespace writers
