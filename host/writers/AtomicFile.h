#pragma once

#include <QString>

#include <functional>

class QIODevice;

namespace writers {

// Writes the file at path through write and puts it in place only when all
// of it was written: every write, the sync to disk and the close are
// checked, and a failure leaves whatever was at path untouched and no
// partial file. The file is written unnamed where the file system allows,
// so that a process killed midway leaves nothing behind. Throws WriteError
// naming path and the cause.
void WriteFileAtomically(const QString& path, const std::function<void(QIODevice&)>& write);

}  // namespace writers
