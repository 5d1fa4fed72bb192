#pragma once

#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

#include <boost/filesystem/path.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Runs the viewer as a separate program. Under root it runs without the
// power to override file permissions, so that it reads what the files' modes
// allow, as an examiner's own account would.
test::ProgramResult RunViewer(const std::vector<std::string>& arguments);

// The sample's profile with count more e-mail addresses before its own,
// "user000000@example.org" and on: a profile that takes long to export.
std::string ProfileWithEmails(int count);

bool Contains(const std::string& text, const std::string& part);

// A copy of the sample download in a temporary folder, and a folder for the
// viewer's output beside it.
class ViewerCommandLineTest : public ::testing::Test {
public:
    void SetUp() override;

    const boost::filesystem::path& Download() const { return m_download; }
    boost::filesystem::path Out() const { return m_temp.Path() / "out"; }
    std::string Manifest() const;
    std::string OutFile(const std::string& name) const { return (Out() / name).string(); }
    void Replace(const std::string& file, const std::string& content) const;
    // Renames the download's folder.
    void MoveDownload(const std::string& name);
    // A new copy of the sample at name, below the temporary folder, becomes
    // the fixture's download.
    void NewDownload(const std::string& name);

    test::TempDir m_temp;

private:
    boost::filesystem::path m_download = m_temp.Path() / "download";
};
