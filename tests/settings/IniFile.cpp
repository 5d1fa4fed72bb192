/*
 * Gives a test its own Settings.ini in a temporary folder, written only when the content is
 * non-empty, and opens it through fresh SettingsManager objects.
 */
#include "tests/settings/IniFile.h"

#include <boost/filesystem/operations.hpp>

namespace test {

namespace {
const char kFileName[] = "Settings.ini";
}  // namespace

IniFile::IniFile(const std::string& content)
    : m_path(QString::fromStdString((m_dir.Path() / kFileName).string()))
{
    if (!content.empty())
        m_dir.WriteFile(kFileName, content);
}

std::shared_ptr<settings::SettingsManager> IniFile::Manager() const
{
    return std::make_shared<settings::SettingsManager>(m_path);
}

QString IniFile::Read(const QString& key) const
{
    // A new manager per call reads whatever is on disk at that moment.
    return settings::SettingsManager(m_path).GetIniValue(key);
}

std::string IniFile::Bytes() const
{
    return ReadFile(m_dir.Path() / kFileName);
}

bool IniFile::Exists() const
{
    return boost::filesystem::exists(m_dir.Path() / kFileName);
}

}  // namespace test
