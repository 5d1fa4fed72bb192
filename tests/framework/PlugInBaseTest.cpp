/*
 * Tests the plug-in base that runs parses, tracks whether its data path has changed, and reports
 * messages to the log, the journal and an optional notifier. Each test writes a manifest into a
 * temporary folder with a fixed write time, so a new time or another path is what counts as a
 * change. RunParse parses only after a change, after a failure, for an incomplete download or when
 * the record is empty. Failures raised by the parse are sorted by class into a log line, a journal
 * entry, a notice and a size status, and are then rethrown or swallowed.
 */
#include "common/CommonExceptions.h"
#include "common/FileSystemException.h"
#include "contract/IParseStateSource.h"
#include "contract/IUserNotifier.h"
#include "settings/AppPaths.h"
#include "tests/framework/TestPlugIn.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/LoadedJournal.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <boost/filesystem/operations.hpp>
#include <plog/Appenders/IAppender.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <locale>
#include <new>
#include <regex>
#include <stdexcept>

namespace {

namespace fs = boost::filesystem;

// Fixed write time for the test files, so that moving it by one second is a change the tests can
// set up at will.
constexpr std::time_t kFileTime = 1700000000;
// Prefix that log lines carry once a parse has begun.
constexpr char kUserInfoPrefix[] = "[User Info]: ";

class RecordingNotifier : public IUserNotifier {
public:
    // Keeps each notice with its warning flag, in the order given.
    void Notify(const QString& text, bool warning) override { notices.push_back({ text.toStdString(), warning }); }
    std::vector<std::pair<std::string, bool>> notices;
};

class FixedParseState : public IParseStateSource {
public:
    // Answers whether the download is incomplete with whatever the test set.
    bool IsIncomplete() const override { return incomplete; }
    bool incomplete = false;
};

std::vector<std::string> Messages(const std::vector<test::LoggedRecord>& records)
{
    std::vector<std::string> messages;
    for (const auto& record : records)
        messages.push_back(record.message);
    return messages;
}

class PlugInBaseTest : public ::testing::Test {
protected:
    PlugInBaseTest()
    {
        // The write time is fixed before any parse, so the change tests start from a known time.
        // The notifier is attached so that failure notices can be checked.
        fs::last_write_time(manifest, kFileTime);
        plugIn.SetNotifier(&notifier);
    }

    QString Manifest() const { return QString::fromStdString(manifest.string()); }
    void Parse()
    {
        plugIn.SetDataPath(Manifest());
        plugIn.RunParse();
    }

    test::LogCapture& log = test::LogCapture::Install();
    // Declared before the manifest, because the manifest is written into this folder as the
    // fixture is built.
    test::TempDir folder;
    const fs::path manifest = folder.WriteFile("download/Manifest.xml", "<manifest/>");
    RecordingNotifier notifier;
    const test::LoadedJournal journal;
    test::TestPlugIn plugIn;
};

TEST_F(PlugInBaseTest, FindsTheJournalBesideTheProgram)
{
    // Finding the journal beside the program is logged once, at info level.
    ASSERT_TRUE(journal.IsLoaded());
    const auto records = log.RecordsOf("core::GetJournalPlugIn");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].severity, plog::info);
    EXPECT_EQ(records[0].line, 62u);
    EXPECT_EQ(records[0].message, "Journal plugin is loaded successfully.");
}

TEST_F(PlugInBaseTest, ParseWritesItsStartCountAndEndToLogAndJournal)
{
    // The record count that is logged and journaled follows the parser's size.
    plugIn.parser.size = 3;
    Parse();

    EXPECT_EQ(plugIn.parsedPaths, std::vector<QString> { Manifest() });
    EXPECT_TRUE(plugIn.IsParsed());
    const auto parseLines = log.RecordsOf("core::PlugInBase::PerformParse");
    ASSERT_EQ(parseLines.size(), 2u);
    EXPECT_EQ(parseLines[0].severity, plog::info);
    EXPECT_EQ(parseLines[0].line, 314u);
    EXPECT_EQ(parseLines[0].message, "[User Info]: parsing started.");
    EXPECT_EQ(parseLines[1].severity, plog::info);
    EXPECT_EQ(parseLines[1].line, 326u);
    EXPECT_EQ(parseLines[1].message, "[User Info]: parsing successfully finished.");

    // Both info messages go to the log and to the journal; in the journal each is prefixed by its
    // kind.
    const std::vector<std::string> infos { "[User Info]: Parsing User Info started.",
        "[User Info]: 3 records extracted." };
    const auto infoLines = log.RecordsOf("core::PlugInBase::AddInfo");
    EXPECT_EQ(Messages(infoLines), infos);
    for (const auto& line : infoLines) {
        EXPECT_EQ(line.severity, plog::info);
        EXPECT_EQ(line.line, 264u);
    }
    EXPECT_EQ(journal.NewEntryTexts(), (std::vector<std::string> { "Info: " + infos[0], "Info: " + infos[1] }));
}

