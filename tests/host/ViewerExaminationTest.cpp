// The examination's record in the viewer's exports, run as a separate
// program on a download made awkward on purpose: the ledger of every entry,
// the comparison with the manifest, the verification before each export,
// the case details and the times, the rows' sources and the elements not
// shown, and the download left exactly as it was; and the same record of a
// Takeout export in its archives.

#include "tests/host/ViewerCommandLineFixture.h"
#include "tests/support/TextLines.h"
#include "tests/support/TakeoutArchives.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QProcess>
#include <QString>
#include <QTimeZone>
#include <QTextDocumentFragment>

#include <boost/filesystem.hpp>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>

namespace fs = boost::filesystem;

namespace {

using Rows = std::vector<std::vector<std::string>>;

const std::string kTime = "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d";
const std::string kWaiting = "userinfo-viewer: waiting before verifying the download\n";

// Runs the viewer as RunViewer does, with --wait-before-verify: at each wait,
// the next of changes runs, then the viewer goes on.
test::ProgramResult RunViewerChangingTheDownload(
    std::vector<std::string> arguments, const std::vector<std::function<void()>>& changes)
{
    arguments.insert(arguments.begin(), "--wait-before-verify");
    QStringList programArguments;
    QString program = QStringLiteral(VIEWER_PATH);
    if (::geteuid() == 0) {
        programArguments << "--inh-caps=-dac_override,-dac_read_search"
                         << "--bounding-set=-dac_override,-dac_read_search" << program;
        program = QStringLiteral(SETPRIV_PATH);
    }
    for (const std::string& argument : arguments)
        programArguments << QString::fromStdString(argument);
    QProcess viewer;
    // waitForReadyRead waits for the channel read from.
    viewer.setReadChannel(QProcess::StandardError);
    viewer.start(program, programArguments);
    std::string err;
    for (const auto& change : changes) {
        while (!Contains(err, kWaiting) && viewer.waitForReadyRead(60000))
            err += viewer.readAllStandardError().toStdString();
        if (!Contains(err, kWaiting))
            break;
        err.replace(err.find(kWaiting), kWaiting.size(), "(waited)\n");
        change();
        viewer.write("\n");
    }
    viewer.closeWriteChannel();
    viewer.waitForFinished(120000);
    err += viewer.readAllStandardError().toStdString();
    const int exitCode = viewer.exitStatus() == QProcess::NormalExit ? viewer.exitCode() : -1;
    return { exitCode, viewer.readAllStandardOutput().toStdString(), err };
}

std::string Digest(const std::string& bytes, QCryptographicHash::Algorithm algorithm)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(bytes), algorithm).toHex().toStdString();
}

// A modification time as the ledger keeps it, to the millisecond.
std::string UtcText(const timespec& time)
{
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(time.tv_sec) * 1000 + time.tv_nsec / 1000000, Qt::UTC)
        .toString("yyyy-MM-dd HH:mm:ss.zzz")
        .toStdString();
}

// Every entry below folder with its mode, size and modification time to the
// nanosecond, links not followed: with ListTree, the download byte for byte.
std::vector<std::string> Stamps(const fs::path& folder)
{
    std::vector<std::string> stamps;
    for (fs::recursive_directory_iterator entry(folder), end; entry != end; ++entry) {
        struct stat status { };
        ::lstat(entry->path().c_str(), &status);
        stamps.push_back(entry->path().string() + " " + std::to_string(status.st_mode) + " "
            + std::to_string(status.st_size) + " " + std::to_string(status.st_mtim.tv_sec) + "."
            + std::to_string(status.st_mtim.tv_nsec));
    }
    std::sort(stamps.begin(), stamps.end());
    return stamps;
}

// The text of an HTML fragment, as a reader sees it.
std::string PlainText(const std::string& html)
{
    return QTextDocumentFragment::fromHtml(QString::fromStdString(html)).toPlainText().trimmed().toStdString();
}

// Whether value follows label in text, with only white space between.
bool Labelled(const std::string& text, const std::string& label, const std::string& value)
{
    for (std::size_t at = text.find(label); at != std::string::npos; at = text.find(label, at + 1)) {
        const std::size_t start = text.find_first_not_of(" \t\n", at + label.size());
        if (start != std::string::npos && text.compare(start, value.size(), value) == 0)
            return true;
    }
    return false;
}

