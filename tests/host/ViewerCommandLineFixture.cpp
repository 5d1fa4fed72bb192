/*
 * Sets up the viewer's command-line tests and provides their helpers. Each fixture copies three
 * sample files (the manifest, the profile and the avatar) into its own temporary folder and
 * creates an empty output folder beside them. The path helpers all derive from m_download, so
 * NewDownload and MoveDownload change where Download(), Manifest() and Replace point from then on.
 * RunViewer starts the viewer as a child process. When the tests run as root, it goes through
 * setpriv so that file permissions apply to the viewer. ProfileWithEmails builds a larger profile
 * from the sample for tests that need a slow export.
 */
#include "tests/host/ViewerCommandLineFixture.h"

#include "tests/support/SampleDownload.h"

#include <boost/filesystem/operations.hpp>

#include <iomanip>
#include <sstream>

#include <unistd.h>

#include <iomanip>
#include <sstream>

namespace fs = boost::filesystem;

test::ProgramResult RunViewer(const std::vector<std::string>& arguments)
{
    if (::geteuid() != 0)
        return test::RunProgram(VIEWER_PATH, arguments);
    // The two capabilities are removed from both the inheritable and the bounding sets. The
    // viewer, started by root, then reads only what the files' modes allow.
    std::vector<std::string> dropped { "--inh-caps=-dac_override,-dac_read_search",
        "--bounding-set=-dac_override,-dac_read_search", VIEWER_PATH };
    dropped.insert(dropped.end(), arguments.begin(), arguments.end());
    return test::RunProgram(SETPRIV_PATH, dropped);
}

std::string ProfileWithEmails(int count)
{
    std::ostringstream emails;
    emails << "<Emails>";
    for (int i = 0; i < count; ++i) {
        emails << "<Email><Type>work</Type><Value>user" << std::setw(6) << std::setfill('0') << i
               << "@example.org</Value></Email>";
    }
    std::string profile = test::ReadFile(test::SampleFolder() / "UserInfo" / "UserInfo.xml");
    // The first "<Emails>" tag (8 characters) is replaced by the tag plus the new entries, so the
    // new addresses come before the sample's own. The sample must contain "<Emails>"; otherwise
    // find returns npos and replace throws.
    profile.replace(profile.find("<Emails>"), 8, emails.str());
    return profile;
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

void ViewerCommandLineTest::SetUp()
{
    // The output folder sits beside the download, not inside it. The tests rely on this when they
    // check that the viewer refuses to write inside the download.
    NewDownload("download");
    fs::create_directories(Out());
}

void ViewerCommandLineTest::NewDownload(const std::string& name)
{
    m_download = m_temp.Path() / name;
    for (const char* folder : { "Manifest", "UserInfo", "UserInfo/Avatar" })
        fs::create_directories(Download() / folder);
    for (const char* file :
        { "Manifest/Manifest.xml", "UserInfo/UserInfo.xml", "UserInfo/Avatar/104857600123456789012" })
        fs::copy_file(test::SampleFolder() / file, Download() / file);
}

std::string ViewerCommandLineTest::Manifest() const
{
    return (Download() / "Manifest" / "Manifest.xml").string();
}

void ViewerCommandLineTest::Replace(const std::string& file, const std::string& content) const
{
    fs::remove(Download() / file);
    // WriteFile takes a path relative to the temporary root, so the download path is converted to
    // that form. The old file is removed first.
    m_temp.WriteFile((Download() / file).lexically_relative(m_temp.Path()).string(), content);
}

void ViewerCommandLineTest::MoveDownload(const std::string& name)
{
    const fs::path moved = m_temp.Path() / name;
    fs::rename(m_download, moved);
    // Updating m_download makes every later helper call, including Manifest(), follow the moved
    // folder.
    m_download = moved;
}
