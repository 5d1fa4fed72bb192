#pragma once

#include <QFile>
#include <QString>

#include <functional>

class QIODevice;

namespace writers {

// A file written under a temporary name beside its target and put in the
// target's place only when all of it was written. Neither name is ever
// followed as a link: the temporary file is created new, and the rename
// replaces whatever is at the target path itself, a link included.
class AtomicFile {
public:
    // Picks the temporary name; creates nothing yet.
    explicit AtomicFile(const QString& path);
    // Removes the temporary file unless it was committed.
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // The temporary file, for a library that writes a file by its name once
    // Open() has created it.
    const QString& TemporaryPath() const { return m_temporaryPath; }
    // Creates the temporary file; throws WriteError.
    QIODevice& Open();
    // Writes out, syncs and closes the temporary file and renames it to the
    // target; throws WriteError, and the target then keeps what it held.
    void Commit();
    // Removes the temporary file, when Open() created it and Commit() did not
    // put it in place.
    void Discard();

private:
    [[noreturn]] void Fail(const QString& cause);

    QString m_path;
    QString m_temporaryPath;
    int m_descriptor = -1;
    QFile m_device;
    // Whether the temporary file exists and is this object's to remove.
    bool m_created = false;
};

// Writes the file at path through write and puts it in place only when all
// of it was written: a failure leaves whatever was at path untouched and no
// partial file. Throws WriteError naming path and the cause.
void WriteFileAtomically(const QString& path, const std::function<void(QIODevice&)>& write);

}  // namespace writers
