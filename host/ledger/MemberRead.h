#pragma once

#include <QString>

#include <optional>

namespace ledger {

// A member of an archive that the parse read into memory, with what the
// examiner records of it; its archive's own digests are in the ledger.
struct MemberRead {
    // What the member is to the examination: "Profile document", "Profile photo".
    QString role;
    // The archive part that holds it, absolute.
    QString archive;
    // The member's name as stored in the archive.
    QString name;
    // The bytes read.
    qint64 size = 0;
    // The zip's CRC-32 of the member, checked against the bytes read; none in
    // a tar archive.
    std::optional<quint32> crc32;
    // SHA-256 of the bytes read, lower-case hexadecimal.
    QString sha256;
};

// "1a2b3c4d": the CRC-32 as eight lower-case hexadecimal digits.
inline QString Crc32Text(quint32 crc32)
{
    return QStringLiteral("%1").arg(crc32, 8, 16, QLatin1Char('0'));
}

}  // namespace ledger
