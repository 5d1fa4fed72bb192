#pragma once

#include "host/ledger/Ledger.h"

#include <QJsonArray>
#include <QString>
#include <QStringList>

namespace casebundle {

// Every entry of a download's integrity ledger as a CASE file object: its
// name, its path below the download folder, size and modification time, and
// one hash per digest taken. An entry that is no regular file, or was not
// read, says so in its description.
struct FileObjects {
    QStringList fileIds;
    QJsonArray objects;
};

// avatarPath: the avatar file's path below the download folder, whose object
// says that it is the account's avatar; empty without one.
FileObjects BuildFileObjects(const ledger::Ledger& ledger, const QString& avatarPath);

}  // namespace casebundle
