/*
 * Tests Journal against a file in a temporary folder: each test constructs a Journal on a path
 * under "data/app", writes entries through WriteError, WriteWarning and WriteInfo, then checks
 * both the file's lines and the in-memory list from GetEntries. A file line is a UTC time with
 * milliseconds, a tab, the level name, a tab and the text with control characters and backslashes
 * escaped. WithoutTime strips the first field so the rest can be compared exactly. Further tests
 * cover appending, a folder removed after construction, an unwritable path, the EntryAdded signal
 * and concurrent writers.
 */
#include "host/journal/Journal.h"

#include "tests/support/TempDir.h"
#include "tests/support/TextLines.h"

#include <boost/filesystem/operations.hpp>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <thread>

namespace {

namespace fs = boost::filesystem;

QString PathText(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// The part of a journal line after its time.
std::string WithoutTime(const std::string& line)
{
    // Returns everything after the first tab; on a line without one, find gives npos and npos + 1
    // wraps to 0, so the whole line comes back.
    return line.substr(line.find('\t') + 1);
}

class JournalTest : public ::testing::Test {
protected:
    test::TempDir folder;
    // Neither "data" nor "app" exists yet, so every Journal built on this path must create both
    // folders itself.
    const fs::path file = folder.Path() / "data" / "app" / "Journal.log";
};

TEST_F(JournalTest, CreatesItsFileAndFolderAndIsReady)
{
    Journal journal(PathText(file));

    EXPECT_TRUE(journal.IsReady());
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(fs::file_size(file), 0u);
}

TEST_F(JournalTest, WritesOneLinePerEntryAndKeepsThem)
{
    Journal journal(PathText(file));
    // Taken before the first write so the first entry's time can be bounded on both sides below.
    const QDateTime before = QDateTime::currentDateTimeUtc();
    journal.WriteError("[User Info]: no profile");
    journal.WriteWarning("[User Info]: database is empty");
    journal.WriteInfo("[User Info]: 1 records extracted.");

    const auto lines = test::Lines(test::ReadFile(file));
    ASSERT_EQ(lines.size(), 3u);
    // Requires an ISO 8601 UTC time with exactly three fractional digits and a trailing Z, then a
    // tab, at the start of every line.
    const std::regex time(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z\t.*)");
    for (const auto& line : lines)
        EXPECT_TRUE(std::regex_match(line, time)) << line;
    EXPECT_EQ(WithoutTime(lines[0]), "Error\t[User Info]: no profile");
    EXPECT_EQ(WithoutTime(lines[1]), "Warning\t[User Info]: database is empty");
    EXPECT_EQ(WithoutTime(lines[2]), "Info\t[User Info]: 1 records extracted.");

    const auto entries = journal.GetEntries();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].level, JournalLevel::Error);
    EXPECT_EQ(entries[1].level, JournalLevel::Warning);
    EXPECT_EQ(entries[2].level, JournalLevel::Info);
    EXPECT_EQ(entries[1].text, "[User Info]: database is empty");
    EXPECT_EQ(entries[0].time.timeSpec(), Qt::UTC);
    EXPECT_LE(before, entries[0].time);
    EXPECT_LE(entries[0].time, QDateTime::currentDateTimeUtc());
    // The time text in the file must equal the entry's time formatted with Qt::ISODateWithMs, so
    // file and memory record the same instant.
    EXPECT_EQ(lines[0].substr(0, lines[0].find('\t')), entries[0].time.toString(Qt::ISODateWithMs).toStdString());
}

TEST_F(JournalTest, TextsStayOnOneLineAndReadBackExactly)
{
    // Each case pairs the text given to WriteInfo with the bytes expected after "Info\t": newline,
    // carriage return, tab and backslash become two-character escapes, non-ASCII text is written
    // as its UTF-8 bytes unchanged, and an empty text gives an empty field.
    const struct {
        QString text;
        std::string written;
    } cases[] = {
        { "two\nlines", "two\\nlines" },
        { "system text\r\n", "system text\\r\\n" },
        { "a\tb", "a\\tb" },
        { "C:\\Users\\n", "C:\\\\Users\\\\n" },
        { QString::fromUtf8("\xD0\x9E\xD0\xBB\xD1\x8C\xD0\xB3\xD0\xB0 \xE6\x9D\x8E"),
            "\xD0\x9E\xD0\xBB\xD1\x8C\xD0\xB3\xD0\xB0 \xE6\x9D\x8E" },
        { "", "" },
    };
    Journal journal(PathText(file));
    for (const auto& c : cases)
        journal.WriteInfo(c.text);

    const auto lines = test::Lines(test::ReadFile(file));
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(WithoutTime(lines[i]), "Info\t" + cases[i].written);
        // GetEntries keeps the text as given rather than its escaped form, so "two\nlines" reads
        // back with a real newline.
        EXPECT_EQ(journal.GetEntries()[static_cast<int>(i)].text, cases[i].text);
    }
}

