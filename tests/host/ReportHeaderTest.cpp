// What a report's header says about the examination: the alerts of a changed
// download, the case details given, the digests from the ledger, the times
// with and without a zone, the integrity statement, the tables (the rows'
// sources and the elements not shown among them) and the footer.

#include "host/viewer/ReportHeader.h"
#include "host/viewer/SourceTables.h"
#include "host/viewer/Verification.h"
#include "tests/support/QStringPrinter.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

using ledger::DigestKind;
using ledger::LedgerEntry;
using viewer::Verification;

// Opening and report times, five and a half minutes apart, both in UTC; the expected header texts
// are built from these two.
const QDateTime kOpened(QDate(2026, 12, 13), QTime(12, 0, 0), Qt::UTC);
const QDateTime kReported(QDate(2026, 12, 13), QTime(12, 5, 30), Qt::UTC);

// Builds a readable file entry with a fixed UTC modification time that includes 67 milliseconds,
// so the ledger table's time column can be checked to the millisecond.
LedgerEntry File(const QString& path, qint64 size, std::map<DigestKind, QString> digests)
{
    LedgerEntry entry;
    entry.relativePath = path;
    entry.type = LedgerEntry::Type::kFile;
    entry.size = size;
    entry.modified = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 67), Qt::UTC);
    entry.digests = std::move(digests);
    return entry;
}

// A download of a manifest, a profile document that could not be read, and
// an avatar file the ledger does not hold; the manifest has two digests.
viewer::Examination Examined()
{
    // The manifest's ledger entry has both digests; the profile document's entry has none and a
    // problem; the avatar file has no ledger entry at all; and a link leads out of the download.
    // The single reconciliation line says the profile document's size differs, 99 in the manifest
    // against 10 in the ledger.
    viewer::Examination examination;
    examination.title = QStringLiteral("User Info report");
    examination.moduleVersion = QStringLiteral("2.20.33820.0");
    examination.downloadFolder = QStringLiteral("/d");
    examination.evidence = { { QStringLiteral("Manifest"), QStringLiteral("/d/Manifest/Manifest.xml"), true, {} },
        { QStringLiteral("Profile document"), QStringLiteral("/d/UserInfo/UserInfo.xml"), false, {} },
        { QStringLiteral("Avatar file"), QStringLiteral("/d/UserInfo/Avatar/1"), true, {} } };
    examination.opened.folder = QStringLiteral("/d");
    examination.opened.kinds = { DigestKind::kSha256, DigestKind::kMd5 };
    examination.opened.taken = kOpened;
    examination.opened.complete = true;
    LedgerEntry unreadable = File(QStringLiteral("UserInfo/UserInfo.xml"), 10, {});
    unreadable.problem = QStringLiteral("Permission denied");
    LedgerEntry link;
    link.relativePath = QStringLiteral("UserInfo/out");
    link.type = LedgerEntry::Type::kLink;
    link.size = 4;
    link.linkTarget = QStringLiteral("/etc");
    link.linkLeavesDownload = true;
    examination.opened.entries = {
        File(QStringLiteral("Manifest/Manifest.xml"), 300,
            { { DigestKind::kSha256, QStringLiteral("aa11") }, { DigestKind::kMd5, QStringLiteral("bb22") } }),
        unreadable,
        link,
    };
    ledger::ReconciliationLine line;
    line.status = ledger::ReconciliationLine::Status::kSizeDiffers;
    line.entry = { QStringLiteral("UserInfo"), QStringLiteral("1"), QStringLiteral("UserInfo\\UserInfo.xml"),
        QStringLiteral("99") };
    line.relativePath = QStringLiteral("UserInfo/UserInfo.xml");
    line.size = 10;
    examination.reconciliation = { line };
    return examination;
}

// A verification with no changes and no reason, used wherever the case is not about the outcome.
const Verification kUnchanged { Verification::Outcome::kUnchanged, {}, {} };

// Returns the value of the first header line with that label, or nullopt when no line has it, so a
// test can tell an absent line from an empty one.
std::optional<QString> LineOf(const writers::ExaminerHeader& header, const QString& label)
{
    const auto found = std::find_if(
        header.lines.begin(), header.lines.end(), [&label](const auto& line) { return line.first == label; });
    return found == header.lines.end() ? std::nullopt : std::optional<QString>(found->second);
}

