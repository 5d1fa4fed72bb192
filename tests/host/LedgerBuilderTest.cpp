// The ledger of a small download made in the test: digests of known content,
// every kind of entry listed and only regular files opened, links never
// followed, unreadable files and folders with the reason, nothing written and
// no access time moved; progress and cancelling.

#include "host/ledger/FileDigest.h"
#include "host/ledger/LedgerBuilder.h"
#include "host/ledger/LedgerChanges.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TempDir.h"

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include <QCryptographicHash>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

namespace {

namespace fs = boost::filesystem;
using ledger::DigestKind;
using ledger::Ledger;
using ledger::LedgerBuilder;
using ledger::LedgerEntry;
using Type = ledger::LedgerEntry::Type;

// The three kinds, in the order a ledger is expected to report them back in its kinds field.
const ledger::DigestKinds kAllKinds { DigestKind::kSha256, DigestKind::kSha1, DigestKind::kMd5 };
// Larger than the reader's buffer, and not a multiple of it.
constexpr std::size_t kLargeSize = 3 * ledger::FileDigest::kBufferSize + 5;
// 2001-01-01 00:00:00 UTC: an access time no read would leave in place.
constexpr time_t kOldAccess = 978307200;

// Returns the first entry with exactly this relative path, or nullptr when none matches.
const LedgerEntry* Find(const Ledger& ledger, const QString& path)
{
    for (const LedgerEntry& entry : ledger.entries) {
        if (entry.relativePath == path)
            return &entry;
    }
    return nullptr;
}

QString Sha256Hex(const std::string& bytes)
{
    // Computes a reference SHA-256 with Qt's own hash, independent of the ledger's reader, as
    // lowercase hex to compare with the ledger's strings.
    return QString::fromLatin1(
        QCryptographicHash::hash(QByteArray(bytes.data(), static_cast<int>(bytes.size())), QCryptographicHash::Sha256)
            .toHex());
}

std::string LargeContent()
{
    // The bytes vary along the file, so a reader that dropped or repeated a buffer would produce a
    // different digest.
    std::string content(kLargeSize, '\0');
    for (std::size_t i = 0; i < content.size(); ++i)
        content[i] = static_cast<char>((i * 7919) >> 3);
    return content;
}

// A download with one of everything:
//   Manifest/Manifest.xml      "abc"
//   UserInfo/empty             no bytes
//   UserInfo/large.bin         more than three buffers
//   UserInfo/pipe              a FIFO
//   UserInfo/out, absolute     links out of the download
//   UserInfo/in, folder-link   links inside it, to a file and to a folder
//   Locked.txt                 a file nobody but its owner's powers may read
//   Closed/inner.txt           in a folder nobody may open
// and beside it, outside the download, outside.txt.
class LedgerBuilderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The download is a subfolder of the temporary folder so that outside.txt can sit beside
        // it, outside the download.
        m_download = m_temp.Path() / "download";
        m_temp.WriteFile("download/Manifest/Manifest.xml", "abc");
        m_temp.WriteFile("download/UserInfo/empty", "");
        m_temp.WriteFile("download/UserInfo/large.bin", LargeContent());
        m_temp.WriteFile("download/Locked.txt", "locked");
        m_temp.WriteFile("download/Closed/inner.txt", "inner");
        m_temp.WriteFile("outside.txt", "outside");
        ASSERT_EQ(::mkfifo((m_download / "UserInfo/pipe").c_str(), 0644), 0);
        // From UserInfo, "../../outside.txt" climbs out of the download into the temporary folder;
        // the next link reaches the same file by an absolute path.
        fs::create_symlink("../../outside.txt", m_download / "UserInfo/out");
        fs::create_symlink(m_temp.Path() / "outside.txt", m_download / "UserInfo/absolute");
        fs::create_symlink("../Manifest/Manifest.xml", m_download / "UserInfo/in");
        fs::create_symlink("../Manifest", m_download / "UserInfo/folder-link");
        // Folders the walk must enter get 0755, so a child running as another user can still open
        // them; only Closed and Locked.txt are shut.
        for (const fs::path& folder : { m_temp.Path(), m_download, m_download / "Manifest", m_download / "UserInfo" })
            fs::permissions(folder, fs::perms(0755));
        fs::permissions(m_download / "Locked.txt", fs::no_perms);
        fs::permissions(m_download / "Closed", fs::no_perms);
    }

    // Restores Closed's modes so the temporary folder can be removed, since deleting inner.txt
    // needs write and search permission on Closed.
    void TearDown() override { fs::permissions(m_download / "Closed", fs::perms(0755)); }

    QString Download() const { return QString::fromStdString(m_download.string()); }

    // Each call builds a fresh LedgerBuilder, so repeated Take calls share no state.
    Ledger Take(const ledger::DigestKinds& kinds = kAllKinds) const { return LedgerBuilder(kinds, 2).Take(Download()); }

    test::TempDir m_temp;
    fs::path m_download;
};

