#pragma once

#include <QString>

#include <functional>

class QIODevice;

namespace writers {

// Writes the file at path through write and puts it in place only when all
// of it was written: a failure leaves whatever was at path untouched and no
// partial file. Throws WriteError naming path and the cause.
void WriteFileAtomically(const QString& path, const std::function<void(QIODevice&)>& write);

}  // namespace writers
