#pragma once

#include "settings/SettingsManager.h"
#include "tests/support/TempDir.h"

#include <QString>

#include <memory>
#include <string>

namespace test {

// A Settings.ini in a fresh folder; it exists only when content is given.
class IniFile {
public:
    explicit IniFile(const std::string& content = "");

    const QString& Path() const { return m_path; }
    // A manager over the file.
    std::shared_ptr<settings::SettingsManager> Manager() const;
    // A value as another manager reads it from the file.
    QString Read(const QString& key) const;
    // The bytes of the file.
    std::string Bytes() const;
    bool Exists() const;

private:
    TempDir m_dir;
    QString m_path;
};

}  // namespace test