TEST_F(LedgerBuilderTest, DigestsEveryRegularFileFromOneRead)
{
    const Ledger ledger = Take();
    EXPECT_TRUE(ledger.complete);
    EXPECT_EQ(ledger.folder, Download());
    EXPECT_EQ(ledger.kinds, kAllKinds);

    const LedgerEntry* abc = Find(ledger, "Manifest/Manifest.xml");
    ASSERT_NE(abc, nullptr);
    EXPECT_EQ(abc->type, Type::kFile);
    EXPECT_EQ(abc->size, 3);
    EXPECT_TRUE(abc->problem.isEmpty()) << abc->problem.toStdString();
    const std::map<DigestKind, QString> abcDigests {
        { DigestKind::kSha256, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad" },
        { DigestKind::kSha1, "a9993e364706816aba3e25717850c26c9cd0d89d" },
        { DigestKind::kMd5, "900150983cd24fb0d6963f7d28e17f72" }
    };
    // The expected values are the digests of "abc" in each kind, so a fault in any one algorithm
    // shows here.
    EXPECT_EQ(abc->digests, abcDigests);

    const LedgerEntry* empty = Find(ledger, "UserInfo/empty");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->size, 0);
    const std::map<DigestKind, QString> emptyDigests {
        { DigestKind::kSha256, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855" },
        { DigestKind::kSha1, "da39a3ee5e6b4b0d3255bfef95601890afd80709" },
        { DigestKind::kMd5, "d41d8cd98f00b204e9800998ecf8427e" }
    };
    // An empty file still gets one digest of each kind: the known values for no input.
    EXPECT_EQ(empty->digests, emptyDigests);

    const LedgerEntry* large = Find(ledger, "UserInfo/large.bin");
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(large->size, static_cast<qint64>(kLargeSize));
    // The expected SHA-256 comes from hashing the whole content at once, so a match shows that
    // reading in buffers gives the same result.
    EXPECT_EQ(large->digests.at(DigestKind::kSha256), Sha256Hex(LargeContent()));
}

TEST_F(LedgerBuilderTest, TakesOnlyTheDigestsAskedFor)
{
    const Ledger ledger = Take({ DigestKind::kSha256 });
    const LedgerEntry* abc = Find(ledger, "Manifest/Manifest.xml");
    ASSERT_NE(abc, nullptr);
    EXPECT_EQ(abc->digests.size(), 1u);
    EXPECT_EQ(abc->digests.count(DigestKind::kSha256), 1u);
}

TEST_F(LedgerBuilderTest, ListsEveryEntryInPathOrderWithItsTypeAndTime)
{
    const Ledger ledger = Take();
    std::vector<QString> paths;
    for (const LedgerEntry& entry : ledger.entries)
        paths.push_back(entry.relativePath);
    // Nothing below a link to a folder, nor below a folder that was not opened.
    const std::vector<QString> expected { "Closed", "Closed/inner.txt", "Locked.txt", "Manifest",
        "Manifest/Manifest.xml", "UserInfo", "UserInfo/absolute", "UserInfo/empty", "UserInfo/folder-link",
        "UserInfo/in", "UserInfo/large.bin", "UserInfo/out", "UserInfo/pipe" };
    // The list includes Closed/inner.txt, so this expectation holds only for a process whose
    // powers pass Closed's empty modes; the child test below checks the opposite case.
    EXPECT_EQ(paths, expected);

    // Reads the file's modification time directly with stat, to compare against the ledger's.
    const struct stat status = [&] {
        struct stat s { };
        ::stat((m_download / "Manifest/Manifest.xml").c_str(), &s);
        return s;
    }();
    const LedgerEntry* abc = Find(ledger, "Manifest/Manifest.xml");
    // Only whole seconds are compared, so the ledger's sub-second part is not checked.
    EXPECT_EQ(abc->modified.toSecsSinceEpoch(), status.st_mtim.tv_sec);
    EXPECT_EQ(abc->modified.timeSpec(), Qt::UTC);

    const LedgerEntry* folder = Find(ledger, "UserInfo");
    EXPECT_EQ(folder->type, Type::kFolder);
    // A folder's size is -1, unlike the 0 of an empty file, and it has no digests.
    EXPECT_EQ(folder->size, -1);
    EXPECT_TRUE(folder->digests.empty());

    const LedgerEntry* pipe = Find(ledger, "UserInfo/pipe");
    EXPECT_EQ(pipe->type, Type::kFifo);
    EXPECT_TRUE(pipe->digests.empty());
    // A FIFO is listed by type only: it has no digests and no problem.
    EXPECT_TRUE(pipe->problem.isEmpty());
}

TEST_F(LedgerBuilderTest, ListsLinksWithTheirTargetsAndNeverFollowsThem)
{
    const Ledger ledger = Take();
    struct Case {
        const char* path;
        QString target;
        bool leaves;
    };
    // For each link, target is the raw text stored in the link, and leaves says whether that
    // target resolves outside the download.
    const Case cases[] = {
        { "UserInfo/out", "../../outside.txt", true },
        { "UserInfo/absolute", QString::fromStdString((m_temp.Path() / "outside.txt").string()), true },
        { "UserInfo/in", "../Manifest/Manifest.xml", false },
        { "UserInfo/folder-link", "../Manifest", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const LedgerEntry* link = Find(ledger, c.path);
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->type, Type::kLink);
        EXPECT_EQ(link->linkTarget, c.target);
        EXPECT_EQ(link->linkLeavesDownload, c.leaves);
        // A link's size is the byte length of its target text, as lstat reports for symbolic
        // links; "../Manifest" gives 11.
        EXPECT_EQ(link->size, c.target.toUtf8().size());
        EXPECT_TRUE(link->digests.empty());
    }
}

TEST_F(LedgerBuilderTest, AnAbsoluteLinkIntoTheDownloadStaysInside)
{
    // An absolute target that points into the download counts as inside it.
    fs::create_symlink(m_download / "Manifest" / "Manifest.xml", m_download / "inside");
    // The target "<download>-twin/file" begins with the download's path as text; the expectation
    // below shows the test requires a comparison by whole path components.
    fs::create_symlink(m_download.string() + "-twin/file", m_download / "twin");
    const Ledger ledger = Take();
    EXPECT_FALSE(Find(ledger, "inside")->linkLeavesDownload);
    // A sibling whose name begins with the download's is outside it.
    EXPECT_TRUE(Find(ledger, "twin")->linkLeavesDownload);
}

// As a reader without the power to pass file modes: the locked file and the
// closed folder are listed with the system's reason, the rest is read (not
// being the owner, without O_NOATIME). Each entry comes back from the child
// as "path<TAB>type<TAB>problem<TAB>SHA-256".
TEST_F(LedgerBuilderTest, ListsWhatCannotBeReadWithTheReason)
{
    // The pipe carries the child's report back; the child closes the read end and the parent the
    // write end, so the parent's read loop ends when the child is done.
    int channel[2];
    ASSERT_EQ(::pipe(channel), 0);
    const QString download = Download();
    const int exitCode = test::RunInChildProcess([&] {
        ::close(channel[0]);
        // A root child drops its supplementary groups, then its group ids, then its user ids; the
        // user ids go last because afterwards it could no longer change the others. A child that
        // is not root runs as it is.
        if (::geteuid() == 0
            && (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0
                || ::setresuid(65534, 65534, 65534) != 0))
            ::_exit(3);
        std::ostringstream lines;
        // Each entry becomes one tab-separated line; an entry without a SHA-256 digest ends with
        // an empty field.
        for (const LedgerEntry& entry : LedgerBuilder(kAllKinds, 2).Take(download).entries) {
            lines << entry.relativePath.toStdString() << '\t' << ledger::TypeName(entry.type).toStdString() << '\t'
                  << entry.problem.toStdString() << '\t'
                  << (entry.digests.count(DigestKind::kSha256) ? entry.digests.at(DigestKind::kSha256).toStdString()
                                                               : "")
                  << '\n';
        }
        const std::string text = lines.str();
        // A short write exits with 4, so the parent can tell a lost report from a failed change of
        // user.
        if (::write(channel[1], text.data(), text.size()) != static_cast<ssize_t>(text.size()))
            ::_exit(4);
    });
    ::close(channel[1]);
    std::string received;
    char buffer[4096];
    // Reads until end of file, which comes once the child's write end is closed.
    for (ssize_t count; (count = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        received.append(buffer, static_cast<std::size_t>(count));
    ::close(channel[0]);
    ASSERT_EQ(exitCode, 0) << "3: the child could not become nobody; 4: it could not answer";

    // The expected reason is the C library's text for EACCES, which the ledger must store as the
    // entry's problem.
    const std::string reason = std::strerror(EACCES);
    EXPECT_NE(received.find("Closed\tfolder\t" + reason + "\t\n"), std::string::npos) << received;
    // When Closed cannot be opened, nothing inside it is listed.
    EXPECT_EQ(received.find("Closed/inner.txt"), std::string::npos) << received;
    EXPECT_NE(received.find("Locked.txt\tfile\t" + reason + "\t\n"), std::string::npos) << received;
    EXPECT_NE(received.find(
                  "Manifest/Manifest.xml\tfile\t\tba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad\n"),
        std::string::npos)
        << received;
}

TEST_F(LedgerBuilderTest, WritesNothingAndLeavesAccessTimesAlone)
{
    // Both are reopened first, so the walk reads every file, including Closed/inner.txt, and the
    // access-time check covers them all.
    fs::permissions(m_download / "Closed", fs::perms(0755));
    fs::permissions(m_download / "Locked.txt", fs::perms(0644));
    // A listing of the tree before the walk, compared after it to show that nothing was created,
    // removed or changed.
    const std::vector<std::string> before = test::ListTree(m_download);
    // Every entry but the links gets an access time in the past, so that a
    // relatime mount would still record a read.
    std::vector<fs::path> entries;
    for (fs::recursive_directory_iterator it(m_download), end; it != end; ++it) {
        if (!fs::is_symlink(it->symlink_status()))
            entries.push_back(it->path());
    }
    entries.push_back(m_download);
    // The first timespec sets the access time to kOldAccess; UTIME_OMIT in the second leaves the
    // modification time as it is.
    const timespec times[2] = { { kOldAccess, 0 }, { 0, UTIME_OMIT } };
    for (const fs::path& entry : entries)
        ASSERT_EQ(::utimensat(AT_FDCWD, entry.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << entry;

    const Ledger ledger = Take();
    ASSERT_TRUE(ledger.complete);
    // Confirms that inner.txt was actually read, so its unchanged access time below is meaningful.
    ASSERT_FALSE(Find(ledger, "Closed/inner.txt")->digests.empty());

    for (const fs::path& entry : entries) {
        struct stat status { };
        ASSERT_EQ(::lstat(entry.c_str(), &status), 0);
        EXPECT_EQ(status.st_atim.tv_sec, kOldAccess) << entry;
    }
    EXPECT_EQ(test::ListTree(m_download), before);
}

TEST_F(LedgerBuilderTest, AnUnopenableDownloadIsOneEntryWithTheReason)
{
    const Ledger ledger = LedgerBuilder(kAllKinds, 2).Take(Download() + "/absent");
    ASSERT_EQ(ledger.entries.size(), 1u);
    // The failure is recorded on a single entry whose path "." stands for the download itself,
    // with the system's reason as its problem.
    EXPECT_EQ(ledger.entries[0].relativePath, ".");
    EXPECT_EQ(ledger.entries[0].problem, QString::fromLocal8Bit(std::strerror(ENOENT)));
    EXPECT_FALSE(ledger.complete);
}

TEST(LedgerBuilderEmptyTest, AnEmptyDownloadGivesACompleteEmptyLedger)
{
    const test::TempDir empty;
    bool progressed = false;
    LedgerBuilder builder(kAllKinds, 2);
    // An empty folder has no file bytes to count, so the callback must never be called.
    builder.SetProgress([&](qint64, qint64) { progressed = true; });
    const Ledger ledger = builder.Take(QString::fromStdString(empty.Path().string()));
    EXPECT_TRUE(ledger.complete);
    EXPECT_TRUE(ledger.entries.empty());
    EXPECT_FALSE(progressed);
}

TEST_F(LedgerBuilderTest, ReportsProgressUpToTheTotalOfTheFiles)
{
    std::mutex mutex;
    std::vector<std::pair<qint64, qint64>> calls;
    LedgerBuilder builder(kAllKinds, 2);
    builder.SetProgress([&](qint64 done, qint64 total) {
        // The lock serializes appends in case the builder reports from more than one thread.
        const std::lock_guard<std::mutex> lock(mutex);
        calls.emplace_back(done, total);
    });
    builder.Take(Download());
    // The sum of the regular files' sizes: "abc" 3, empty 0, large.bin kLargeSize, "locked" 6 and
    // "inner" 5; links, the FIFO and outside.txt do not count.
    const qint64 total = 3 + 0 + static_cast<qint64>(kLargeSize) + 6 + 5;
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), std::make_pair(total, total));
    // The done amount never goes back from one call to the next.
    for (std::size_t i = 1; i < calls.size(); ++i)
        EXPECT_LE(calls[i - 1].first, calls[i].first);
}

TEST_F(LedgerBuilderTest, ACancelledLedgerIsIncompleteAndSaysWhatWasNotRead)
{
    LedgerBuilder during(kAllKinds, 1);
    // Cancel is called from inside the first progress report; files not digested by then,
    // Manifest.xml among them, carry the cancelled problem and no digests.
    during.SetProgress([&](qint64, qint64) { during.Cancel(); });
    const Ledger cancelled = during.Take(Download());
    EXPECT_FALSE(cancelled.complete);
    const LedgerEntry* abc = Find(cancelled, "Manifest/Manifest.xml");
    EXPECT_EQ(abc->problem, ledger::CancelledProblem());
    EXPECT_TRUE(abc->digests.empty());

    LedgerBuilder before(kAllKinds, 2);
    // Cancelled before Take starts: the ledger is incomplete, and any entries it lists have no
    // digests.
    before.Cancel();
    const Ledger none = before.Take(Download());
    EXPECT_FALSE(none.complete);
    for (const LedgerEntry& entry : none.entries)
        EXPECT_TRUE(entry.digests.empty()) << entry.relativePath.toStdString();
}

// Two ledgers of the download taken around real changes tell them apart.
TEST_F(LedgerBuilderTest, ASecondLedgerShowsWhatChangedOnDisk)
{
    const Ledger before = Take();
    // Two ledgers of an unchanged download, taken at different times, describe no changes.
    EXPECT_TRUE(ledger::DescribeChanges(before, Take()).isEmpty());

    // Same size, different content: only the digest can reveal this change.
    std::ofstream((m_download / "Manifest/Manifest.xml").string(), std::ios::binary) << "abd";
    fs::remove(m_download / "UserInfo/empty");
    // Changes read as "<path>: content changed (SHA-256 was <old>, is <new>)" and "<path>:
    // vanished".
    const QStringList changes = ledger::DescribeChanges(before, Take());
    EXPECT_TRUE(changes.contains("Manifest/Manifest.xml: content changed (SHA-256 was "
                                 "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad, is "
        + Sha256Hex("abd") + ")"))
        << changes.join('\n').toStdString();
    EXPECT_TRUE(changes.contains("UserInfo/empty: vanished")) << changes.join('\n').toStdString();
}

// The reader on its own: what it refuses to read, once the walk is past.
TEST_F(LedgerBuilderTest, TheReaderRefusesWhatIsNoLongerARegularFile)
{
    // A descriptor for the download folder, the base against which Read opens "UserInfo/<name>".
    const int root = ::open(m_download.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(root, 0);
    ledger::FileDigest reader(kAllKinds);
    // A callback that returns true for any amount, so no case here is stopped by it.
    const auto always = [](qint64) { return true; };
    struct Case {
        const char* name;
        qint64 size;
        QString problem;
    };
    // Each case gives the name under UserInfo, the size the listing would have recorded and the
    // problem expected; 24 is the length of the link's target "../Manifest/Manifest.xml", and for
    // "empty" a listed size of 4 against 0 bytes read gives the changed-while-read problem.
    const Case cases[] = {
        // A FIFO in a file's place: refused at once, with no writer to wait for.
        { "pipe", 0, "not read: it is now a FIFO, no longer a file" },
        // A link in a file's place is not followed.
        { "in", 24, QString::fromLocal8Bit(std::strerror(ELOOP)) },
        { "absent", 0, QString::fromLocal8Bit(std::strerror(ENOENT)) },
        // A file whose size differs from the listing's.
        { "empty", 4, "changed while read: 0 bytes read, 4 listed" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read takes the folder descriptor, the parent's relative path, the entry's name, its
        // listed size and the callback.
        const ledger::FileDigest::Result result = reader.Read(root, "UserInfo", c.name, c.size, always);
        EXPECT_EQ(result.problem, c.problem);
        // Every refusal leaves the digests empty.
        EXPECT_TRUE(result.digests.empty());
    }
    ::close(root);
}

}  // namespace

// The archive parts of a Takeout export: only the files named, each read as
// the walk reads it, relative to the folder of the first.
TEST_F(LedgerBuilderTest, TheLedgerOfNamedFilesListsThemAloneWithTheirDigests)
{
    // The trailing slash lets file names be appended directly.
    const QString userInfo = Download() + "/UserInfo/";
    // The ledger's folder is the first named file's folder, and every path is made relative to it,
    // so Manifest.xml becomes "../Manifest/Manifest.xml".
    const Ledger ledger = LedgerBuilder(kAllKinds, 2)
                              .TakeFiles({ userInfo + "large.bin", Download() + "/Manifest/Manifest.xml",
                                  userInfo + "in", userInfo + "absent.zip" });

    EXPECT_EQ(ledger.folder, Download() + "/UserInfo");
    std::vector<QString> paths;
    for (const LedgerEntry& entry : ledger.entries)
        paths.push_back(entry.relativePath);
    // Paths are sorted as text, so "../Manifest/Manifest.xml" comes first because '.' sorts below
    // any letter.
    EXPECT_EQ(paths, (std::vector<QString> { "../Manifest/Manifest.xml", "absent.zip", "in", "large.bin" }));
    EXPECT_EQ(Find(ledger, "large.bin")->digests.at(DigestKind::kSha256), Sha256Hex(LargeContent()));
    EXPECT_EQ(Find(ledger, "../Manifest/Manifest.xml")->digests.at(DigestKind::kMd5),
        "900150983cd24fb0d6963f7d28e17f72");
    // A named link is listed as a link with its target and is not followed to Manifest.xml.
    const LedgerEntry* link = Find(ledger, "in");
    EXPECT_EQ(link->type, Type::kLink);
    EXPECT_TRUE(link->digests.empty());
    EXPECT_EQ(link->linkTarget, "../Manifest/Manifest.xml");
    EXPECT_EQ(Find(ledger, "absent.zip")->problem, QString::fromLocal8Bit(std::strerror(ENOENT)));
    // A named file that is missing is recorded with its reason but does not make the ledger
    // incomplete.
    EXPECT_TRUE(ledger.complete);

    // A part that changes is found by comparing two such ledgers.
    m_temp.WriteFile("download/UserInfo/large.bin", "shorter");
    const Ledger after = LedgerBuilder(kAllKinds, 2).TakeFiles({ userInfo + "large.bin" });
    // The first ledger is cut down to its large.bin entry so that comparing it with the one-file
    // ledger reports only that file's change rather than the others as vanished.
    EXPECT_TRUE(ledger::DescribeChanges(
        Ledger { ledger.folder, ledger.kinds, ledger.taken, { *Find(ledger, "large.bin") }, true }, after)
                    .join("\n")
                    .contains("large.bin: size changed"));
}