// The rows of the HTML table that follows the heading title, each as the
// text of its cells; the header row first.
Rows HtmlTable(const std::string& html, const std::string& title)
{
    Rows rows;
    const std::size_t heading = html.find(">" + title + "<");
    if (heading == std::string::npos)
        return rows;
    const std::size_t start = html.find("<table", heading);
    const std::size_t end = html.find("</table>", start);
    if (start == std::string::npos || end == std::string::npos)
        return rows;
    const std::string table = html.substr(start, end - start);
    const std::regex row("<tr[^>]*>([\\s\\S]*?)</tr>");
    const std::regex cell("<t[dh][^>]*>([\\s\\S]*?)</t[dh]>");
    for (std::sregex_iterator r(table.begin(), table.end(), row), rEnd; r != rEnd; ++r) {
        const std::string cells = (*r)[1];
        std::vector<std::string> texts;
        for (std::sregex_iterator c(cells.begin(), cells.end(), cell), cEnd; c != cEnd; ++c)
            texts.push_back(PlainText((*c)[1]));
        rows.push_back(texts);
    }
    return rows;
}

// A copy of the sample made awkward: the manifest names a second category
// whose file is missing and gives the profile document a wrong size; an
// extra file no entry names, a FIFO, a file no one may read and a link out
// of the download lie in a folder of their own.
class ViewerExaminationTest : public ViewerCommandLineTest {
public:
    void SetUp() override
    {
        ViewerCommandLineTest::SetUp();
        std::string manifest = test::ReadFile(Manifest());
        const std::string size = "<CategorySize>3118</CategorySize>";
        manifest.replace(manifest.find(size), size.size(), "<CategorySize>3000</CategorySize>");
        const std::string end = "</CategoriesData>";
        manifest.replace(manifest.find(end), end.size(),
            "  <Contacts>\n      <Version>3</Version>\n      <CategorySize>42</CategorySize>\n"
            "      <RelativePath>Contacts\\Contacts.vcf</RelativePath>\n    </Contacts>\n  </CategoriesData>");
        Replace("Manifest/Manifest.xml", manifest);
        fs::create_directories(Download() / "Extra");
        m_temp.WriteFile("download/Extra/notes.txt", "not in the manifest\n");
        m_temp.WriteFile("download/Extra/secret.bin", "no one may read this");
        ::chmod((Download() / "Extra" / "secret.bin").c_str(), 0);
        ASSERT_EQ(::mkfifo((Download() / "Extra" / "pipe").c_str(), 0644), 0);
        m_temp.WriteFile("outside.txt", "beside the download");
        fs::create_symlink(m_temp.Path() / "outside.txt", Download() / "Extra" / "outside");
    }

    // The rows the ledger must have, from what the file system says.
    Rows ExpectedLedger() const
    {
        Rows rows;
        for (fs::recursive_directory_iterator entry(Download()), end; entry != end; ++entry) {
            struct stat status { };
            ::lstat(entry->path().c_str(), &status);
            const std::string relative = entry->path().lexically_relative(Download()).string();
            std::string type = "file";
            std::string digest;
            std::string note;
            std::string size = std::to_string(status.st_size);
            if (S_ISDIR(status.st_mode)) {
                // The size of a folder tells nothing of its content.
                type = "folder";
                size.clear();
            } else if (S_ISLNK(status.st_mode)) {
                type = "symbolic link";
                note = "target: " + (m_temp.Path() / "outside.txt").string() + "; leads out of the download";
            } else if (S_ISFIFO(status.st_mode)) {
                type = "FIFO";
            } else if (relative == "Extra/secret.bin") {
                note = "Permission denied";
            } else {
                digest = Digest(test::ReadFile(entry->path()), QCryptographicHash::Sha256);
            }
            rows.push_back({ relative, type, size, UtcText(status.st_mtim), digest, note });
        }
        std::sort(rows.begin(), rows.end());
        rows.insert(rows.begin(), { "Path", "Type", "Size", "Modified (UTC)", "SHA-256", "Note" });
        return rows;
    }
};

TEST_F(ViewerExaminationTest, TheReportListsEveryEntryAndComparesThemWithTheManifest)
{
    const std::vector<std::string> tree = test::ListTree(Download());
    const std::vector<std::string> stamps = Stamps(Download());
    const Rows ledger = ExpectedLedger();

    const test::ProgramResult result = RunViewer({ "--export", OutFile("report.html"), Manifest() });

    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(test::ListTree(Download()), tree);
    EXPECT_EQ(Stamps(Download()), stamps);
    const std::string html = test::ReadFile(OutFile("report.html"));
    EXPECT_EQ(HtmlTable(html, "Integrity ledger"), ledger);
    const std::string profileSize = std::to_string(fs::file_size(Download() / "UserInfo" / "UserInfo.xml"));
    const Rows reconciliation = {
        { "Key", "Version", "RelativePath", "CategorySize", "File", "Size", "Status" },
        { "UserInfo", "1", "UserInfo/UserInfo.xml", "3000", "UserInfo/UserInfo.xml", profileSize, "size differs" },
        { "Contacts", "3", "Contacts\\Contacts.vcf", "42", "", "", "missing" },
        { "", "", "", "", "Extra/notes.txt", "20", "not in the manifest" },
        { "", "", "", "", "Extra/secret.bin", "20", "not in the manifest" },
    };
    EXPECT_EQ(HtmlTable(html, "Manifest reconciliation"), reconciliation);
    EXPECT_TRUE(std::regex_search(html, std::regex("unchanged between " + kTime + " and " + kTime + " \\(UTC\\)")));
}

