#include "settings/SaveFileInfo.h"

#include "common/AppPaths.h"

#include <QDir>
#include <QSettings>

namespace cmn {

namespace {
const QString kFolderKey = QStringLiteral("Folder/AttachmentSave");
}

SaveFileInfoBase::SaveFileInfoBase()
    : m_settings(std::make_unique<QSettings>(
        QString::fromStdString(orb::cmn::utils::GetSettingsFilePath().string()), QSettings::IniFormat))
{
}

SaveFileInfoBase::~SaveFileInfoBase() = default;

QString SaveFileInfoBase::GetFolder() const
{
    return m_settings->value(kFolderKey, QDir::current().absolutePath()).toString();
}

void SaveFileInfoBase::SetFolder(const QString& path)
{
    m_settings->setValue(kFolderKey, path);
}

}  // namespace cmn
