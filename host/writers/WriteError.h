#pragma once

#include <QString>

#include <stdexcept>

namespace writers {

// A file that could not be written: "Cannot write <path>: <cause>".
class WriteError : public std::runtime_error {
public:
    WriteError(const QString& path, const QString& cause);
    // The cause is the system's text for the error number systemError.
    WriteError(const QString& path, int systemError);
};

}  // namespace writers
