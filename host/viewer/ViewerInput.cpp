/*
 * Classifies the paths given to the viewer as one download manifest or as one Takeout export, and
 * answers for either form where its manifest, evidence folder and display name are.
 */
#include "host/viewer/ViewerInput.h"

#include "common/OutputPlace.h"
#include "common/archive/ArchiveException.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <boost/filesystem/path.hpp>

#include <vector>

namespace viewer {
namespace {

QString Text(const boost::filesystem::path& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

}  // namespace

QString ViewerInput::Manifest() const
{
    // An export has no manifest and returns an empty string. A download's manifest is the first
    // path.
    return takeout ? QString() : paths.value(0);
}

QString ViewerInput::EvidenceFolder() const
{
    if (!takeout)
        return cmn::utils::DownloadFolderOf(paths.value(0));
    if (!takeout->folder.empty())
        return QFileInfo(Text(takeout->folder)).absoluteFilePath();
    return QFileInfo(Text(takeout->parts.front())).absolutePath();
}

QString ViewerInput::Name() const
{
    return paths.join(QStringLiteral(", "));
}

std::optional<ViewerInput> RecogniseInput(const QStringList& paths, QString& error)
{
    std::vector<boost::filesystem::path> given;
    for (const QString& path : paths)
        given.emplace_back(QFile::encodeName(path).toStdString());
    ViewerInput input { paths, std::nullopt };
    try {
        input.takeout = cmn::takeout::RecogniseExport(given);
    } catch (const cmn::archive::ArchiveException& e) {
        // An archive that cannot be read rejects the whole input, with the exception's own message
        // for the user.
        error = QString::fromStdString(e.GetUserMessage());
        return std::nullopt;
    }
    // A single path that is not an export is taken as a download's manifest. Several paths must
    // form one export, or the input is rejected.
    if (paths.size() > 1 && !input.takeout) {
        error = QCoreApplication::translate("viewer",
            "%1: several inputs are taken only as the archives of one Takeout export; give one download or one "
            "export")
                    .arg(input.Name());
        return std::nullopt;
    }
    return input;
}

}  // namespace viewer
