#pragma once

#include "tests/support/DecryptedLog.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

#include <boost/filesystem/path.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace test {

// The encrypted records of `lines` as the log file appender writes them.
std::string Records(const std::vector<std::string>& lines);

// A log file in `folder`: the header of key id 1 and the records of `lines`.
boost::filesystem::path WriteLog(
    const TempDir& folder, const std::vector<std::string>& lines, const std::string& name = "KWL.log");

void Append(const boost::filesystem::path& path, const std::string& bytes);

// Tests with an application-data folder of their own, where the module keeps
// its log and finds Settings.ini.
class AppDataTest : public ::testing::Test {
protected:
    AppDataTest();

    boost::filesystem::path Folder() const;
    boost::filesystem::path LogFile() const { return Folder() / "KWL.log"; }
    void WriteSettings(const std::string& content) const;

    TempDir appData;
    ScopedEnvironment environment;
};

}  // namespace test
