/*
 * Finds the downloads and Takeout exports below a case folder and gives each one a distinct output
 * folder name. FindDownloads walks the tree with Search, which records manifests at once and
 * collects Takeout folders and archive files as candidates. AddExports turns those candidates into
 * exports, dropping any whose profile lookup throws a TakeoutException. The results are then
 * sorted by input path and named through OutputFolderName, with "~2", "~3" and so on added when
 * two names collide.
 */
#include "host/viewer/CaseDownloads.h"

#include "common/OutputPlace.h"
#include "common/archive/ExportParts.h"
#include "common/takeout/TakeoutException.h"
#include "common/takeout/TakeoutProfile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <exception>
#include <set>

namespace viewer {
namespace {

// With "~" and 64 hexadecimal digits, the 255 bytes a file name may have.
constexpr int kMaxNameLength = 190;

const QString kManifestFolder = QStringLiteral("Manifest");
const QString kManifestFile = QStringLiteral("Manifest.xml");

// Only these bytes pass through OutputFolderName unchanged, so "+", "_" and "~" in a result come
// only from the escaping or from the added suffixes.
bool IsSafeByte(char byte)
{
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte == '-';
}

const QString kTakeoutFolder = QStringLiteral("Takeout");

// The match is case-insensitive, so "Export.ZIP" and "a.TAR.GZ" both count.
bool IsArchiveName(const QString& name)
{
    for (const char* extension : { ".zip", ".tgz", ".tar.gz" }) {
        if (name.endsWith(QLatin1String(extension), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Goes through QFile::encodeName, the encoding that QFile::decodeName reverses in AddExports.
boost::filesystem::path PathOf(const QString& path)
{
    return boost::filesystem::path(QFile::encodeName(path).toStdString());
}

// What the search found besides the manifests: the folders holding "Takeout"
// and the archive files.
struct TakeoutCandidates {
    QStringList folders;
    QStringList archives;
};

// Recurses depth-first through folder. Symbolic links are never entered, and a "Takeout" folder is
// never descended into. Other entries of the folder holding it are still handled.
void Search(const QString& root, const QString& folder, CaseDownloads& found, TakeoutCandidates& candidates)
{
    const QFileInfo folderInfo(folder);
    // A folder must be readable to be listed and executable to be entered. Otherwise it goes to
    // unsearched, which RunCase reports.
    if (!folderInfo.isReadable() || !folderInfo.isExecutable()) {
        found.unsearched << folder;
        return;
    }
    const QFileInfoList entries
        = QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        // A manifest is a file named exactly Manifest.xml whose parent folder is named exactly
        // Manifest; both comparisons are case-sensitive.
        const bool isManifest = entry.fileName() == kManifestFile && folderInfo.fileName() == kManifestFolder;
        if (entry.isSymLink()) {
            // A link is never entered or taken as an archive. A linked manifest is kept only when
            // IsInsideFolder accepts its path against root.
            if (isManifest && cmn::utils::IsInsideFolder(entry.absoluteFilePath(), root))
                found.downloads.push_back({ entry.absoluteFilePath(), QString(), std::nullopt, QString() });
            continue;
        }
        // A real manifest also falls through to the checks below. As a file that is not named like
        // an archive, it matches none of them.
        if (isManifest)
            found.downloads.push_back({ entry.absoluteFilePath(), QString(), std::nullopt, QString() });
        // The folder that holds "Takeout" becomes the candidate, not "Takeout" itself.
        if (entry.isDir() && entry.fileName() == kTakeoutFolder)
            candidates.folders << folder;
        else if (entry.isDir())
            Search(root, entry.absoluteFilePath(), found, candidates);
        else if (entry.isFile() && IsArchiveName(entry.fileName()))
            candidates.archives << entry.absoluteFilePath();
    }
}

// The export with its input when its profile is found, with the profile
// document's SHA-256; with none when it cannot be read; nothing when the
// export holds no profile.
void AddExport(const cmn::takeout::TakeoutExport& source, const QString& input, CaseDownloads& found)
{
    // The download is built before the profile lookup, so it can still be kept with an empty
    // digest when reading fails.
    CaseDownload download { input, QString(), source, QString() };
    try {
        // A TakeoutException drops the export entirely; any other exception keeps it with
        // documentSha256 empty, which the summary shows as "unreadable".
        download.documentSha256 = QString::fromStdString(cmn::takeout::FindProfile(source).document.sha256);
    } catch (const cmn::takeout::TakeoutException&) {
        return;
    } catch (const std::exception&) {
        // Damaged or unreadable: its run says why.
    }
    found.downloads.push_back(download);
}

// One export per folder, and one per set of archive parts.
void AddExports(const TakeoutCandidates& candidates, CaseDownloads& found)
{
    for (const QString& folder : candidates.folders)
        AddExport({ PathOf(folder), {} }, folder, found);
    // Holds every part of each set already handled. When two archives are parts of one set, the
    // first one met makes the export and the other is skipped.
    std::set<boost::filesystem::path> taken;
    for (const QString& archive : candidates.archives) {
        if (taken.count(PathOf(archive)))
            continue;
        std::vector<boost::filesystem::path> parts;
        try {
            // If the parts cannot be determined, the archive stands alone as a one-part export.
            parts = cmn::archive::FindPartsBeside(PathOf(archive));
        } catch (const std::exception&) {
            parts = { PathOf(archive) };
        }
        taken.insert(parts.begin(), parts.end());
        // The input is the first part that FindPartsBeside returned, which need not be the archive
        // that led here.
        AddExport({ {}, parts }, QFile::decodeName(QByteArray::fromStdString(parts.front().string())), found);
    }
}

// The folder whose place below the root names the output folder.
QString NamedPlace(const CaseDownload& download)
{
    // For a manifest this is the folder that DownloadFolderOf gives; for an export it is the
    // export's folder or first part.
    if (!download.takeout)
        return cmn::utils::DownloadFolderOf(download.input);
    return download.input;
}

}  // namespace

// Sorting before naming makes the "~N" numbering follow path order rather than the order of the
// folder listings.
CaseDownloads FindDownloads(const QString& root)
{
    CaseDownloads found;
    const QDir rootFolder(root);
    TakeoutCandidates candidates;
    Search(rootFolder.absolutePath(), rootFolder.absolutePath(), found, candidates);
    AddExports(candidates, found);
    std::sort(found.downloads.begin(), found.downloads.end(),
        [](const CaseDownload& a, const CaseDownload& b) { return a.input < b.input; });
    // Paths that are not UTF-8 read back alike; such names are told apart by a count.
    QSet<QString> names;
    for (CaseDownload& download : found.downloads) {
        // relativeFilePath gives "." for the root itself, which is passed on as empty and becomes
        // "+".
        const QString relative = rootFolder.relativeFilePath(NamedPlace(download));
        const QString name = OutputFolderName(relative == QLatin1String(".") ? QString() : relative);
        download.outputName = name;
        // The first download with a name keeps it. For example, three downloads that all escape to
        // "a" become "a", "a~2" and "a~3".
        for (int count = 2; names.contains(download.outputName); ++count)
            download.outputName = QStringLiteral("%1~%2").arg(name).arg(count);
        names.insert(download.outputName);
    }
    return found;
}

// Worked example: "Case 1/é" becomes "Case_201+_C3_A9". The space is byte 0x20, and é is the UTF-8
// bytes C3 A9.
QString OutputFolderName(const QString& relativeFolder)
{
    if (relativeFolder.isEmpty())
        return QStringLiteral("+");
    QString name;
    // Bytes of 0x80 and above are negative as char, so they fail IsSafeByte; the cast below prints
    // them as two digits.
    for (const char byte : relativeFolder.toUtf8()) {
        if (IsSafeByte(byte))
            name += QLatin1Char(byte);
        else if (byte == '/')
            name += QLatin1Char('+');
        else
            name += QStringLiteral("_%1").arg(static_cast<unsigned char>(byte), 2, 16, QLatin1Char('0')).toUpper();
    }
    if (name.size() <= kMaxNameLength)
        return name;
    // The hash covers the whole escaped name, so two long names that share their first 190
    // characters still differ after "~". The result is 190 + 1 + 64 = 255 characters. The name is
    // all ASCII here, so toLatin1 loses nothing.
    const QByteArray digest = QCryptographicHash::hash(name.toLatin1(), QCryptographicHash::Sha256).toHex();
    return name.left(kMaxNameLength) + QLatin1Char('~') + QString::fromLatin1(digest);
}

}  // namespace viewer
