// The manifest's category entries set against the files of the download.

#include "host/ledger/Reconciliation.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

using ledger::LedgerEntry;
using Status = ledger::ReconciliationLine::Status;

// Builds an entry with only path, type and size set; the tests in this file set nothing else.
LedgerEntry Entry(const QString& path, qint64 size, LedgerEntry::Type type = LedgerEntry::Type::kFile)
{
    LedgerEntry entry;
    entry.relativePath = path;
    entry.type = type;
    entry.size = size;
    return entry;
}

// A download as the ledger sees it, in path order.
ledger::Ledger Download()
{
    // Holds, beside plain files, a folder with size -1, a link, a FIFO, two files whose names
    // differ only in letter case, a file at the top level, and the manifest and avatar files that
    // kExpected covers.
    ledger::Ledger ledger;
    ledger.entries = {
        Entry("Contacts", -1, LedgerEntry::Type::kFolder),
        Entry("Contacts/All.vcf", 10),
        Entry("Drive/Notes.TXT", 7),
        Entry("Drive/link.txt", 9, LedgerEntry::Type::kLink),
        Entry("Drive/pipe", 0, LedgerEntry::Type::kFifo),
        Entry("Mail/inbox.mbox", 4),
        Entry("Mail/INBOX.mbox", 5),
        Entry("Manifest/Manifest.xml", 300),
        Entry("Stray.bin", 2),
        Entry("UserInfo/Avatar/104857600123456789012", 50),
        Entry("UserInfo/UserInfo.xml", 200),
    };
    return ledger;
}

// Paths treated as expected, so they are not listed as unnamed by the manifest; with a trailing
// slash a prefix covers every file below the folder.
const QStringList kExpected { "Manifest/Manifest.xml", "UserInfo/Avatar/" };

TEST(ReconciliationTest, MarksEachManifestEntry)
{
    struct Case {
        const char* what;
        QString relativePath;
        QString categorySize;
        Status status;
        QString file;
        qint64 size;
    };
    const Case cases[] = {
        { "present, same size", "UserInfo\\UserInfo.xml", "200", Status::kPresent, "UserInfo/UserInfo.xml", 200 },
        { "present, blanks around the size", "UserInfo/UserInfo.xml", " 200\n", Status::kPresent,
            "UserInfo/UserInfo.xml", 200 },
        { "leading ./", ".\\UserInfo\\UserInfo.xml", "200", Status::kPresent, "UserInfo/UserInfo.xml", 200 },
        { "size differs", "Contacts\\All.vcf", "11", Status::kSizeDiffers, "Contacts/All.vcf", 10 },
        { "size not a number", "Contacts\\All.vcf", "ten bytes", Status::kPresent, "Contacts/All.vcf", 10 },
        { "size empty", "Contacts\\All.vcf", "", Status::kPresent, "Contacts/All.vcf", 10 },
        { "size negative", "Contacts\\All.vcf", "-10", Status::kPresent, "Contacts/All.vcf", 10 },
        { "letter case differs", "drive\\notes.txt", "7", Status::kPresent, "Drive/Notes.TXT", 7 },
        { "exact name among case twins", "Mail\\INBOX.mbox", "5", Status::kPresent, "Mail/INBOX.mbox", 5 },
        { "case twins, neither exact", "Mail\\Inbox.mbox", "5", Status::kMissing, "", -1 },
        { "missing", "Photos\\1.jpg", "100", Status::kMissing, "", -1 },
        { "empty path", "", "100", Status::kMissing, "", -1 },
        { "a folder", "Contacts", "", Status::kMissing, "", -1 },
        { "a link", "Drive\\link.txt", "9", Status::kMissing, "", -1 },
        { "a FIFO", "Drive\\pipe", "0", Status::kMissing, "", -1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Key and version are fixed; only the path and size vary from case to case.
        const core::ManifestEntry entry { "Category", "1.0", c.relativePath, c.categorySize };
        // Only lines[0] is checked, because the entry's own line comes first and lines for unnamed
        // files follow it.
        const auto lines = ledger::Reconcile({ entry }, Download(), kExpected);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0].status, c.status);
        // The line keeps the manifest entry as given, backslashes and blanks included, while
        // relativePath holds the matched ledger path.
        EXPECT_EQ(lines[0].entry.relativePath, c.relativePath);
        EXPECT_EQ(lines[0].entry.categorySize, c.categorySize);
        EXPECT_EQ(lines[0].relativePath, c.file);
        EXPECT_EQ(lines[0].size, c.size);
    }
}

TEST(ReconciliationTest, ListsEntriesInManifestOrderThenFilesNoEntryNames)
{
    const std::vector<core::ManifestEntry> entries {
        { "UserInfo", "2.0", "UserInfo\\UserInfo.xml", "200" },
        { "Photos", "1.0", "Photos\\1.jpg", "100" },
        { "Contacts", "1.0", "Contacts\\All.vcf", "10" },
    };
    // Lines follow the manifest's order, Photos included as missing, and then the unnamed files in
    // the ledger's path order.
    const auto lines = ledger::Reconcile(entries, Download(), kExpected);
    std::vector<std::pair<Status, QString>> seen;
    for (const auto& line : lines)
        seen.emplace_back(line.status, line.entry.key + ":" + line.relativePath);
    // The manifest and the avatar folder's files are expected; folders, links
    // and FIFOs are not files to name.
    const std::vector<std::pair<Status, QString>> expected {
        { Status::kPresent, "UserInfo:UserInfo/UserInfo.xml" },
        { Status::kMissing, "Photos:" },
        { Status::kPresent, "Contacts:Contacts/All.vcf" },
        { Status::kNotInManifest, ":Drive/Notes.TXT" },
        { Status::kNotInManifest, ":Mail/inbox.mbox" },
        { Status::kNotInManifest, ":Mail/INBOX.mbox" },
        { Status::kNotInManifest, ":Stray.bin" },
    };
    EXPECT_EQ(seen, expected);
    // The last line is Stray.bin, and it carries the ledger's size of 2.
    EXPECT_EQ(lines.back().size, 2);
}

TEST(ReconciliationTest, AnExpectedPrefixWithoutSlashNamesOneFileOnly)
{
    // With no manifest entries every file is unnamed except those the prefixes cover. Stray.bin
    // drops exactly that file. Mail/inbox has no slash, so it names only a file of that exact
    // path, which the ledger lacks, and both mbox files stay listed.
    const auto lines = ledger::Reconcile({}, Download(), { "Stray.bin", "Mail/inbox" });
    std::vector<QString> unlisted;
    for (const auto& line : lines)
        unlisted.push_back(line.relativePath);
    const std::vector<QString> expected { "Contacts/All.vcf", "Drive/Notes.TXT", "Mail/inbox.mbox", "Mail/INBOX.mbox",
        "Manifest/Manifest.xml", "UserInfo/Avatar/104857600123456789012", "UserInfo/UserInfo.xml" };
    EXPECT_EQ(unlisted, expected);
}

TEST(ReconciliationTest, NamesTheStatuses)
{
    // These are the texts that fill the Status column of the reconciliation table in the report
    // header.
    EXPECT_EQ(ledger::StatusName(Status::kPresent), "present");
    EXPECT_EQ(ledger::StatusName(Status::kMissing), "missing");
    EXPECT_EQ(ledger::StatusName(Status::kSizeDiffers), "size differs");
    EXPECT_EQ(ledger::StatusName(Status::kNotInManifest), "not in the manifest");
}

}  // namespace