TEST_F(JournalTest, AppendsToAnExistingFile)
{
    const std::string earlier = "2024-01-01T00:00:00.000Z\tInfo\tearlier run\n";
    // A line from an earlier run is in the file before the Journal opens it; it must survive
    // untouched at the start.
    folder.WriteFile("data/app/Journal.log", earlier);

    Journal journal(PathText(file));
    journal.WriteInfo("this run");

    const std::string content = test::ReadFile(file);
    EXPECT_EQ(content.substr(0, earlier.size()), earlier);
    EXPECT_EQ(test::Lines(content).size(), 2u);
    // Only this run's entry is held in memory; lines already in the file are not read back into
    // GetEntries.
    EXPECT_EQ(journal.GetEntries().size(), 1);
}

TEST_F(JournalTest, RecreatesAFolderRemovedMeanwhile)
{
    Journal journal(PathText(file));
    // With both folders gone, the next write must recreate them and the file, which then holds
    // only this one line.
    fs::remove_all(file.parent_path());

    journal.WriteInfo("still kept");
    EXPECT_EQ(WithoutTime(test::ReadFile(file)), "Info\tstill kept\n");
}

TEST_F(JournalTest, WithoutAWritableFileEntriesStayInMemoryOnly)
{
    // A regular file named "blocker" makes "blocker/Journal.log" impossible to create because its
    // parent is not a folder; the empty path is the other case that has no usable file.
    const fs::path blocker = folder.WriteFile("blocker", "a file, not a folder");
    for (const QString& path : { QString(), PathText(blocker / "Journal.log") }) {
        SCOPED_TRACE(path.toStdString());
        Journal journal(path);
        EXPECT_FALSE(journal.IsReady());
        journal.WriteError("kept anyway");
        ASSERT_EQ(journal.GetEntries().size(), 1);
        EXPECT_EQ(journal.GetEntries()[0].text, "kept anyway");
    }
    // The failed attempt must leave the blocking file's content unchanged.
    EXPECT_EQ(test::ReadFile(blocker), "a file, not a folder");
}

TEST_F(JournalTest, AnnouncesEachEntry)
{
    Journal journal(PathText(file));
    QSignalSpy added(&journal, &Journal::EntryAdded);

    journal.WriteWarning("careful");

    ASSERT_EQ(added.count(), 1);
    // The signal's first argument is unpacked from its QVariant as a JournalEntry, which requires
    // JournalEntry to be a registered metatype.
    const auto entry = added[0][0].value<JournalEntry>();
    EXPECT_EQ(entry.level, JournalLevel::Warning);
    EXPECT_EQ(entry.text, "careful");
}

TEST_F(JournalTest, ThreadsLoseNoEntryAndMixNoLine)
{
    constexpr int kThreads = 4;
    constexpr int kEntries = 200;
    Journal journal(PathText(file));
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t) {
        writers.emplace_back([&journal, t] {
            for (int i = 0; i < kEntries; ++i)
                journal.WriteInfo(QString("thread %1 entry %2 ").arg(t).arg(i) + QString(100, 'x'));
        });
    }
    for (auto& writer : writers)
        writer.join();

    EXPECT_EQ(journal.GetEntries().size(), kThreads * kEntries);
    // With 4 threads of 200 entries, 800 distinct lines are expected; the loop below then requires
    // each exact text once, which a cut or merged line would fail.
    std::set<std::string> written;
    for (const auto& line : test::Lines(test::ReadFile(file)))
        written.insert(WithoutTime(line));
    ASSERT_EQ(written.size(), static_cast<std::size_t>(kThreads * kEntries));
    for (int t = 0; t < kThreads; ++t) {
        for (int i = 0; i < kEntries; ++i) {
            const std::string text
                = "Info\tthread " + std::to_string(t) + " entry " + std::to_string(i) + " " + std::string(100, 'x');
            EXPECT_EQ(written.count(text), 1u) << text;
        }
    }
}

}  // namespace