TEST_F(PlugInBaseTest, JournalFileGetsOneLinePerEntry)
{
    Parse();

    // Each journal line is a UTC time with milliseconds, a tab, the kind, a tab and the text. The
    // count of 3 is the parser's default size.
    const std::regex lines(
        R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z\tInfo\t\[User Info\]: Parsing User Info started\.\n)"
        R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z\tInfo\t\[User Info\]: 3 records extracted\.\n)");
    const std::string content = journal.NewFileContent();
    EXPECT_TRUE(std::regex_match(content, lines)) << content;
}

TEST_F(PlugInBaseTest, MessagesBeforeTheFirstParseHaveNoPrefix)
{
    // No parse has begun yet, so the message carries no prefix.
    plugIn.AddInfo("probe");

    EXPECT_EQ(Messages(log.RecordsOf("core::PlugInBase::AddInfo")), std::vector<std::string> { "probe" });
    EXPECT_EQ(journal.NewEntryTexts(), std::vector<std::string> { "Info: probe" });
}

TEST_F(PlugInBaseTest, MessagesGoToLogAndJournalByKind)
{
    Parse();
    log.Clear();
    // Created after the parse, this view of the journal counts only the entries written below it.
    const test::LoadedJournal messages;

    // The log takes the full text, or what() of the exception, and the journal takes the user
    // text. All three are logged at error level, but the last is journaled as a Warning.
    plugIn.AddExceptionError("user view", std::runtime_error("what text"));
    plugIn.AddBaseExceptionError("full text", "user text");
    plugIn.AddBaseExceptionWarning("full warning", "user warning");

    const struct {
        const char* function;
        std::size_t line;
        std::string message;
    } expected[] = {
        { "core::PlugInBase::AddExceptionError", 284, "[User Info]: what text" },
        { "core::PlugInBase::AddBaseExceptionError", 254, "[User Info]: full text" },
        { "core::PlugInBase::AddBaseExceptionWarning", 244, "[User Info]: full warning" },
    };
    const auto records = log.Records();
    ASSERT_EQ(records.size(), std::size(expected));
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].severity, plog::error);
        EXPECT_EQ(records[i].function, expected[i].function);
        EXPECT_EQ(records[i].line, expected[i].line);
        EXPECT_EQ(records[i].message, expected[i].message);
    }
    EXPECT_EQ(messages.NewEntryTexts(),
        (std::vector<std::string> {
            "Error: [User Info]: user view", "Error: [User Info]: user text", "Warning: [User Info]: user warning" }));
}

TEST_F(PlugInBaseTest, NonAsciiTextsReachLogAndJournalIntact)
{
    const std::string text = "\xD0\x9E\xD0\xBB\xD1\x8C\xD0\xB3\xD0\xB0 \xE6\x9D\x8E";  // Ольга 李
    // The same text serves as both the full and the user text, so the log and the journal can each
    // be checked against it.
    plugIn.AddBaseExceptionError(text, text);

    EXPECT_EQ(Messages(log.RecordsOf("core::PlugInBase::AddBaseExceptionError")), std::vector<std::string> { text });
    EXPECT_EQ(journal.NewEntryTexts(), std::vector<std::string> { "Error: " + text });
}

TEST_F(PlugInBaseTest, SizeZeroIsNeverParsed)
{
    // With zero records nothing is parsed or journaled, yet each run still logs its start and its
    // end, and the second run does not take the first as done.
    plugIn.parser.size = 0;
    Parse();
    Parse();

    EXPECT_TRUE(plugIn.parsedPaths.empty());
    EXPECT_EQ(Messages(log.RecordsOf("core::PlugInBase::PerformParse")),
        (std::vector<std::string> { "[User Info]: parsing started.", "[User Info]: parsing successfully finished.",
            "[User Info]: parsing started.", "[User Info]: parsing successfully finished." }));
    EXPECT_TRUE(log.RecordsOf("core::PlugInBase::AddInfo").empty());
    EXPECT_TRUE(journal.NewEntries().empty());
}

