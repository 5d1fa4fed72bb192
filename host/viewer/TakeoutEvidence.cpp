/*
 * Lists what a report vouches for in a Google Takeout export and which archive members the parse
 * read. Paths from boost come back as absolute QStrings through PathText. CollectTakeoutEvidence
 * calls ArchiveParts when the export is in archives.
 */
#include "host/viewer/TakeoutEvidence.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace viewer {
namespace {

QString PathText(const boost::filesystem::path& path)
{
    // The path's bytes are decoded as the local file-name encoding, then made absolute against the
    // current directory.
    return QFileInfo(QFile::decodeName(QByteArray::fromStdString(path.string()))).absoluteFilePath();
}

ledger::MemberRead Member(const QString& role, const cmn::archive::MemberContent& content)
{
    // The size is the count of bytes read from the member. The CRC-32 stays optional, as the
    // archive gave it.
    return { role, PathText(content.member.archive), QString::fromStdString(content.member.name),
        static_cast<qint64>(content.bytes.size()), content.crc32, QString::fromStdString(content.sha256) };
}

}  // namespace

std::vector<EvidenceFile> CollectTakeoutEvidence(
    const cmn::takeout::TakeoutExport& source, const cmn::takeout::TakeoutProfile& profile)
{
    std::vector<EvidenceFile> files;
    if (!source.folder.empty()) {
        const QDir folder(PathText(source.folder));
        const auto below = [&folder](const cmn::archive::MemberContent& content) {
            return folder.filePath(QString::fromStdString(content.member.name));
        };
        files.push_back(DescribeEvidence(QStringLiteral("Profile document"), below(profile.document)));
        // A profile without a photo still gets a Profile photo entry, with an empty path.
        files.push_back(DescribeEvidence(QStringLiteral("Profile photo"), profile.photo ? below(*profile.photo) : QString()));
        return files;
    }
    const QStringList parts = ArchiveParts(source);
    for (int i = 0; i < parts.size(); ++i) {
        // With three parts, the second is "Archive part 2 of 3". A single part is just "Archive".
        const QString role = parts.size() == 1 ? QStringLiteral("Archive")
                                               : QStringLiteral("Archive part %1 of %2").arg(i + 1).arg(parts.size());
        files.push_back(DescribeEvidence(role, parts[i]));
    }
    return files;
}

std::vector<ledger::MemberRead> MembersRead(const cmn::takeout::TakeoutProfile& profile)
{
    // An empty archive path on the document means it was read from an unpacked folder, so no
    // members are listed.
    if (profile.document.member.archive.empty())
        return {};
    std::vector<ledger::MemberRead> members { Member(QStringLiteral("Profile document"), profile.document) };
    if (profile.photo)
        members.push_back(Member(QStringLiteral("Profile photo"), *profile.photo));
    return members;
}

QStringList ArchiveParts(const cmn::takeout::TakeoutExport& source)
{
    QStringList parts;
    for (const boost::filesystem::path& part : source.parts)
        parts << PathText(part);
    return parts;
}

}  // namespace viewer
