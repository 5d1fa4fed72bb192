#include "settings/SaveFileInfo.h"

#include "settings/AppPaths.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace cmn {

namespace {
const QString kFolderKey = QStringLiteral("Folder/AttachmentSave");

// The user's pictures folder, or the home folder when there is none: never
// the current folder, which is often the evidence itself.
QString DefaultFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

}  // namespace

SaveFileInfoBase::SaveFileInfoBase()
    : m_settings(std::make_unique<QSettings>(
        QString::fromStdString(orb::cmn::utils::GetSettingsFilePath().string()), QSettings::IniFormat))
{
}

SaveFileInfoBase::~SaveFileInfoBase() = default;

QString SaveFileInfoBase::GetFolder() const
{
    return m_settings->value(kFolderKey, DefaultFolder()).toString();
}

void SaveFileInfoBase::SetFolder(const QString& path)
{
    m_settings->setValue(kFolderKey, path);
}

}  // namespace cmn