TEST_F(PlugInBaseTest, UnchangedFileIsNotParsedAgainButATouchedOneIs)
{
    // The second parse of an unchanged file sees no change and parses nothing.
    Parse();
    Parse();
    EXPECT_EQ(plugIn.changedPaths.size(), 1u);
    EXPECT_EQ(plugIn.parsedPaths.size(), 1u);
    EXPECT_TRUE(plugIn.IsParsed());

    // One second later counts as a change: the parsed state is cleared until the next run.
    fs::last_write_time(manifest, kFileTime + 1);
    plugIn.SetDataPath(Manifest());
    EXPECT_EQ(plugIn.changedPaths.size(), 2u);
    EXPECT_FALSE(plugIn.IsParsed());
    plugIn.RunParse();
    EXPECT_EQ(plugIn.parsedPaths.size(), 2u);
}

TEST_F(PlugInBaseTest, MemberOfAnArchiveChangesWithTheArchive)
{
    // The archive is a plain file and the data path points inside it, so the member's change
    // follows the archive's write time.
    const fs::path archive = folder.WriteFile("export-001.zip", "PK");
    fs::last_write_time(archive, kFileTime);
    const QString member = QString::fromStdString((archive / "Takeout" / "Profile" / "Profile.json").string());
    plugIn.SetDataPath(member);
    plugIn.RunParse();
    plugIn.SetDataPath(member);
    EXPECT_EQ(plugIn.changedPaths.size(), 1u);

    fs::last_write_time(archive, kFileTime + 1);
    plugIn.SetDataPath(member);
    EXPECT_EQ(plugIn.changedPaths.size(), 2u);
}

TEST_F(PlugInBaseTest, OtherPathOrResetPathCountsAsChange)
{
    const fs::path other = folder.WriteFile("download/manifest.xml", "<manifest/>");
    fs::last_write_time(other, kFileTime);
    // Every switch of path, and the reset, forces a new parse. For example, going back to the
    // first manifest parses it again although its file never changed.
    Parse();

    plugIn.SetDataPath(QString::fromStdString(other.string()));  // differs only in case
    plugIn.RunParse();
    Parse();
    plugIn.ResetDataPath();
    Parse();

    EXPECT_EQ(plugIn.parsedPaths,
        (std::vector<QString> { Manifest(), QString::fromStdString(other.string()), Manifest(), Manifest() }));
}

TEST_F(PlugInBaseTest, MissingFileKeepsItsPlaceUntilItAppears)
{
    const QString missing = QString::fromStdString((folder.Path() / "later" / "Manifest.xml").string());
    // A path that does not exist yet is parsed once and then counts as unchanged; once the file is
    // written, setting the path again is a change.
    plugIn.SetDataPath(missing);
    plugIn.RunParse();
    plugIn.SetDataPath(missing);
    plugIn.RunParse();
    EXPECT_EQ(plugIn.parsedPaths.size(), 1u);

    folder.WriteFile("later/Manifest.xml", "<manifest/>");
    plugIn.SetDataPath(missing);
    EXPECT_EQ(plugIn.changedPaths.size(), 2u);
}

TEST_F(PlugInBaseTest, IncompleteDownloadIsParsedAgain)
{
    // For an incomplete download the same unchanged path counts as a change and is parsed again;
    // for a complete one it does not.
    for (const bool incomplete : { false, true }) {
        SCOPED_TRACE(incomplete);
        test::TestPlugIn subject;
        FixedParseState state;
        state.incomplete = incomplete;
        subject.SetParseStateSource(&state);
        subject.SetDataPath(Manifest());
        subject.RunParse();

        subject.SetDataPath(Manifest());
        EXPECT_EQ(subject.changedPaths.size(), incomplete ? 2u : 1u);
        subject.RunParse();
        EXPECT_EQ(subject.parsedPaths.size(), incomplete ? 2u : 1u);
    }
}

