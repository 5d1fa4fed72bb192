/*
 * Names the digest kinds and parses a comma-separated --hash list into an ordered list of kinds
 * without repeats.
 */
#include "host/ledger/DigestKind.h"

#include <QStringList>

#include <algorithm>

namespace ledger {

QString DigestName(DigestKind kind)
{
    switch (kind) {
    case DigestKind::kSha256: return QStringLiteral("SHA-256");
    case DigestKind::kSha1: return QStringLiteral("SHA-1");
    case DigestKind::kMd5: return QStringLiteral("MD5");
    }
    return {};
}

std::optional<DigestKinds> ParseDigestKinds(const QString& list, QString& error)
{
    // Seeded with SHA-256, so SHA-256 stays first however the list is written.
    DigestKinds kinds { DigestKind::kSha256 };
    // An empty list splits into one empty name, which is unknown and fails.
    for (const QString& written : list.split(',')) {
        // Names match regardless of case and surrounding spaces; the error quotes the name as it
        // was written.
        const QString name = written.trimmed().toLower();
        DigestKind kind;
        if (name == QLatin1String("sha256")) {
            kind = DigestKind::kSha256;
        } else if (name == QLatin1String("sha1")) {
            kind = DigestKind::kSha1;
        } else if (name == QLatin1String("md5")) {
            kind = DigestKind::kMd5;
        } else {
            error = QStringLiteral("unknown digest \"%1\"; use sha256, sha1, md5").arg(written);
            return std::nullopt;
        }
        // Repeats are dropped: "md5,sha256,MD5" gives SHA-256, then MD5.
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
            kinds.push_back(kind);
    }
    return kinds;
}

}  // namespace ledger
