/*
 * Reads one bad-download case from its folder and replays it onto a fixture's download. The
 * constructor parses "setup" into steps, each holding its action word first and then its unescaped
 * arguments. It parses "expected" into an exit code, messages and rows, and rejects a case that
 * names neither a message for a failure nor a row for a success. Make copies the case's "download"
 * folder over the fixture's copy and then runs the steps in file order, so a later step sees what
 * earlier ones made, moved or renamed. LoadBadDownloads makes one case per subfolder, sorted by
 * path.
 */
#include "tests/host/BadDownloadCase.h"

#include "tests/host/ViewerCommandLineFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextLines.h"

#include <boost/filesystem/operations.hpp>

#include <QString>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = boost::filesystem;

namespace {

// "\xHH" needs both hex digits present (i + 3 < size); "\t" gives a tab; any other escaped
// character stands for itself, so "\\" gives one backslash. A lone trailing backslash is kept.
// Example: "a\x41\tb" gives 'a', 'A', tab, 'b'. A non-hex digit after "\x" makes std::stoi throw.
std::string Unescape(const std::string& text)
{
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            bytes += text[i];
        } else if (text[i + 1] == 'x' && i + 3 < text.size()) {
            bytes += static_cast<char>(std::stoi(text.substr(i + 2, 2), nullptr, 16));
            i += 3;
        } else {
            bytes += text[i + 1] == 't' ? '\t' : text[i + 1];
            ++i;
        }
    }
    return bytes;
}

// The lines of a file that are neither empty nor comments, split at the
// first blank into a word and the rest.
std::vector<std::pair<std::string, std::string>> Entries(const fs::path& file)
{
    std::vector<std::pair<std::string, std::string>> entries;
    // A missing setup or expected file reads as no entries, so a case may omit "setup".
    if (!fs::exists(file))
        return entries;
    for (const std::string& line : test::Lines(test::ReadFile(file))) {
        if (line.empty() || line[0] == '#')
            continue;
        // Only the first blank splits, so the rest keeps its inner blanks; a line without a blank
        // gives the whole line as the word and an empty rest.
        const std::size_t blank = line.find(' ');
        entries.emplace_back(line.substr(0, blank), blank == std::string::npos ? "" : line.substr(blank + 1));
    }
    return entries;
}

std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream stream(text);
    // operator>> splits at any white space before unescaping, so an argument can hold a space only
    // as "\x20", which Unescape then turns into a space inside one word.
    for (std::string word; stream >> word;)
        words.push_back(Unescape(word));
    return words;
}

void WriteFile(const fs::path& path, const std::string& content)
{
    // Removing first replaces a symbolic link or a file without permissions at path, rather than
    // writing through the link or failing to open.
    fs::remove(path);
    std::ofstream(path.string(), std::ios::binary) << content;
}

// Inserts whole padding elements of 1020 bytes before the last "</" while another still fits, so
// the result is at most size and less than 1020 bytes short of it. Example: a 500-byte file padded
// to 3000 takes two elements and ends at 2540 bytes. A file with no "</" makes insert throw
// std::out_of_range.
void Pad(const fs::path& path, std::uintmax_t size)
{
    std::string text = test::ReadFile(path);
    const std::size_t lastEndTag = text.rfind("</");
    const std::string element = "<Padding>" + std::string(1000, 'x') + "</Padding>\n";
    std::string padding;
    padding.reserve(size);
    while (text.size() + padding.size() + element.size() <= size)
        padding += element;
    text.insert(lastEndTag, padding);
    WriteFile(path, text);
}

void Nest(const fs::path& path, std::size_t levels)
{
    std::string text = "<?xml version=\"1.0\"?>\n";
    // Each level adds "<a>" (3 bytes) and "</a>" (4 bytes); 3 levels give "<a><a><a></a></a></a>".
    text.reserve(text.size() + 7 * levels);
    for (std::size_t i = 0; i < levels; ++i)
        text += "<a>";
    for (std::size_t i = 0; i < levels; ++i)
        text += "</a>";
    WriteFile(path, text);
}

// Only the first "<Id>OLD</Id>" is replaced, and the avatar file named OLD must exist or
// fs::rename throws, so the profile and the avatar's name move together.
void RenameId(const fs::path& download, const std::string& oldId, const std::string& newId)
{
    const fs::path profile = download / "UserInfo" / "UserInfo.xml";
    std::string text = test::ReadFile(profile);
    const std::string oldElement = "<Id>" + oldId + "</Id>";
    const std::size_t at = text.find(oldElement);
    if (at == std::string::npos)
        throw std::runtime_error("the profile has no Id " + oldId);
    text.replace(at, oldElement.size(), "<Id>" + newId + "</Id>");
    WriteFile(profile, text);
    fs::rename(download / "UserInfo" / "Avatar" / oldId, download / "UserInfo" / "Avatar" / newId);
}

