#include "host/writers/ImagePlaceholder.h"

namespace writers {

QString ImagePlaceholder(std::size_t size, const std::string& extension)
{
    return QStringLiteral("[image %1 bytes %2]").arg(size).arg(QString::fromStdString(extension));
}

}  // namespace writers