// Each of the report's digests has a column, SHA-256 first, all from the
// same read of each file.
TEST_F(ViewerExaminationTest, EachDigestAskedForHasItsColumn)
{
    const test::ProgramResult result
        = RunViewer({ "--hash", "sha256,md5,sha1", "--export", OutFile("report.html"), Manifest() });

    ASSERT_EQ(result.exitCode, 0) << result.err;
    const Rows rows = HtmlTable(test::ReadFile(OutFile("report.html")), "Integrity ledger");
    ASSERT_FALSE(rows.empty());
    const std::vector<std::string>& header = rows.front();
    ASSERT_EQ(header.size(), 8u);
    EXPECT_EQ(header[4], "SHA-256");
    EXPECT_EQ(std::set<std::string>(header.begin() + 5, header.end() - 1), (std::set<std::string> { "SHA-1", "MD5" }));
    EXPECT_EQ(header.back(), "Note");
    const auto manifestRow = std::find_if(rows.begin(), rows.end(),
        [](const std::vector<std::string>& row) { return row[0] == "Manifest/Manifest.xml"; });
    ASSERT_NE(manifestRow, rows.end());
    const std::string manifest = test::ReadFile(Manifest());
    const std::map<std::string, QCryptographicHash::Algorithm> algorithms = { { "SHA-256", QCryptographicHash::Sha256 },
        { "SHA-1", QCryptographicHash::Sha1 }, { "MD5", QCryptographicHash::Md5 } };
    for (std::size_t column = 4; column < 7; ++column)
        EXPECT_EQ((*manifestRow)[column], Digest(manifest, algorithms.at(header[column]))) << header[column];
}

// A file rewritten and one added between the open and the report: the report
// is still written and says so first, standard error names the changes, and
// the run fails. The .tsv stays the profile's rows, and its run fails too.
TEST_F(ViewerExaminationTest, AChangeBeforeTheReportIsStatedAndFailsTheRun)
{
    const std::string quiet = OutFile("quiet.tsv");
    ASSERT_EQ(RunViewer({ "--export", quiet, Manifest() }).exitCode, 0);
    const auto change = [this] {
        m_temp.WriteFile("download/Extra/notes.txt", "NOT IN THE MANIFEST\n");
        m_temp.WriteFile("download/Extra/new.txt", "appeared");
    };

    const test::ProgramResult result = RunViewerChangingTheDownload(
        { "--export", OutFile("report.html"), "--export", OutFile("profile.tsv"), Manifest() }, { change, [] {} });

    EXPECT_EQ(result.exitCode, 1) << result.err;
    const std::vector<std::string> lines = test::Lines(result.err);
    const auto stated = std::find(lines.begin(), lines.end(),
        "userinfo-viewer: " + OutFile("report.html") + ": THE DOWNLOAD CHANGED WHILE IT WAS EXAMINED");
    ASSERT_NE(stated, lines.end()) << result.err;
    std::vector<std::string> changes;
    for (auto line = stated + 1;
         line != lines.end() && line->rfind("userinfo-viewer: ", 0) == 0 && !Contains(*line, "THE DOWNLOAD CHANGED");
         ++line)
        changes.push_back(line->substr(std::string("userinfo-viewer: ").size()));
    const auto names = [&changes](const std::string& path) {
        return std::any_of(changes.begin(), changes.end(), [&path](const std::string& c) { return Contains(c, path); });
    };
    EXPECT_TRUE(names("Extra/new.txt")) << result.err;
    EXPECT_TRUE(names("Extra/notes.txt")) << result.err;
    EXPECT_FALSE(names("UserInfo") || names("Manifest")) << result.err;
    EXPECT_TRUE(Contains(result.err, OutFile("profile.tsv") + ": THE DOWNLOAD CHANGED WHILE IT WAS EXAMINED"))
        << result.err;

    const std::string text = PlainText(test::ReadFile(OutFile("report.html")));
    const std::size_t alert = text.find("THE DOWNLOAD CHANGED WHILE IT WAS EXAMINED");
    ASSERT_NE(alert, std::string::npos) << text;
    EXPECT_LT(alert, text.find("Examination details"));
    for (const std::string& change : changes)
        EXPECT_TRUE(Contains(text, change)) << change;
    EXPECT_FALSE(Contains(text, "unchanged between"));
    EXPECT_EQ(test::ReadFile(OutFile("profile.tsv")), test::ReadFile(quiet));
}

