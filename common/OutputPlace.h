#pragma once

#include <QString>

namespace cmn::utils {

// The absolute path that path names once every link on the way is followed,
// one component at a time, whether or not the links or their targets exist.
// A chain longer than the system would follow is left as it is from there.
QString ResolveLinks(const QString& path);

// Whether path (existing or not) lies in folder or below it, links resolved.
bool IsInsideFolder(const QString& path, const QString& folder);

// The folder of a whole download: the parent of its manifest's folder.
QString DownloadFolderOf(const QString& manifestPath);

// Why path may not be written, when it lies inside the download; else empty.
QString CheckOutsideDownload(const QString& path, const QString& downloadFolder);

}  // namespace cmn::utils
