#include "host/writers/AtomicFile.h"

#include "host/writers/WriteError.h"

#include <QSaveFile>

namespace writers {

void WriteFileAtomically(const QString& path, const std::function<void(QIODevice&)>& write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw WriteError(path, file.errorString());
    write(file);
    if (!file.commit())
        throw WriteError(path, file.errorString());
}

}  // namespace writers