// The strings of one worksheet of a workbook, in the order of its cells.
std::vector<std::string> SheetStrings(const std::string& workbook, const std::string& sheetName)
{
    const auto member = [&workbook](const std::string& name) {
        return test::RunProgram(UNZIP_PROGRAM, { "-p", workbook, name }).out;
    };
    std::vector<std::string> shared;
    const std::string strings = member("xl/sharedStrings.xml");
    const std::regex item("<si>[\\s\\S]*?<t[^>]*>([\\s\\S]*?)</t>");
    for (std::sregex_iterator i(strings.begin(), strings.end(), item), end; i != end; ++i)
        shared.push_back(PlainText((*i)[1]));
    // Worksheets are stored in the order the workbook lists them.
    const std::string sheets = member("xl/workbook.xml");
    const std::regex sheet("<sheet name=\"([^\"]*)\"");
    int index = 0;
    int found = 0;
    for (std::sregex_iterator i(sheets.begin(), sheets.end(), sheet), end; i != end; ++i) {
        ++index;
        if ((*i)[1] == sheetName)
            found = index;
    }
    std::vector<std::string> texts;
    if (found == 0)
        return texts;
    const std::string cells = member("xl/worksheets/sheet" + std::to_string(found) + ".xml");
    const std::regex cell("<c [^>]*t=\"s\"[^>]*><v>(\\d+)</v>");
    for (std::sregex_iterator i(cells.begin(), cells.end(), cell), end; i != end; ++i)
        texts.push_back(shared.at(std::stoul((*i)[1])));
    return texts;
}

// The case details given and the report time, in UTC and in the zone asked
// for, head the HTML and the PDF and fill the workbook's "Examination" sheet;
// every PDF page's foot names the case and the report time. The .tsv holds
// the profile alone, as without them.
TEST_F(ViewerExaminationTest, CaseDetailsAndBothTimesHeadEveryReport)
{
    const std::string quiet = OutFile("quiet.tsv");
    ASSERT_EQ(RunViewer({ "--export", quiet, Manifest() }).exitCode, 0);
    const std::vector<std::pair<std::string, std::string>> details
        = { { "Case", "C-17/2026" }, { "Examiner", "Dr. Ana Kova\u010d" }, { "Agency", "Bureau <7> & Co" },
              { "Exhibit", "EX 4" }, { "Notes", "seized on 2026-12-01" } };

    const test::ProgramResult result = RunViewer({ "--case", details[0].second, "--examiner", details[1].second,
        "--agency", details[2].second, "--exhibit", details[3].second, "--notes", details[4].second, "--time-zone",
        "Europe/Berlin", "--export", OutFile("r.html"), "--export", OutFile("r.pdf"), "--export", OutFile("r.xlsx"),
        "--export", OutFile("r.tsv"), Manifest() });

    ASSERT_EQ(result.exitCode, 0) << result.err;
    // Each file is stamped with the time it was written at, which is the same
    // second for all of them only most of the time.
    const auto zoned = [](const std::string& reportedUtc) {
        const QDateTime utc = QDateTime::fromString(QString::fromStdString(reportedUtc), "yyyy-MM-dd HH:mm:ss");
        const QDateTime berlin = QDateTime(utc.date(), utc.time(), Qt::UTC).toTimeZone(QTimeZone("Europe/Berlin"));
        return berlin.toString("yyyy-MM-dd HH:mm:ss").toStdString() + " UTC+0"
            + std::to_string(berlin.offsetFromUtc() / 3600) + ":00 (Europe/Berlin)";
    };
    const std::string html = PlainText(test::ReadFile(OutFile("r.html")));
    std::smatch reported;
    ASSERT_TRUE(std::regex_search(html, reported, std::regex("Report time \\(UTC\\)\\s+(" + kTime + ")"))) << html;
    for (const auto& [label, value] : details)
        EXPECT_TRUE(Labelled(html, label, value)) << label << ": " << value << "\n" << html;
    EXPECT_TRUE(Labelled(html, "Report time (Europe/Berlin)", zoned(reported[1]))) << zoned(reported[1]) << "\n"
                                                                                   << html;

    // The sheet's cells in order: each value follows its key.
    const std::vector<std::string> sheet = SheetStrings(OutFile("r.xlsx"), "Examination");
    const auto sheetTime = std::find(sheet.begin(), sheet.end(), "Report time (UTC)");
    ASSERT_TRUE(sheetTime != sheet.end() && sheetTime + 1 != sheet.end());
    for (const std::string& expected : { details[0].second, details[1].second, details[2].second, details[3].second,
             details[4].second, zoned(*(sheetTime + 1)) })
        EXPECT_NE(std::find(sheet.begin(), sheet.end(), expected), sheet.end()) << expected;

    EXPECT_EQ(test::ReadFile(OutFile("r.tsv")), test::ReadFile(quiet));

    const std::string pdf = test::RunProgram(PDFTOTEXT_PROGRAM, { OutFile("r.pdf"), "-" }).out;
    for (const auto& detail : details)
        EXPECT_TRUE(Contains(pdf, detail.second)) << detail.second << "\n" << pdf;
    std::smatch pdfReported;
    ASSERT_TRUE(std::regex_search(pdf, pdfReported, std::regex("Report time (" + kTime + ") UTC"))) << pdf;
    EXPECT_TRUE(Contains(pdf, zoned(pdfReported[1]))) << pdf;
    const std::string footer = "Case C-17/2026 \u00b7 Report time " + pdfReported[1].str() + " UTC";
    const std::smatch pages = [&pdf] {
        std::smatch match;
        std::regex_search(pdf, match, std::regex("Page 1 of (\\d+)"));
        return match;
    }();
    ASSERT_EQ(pages.size(), 2u) << pdf;
    const int pageCount = std::stoi(pages[1]);
    for (int page = 1; page <= pageCount; ++page)
        EXPECT_TRUE(Contains(pdf, "Page " + std::to_string(page) + " of " + std::to_string(pageCount))) << page;
    std::size_t footers = 0;
    for (std::size_t at = pdf.find(footer); at != std::string::npos; at = pdf.find(footer, at + 1))
        ++footers;
    EXPECT_EQ(footers, static_cast<std::size_t>(pageCount)) << pdf;
}

