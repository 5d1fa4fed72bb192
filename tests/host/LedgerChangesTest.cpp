// The sentences that say how two ledgers of one download differ.

#include "host/ledger/LedgerChanges.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using ledger::DigestKind;
using ledger::Ledger;
using ledger::LedgerEntry;
using Type = ledger::LedgerEntry::Type;

// Two distinct SHA-256 digest strings; the content cases switch an entry from the first to the
// second, so each expected sentence can quote both.
const QString kSha256A = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
const QString kSha256B = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";

// Builds the baseline entry: a readable regular file of 3 bytes with a fixed UTC modification time
// and both a SHA-256 and an MD5 digest. Each case edits a copy of it, so the two ledgers differ
// only in what that edit touches.
LedgerEntry File(const QString& path)
{
    LedgerEntry entry;
    entry.relativePath = path;
    entry.type = Type::kFile;
    entry.size = 3;
    entry.modified = QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC);
    entry.digests = { { DigestKind::kSha256, kSha256A }, { DigestKind::kMd5, "900150983cd24fb0d6963f7d28e17f72" } };
    return entry;
}

// Wraps the entries in a complete ledger with the same folder and digest kinds each time, so only
// the entries can differ between the two ledgers compared.
Ledger LedgerOf(std::vector<LedgerEntry> entries)
{
    Ledger ledger;
    ledger.folder = "/case/download";
    ledger.kinds = { DigestKind::kSha256, DigestKind::kMd5 };
    ledger.complete = true;
    ledger.entries = std::move(entries);
    return ledger;
}

TEST(LedgerChangesTest, SaysEveryDifferenceOfAnEntry)
{
    const QString path = "UserInfo/UserInfo.xml";
    struct Case {
        const char* what;
        std::function<void(LedgerEntry&)> change;
        QStringList sentences;
    };
    // Each case edits the second ledger's entry and lists the sentences expected, in order; an
    // empty list means no difference is reported.
    const Case cases[] = {
        { "nothing", [](LedgerEntry&) {}, {} },
        { "content",
            [](LedgerEntry& e) {
                // Both digests change, yet the expected list holds only the SHA-256 sentence, so
                // an MD5 change beside a SHA-256 change adds no sentence of its own.
                e.digests[DigestKind::kSha256] = kSha256B;
                e.digests[DigestKind::kMd5] = "d41d8cd98f00b204e9800998ecf8427e";
            },
            { path + ": content changed (SHA-256 was " + kSha256A + ", is " + kSha256B + ")" } },
        { "content seen by MD5 alone",
            [](LedgerEntry& e) { e.digests[DigestKind::kMd5] = "d41d8cd98f00b204e9800998ecf8427e"; },
            { path
                + ": content changed (MD5 was 900150983cd24fb0d6963f7d28e17f72, is "
                  "d41d8cd98f00b204e9800998ecf8427e)" } },
        { "size and content",
            [](LedgerEntry& e) {
                // Size and content both differ: the size sentence is expected first, then the
                // content sentence.
                e.size = 0;
                e.digests[DigestKind::kSha256] = kSha256B;
            },
            { path + ": size changed from 3 to 0 bytes",
                path + ": content changed (SHA-256 was " + kSha256A + ", is " + kSha256B + ")" } },
        { "modification time", [](LedgerEntry& e) { e.modified = e.modified.addMSecs(1500); },
            { path + ": modification time changed from 2024-05-01 10:00:00.000 to 2024-05-01 10:00:01.500 (UTC)" } },
        { "unreadable",
            [](LedgerEntry& e) {
                // Clearing the digests and giving a problem makes the file unreadable; the one
                // sentence expected is about reading, with no sentence for the lost digests.
                e.digests.clear();
                e.problem = "Permission denied";
            },
            { path + ": can no longer be read: Permission denied" } },
        { "type",
            [](LedgerEntry& e) {
                // The type changes along with size and digests, yet only the type sentence is
                // expected.
                e.type = Type::kFifo;
                e.size = 0;
                e.digests.clear();
            },
            { path + ": type changed from file to FIFO" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh baseline for every case, because the change edits the entry in place.
        LedgerEntry after = File(path);
        c.change(after);
        EXPECT_EQ(ledger::DescribeChanges(LedgerOf({ File(path) }), LedgerOf({ after })), c.sentences);
    }
}

TEST(LedgerChangesTest, SaysWhatAppearedVanishedOrNowLeadsElsewhereInPathOrder)
{
    // A link entry; moved is a copy that differs only in its target.
    LedgerEntry link;
    link.relativePath = "UserInfo/link";
    link.type = Type::kLink;
    link.size = 4;
    link.linkTarget = "a.txt";
    LedgerEntry moved = link;
    moved.linkTarget = "b.txt";

    // Manifest.xml is in both ledgers unchanged and gives no sentence; Avatar/1 is only before,
    // Avatar/2 only after, and the sentences come sorted by path.
    const QStringList changes
        = ledger::DescribeChanges(LedgerOf({ File("Manifest/Manifest.xml"), File("UserInfo/Avatar/1"), link }),
            LedgerOf({ File("Manifest/Manifest.xml"), File("UserInfo/Avatar/2"), moved }));
    const QStringList expected { "UserInfo/Avatar/1: vanished", "UserInfo/Avatar/2: appeared",
        "UserInfo/link: link target changed from \"a.txt\" to \"b.txt\"" };
    EXPECT_EQ(changes, expected);
}

TEST(LedgerChangesTest, SaysWhenAnUnreadableFileCanBeReadOrFailsOtherwise)
{
    // denied has no digests and a problem; failing is a copy that differs only in the problem
    // text.
    LedgerEntry denied = File("a");
    denied.digests.clear();
    denied.problem = "Permission denied";
    LedgerEntry failing = denied;
    failing.problem = "Input/output error";
    // Unreadable to readable gives one sentence quoting the old problem; one problem to another
    // gives one sentence quoting both.
    EXPECT_EQ(ledger::DescribeChanges(LedgerOf({ denied }), LedgerOf({ File("a") })),
        QStringList { "a: can be read now; before: Permission denied" });
    EXPECT_EQ(ledger::DescribeChanges(LedgerOf({ denied }), LedgerOf({ failing })),
        QStringList { "a: cannot be read for another reason: was \"Permission denied\", is \"Input/output error\"" });
}

}  // namespace
