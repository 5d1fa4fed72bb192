#pragma once

#include "host/ledger/Ledger.h"
#include "host/ledger/MemberRead.h"

#include <QJsonArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace casebundle {

// Every entry of a download's integrity ledger as a CASE file object: its
// name, its path below the download folder, size and modification time, and
// one hash per digest taken. An entry that is no regular file, or was not
// read, says so in its description. Each member read from an archive is a
// file object too: its name and size, the SHA-256 of the bytes read, and
// descriptions naming its archive and the CRC-32 the zip stores.
struct FileObjects {
    QStringList fileIds;
    QJsonArray objects;
};

// avatarPath: the avatar file's path below the download folder, whose object
// says that it is the account's avatar; empty without one. The member whose
// role is "Profile photo" says so too.
FileObjects BuildFileObjects(
    const ledger::Ledger& ledger, const QString& avatarPath, const std::vector<ledger::MemberRead>& members);

}  // namespace casebundle