// The lines of a TSV file, each split at its tabs (a tab in a cell is escaped).
Rows TsvRows(const std::string& path)
{
    Rows rows;
    for (const std::string& line : test::Lines(test::ReadFile(path))) {
        std::vector<std::string> cells;
        std::size_t start = 0;
        for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
            cells.push_back(line.substr(start, tab - start));
            start = tab + 1;
        }
        cells.push_back(line.substr(start));
        rows.push_back(cells);
    }
    return rows;
}

bool SameFile(const fs::path& one, const fs::path& other)
{
    boost::system::error_code error;
    return fs::equivalent(one, other, error) && !error;
}

bool HasRow(const Rows& rows, const std::vector<std::string>& row)
{
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

// Whether the document's line (1-based) holds the element, or the attribute,
// that the path's last step names.
bool LineHolds(const std::vector<std::string>& document, const std::string& path, const std::string& line)
{
    const std::string step = path.substr(path.rfind('/') + 1);
    const std::string name = step.substr(0, step.find('['));
    const std::size_t number = std::stoul(line);
    if (name.empty() || number == 0 || number > document.size())
        return false;
    const std::string& text = document[number - 1];
    if (name[0] == '@')
        return Contains(text, " " + name.substr(1) + "=\"");
    return Contains(text, "<" + name + ">") || Contains(text, "<" + name + " ");
}

// Where the rows of the sample's page are written, and which of its
// elements no row shows, in the viewer's reports and exports.
class ViewerSourcesTest : public ViewerCommandLineTest {
public:
    fs::path Document() const { return Download() / "UserInfo" / "UserInfo.xml"; }
    std::vector<std::string> DocumentLines() const { return test::Lines(test::ReadFile(Document())); }
};

// With an element the page does not read, and an attribute on it, after
// Gender (line 17).
TEST_F(ViewerSourcesTest, EveryRowsLineInTheDocumentHoldsItsElement)
{
    std::string profile = test::ReadFile(Document());
    const std::string gender = "<Gender>female</Gender>";
    profile.replace(profile.find(gender), gender.size(), gender + "\n  <Hobby kind=\"outdoor\">trails</Hobby>");
    Replace("UserInfo/UserInfo.xml", profile);

    const test::ProgramResult result = RunViewer({ "--export", OutFile("r.tsv"), "--export", OutFile("r.sources.tsv"),
        "--export", OutFile("r.unshown.tsv"), Manifest() });

    ASSERT_EQ(result.exitCode, 0) << result.err;
    const Rows sources = TsvRows(OutFile("r.sources.tsv"));
    const Rows rows = TsvRows(OutFile("r.tsv"));
    ASSERT_GE(sources.size(), 2u);
    EXPECT_EQ(sources[0], std::vector<std::string>({ "Label", "Value", "File", "Path", "Line" }));
    // The .tsv holds the page's rows alone: the sources' rows, in their order.
    ASSERT_EQ(sources.size(), rows.size());
    const std::vector<std::string> document = DocumentLines();
    for (std::size_t i = 1; i < sources.size(); ++i) {
        const std::vector<std::string>& row = sources[i];
        ASSERT_EQ(row.size(), 5u) << i;
        EXPECT_EQ(std::vector<std::string>(row.begin(), row.begin() + 2), rows[i]) << i;
        // The picture is a whole file.
        if (row[3].empty()) {
            EXPECT_TRUE(SameFile(row[2], Download() / "UserInfo" / "Avatar" / "104857600123456789012")) << row[2];
            continue;
        }
        EXPECT_TRUE(SameFile(row[2], Document())) << row[2];
        EXPECT_TRUE(LineHolds(document, row[3], row[4])) << row[3] << " at line " << row[4];
    }
    const auto withPath = [&sources](const std::string& path) {
        const auto found = std::find_if(
            sources.begin(), sources.end(), [&path](const auto& row) { return row.size() == 5 && row[3] == path; });
        return found == sources.end() ? std::vector<std::string>() : *found;
    };
    EXPECT_EQ(withPath("/GoogleUserInfo/DisplayName"),
        std::vector<std::string>(
            { "Display name:", "Élodie Varga-Novák", Document().string(), "/GoogleUserInfo/DisplayName", "5" }));
    EXPECT_EQ(withPath("/GoogleUserInfo/Emails/Email[2]/Value").at(4), "49");

    const Rows unshown = TsvRows(OutFile("r.unshown.tsv"));
    ASSERT_FALSE(unshown.empty());
    EXPECT_EQ(unshown[0], std::vector<std::string>({ "Path", "Line", "Text" }));
    EXPECT_TRUE(HasRow(unshown, { "/GoogleUserInfo/Hobby", "17", "trails" }));
    EXPECT_TRUE(HasRow(unshown, { "/GoogleUserInfo/Hobby/@kind", "17", "outdoor" }));
    for (std::size_t i = 1; i < unshown.size(); ++i) {
        ASSERT_EQ(unshown[i].size(), 3u) << i;
        EXPECT_TRUE(LineHolds(document, unshown[i][0], unshown[i][1])) << unshown[i][0] << " at " << unshown[i][1];
    }
}

// The sample as it is: both sections end the HTML and the PDF, after the
// reconciliation, and have worksheets of their own; their rows are those of
// the TSV files, each at the line of its element.
TEST_F(ViewerSourcesTest, BothSectionsEndTheReportsAndHaveTheirWorksheets)
{
    const test::ProgramResult result
        = RunViewer({ "--export", OutFile("r.html"), "--export", OutFile("r.pdf"), "--export", OutFile("r.xlsx"),
            "--export", OutFile("r.sources.tsv"), "--export", OutFile("r.unshown.tsv"), Manifest() });

    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string html = test::ReadFile(OutFile("r.html"));
    const std::size_t reconciliation = html.find(">Manifest reconciliation<");
    const std::size_t sourcesHeading = html.find(">Sources<");
    const std::size_t unshownHeading = html.find(">Elements not shown<");
    ASSERT_NE(unshownHeading, std::string::npos);
    EXPECT_LT(reconciliation, sourcesHeading);
    EXPECT_LT(sourcesHeading, unshownHeading);
    const Rows htmlSources = HtmlTable(html, "Sources");
    const Rows tsvSources = TsvRows(OutFile("r.sources.tsv"));
    ASSERT_EQ(htmlSources.size(), tsvSources.size());
    EXPECT_EQ(htmlSources[0], tsvSources[0]);
    EXPECT_TRUE(HasRow(htmlSources,
        { "Display name:", "Élodie Varga-Novák", Document().string(), "/GoogleUserInfo/DisplayName", "5" }));
    const std::vector<std::string> document = DocumentLines();
    for (std::size_t i = 1; i < htmlSources.size(); ++i) {
        ASSERT_EQ(htmlSources[i].size(), 5u) << i;
        if (!htmlSources[i][3].empty()) {
            EXPECT_TRUE(LineHolds(document, htmlSources[i][3], htmlSources[i][4])) << htmlSources[i][3];
        }
    }
    const Rows htmlUnshown = HtmlTable(html, "Elements not shown");
    EXPECT_EQ(htmlUnshown, TsvRows(OutFile("r.unshown.tsv")));
    ASSERT_GE(htmlUnshown.size(), 2u) << "the sample holds elements that no row shows";
    for (std::size_t i = 1; i < htmlUnshown.size(); ++i)
        EXPECT_TRUE(LineHolds(document, htmlUnshown[i].at(0), htmlUnshown[i].at(1))) << htmlUnshown[i].at(0);
    const std::string firstUnshown = htmlUnshown[1][0];

    // The PDF wraps a long path after its slashes: its text without white space.
    std::string pdf = test::RunProgram(PDFTOTEXT_PROGRAM, { OutFile("r.pdf"), "-" }).out;
    pdf.erase(std::remove_if(pdf.begin(), pdf.end(), [](unsigned char c) { return std::isspace(c); }), pdf.end());
    const std::size_t pdfReconciliation = pdf.find("Manifestreconciliation");
    const std::size_t pdfSources = pdf.find("Sources", pdfReconciliation);
    const std::size_t pdfUnshown = pdf.find("Elementsnotshown", pdfSources);
    EXPECT_NE(pdfReconciliation, std::string::npos) << pdf;
    EXPECT_NE(pdf.find("/GoogleUserInfo/DisplayName", pdfSources), std::string::npos) << pdf;
    EXPECT_NE(pdf.find(firstUnshown, pdfUnshown), std::string::npos) << pdf;

    const std::vector<std::string> sourcesSheet = SheetStrings(OutFile("r.xlsx"), "Sources");
    EXPECT_NE(std::find(sourcesSheet.begin(), sourcesSheet.end(), "/GoogleUserInfo/DisplayName"), sourcesSheet.end());
    const std::vector<std::string> unshownSheet = SheetStrings(OutFile("r.xlsx"), "Elements not shown");
    EXPECT_NE(std::find(unshownSheet.begin(), unshownSheet.end(), firstUnshown), unshownSheet.end());
}

// A large download's ledgers, the open's and the verification's, show their
// progress on standard error in MiB, each ending at its total.
TEST_F(ViewerExaminationTest, ALargeDownloadsLedgerShowsItsProgress)
{
    // Sparse: it takes no disk.
    fs::resize_file(m_temp.WriteFile("download/Extra/large.bin", ""), 1LL << 30);
    const std::regex ledgerLine("ledger: (\\d+)/(\\d+) MiB");

    const test::ProgramResult result = RunViewer({ "--export", OutFile("profile.tsv"), Manifest() });

    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::vector<std::pair<long long, long long>> shown;
    for (const std::string& line : test::Lines(result.err)) {
        std::smatch match;
        if (std::regex_match(line, match, ledgerLine))
            shown.emplace_back(std::stoll(match[1]), std::stoll(match[2]));
    }
    ASSERT_FALSE(shown.empty()) << result.err;
    int ledgers = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].second, 1024) << result.err;
        EXPECT_LE(shown[i].first, shown[i].second) << result.err;
        if (i > 0 && shown[i - 1].first != shown[i - 1].second) {
            EXPECT_GE(shown[i].first, shown[i - 1].first) << result.err;
        }
        ledgers += shown[i].first == shown[i].second ? 1 : 0;
    }
    EXPECT_EQ(ledgers, 2) << result.err;
    EXPECT_EQ(shown.back(), std::make_pair(1024LL, 1024LL));
}