TEST_F(PlugInBaseTest, EmptyRecordIsParsedAgain)
{
    Parse();
    // A cleared record makes the next run parse again without any path change, and setting the
    // same path afterwards also counts as a change.
    plugIn.record.clear();

    plugIn.RunParse();
    EXPECT_EQ(plugIn.parsedPaths.size(), 2u);
    plugIn.record.clear();
    Parse();
    EXPECT_EQ(plugIn.changedPaths.size(), 2u);
    EXPECT_EQ(plugIn.parsedPaths.size(), 3u);
}

TEST_F(PlugInBaseTest, FailedParseIsTriedAgain)
{
    plugIn.parseFailure = [] { throw std::runtime_error("broken"); };
    plugIn.SetDataPath(Manifest());
    // A throwing parse leaves the plug-in unparsed, with only the start line logged, so the next
    // run tries again.
    EXPECT_THROW(plugIn.RunParse(), std::runtime_error);
    EXPECT_FALSE(plugIn.IsParsed());
    EXPECT_EQ(Messages(log.RecordsOf("core::PlugInBase::PerformParse")),
        std::vector<std::string> { "[User Info]: parsing started." });

    plugIn.parseFailure = nullptr;
    plugIn.RunParse();
    EXPECT_EQ(plugIn.parsedPaths.size(), 2u);
    EXPECT_TRUE(plugIn.IsParsed());
}

// A failure of DoParse, and what RunParse makes of it.
struct ParseFailureCase {
    const char* name;
    std::exception_ptr failure;
    // Whether RunParse rethrows the raised object or swallows it.
    bool propagates;
    // Where the first error-level record is logged from, for comparison with the captured record.
    std::size_t logLine;
    std::string logText;
    std::string journal;
    // The size the plug-in reports afterwards. In these cases -2 goes with each swallowed failure,
    // and the parser's default 3 with each rethrown one.
    qint64 sizeAfter;
    // Notices given to the user, each with its warning flag; in these cases only swallowed
    // failures give one.
    std::vector<std::pair<std::string, bool>> notices;
};

std::vector<ParseFailureCase> ParseFailureCases()
{
    const SourceLocation where { "test", 1 };
    const std::wstring noPath;
    const std::wstring file = L"/download/Manifest.xml";
    // A file-system failure naming no path is swallowed and notified, and one naming a file is
    // rethrown. The lower-case wording "database is empty" turns the journal entry into a warning,
    // while "Database is Empty" stays an error. A common failure logs a general text in place of
    // its full one, and a standard failure journals a general text. Running out of memory is
    // swallowed with a notice.
    return {
        { "file-system failure without a path",
            std::make_exception_ptr(orb::cmn::FileSystemException(where, "user fs", noPath, "full fs")), false, 254,
            "full fs", "Error: [User Info]: user fs", -2, { { "user fs", false } } },
        { "critical file-system failure without a path",
            std::make_exception_ptr(orb::cmn::FileSystemCriticalException(where, "user fs", noPath, "full fs")), false,
            254, "full fs", "Error: [User Info]: user fs", -2, { { "user fs", false } } },
        { "file-system failure naming a file",
            std::make_exception_ptr(orb::cmn::FileSystemException(where, "user fs", file, "full fs")), true, 254,
            "full fs", "Error: [User Info]: user fs", 3, {} },
        { "parser failure", std::make_exception_ptr(cmn::PlugInCommonException(where, "bad profile", "full parser")),
            true, 254, "full parser", "Error: [User Info]: bad profile", 3, {} },
        { "parser failure on an empty database",
            std::make_exception_ptr(cmn::PlugInCommonException(where, "The database is empty.", "full parser")), true,
            244, "full parser", "Warning: [User Info]: The database is empty.", 3, {} },
        { "database failure on an empty database",
            std::make_exception_ptr(cmn::db::SqlException(where, "Sql: database is empty", "full sql")), true, 244,
            "full sql", "Warning: [User Info]: Sql: database is empty", 3, {} },
        { "database failure", std::make_exception_ptr(cmn::db::SqlException(where, "Database is Empty", "full sql")),
            true, 254, "full sql", "Error: [User Info]: Database is Empty", 3, {} },
        { "common failure", std::make_exception_ptr(orb::cmn::CommonException(where, "user common", "full common")),
            true, 254, "Error occurred while parsing the User Info data.", "Error: [User Info]: user common", 3, {} },
        { "other module failure",
            std::make_exception_ptr(google::GoogleCommonException(where, "user google", "full google")), true, 254,
            "full google", "Error: [User Info]: user google", 3, {} },
        { "out of memory", std::make_exception_ptr(std::bad_alloc()), false, 254, "std::bad_alloc",
            "Error: [User Info]: Out of memory. The User Info plugin could not be parsed.", -2,
            { { "Out of memory. The User Info plugin could not be parsed.", false } } },
        { "standard failure", std::make_exception_ptr(std::runtime_error("what text")), true, 284, "what text",
            "Error: [User Info]: Error occurred while parsing User Info.", 3, {} },
    };
}