TEST(ReportHeaderTest, StatesWhatTheVerificationFound)
{
    // A change becomes alerts: a heading naming both times, then each change sentence as given,
    // and the integrity line then points to the alerts. An incomplete opened ledger gives no
    // alerts, and the integrity line states why nothing was verified.
    const struct {
        const char* what;
        Verification verification;
        QStringList alerts;
        QString integrity;
    } cases[] = {
        { "nothing changed", kUnchanged, {}, "unchanged between 2026-12-13 12:00:00 and 2026-12-13 12:05:30 (UTC)" },
        { "a file changed",
            { Verification::Outcome::kChanged, { "UserInfo/UserInfo.xml: the content changed", "x: appeared" }, {} },
            { "THE DOWNLOAD CHANGED WHILE IT WAS EXAMINED, between 2026-12-13 12:00:00 and 2026-12-13 12:05:30 (UTC):",
                "UserInfo/UserInfo.xml: the content changed", "x: appeared" },
            "CHANGED between 2026-12-13 12:00:00 and 2026-12-13 12:05:30 (UTC); the changes head this report" },
        { "a cancelled ledger", viewer::OpenedLedgerIncomplete(), {},
            "not verified: the ledger taken when the download was opened was cancelled and is incomplete" },
    };
    for (const auto& c : cases) {
        // Empty case details give no time zone, so the header shows the times in UTC only.
        const writers::ExaminerHeader header = viewer::BuildReportHeader(Examined(), {}, c.verification, kReported);

        EXPECT_EQ(header.alerts, c.alerts) << c.what;
        EXPECT_EQ(LineOf(header, "Integrity"), c.integrity) << c.what;
        // The opened and report time lines read the same whatever the verification found.
        EXPECT_EQ(LineOf(header, "Opened (UTC)"), QString("2026-12-13 12:00:00")) << c.what;
        EXPECT_EQ(LineOf(header, "Report time (UTC)"), QString("2026-12-13 12:05:30")) << c.what;
    }
}

TEST(ReportHeaderTest, NamesOnlyTheCaseDetailsGivenAndTheCaseInTheFooter)
{
    viewer::CaseDetails details;
    // With no details given, no case lines are made and the footer holds the report time alone.
    writers::ExaminerHeader header = viewer::BuildReportHeader(Examined(), details, kUnchanged, kReported);
    EXPECT_TRUE(header.caseLines.empty());
    EXPECT_EQ(header.footer, "Report time 2026-12-13 12:05:30 UTC");

    details.caseNumber = "C-17/2026";
    details.exhibit = "EX 4";
    details.notes = "line one\nline two";
    // Notes keep their line break; the footer names only the case number, joined to the report
    // time by a middle dot.
    header = viewer::BuildReportHeader(Examined(), details, kUnchanged, kReported);
    const std::vector<std::pair<QString, QString>> expected
        = { { "Case", "C-17/2026" }, { "Exhibit", "EX 4" }, { "Notes", "line one\nline two" } };
    EXPECT_EQ(header.caseLines, expected);
    EXPECT_EQ(header.footer, QString::fromUtf8("Case C-17/2026 \u00b7 Report time 2026-12-13 12:05:30 UTC"));
}

TEST(ReportHeaderTest, GivesTheReportTimeInTheChosenZoneWithItsOffset)
{
    // The zone line shows local time with the zone's offset from UTC. Berlin is one hour ahead in
    // winter and two in summer, so 22:30 UTC in summer becomes 00:30 of the next day. The
    // half-hour offsets, one ahead and one behind UTC, are kept to the minute.
    const struct {
        const char* zone;
        QDateTime time;
        const char* expected;
    } cases[] = {
        { "Europe/Berlin", kReported, "2026-12-13 13:05:30 UTC+01:00 (Europe/Berlin)" },
        { "Europe/Berlin", QDateTime(QDate(2026, 7, 1), QTime(22, 30), Qt::UTC),
            "2026-07-02 00:30:00 UTC+02:00 (Europe/Berlin)" },
        { "Asia/Kolkata", kReported, "2026-12-13 17:35:30 UTC+05:30 (Asia/Kolkata)" },
        { "America/St_Johns", kReported, "2026-12-13 08:35:30 UTC-03:30 (America/St_Johns)" },
    };
    for (const auto& c : cases) {
        // Fails at once if the platform lacks the zone's data, since every expected time below
        // depends on it.
        ASSERT_TRUE(QTimeZone(c.zone).isValid()) << c.zone;
        viewer::CaseDetails details;
        details.timeZone = c.zone;

        const writers::ExaminerHeader header = viewer::BuildReportHeader(Examined(), details, kUnchanged, c.time);

        EXPECT_EQ(LineOf(header, QStringLiteral("Report time (%1)").arg(c.zone)), QString(c.expected)) << c.zone;
        // The UTC line stays beside the zone line.
        EXPECT_EQ(LineOf(header, "Report time (UTC)"), c.time.toString("yyyy-MM-dd HH:mm:ss")) << c.zone;
    }
    // Without a zone, exactly one line starts with Report time.
    const writers::ExaminerHeader utcOnly = viewer::BuildReportHeader(Examined(), {}, kUnchanged, kReported);
    EXPECT_EQ(std::count_if(utcOnly.lines.begin(), utcOnly.lines.end(),
                  [](const auto& line) { return line.first.startsWith("Report time"); }),
        1);
}

