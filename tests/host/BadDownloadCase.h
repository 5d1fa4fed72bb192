#pragma once

#include <boost/filesystem/path.hpp>

#include <ostream>
#include <string>
#include <vector>

class ViewerCommandLineTest;

// One case of the corpus of bad downloads: a folder holding files that take
// the place of the sample's ("download/"), steps that make at run time what
// git cannot hold ("setup"), and the outcome the viewer must give
// ("expected"). In both texts "\xHH", "\t" and "\\" stand for a byte, a tab
// and a backslash; lines starting with '#' are comments.
//
// setup, one step a line, paths relative to the download's folder:
//   remove PATH             removes a file or a folder with its content
//   folder PATH             makes an empty folder
//   fifo PATH               makes a FIFO
//   unreadable PATH         takes every permission from a file
//   sparse PATH BYTES       a file of that many zero bytes, stored sparsely
//   pad PATH BYTES          grows an XML file to that size with elements that
//                           no reader looks for, before its last end tag
//   nest PATH LEVELS        an XML document of elements nested that deep
//   move PATH TO            renames a file or a folder; TO may lead out of
//                           the download ("../NAME" lies beside it)
//   link PATH TARGET        makes a symbolic link to TARGET, as written
//   utf16 PATH              rewrites a UTF-8 text file in UTF-16 (little-
//                           endian, with its byte-order mark)
//   rename-id OLD NEW       the profile's Id and the avatar's file name
//   rename-download NAME    the name of the download's own folder
//
// expected:
//   exit CODE               the viewer's exit code
//   stderr TEXT             a text that standard error must hold; "{download}"
//                           stands for the download's folder
//   row TEXT                a row that the exported table must hold
// A case that exits with 1 names at least one message and exports nothing; a
// case that exits with 0 names at least one row.
class BadDownloadCase {
public:
    explicit BadDownloadCase(const boost::filesystem::path& folder);

    const std::string& Name() const { return m_name; }
    int ExitCode() const { return m_exitCode; }
    const std::vector<std::string>& Messages() const { return m_messages; }
    const std::vector<std::string>& Rows() const { return m_rows; }

    // Turns the fixture's copy of the sample into this case's download.
    void Make(ViewerCommandLineTest& download) const;

private:
    std::string m_name;
    boost::filesystem::path m_folder;
    std::vector<std::vector<std::string>> m_steps;
    int m_exitCode = -1;
    std::vector<std::string> m_messages;
    std::vector<std::string> m_rows;
};

// Test names show the case's name.
void PrintTo(const BadDownloadCase& badCase, std::ostream* stream);

// Every case below the corpus folder, in name order.
std::vector<BadDownloadCase> LoadBadDownloads(const boost::filesystem::path& corpus);