TEST_F(PlugInBaseTest, ParseFailuresBecomeMessagesByClass)
{
    for (const auto& c : ParseFailureCases()) {
        SCOPED_TRACE(c.name);
        log.Clear();
        const test::LoadedJournal messages;
        RecordingNotifier notices;
        test::TestPlugIn subject;
        subject.SetNotifier(&notices);
        // Each parse rethrows the case's stored exception.
        subject.parseFailure = [&] { std::rethrow_exception(c.failure); };
        subject.SetDataPath(Manifest());

        const void* propagated = nullptr;
        try {
            subject.RunParse();
        } catch (const std::exception& e) {
            propagated = &e;
        }
        if (c.propagates) {
            // The very object that DoParse raised.
            try {
                std::rethrow_exception(c.failure);
            } catch (const std::exception& e) {
                EXPECT_EQ(propagated, &e);
            }
        } else {
            EXPECT_EQ(propagated, nullptr);
        }

        const auto records = log.Records();
        // The first error-level record carries the failure's log text behind the prefix.
        const auto error = std::find_if(
            records.begin(), records.end(), [](const test::LoggedRecord& r) { return r.severity == plog::error; });
        ASSERT_NE(error, records.end());
        EXPECT_EQ(error->line, c.logLine);
        EXPECT_EQ(error->message, kUserInfoPrefix + c.logText);
        // The journal holds the start entry, then the failure.
        const auto entries = messages.NewEntryTexts();
        // Two entries: the start of the parse, then the failure.
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[1], c.journal);
        EXPECT_EQ(subject.GetCategoryDataSize(), c.sizeAfter);
        EXPECT_EQ(notices.notices, c.notices);
        EXPECT_FALSE(subject.IsParsed());
        // No end line after a failure.
        EXPECT_EQ(log.RecordsOf("core::PlugInBase::PerformParse").size(), 1u);
    }
}

TEST_F(PlugInBaseTest, WithoutNotifierFailuresAreStillReported)
{
    // A swallowed failure with no notifier attached still sets the size status and is logged.
    plugIn.SetNotifier(nullptr);
    plugIn.parseFailure = [] { throw std::bad_alloc(); };
    plugIn.SetDataPath(Manifest());

    EXPECT_NO_THROW(plugIn.RunParse());
    EXPECT_EQ(plugIn.GetCategoryDataSize(), -2);
    // The fixture's notifier was detached, so it must stay empty.
    EXPECT_TRUE(notifier.notices.empty());
    EXPECT_EQ(log.RecordsOf("core::PlugInBase::AddBaseExceptionError").size(), 1u);
}

TEST_F(PlugInBaseTest, CategorySideExistsOnlyWithAParser)
{
    // The plug-in serves as its own category side only while it has a parser.
    EXPECT_EQ(plugIn.GetCategoryPlugIn(), static_cast<core::ICategoryPlugIn*>(&plugIn));
    plugIn.hasParser = false;
    EXPECT_EQ(plugIn.GetCategoryPlugIn(), nullptr);
}