// Rewrites a UTF-8 text file in UTF-16, little-endian, with its byte-order
// mark, as Windows programs write it.
void ToUtf16(const fs::path& path)
{
    const std::string utf8 = test::ReadFile(path);
    std::string bytes = "\xFF\xFE";
    // QString holds UTF-16 code units, so a character outside the Basic Multilingual Plane is
    // written as a surrogate pair; each unit goes out low byte first, e.g. "é" as E9 00.
    for (const QChar unit : QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size()))) {
        bytes += static_cast<char>(unit.unicode() & 0xFF);
        bytes += static_cast<char>(unit.unicode() >> 8);
    }
    WriteFile(path, bytes);
}

void CopyOver(const fs::path& from, const fs::path& to)
{
    // Without a "download" folder in the case, the fixture's copy of the sample is used unchanged.
    if (!fs::exists(from))
        return;
    // The iterator yields a folder before its contents, so create_directories runs before any file
    // is copied into it; files already in the sample are overwritten.
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        const fs::path target = to / entry.path().lexically_relative(from);
        if (fs::is_directory(entry.status()))
            fs::create_directories(target);
        else
            fs::copy_file(entry.path(), target, fs::copy_option::overwrite_if_exists);
    }
}

}  // namespace

BadDownloadCase::BadDownloadCase(const fs::path& folder)
    : m_name(folder.filename().string())
    , m_folder(folder)
{
    for (const auto& [word, rest] : Entries(folder / "setup")) {
        m_steps.push_back(Words(rest));
        // The action word goes in front so that step[0] is the action and step[1] the first
        // argument in Make.
        m_steps.back().insert(m_steps.back().begin(), word);
    }
    for (const auto& [word, rest] : Entries(folder / "expected")) {
        // std::stoi throws on a non-numeric code; with several "exit" lines the last one wins.
        if (word == "exit")
            m_exitCode = std::stoi(rest);
        else if (word == "stderr")
            m_messages.push_back(Unescape(rest));
        else if (word == "row")
            m_rows.push_back(Unescape(rest));
        else
            throw std::runtime_error(m_name + ": unknown expectation " + word);
    }
    // A failure must be named; a success must show what it exported.
    if (m_exitCode < 0 || (m_exitCode == 0 ? m_rows.empty() : m_messages.empty()))
        throw std::runtime_error(m_name + ": the expected exit code, message or row is missing");
}

void BadDownloadCase::Make(ViewerCommandLineTest& download) const
{
    // The copy comes first so steps can act on files the case supplies.
    CopyOver(m_folder / "download", download.Download());
    for (const std::vector<std::string>& step : m_steps) {
        // at() throws std::out_of_range when a step lacks an argument, e.g. "sparse PATH" without
        // BYTES.
        const std::string& action = step.at(0);
        const fs::path path = download.Download() / step.at(1);
        if (action == "remove") {
            fs::remove_all(path);
        } else if (action == "folder") {
            fs::create_directories(path);
        } else if (action == "fifo") {
            // mkfifo is POSIX, so a case with this step needs a POSIX host.
            if (::mkfifo(path.c_str(), 0644) != 0)
                throw std::runtime_error("cannot make the FIFO " + path.string());
        } else if (action == "unreadable") {
            fs::permissions(path, fs::no_perms);
        } else if (action == "sparse") {
            WriteFile(path, "");
            // The file is emptied, then resize_file extends it with zero bytes that are never
            // written, which lets the file system store it sparsely.
            fs::resize_file(path, std::stoull(step.at(2)));
        } else if (action == "pad") {
            Pad(path, std::stoull(step.at(2)));
        } else if (action == "nest") {
            Nest(path, std::stoull(step.at(2)));
        } else if (action == "move") {
            // TO is taken relative to the download's folder, so "../NAME" lands beside it.
            fs::rename(path, download.Download() / step.at(2));
        } else if (action == "link") {
            // TARGET is stored as written; a relative target resolves from the link's own folder
            // when the link is followed.
            fs::create_symlink(step.at(2), path);
        } else if (action == "utf16") {
            ToUtf16(path);
        } else if (action == "rename-id") {
            // Here step[1] is the old Id, not a path, so the download's root is passed instead of
            // path.
            RenameId(download.Download(), step.at(1), step.at(2));
        } else if (action == "rename-download") {
            download.MoveDownload(step.at(1));
        } else {
            throw std::runtime_error(m_name + ": unknown step " + action);
        }
    }
}

// googletest calls PrintTo to print a parameter, so failures show the case's name rather than raw
// bytes.
void PrintTo(const BadDownloadCase& badCase, std::ostream* stream)
{
    *stream << badCase.Name();
}

std::vector<BadDownloadCase> LoadBadDownloads(const fs::path& corpus)
{
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(corpus)) {
        if (fs::is_directory(entry.status()))
            folders.push_back(entry.path());
    }
    // directory_iterator gives no defined order; sorting keeps the order of the test instances
    // stable between runs.
    std::sort(folders.begin(), folders.end());
    std::vector<BadDownloadCase> cases;
    // A malformed case throws from its constructor here, which stops the loading of the whole
    // corpus.
    for (const fs::path& folder : folders)
        cases.emplace_back(folder);
    return cases;
}
