/*
 * Builds encrypted logs for tests without starting the module's logging. Records encrypts lines
 * with the key manager of key id 1, WriteLog puts a header for that key id in front of them, and
 * Append adds raw bytes at the end. AppDataTest points the application-data variables at its own
 * temporary folder, where Folder, LogFile and WriteSettings place the module's files.
 */
#include "tests/logging/LogFiles.h"

#include "logging/EncryptingTxtConverter.h"
#include "logging/LogFileHeader.h"

#include <boost/filesystem/operations.hpp>

#include <fstream>

namespace test {

std::string Records(const std::vector<std::string>& lines)
{
    // Setting the manager on every call makes the records use key id 1, whatever an earlier test
    // set, which matches the header WriteLog writes.
    CryptLog::SetLogKeyManager(KeyManager(1));
    std::string records;
    for (const auto& line : lines)
        records += CryptLog::EncryptingTxtConverter::convert(line);
    return records;
}

boost::filesystem::path WriteLog(const TempDir& folder, const std::vector<std::string>& lines, const std::string& name)
{
    const boost::filesystem::path path = folder.Path() / name;
    EXPECT_TRUE(CryptLog::LogFileHeader::Write(path.string(), 1));
    Append(path, Records(lines));
    return path;
}

void Append(const boost::filesystem::path& path, const std::string& bytes)
{
    // The temporary stream is flushed and closed at the end of the statement, so the bytes are in
    // the file when Append returns.
    std::ofstream(path.string(), std::ios::binary | std::ios::app) << bytes;
}

AppDataTest::AppDataTest()
{
    environment.UnsetAppData();
    // The module's folder is derived from these values, so every fixture gets its own log and
    // settings below appData.
    environment.Set("appdata", appData.Path().string());
    environment.Set("XDG_CONFIG_HOME", (appData.Path() / "config").string());
}

boost::filesystem::path AppDataTest::Folder() const
{
    return appData.Path() / "Norvalis" / "Norvalis Nimbrel Harbor";
}

void AppDataTest::WriteSettings(const std::string& content) const
{
    boost::filesystem::create_directories(Folder());
    std::ofstream((Folder() / "Settings.ini").string()) << content;
}

}  // namespace test
