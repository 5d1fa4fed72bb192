#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace ledger {

// A digest the ledger can take of a file's content.
enum class DigestKind { kSha256, kSha1, kMd5 };

// The digests to take, in the order the report shows them; SHA-256 first.
using DigestKinds = std::vector<DigestKind>;

// "SHA-256", "SHA-1", "MD5".
QString DigestName(DigestKind kind);

// The kinds a --hash list names ("sha256,sha1,md5", any order, SHA-256
// always included and first); nullopt with error set for an unknown name.
std::optional<DigestKinds> ParseDigestKinds(const QString& list, QString& error);

}  // namespace ledger