TEST(ReportHeaderTest, TakesEachFilesDigestsFromTheLedger)
{
    const writers::ExaminerHeader header = viewer::BuildReportHeader(Examined(), {}, kUnchanged, kReported);

    // Each evidence item is followed by one line per digest kind of the opened ledger, in the
    // order of its kinds, and the manifest is also followed by the download folder. The evidence
    // path, less the folder /d, is the ledger's relative path. An entry without digests gives its
    // problem, and a path the ledger lacks says it is not in the ledger.
    const std::vector<std::pair<QString, QString>> expected = {
        { "Manifest", "/d/Manifest/Manifest.xml" },
        { "Download folder", "/d" },
        { "SHA-256 of the manifest", "aa11" },
        { "MD5 of the manifest", "bb22" },
        { "Profile document", "/d/UserInfo/UserInfo.xml" },
        { "SHA-256 of the profile document", "no digest: Permission denied" },
        { "MD5 of the profile document", "no digest: Permission denied" },
        { "Avatar file", "/d/UserInfo/Avatar/1" },
        { "SHA-256 of the avatar file", "not in the ledger" },
        { "MD5 of the avatar file", "not in the ledger" },
    };
    // Only the leading lines are compared, so the lines after them, such as Module version, are
    // looked up by label instead.
    ASSERT_GE(header.lines.size(), expected.size());
    const std::vector<std::pair<QString, QString>> first(header.lines.begin(), header.lines.begin() + expected.size());
    EXPECT_EQ(first, expected);
    EXPECT_EQ(LineOf(header, "Module version"), QString("2.20.33820.0"));
    EXPECT_EQ(header.title, "User Info report");
}

TEST(ReportHeaderTest, AnIncompleteLedgerSaysSoInsteadOfADigest)
{
    viewer::Examination examination = Examined();
    // The ledger is marked incomplete and loses the manifest's entry, so the manifest's digest
    // line says the ledger is incomplete rather than that the file is not in it, and no line may
    // call the download unchanged.
    examination.opened.complete = false;
    examination.opened.entries.erase(examination.opened.entries.begin());

    const writers::ExaminerHeader header
        = viewer::BuildReportHeader(examination, {}, viewer::OpenedLedgerIncomplete(), kReported);

    EXPECT_EQ(LineOf(header, "SHA-256 of the manifest"), QString("not read: the ledger is incomplete"));
    for (const auto& line : header.lines)
        EXPECT_FALSE(line.second.contains("unchanged")) << line.second.toStdString();
}

TEST(ReportHeaderTest, TablesHoldTheLedgerAndTheReconciliation)
{
    const writers::ExaminerHeader header = viewer::BuildReportHeader(Examined(), {}, kUnchanged, kReported);

    // With no sources set, the header has exactly the ledger and reconciliation tables.
    ASSERT_EQ(header.tables.size(), 2u);
    const writers::ReportTable& ledgerTable = header.tables[0];
    EXPECT_EQ(ledgerTable.title, "Integrity ledger");
    EXPECT_EQ(ledgerTable.columns,
        QStringList({ "Path", "Type", "Size", "Modified (UTC)", "SHA-256", "MD5", "Note" }));
    // Each row holds the size as a number, the time in UTC to milliseconds and one column per
    // digest kind, left empty when there is no digest. The note holds the problem or, for a link,
    // its target and that it leads out of the download. The link shows no time because none was
    // set on it.
    const std::vector<QStringList> ledgerRows = {
        { "Manifest/Manifest.xml", ledger::TypeName(LedgerEntry::Type::kFile), "300", "2026-01-02 03:04:05.067", "aa11",
            "bb22", "" },
        { "UserInfo/UserInfo.xml", ledger::TypeName(LedgerEntry::Type::kFile), "10", "2026-01-02 03:04:05.067", "", "",
            "Permission denied" },
        { "UserInfo/out", ledger::TypeName(LedgerEntry::Type::kLink), "4", "", "", "",
            "target: /etc; leads out of the download" },
    };
    EXPECT_EQ(ledgerTable.rows, ledgerRows);

    const writers::ReportTable& reconciliation = header.tables[1];
    EXPECT_EQ(reconciliation.title, "Manifest reconciliation");
    EXPECT_EQ(reconciliation.columns,
        QStringList({ "Key", "Version", "RelativePath", "CategorySize", "File", "Size", "Status" }));
    // The row shows the manifest entry as given, backslashes included, then the ledger's path and
    // size and the status name.
    const std::vector<QStringList> reconciliationRows = { { "UserInfo", "1", "UserInfo\\UserInfo.xml", "99",
        "UserInfo/UserInfo.xml", "10",
        ledger::StatusName(ledger::ReconciliationLine::Status::kSizeDiffers) } };
    EXPECT_EQ(reconciliation.rows, reconciliationRows);
}

