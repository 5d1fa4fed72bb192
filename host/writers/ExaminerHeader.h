#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace writers {

// The label/value lines every report starts with, in order, under
// "Examination details": what the host knows about the examination (the
// manifest's path, digests, the time, the module's version).
struct ExaminerHeader {
    std::vector<std::pair<QString, QString>> lines;
};

}  // namespace writers
