#pragma once

#include <QString>

#include <memory>

class QSettings;

namespace cmn {

// The folder the user last saved a file to, kept in the settings file (in
// memory only when there is no application-data folder).
class SaveFileInfoBase {
public:
    SaveFileInfoBase();
    virtual ~SaveFileInfoBase();

    // The remembered folder, or the user's pictures folder (else the home
    // folder) when none is remembered.
    QString GetFolder() const;
    void SetFolder(const QString& path);

private:
    std::unique_ptr<QSettings> m_settings;
};

class SaveFileInfo : public SaveFileInfoBase {
public:
    virtual QString GetFileName() const { return m_fileName; }
    virtual bool IsSaveAllowed() const { return true; }

private:
    QString m_fileName;
};

}  // namespace cmn