TEST_F(PlugInBaseTest, ViewMatchesTheCategorySize)
{
    // Without a parser no view is made and nothing is logged. A size of zero, or a view that
    // throws, gives an empty view instead, and the throw is logged and journaled.
    const struct {
        const char* name;
        bool hasParser;
        qint64 size;
        bool viewFails;
        int views;
        int emptyViews;
    } cases[] = {
        { "without parser", false, 3, false, 0, 0 },
        { "with data", true, 3, false, 1, 0 },
        { "without data", true, 0, false, 0, 1 },
        { "failing view", true, 3, true, 0, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const test::LoadedJournal messages;
        test::TestPlugIn subject;
        subject.hasParser = c.hasParser;
        subject.parser.size = c.size;
        if (c.viewFails)
            subject.viewFailure = [] { throw std::runtime_error("no widget"); };
        log.Clear();

        // A failure to create the view never reaches the caller.
        EXPECT_NO_THROW(subject.CreateView());
        EXPECT_EQ(subject.views, c.views);
        EXPECT_EQ(subject.emptyViews, c.emptyViews);
        EXPECT_EQ(Messages(log.RecordsOf("core::PlugInBase::AddExceptionError")),
            c.viewFails ? std::vector<std::string> { "no widget" } : std::vector<std::string> {});
        EXPECT_EQ(messages.NewEntryTexts(),
            c.viewFails ? std::vector<std::string> { "Error: Error occurred while creating view User Info." }
                        : std::vector<std::string> {});
        if (!c.hasParser) {
            EXPECT_TRUE(log.Records().empty());
        }
    }
}

TEST_F(PlugInBaseTest, SizeForAnotherPathLeavesThePlugInOnItsOwn)
{
    Parse();
    const QString other = QString::fromStdString((folder.Path() / "other" / "Manifest.xml").string());
    plugIn.parser.size = 7;

    // Asking the size for another path switches to it, shuts the plug-in down once, reads the size
    // and switches back to the parsed path, which stays marked as parsed.
    EXPECT_EQ(plugIn.GetDataSizeForPath(other), 7);
    EXPECT_EQ(plugIn.shutdowns, 1);
    EXPECT_EQ(plugIn.changedPaths, (std::vector<QString> { Manifest(), other, Manifest() }));
    EXPECT_TRUE(plugIn.IsParsed());

    // The record went with the other path: the next parse reads it again.
    plugIn.RunParse();
    EXPECT_EQ(plugIn.parsedPaths.size(), 2u);
}

TEST_F(PlugInBaseTest, FailedSizeForAnotherPathIsZero)
{
    Parse();
    const test::LoadedJournal messages;
    // A failure while sizing another path is logged and journaled as a size error. It gives zero,
    // and the plug-in still switches back.
    plugIn.parser.sizeFailure = [] { throw cmn::PlugInVersionException({ "test", 1 }, "version 9", "full version"); };

    EXPECT_EQ(plugIn.GetDataSizeForPath("/elsewhere/Manifest.xml"), 0);
    EXPECT_EQ(Messages(log.RecordsOf("core::PlugInBase::AddExceptionError")),
        std::vector<std::string> { "[User Info]: version 9" });
    EXPECT_EQ(messages.NewEntryTexts(),
        std::vector<std::string> { "Error: [User Info]: Error occurred while getting category size User Info." });
    EXPECT_EQ(plugIn.changedPaths.back(), Manifest());
}

TEST_F(PlugInBaseTest, TempPathIsProcessWide)
{
    // The temporary path is held process-wide, and an empty one falls back to the application's
    // own temporary folder.
    plugIn.SetTempPath(L"/cases/tmp");
    EXPECT_EQ(orb::cmn::utils::GetTempPath(), fs::path("/cases/tmp"));
    plugIn.SetTempPath(L"");
    EXPECT_EQ(orb::cmn::utils::GetTempPath(), orb::cmn::utils::GetAppTempPath());
}

// Collects the texts of the records it is given.
class TextAppender : public plog::IAppender {
public:
    // Keeps only the message text of each record, in order.
    void write(const plog::Record& record) override { texts.push_back(record.getMessage()); }
    std::vector<std::string> texts;
};

TEST_F(PlugInBaseTest, InitLogStartsLoggingWithUtf8FileNames)
{
    // Logging starts once per process: try it in a copy of this one.
    EXPECT_EQ(test::RunInChildProcess([this] {
        // Static, so it outlives this lambda.
        static TextAppender host;
        // As in a process whose locale knows no UTF-8.
        fs::path::imbue(std::locale::classic());
        plugIn.InitLog(&host);
        // Starting the log writes the product name and version among its first lines.
        if (std::find(host.texts.begin(), host.texts.end(), "Product name: User Info, version: 2.20.0.33820")
            == host.texts.end())
            throw std::runtime_error("no version line");
        // After InitLog a wide non-ASCII file name must convert to UTF-8 bytes, despite the
        // classic locale set above.
        if (fs::path(L"\u041E\u043B\u044C\u0433\u0430").string() != "\xD0\x9E\xD0\xBB\xD1\x8C\xD0\xB3\xD0\xB0")
            throw std::runtime_error("file names are not UTF-8");
    }),
        0);
}

}  // namespace