// The Takeout sample packed as an export arrives, once for the suite.
class ViewerTakeoutReportTest : public ::testing::Test {
public:
    static void SetUpTestSuite()
    {
        s_packed = std::make_unique<test::TakeoutArchives>();
    }
    static void TearDownTestSuite() { s_packed.reset(); }

    static fs::path Packed(const std::string& name) { return s_packed->Path(name); }
    static std::string SampleFile(const std::string& name)
    {
        return test::ReadFile(test::TakeoutSample() / name);
    }
    std::string OutFile(const std::string& name) const { return (m_out.Path() / name).string(); }

    // What the report must say of a member read: its size, CRC-32 and
    // SHA-256, from the sample's own bytes.
    static std::vector<std::string> MemberRow(
        const std::string& role, const fs::path& archive, const std::string& name, bool zip)
    {
        const std::string bytes = SampleFile(name);
        char crc[9];
        std::snprintf(crc, sizeof crc, "%08lx",
            ::crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
        return { role, archive.string(), name, std::to_string(bytes.size()),
            zip ? std::string(crc) : "none: a tar archive keeps none", Digest(bytes, QCryptographicHash::Sha256) };
    }

    test::TempDir m_out;
    static std::unique_ptr<test::TakeoutArchives> s_packed;
};

std::unique_ptr<test::TakeoutArchives> ViewerTakeoutReportTest::s_packed;

// A two-part zip export and a tar.gz: the report gives every part's path and
// digests (which the verification before the export covered), the ledger of
// the parts alone, and the members read with the size, CRC-32 and SHA-256 of
// the bytes; the workbook and the PDF have the members too. No archive
// changes, nothing is written beside them.
TEST_F(ViewerTakeoutReportTest, TheReportListsEveryPartWithDigestsAndTheMembersRead)
{
    const std::string split = "takeout-20261201T101010Z-00";
    const struct {
        std::string what;
        std::vector<fs::path> parts;
        bool zip;
    } cases[] = {
        { "split zip", { Packed("split/" + split + "1.zip"), Packed("split/" + split + "2.zip") }, true },
        { "tar.gz", { Packed("tgz/" + split + "1.tgz") }, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = c.parts.front().parent_path();
        const std::vector<std::string> before = test::ListTree(folder);
        const std::vector<std::string> stamps = Stamps(folder);

        const test::ProgramResult result = RunViewer({ "--hash", "sha256,md5", "--export", OutFile("r.html"),
            "--export", OutFile("r.xlsx"), "--export", OutFile("r.pdf"), c.parts.front().string() });

        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(test::ListTree(folder), before);
        EXPECT_EQ(Stamps(folder), stamps);
        const std::string html = test::ReadFile(OutFile("r.html"));
        const std::string text = PlainText(html);
        Rows ledger { { "Path", "Type", "Size", "Modified (UTC)", "SHA-256", "MD5", "Note" } };
        for (std::size_t i = 0; i < c.parts.size(); ++i) {
            const std::string bytes = test::ReadFile(c.parts[i]);
            const std::string role = c.parts.size() == 1
                ? std::string("archive")
                : "archive part " + std::to_string(i + 1) + " of " + std::to_string(c.parts.size());
            EXPECT_TRUE(Labelled(text, "SHA-256 of the " + role, Digest(bytes, QCryptographicHash::Sha256))) << text;
            EXPECT_TRUE(Labelled(text, "MD5 of the " + role, Digest(bytes, QCryptographicHash::Md5))) << text;
            struct stat status { };
            ::lstat(c.parts[i].c_str(), &status);
            ledger.push_back({ c.parts[i].filename().string(), "file", std::to_string(bytes.size()),
                UtcText(status.st_mtim), Digest(bytes, QCryptographicHash::Sha256),
                Digest(bytes, QCryptographicHash::Md5), "" });
        }
        EXPECT_EQ(HtmlTable(html, "Integrity ledger"), ledger);
        const Rows members = { { "Role", "Archive", "Member", "Size", "CRC-32", "SHA-256" },
            MemberRow("Profile document", c.parts.back(), "Takeout/Profile/Profile.json", c.zip),
            MemberRow("Profile photo", c.parts.back(), "Takeout/Profile/ProfilePhoto.jpg", c.zip) };
        EXPECT_EQ(HtmlTable(html, "Members read"), members);
        EXPECT_TRUE(HtmlTable(html, "Manifest reconciliation").empty());
        EXPECT_TRUE(std::regex_search(text, std::regex("Integrity\\s+unchanged between"))) << text;
        EXPECT_TRUE(Labelled(text, "Evidence", "Google Takeout export")) << text;

        const std::vector<std::string> sheet = SheetStrings(OutFile("r.xlsx"), "Members read");
        for (const std::string& expected : { members[1][2], members[1][5], members[2][5] })
            EXPECT_NE(std::find(sheet.begin(), sheet.end(), expected), sheet.end()) << expected;
        const std::string pdf = test::RunProgram(PDFTOTEXT_PROGRAM, { OutFile("r.pdf"), "-" }).out;
        EXPECT_TRUE(Contains(pdf, "Members read")) << pdf;
        EXPECT_TRUE(Contains(pdf, "ProfilePhoto.jpg")) << pdf;
    }
}

// A part changed between the open and the report: the verification reads
// the parts again, the report says so first, and the run fails.
TEST_F(ViewerTakeoutReportTest, APartChangedBeforeTheReportIsStated)
{
    const test::TempDir copies;
    std::vector<fs::path> parts;
    for (const char* number : { "1", "2" }) {
        const std::string name = std::string("takeout-20261201T101010Z-00") + number + ".zip";
        parts.push_back(copies.Path() / name);
        fs::copy_file(Packed("split/" + name), parts.back());
    }

    const test::ProgramResult result
        = RunViewerChangingTheDownload({ "--export", OutFile("r.html"), parts.front().string() },
            { [&] { std::ofstream(parts.front().string(), std::ios::app) << "x"; } });

    EXPECT_EQ(result.exitCode, 1) << result.err;
    const std::string change = parts.front().filename().string() + ": size changed";
    EXPECT_TRUE(Contains(result.err, change)) << result.err;
    const std::string text = PlainText(test::ReadFile(OutFile("r.html")));
    EXPECT_LT(text.find("THE DOWNLOAD CHANGED WHILE IT WAS EXAMINED"), text.find("Examination details")) << text;
    EXPECT_TRUE(Contains(text, change)) << text;
}

}  // namespace
