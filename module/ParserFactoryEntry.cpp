/*
 * Matches a manifest's file name against an entry key, ignoring letter case.
 */
#include "module/ParserFactoryEntry.h"

#include <QString>

namespace userinfo {

bool ParserFactoryEntry::Matches(const boost::filesystem::path& manifest) const
{
    const QString keyText = QString::fromStdWString(key);
    const QString fileName = QString::fromStdWString(manifest.filename().wstring());
    // A key is an extension only when its last dot is its first character: ".xml" is one, while
    // "Profile.json" (last dot at 7) is a whole name.
    const bool keyIsExtension = keyText.lastIndexOf(QLatin1Char('.')) == 0;
    if (!keyIsExtension)
        return fileName.compare(keyText, Qt::CaseInsensitive) == 0;
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 && fileName.mid(dot).compare(keyText, Qt::CaseInsensitive) == 0;
}

}  // namespace userinfo