// Rows from the document with their line, one written in an attribute, the
// picture as a whole file, and one whose line is not known.
core::ProfileSources SampleSources()
{
    // Name's value keeps its tab, Language comes from an attribute, the picture is a whole file
    // with an empty path, and the e-mail's line is 0.
    core::ProfileSources sources;
    sources.document = QStringLiteral("/d/UserInfo/UserInfo.xml");
    sources.rows = {
        { "Name", "Anna\tBell", { sources.document, "/GoogleUserInfo/Name/DisplayName", 4 } },
        { "Language", "de", { sources.document, "/GoogleUserInfo/Name/@lang", 3 } },
        { "Picture", "[image 12 bytes .png]", { "/d/UserInfo/Avatar/1", "", 0 } },
        { "E-mail", "a@example.com", { sources.document, "/GoogleUserInfo/Emails/Email[2]/Value", 0 } },
    };
    // Each element not shown has a path, a line and its text; the first text keeps its line break.
    sources.unshown = {
        { "/GoogleUserInfo/Unknown", 12, "kept\nwhole" },
        { "/GoogleUserInfo/Name[2]/DisplayName", 15, "Second" },
    };
    return sources;
}

TEST(ReportHeaderTest, TheSourcesAndTheElementsNotShownFollowTheLedgerFromAModuleThatTells)
{
    viewer::Examination examination = Examined();
    examination.sources = SampleSources();

    const writers::ExaminerHeader header = viewer::BuildReportHeader(examination, {}, kUnchanged, kReported);

    // With sources, two more tables follow the ledger and reconciliation tables, in this order.
    ASSERT_EQ(header.tables.size(), 4u);
    EXPECT_EQ(header.tables[0].title, "Integrity ledger");
    EXPECT_EQ(header.tables[1].title, "Manifest reconciliation");
    const writers::ReportTable& sources = header.tables[2];
    EXPECT_EQ(sources.title, "Sources");
    EXPECT_EQ(sources.columns, QStringList({ "Label", "Value", "File", "Path", "Line" }));
    // A line of 0 shows as an empty cell, and an empty path stays empty.
    const std::vector<QStringList> sourceRows = {
        { "Name", "Anna\tBell", "/d/UserInfo/UserInfo.xml", "/GoogleUserInfo/Name/DisplayName", "4" },
        { "Language", "de", "/d/UserInfo/UserInfo.xml", "/GoogleUserInfo/Name/@lang", "3" },
        { "Picture", "[image 12 bytes .png]", "/d/UserInfo/Avatar/1", "", "" },
        { "E-mail", "a@example.com", "/d/UserInfo/UserInfo.xml", "/GoogleUserInfo/Emails/Email[2]/Value", "" },
    };
    EXPECT_EQ(sources.rows, sourceRows);
    const writers::ReportTable& unshown = header.tables[3];
    EXPECT_EQ(unshown.title, "Elements not shown");
    EXPECT_EQ(unshown.columns, QStringList({ "Path", "Line", "Text" }));
    const std::vector<QStringList> unshownRows = { { "/GoogleUserInfo/Unknown", "12", "kept\nwhole" },
        { "/GoogleUserInfo/Name[2]/DisplayName", "15", "Second" } };
    EXPECT_EQ(unshown.rows, unshownRows);
}

