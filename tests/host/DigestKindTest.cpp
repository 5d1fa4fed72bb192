// The --hash list: which digests the ledger takes, SHA-256 always first.

#include "host/ledger/DigestKind.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

using ledger::DigestKind;
using ledger::DigestKinds;

// Checks ledger::ParseDigestKinds and ledger::DigestName. A comma-separated list, matched without
// regard to case, becomes DigestKinds with SHA-256 always first, duplicates dropped and the other
// kinds in the order given. An unknown name makes parsing fail with a message that quotes it.
TEST(DigestKindTest, ParsesTheList)
{
    struct Case {
        QString list;
        DigestKinds kinds;
    };
    // 'MD5, Sha1' shows case folding and the ignored space; the last case shows that a duplicate
    // keeps only its first occurrence while sha256 stays first.
    const Case cases[] = {
        { "sha256", { DigestKind::kSha256 } },
        { "sha256,sha1,md5", { DigestKind::kSha256, DigestKind::kSha1, DigestKind::kMd5 } },
        { "md5", { DigestKind::kSha256, DigestKind::kMd5 } },
        { "MD5, Sha1", { DigestKind::kSha256, DigestKind::kMd5, DigestKind::kSha1 } },
        { "sha1,sha1,SHA256,sha256", { DigestKind::kSha256, DigestKind::kSha1 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list.toStdString());
        QString error;
        const auto kinds = ledger::ParseDigestKinds(c.list, error);
        ASSERT_TRUE(kinds.has_value()) << error.toStdString();
        EXPECT_EQ(*kinds, c.kinds);
        EXPECT_TRUE(error.isEmpty());
    }
}

TEST(DigestKindTest, RefusesAnUnknownName)
{
    // The empty name, as from a trailing comma, is refused like any unknown one and quoted as
    // empty.
    for (const QString& name : { QString("sha512"), QString("sha-256"), QString() }) {
        QString error;
        EXPECT_FALSE(ledger::ParseDigestKinds("sha1," + name, error).has_value());
        EXPECT_EQ(error, "unknown digest \"" + name + "\"; use sha256, sha1, md5");
    }
}

TEST(DigestKindTest, NamesTheKinds)
{
    EXPECT_EQ(ledger::DigestName(DigestKind::kSha256), "SHA-256");
    EXPECT_EQ(ledger::DigestName(DigestKind::kSha1), "SHA-1");
    EXPECT_EQ(ledger::DigestName(DigestKind::kMd5), "MD5");
}

}  // namespace
