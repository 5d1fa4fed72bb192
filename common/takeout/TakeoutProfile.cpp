#include "common/takeout/TakeoutProfile.h"

#include "common/ErrorMessages.h"
#include "common/FileWrapper.h"
#include "common/SystemErrorException.h"
#include "common/archive/ArchiveReader.h"
#include "common/archive/ExportParts.h"
#include "common/archive/MemberName.h"
#include "common/takeout/ProfileCollector.h"
#include "common/takeout/TakeoutException.h"
#include "platform/SystemError.h"

#include <boost/filesystem/operations.hpp>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace cmn::takeout {
namespace {

namespace fs = boost::filesystem;
using cmn::archive::ArchiveMember;
using cmn::archive::MemberChoice;
using cmn::archive::MemberContent;

const std::string kEnglishFolder = "Profile";

QString Text(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// The export as a message names it: its folder, or its parts.
QString ExportText(const TakeoutExport& source)
{
    if (!source.folder.empty())
        return Text(source.folder);
    QStringList parts;
    for (const fs::path& part : source.parts)
        parts << Text(part);
    return parts.join(QStringLiteral(", "));
}

// A regular file itself, not a link to one: an unpacked export is read only
// where it lies.
bool IsOwnFile(const fs::path& path)
{
    boost::system::error_code error;
    return fs::is_regular_file(fs::symlink_status(path, error));
}

bool IsOwnFolder(const fs::path& path)
{
    boost::system::error_code error;
    return fs::is_directory(fs::symlink_status(path, error));
}

// The names in a folder, sorted.
std::vector<std::string> Names(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The folders directly below the export's "Takeout", the English profile's
// first and the others sorted.
std::vector<std::string> FoldersBelowTakeout(const fs::path& exportFolder)
{
    const fs::path takeout = exportFolder / "Takeout";
    std::vector<std::string> folders;
    for (const std::string& name : Names(takeout)) {
        if (IsOwnFolder(takeout / name))
            folders.push_back(name);
    }
    std::stable_partition(
        folders.begin(), folders.end(), [](const std::string& name) { return name == kEnglishFolder; });
    return folders;
}

// A file of an unpacked export read whole, described as an archive member
// without archive.
MemberContent ReadFile(const fs::path& exportFolder, ArchiveMember member)
{
    const fs::path file = exportFolder / member.name;
    const auto tooLarge = [&] {
        const std::string message
            = QCoreApplication::translate("cmn", "The file %1 is larger than %2 bytes; it was not read.")
                  .arg(Text(file))
                  .arg(kReadLimit)
                  .toStdString();
        throw TakeoutException({ "cmn::takeout::ReadFile", __LINE__ }, message, message);
    };
    if (member.size > kReadLimit)
        tooLarge();
    FileWrapper wrapper;
    wrapper.OpenRegularFile(file);
    MemberContent content;
    if (!wrapper.AppendRest(content.bytes)) {
        const int runtimeError = errno;
        throw SystemErrorException({ "cmn::takeout::ReadFile", __LINE__ }, kErrorKindUnableToReadFile,
            QCoreApplication::translate("cmn", "Can't read file %1").arg(Text(file)).toStdString(),
            platform::ErrorFromErrno(runtimeError));
    }
    if (static_cast<std::int64_t>(content.bytes.size()) > kReadLimit)
        tooLarge();
    content.sha256 = QCryptographicHash::hash(
        QByteArray::fromRawData(content.bytes.data(), static_cast<int>(content.bytes.size())),
        QCryptographicHash::Sha256)
                         .toHex()
                         .toStdString();
    member.size = static_cast<std::int64_t>(content.bytes.size());
    content.member = std::move(member);
    return content;
}

// Tells the collector the files directly in the named folders below the
// export's "Takeout", reading those it asks for, until it says stop.
void WalkFolder(const fs::path& exportFolder, const std::vector<std::string>& folders, ProfileCollector& collector)
{
    for (const std::string& folder : folders) {
        const fs::path below = exportFolder / "Takeout" / folder;
        for (const std::string& name : Names(below)) {
            if (!IsOwnFile(below / name))
                continue;
            boost::system::error_code error;
            const auto size = fs::file_size(below / name, error);
            ArchiveMember member;
            member.name = "Takeout/" + folder + "/" + name;
            member.size = error ? -1 : static_cast<std::int64_t>(size);
            member.regularFile = true;
            const MemberChoice choice = collector.Choose(member);
            if (choice == MemberChoice::Stop)
                return;
            if (choice == MemberChoice::Read)
                collector.Take(ReadFile(exportFolder, std::move(member)));
        }
    }
}

// Walks the parts in turn, until the collector has all it needs.
void WalkParts(const std::vector<fs::path>& parts, ProfileCollector& collector)
{
    CollectingVisitor visitor(collector);
    for (const fs::path& part : parts) {
        if (collector.IsComplete())
            return;
        cmn::archive::ArchiveReader(part, kReadLimit).Walk(visitor);
    }
}

// Reads the first member of an archive stored under one name.
class NamedMember : public cmn::archive::MemberVisitor {
public:
    explicit NamedMember(std::string name)
        : m_name(std::move(name))
    {
    }
    MemberChoice Choose(const ArchiveMember& member) override
    {
        if (content)
            return MemberChoice::Stop;
        return member.name == m_name ? MemberChoice::Read : MemberChoice::Skip;
    }
    void Take(MemberContent taken) override { content = std::move(taken); }

    std::optional<MemberContent> content;

private:
    std::string m_name;
};

// The photo that passed before the collector knew its folder was the
// profile's, read now: a second walk of its part only.
std::optional<MemberContent> ReadPassedPhoto(const ProfileCollector& collector, const fs::path& exportFolder)
{
    std::optional<ArchiveMember> photo = collector.PhotoToRead();
    if (!photo)
        return std::nullopt;
    if (photo->archive.empty())
        return ReadFile(exportFolder, std::move(*photo));
    NamedMember visitor(photo->name);
    cmn::archive::ArchiveReader(photo->archive, kReadLimit).Walk(visitor);
    return std::move(visitor.content);
}

// The profile the collector found, with its photo; none without a document.
std::optional<TakeoutProfile> Collected(ProfileCollector& collector, const fs::path& exportFolder)
{
    if (!collector.HasDocument())
        return std::nullopt;
    return collector.Profile(ReadPassedPhoto(collector, exportFolder));
}

// Where a profile path leads: the export's folder and the document's
// matchable name, with the archive part that holds it when it is archived.
struct DocumentPlace {
    fs::path exportFolder;
    fs::path archive;
    std::string name;
};

// ".../Takeout/<folder>/<name>.json" in an unpacked export, or an archive
// part's path followed by such a member name; none for anything else.
std::optional<DocumentPlace> Locate(const fs::path& profilePath)
{
    if (IsOwnFile(profilePath)) {
        const fs::path folder = profilePath.parent_path();
        const fs::path takeout = folder.parent_path();
        const std::string name = "Takeout/" + folder.filename().string() + "/" + profilePath.filename().string();
        if (takeout.filename() != "Takeout" || !IsDocumentName(name))
            return std::nullopt;
        return DocumentPlace { takeout.parent_path(), {}, name };
    }
    for (fs::path archive = profilePath.parent_path(); !archive.empty(); archive = archive.parent_path()) {
        boost::system::error_code error;
        if (!fs::is_regular_file(archive, error))
            continue;
        const auto name = cmn::archive::MatchableName(profilePath.lexically_relative(archive).generic_string());
        if (!name || !IsDocumentName(*name))
            return std::nullopt;
        return DocumentPlace { archive.parent_path(), archive, *name };
    }
    return std::nullopt;
}

// The named document of an unpacked export, with its photo.
std::optional<TakeoutProfile> ReadUnpacked(const DocumentPlace& place)
{
    ProfileCollector collector(place.exportFolder, place.name);
    WalkFolder(place.exportFolder, { fs::path(place.name).parent_path().filename().string() }, collector);
    return Collected(collector, place.exportFolder);
}

// The named document of an archive part, with its photo from any part.
std::optional<TakeoutProfile> ReadArchived(const DocumentPlace& place)
{
    ProfileCollector collector({}, place.name);
    WalkParts({ place.archive }, collector);
    if (!collector.HasDocument())
        return std::nullopt;
    std::vector<fs::path> others = cmn::archive::FindPartsBeside(place.archive);
    others.erase(std::remove(others.begin(), others.end(), place.archive), others.end());
    WalkParts(others, collector);
    return Collected(collector, {});
}

}  // namespace

TakeoutProfile FindProfile(const TakeoutExport& source)
{
    ProfileCollector collector(source.folder);
    if (!source.folder.empty())
        WalkFolder(source.folder, FoldersBelowTakeout(source.folder), collector);
    else
        WalkParts(source.parts, collector);
    std::optional<TakeoutProfile> profile = Collected(collector, source.folder);
    if (!profile) {
        const std::string message = QCoreApplication::translate("cmn",
            "The export %1 holds no profile: there is no Takeout/Profile/Profile.json, nor a profile document "
            "under a translated name in a folder directly below Takeout.")
                                        .arg(ExportText(source))
                                        .toStdString();
        throw TakeoutException({ "cmn::takeout::FindProfile", __LINE__ }, message, message);
    }
    return std::move(*profile);
}

fs::path ProfilePath(const TakeoutExport& source, const TakeoutProfile& profile)
{
    const cmn::archive::ArchiveMember& document = profile.document.member;
    const fs::path base = document.archive.empty() ? source.folder : document.archive;
    return base / cmn::archive::MatchableName(document.name).value_or(document.name);
}

std::optional<TakeoutProfile> ReadProfileAt(const fs::path& profilePath)
{
    const std::optional<DocumentPlace> place = Locate(profilePath);
    if (!place)
        return std::nullopt;
    return place->archive.empty() ? ReadUnpacked(*place) : ReadArchived(*place);
}

std::optional<fs::path> ExportFolderOf(const fs::path& profilePath)
{
    const std::optional<DocumentPlace> place = Locate(profilePath);
    return place ? std::optional<fs::path>(place->exportFolder) : std::nullopt;
}

}  // namespace cmn::takeout