TEST(ReportHeaderTest, NoElementNotShownIsSaidInARowNoElementCouldFill)
{
    viewer::Examination examination = Examined();
    examination.sources = SampleSources();
    // Clearing the unshown elements leaves the sources table in place but gives the header's last
    // table nothing to list.
    examination.sources->unshown.clear();

    const writers::ExaminerHeader header = viewer::BuildReportHeader(examination, {}, kUnchanged, kReported);

    ASSERT_EQ(header.tables.size(), 4u);
    const writers::ReportTable& unshown = header.tables[3];
    // The header's table still gets one row: a note in the path column, which cannot be read as a
    // document path because it does not start with a slash, and empty line and text cells.
    ASSERT_EQ(unshown.rows.size(), 1u);
    const QStringList& row = unshown.rows[0];
    EXPECT_TRUE(row[0].startsWith("(none")) << row[0].toStdString();
    EXPECT_FALSE(row[0].startsWith('/')) << "a path of the document starts with /";
    EXPECT_EQ(row[1], "");
    EXPECT_EQ(row[2], "");
    // The exports' own table holds what the module said: nothing.
    EXPECT_TRUE(viewer::UnshownTable(*examination.sources).rows.empty());
}

TEST(ReportHeaderTest, AModuleThatDoesNotTellTheSourcesLeavesBothSectionsOut)
{
    viewer::Examination examination = Examined();
    // With no sources at all, both tables are left out rather than shown empty.
    examination.sources.reset();

    const writers::ExaminerHeader header = viewer::BuildReportHeader(examination, {}, kUnchanged, kReported);

    ASSERT_EQ(header.tables.size(), 2u);
    EXPECT_EQ(header.tables[1].title, "Manifest reconciliation");
}

// Two ledgers are compared only when both were taken whole.
TEST(VerificationTest, ComparesOnlyCompleteLedgers)
{
    // incomplete differs from opened only in its flag, and rewritten only in the manifest's
    // SHA-256.
    const ledger::Ledger opened = Examined().opened;
    ledger::Ledger incomplete = opened;
    incomplete.complete = false;
    ledger::Ledger rewritten = opened;
    rewritten.entries[0].digests[DigestKind::kSha256] = QStringLiteral("cc33");
    // The case fields are references, so the ledgers above must outlive the loop that reads them.
    const struct {
        const char* what;
        const ledger::Ledger& before;
        const ledger::Ledger& after;
        Verification::Outcome outcome;
        QString reason;
    } cases[] = {
        { "the same files", opened, opened, Verification::Outcome::kUnchanged, {} },
        { "a rewritten file", opened, rewritten, Verification::Outcome::kChanged, {} },
        { "a cancelled open", incomplete, opened, Verification::Outcome::kNotVerified,
            "the ledger taken when the download was opened was cancelled and is incomplete" },
        { "a cancelled verification", opened, incomplete, Verification::Outcome::kNotVerified,
            "the verification was cancelled" },
    };
    for (const auto& c : cases) {
        // An incomplete ledger gives not verified before any comparison, and the reason tells
        // whether the opened ledger or the verification's ledger was cut short.
        const Verification verification = viewer::Verify(c.before, c.after);

        EXPECT_EQ(verification.outcome, c.outcome) << c.what;
        EXPECT_EQ(verification.reason, c.reason) << c.what;
        // Change sentences are listed exactly when the outcome is kChanged.
        EXPECT_EQ(verification.changes.isEmpty(), c.outcome != Verification::Outcome::kChanged) << c.what;
    }
}

}  // namespace

