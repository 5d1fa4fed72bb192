/*
 * Builds the message "Cannot write <path>: <cause>". The error-number form passes strerror's text,
 * decoded with the local 8-bit encoding.
 */
#include "host/writers/WriteError.h"

#include <cstring>

namespace writers {

WriteError::WriteError(const QString& path, const QString& cause)
    : std::runtime_error(QStringLiteral("Cannot write %1: %2").arg(path, cause).toStdString())
{
}

WriteError::WriteError(const QString& path, int systemError)
    : WriteError(path, QString::fromLocal8Bit(std::strerror(systemError)))
{
}

}  // namespace writers
