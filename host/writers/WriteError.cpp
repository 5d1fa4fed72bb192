#include "host/writers/WriteError.h"

namespace writers {

WriteError::WriteError(const QString& path, const QString& cause)
    : std::runtime_error(QStringLiteral("Cannot write %1: %2").arg(path, cause).toStdString())
{
}

}  // namespace writers