// A Takeout export in two zip parts: each part's digests from the ledger, the
// members read after the ledger, and no manifest reconciliation.
TEST(ReportHeaderTest, ATakeoutArchiveListsItsPartsAndTheMembersRead)
{
    viewer::Examination examination = Examined();
    // A zip export in two parts; the ledger holds each part as a file, and the reconciliation is
    // cleared.
    examination.takeout = cmn::takeout::TakeoutExport { {}, { "/t/takeout-1-001.zip", "/t/takeout-1-002.zip" } };
    examination.downloadFolder = QStringLiteral("/t");
    examination.evidence = { { QStringLiteral("Archive part 1 of 2"), QStringLiteral("/t/takeout-1-001.zip"), true, {} },
        { QStringLiteral("Archive part 2 of 2"), QStringLiteral("/t/takeout-1-002.zip"), true, {} } };
    examination.opened.folder = QStringLiteral("/t");
    examination.opened.entries = { File(QStringLiteral("takeout-1-001.zip"), 500,
                                       { { DigestKind::kSha256, "cc33" }, { DigestKind::kMd5, "dd44" } }),
        File(QStringLiteral("takeout-1-002.zip"), 600, { { DigestKind::kSha256, "ee55" }, { DigestKind::kMd5, "ff66" } }) };
    examination.reconciliation.clear();
    // The first member has a CRC-32 and the second has none, so both of the table's ways of
    // showing the CRC-32 column are checked.
    examination.members = { { "Profile document", "/t/takeout-1-002.zip", "Takeout/Profile/Profile.json", 321,
                                0x0a1b2c3du, "0123abcd" },
        { "Profile photo", "/t/takeout-1-002.zip", "Takeout/Profile/ProfilePhoto.jpg", 99, std::nullopt, "4567ef" } };

    const writers::ExaminerHeader header = viewer::BuildReportHeader(examination, {}, kUnchanged, kReported);

    // The evidence line describes the export, and lines for the archive parts and the archive
    // folder stand where the manifest and download folder lines would be.
    EXPECT_EQ(LineOf(header, "Evidence"),
        QString("Google Takeout export, in 2 archive parts; no manifest, no profile Id"));
    EXPECT_EQ(LineOf(header, "Archive part 1 of 2"), QString("/t/takeout-1-001.zip"));
    EXPECT_EQ(LineOf(header, "Archive folder"), QString("/t"));
    // The digest labels repeat the evidence label with its first letter lowercased after the.
    EXPECT_EQ(LineOf(header, "SHA-256 of the archive part 1 of 2"), QString("cc33"));
    EXPECT_EQ(LineOf(header, "MD5 of the archive part 2 of 2"), QString("ff66"));
    EXPECT_EQ(LineOf(header, "Manifest"), std::nullopt);
    EXPECT_EQ(LineOf(header, "Download folder"), std::nullopt);

    // Two tables: the ledger and the members read; no reconciliation table is made.
    ASSERT_EQ(header.tables.size(), 2u);
    EXPECT_EQ(header.tables[0].title, "Integrity ledger");
    const writers::ReportTable& members = header.tables[1];
    EXPECT_EQ(members.title, "Members read");
    EXPECT_EQ(members.columns, QStringList({ "Role", "Archive", "Member", "Size", "CRC-32", "SHA-256" }));
    // A CRC-32 shows as eight lowercase hex digits with its leading zero kept, and a missing one
    // as a note.
    const std::vector<QStringList> rows = {
        { "Profile document", "/t/takeout-1-002.zip", "Takeout/Profile/Profile.json", "321", "0a1b2c3d", "0123abcd" },
        { "Profile photo", "/t/takeout-1-002.zip", "Takeout/Profile/ProfilePhoto.jpg", "99",
            "none: a tar archive keeps none", "4567ef" },
    };
    EXPECT_EQ(members.rows, rows);
}

// Unpacked, the export's files are in the ledger of its folder, and nothing
// asks for a manifest.
TEST(ReportHeaderTest, AnUnpackedTakeoutNamesItsFolderAndFilesWithoutAManifest)
{
    viewer::Examination examination = Examined();
    // An unpacked export has a folder and no parts.
    examination.takeout = cmn::takeout::TakeoutExport { "/e", {} };
    examination.downloadFolder = QStringLiteral("/e");
    // The photo has an empty path.
    examination.evidence
        = { { QStringLiteral("Profile document"), QStringLiteral("/e/Takeout/Profile/Profile.json"), true, {} },
              { QStringLiteral("Profile photo"), QString(), false, {} } };
    examination.opened.entries = { File(QStringLiteral("Takeout/Profile/Profile.json"), 321,
        { { DigestKind::kSha256, "ab" }, { DigestKind::kMd5, "cd" } }) };

    const writers::ExaminerHeader header = viewer::BuildReportHeader(examination, {}, kUnchanged, kReported);

    EXPECT_EQ(LineOf(header, "Evidence"), QString("Google Takeout export, unpacked in a folder; no manifest, no profile Id"));
    EXPECT_EQ(LineOf(header, "Export folder"), QString("/e"));
    EXPECT_EQ(LineOf(header, "SHA-256 of the profile document"), QString("ab"));
    // An evidence item with an empty path is shown as none, with no path.
    EXPECT_EQ(LineOf(header, "Profile photo"), QString("none"));
    // The reconciliation line set in Examined is still there, yet an unpacked export gets no
    // reconciliation table, and with no members it gets no members table.
    ASSERT_EQ(header.tables.size(), 1u);
    EXPECT_EQ(header.tables[0].title, "Integrity ledger");
}
