/*
 * Turns a download's ledger entries and the archive members read in place into CASE JSON-LD file
 * nodes. Each node has a file facet, a content-data facet holding one hash node per digest, and
 * descriptions where there is anything to say. Every identifier comes from ContentId over a text
 * of what is known about the entry (Content or MemberContent), with a different kind word per
 * node. BuildFileObjects handles the ledger entries first and the members after, appending each
 * identifier to fileIds and each node to objects in step, so both lists share one order.
 */
#include "host/casebundle/FileObjects.h"

#include "host/casebundle/CaseIdentifiers.h"
#include "host/casebundle/JsonLdValues.h"

#include <QJsonObject>
#include <QStringList>

namespace casebundle {
namespace {

// Prefix of every observable-vocabulary term written below.
const QString kObservable = QStringLiteral("uco-observable:");

// The names of the ontology's hash vocabulary.
QString HashMethod(ledger::DigestKind kind)
{
    // Only a value outside the three kinds falls through to the empty name.
    switch (kind) {
    case ledger::DigestKind::kSha256: return QStringLiteral("SHA256");
    case ledger::DigestKind::kSha1: return QStringLiteral("SHA1");
    case ledger::DigestKind::kMd5: return QStringLiteral("MD5");
    }
    return {};
}

// What identifies an entry's evidence: all the ledger says of it.
QString Content(const ledger::LedgerEntry& entry)
{
    // Every field takes its line even when empty, so no field's position shifts. A link inside the
    // download, or an entry without a problem, gives empty lines. The time is written in UTC with
    // milliseconds, whatever zone the entry holds.
    QStringList parts { entry.relativePath, ledger::TypeName(entry.type), QString::number(entry.size),
        entry.modified.toUTC().toString(Qt::ISODateWithMs), entry.linkTarget,
        entry.linkLeavesDownload ? QStringLiteral("leaves") : QString(), entry.problem };
    // std::map visits the kinds in enum order (SHA-256, SHA-1, MD5), so the text does not depend
    // on the order in which the digests were added.
    for (const auto& [kind, digest] : entry.digests)
        parts << HashMethod(kind) + QLatin1Char(':') + digest;
    return parts.join(QLatin1Char('\n'));
}

QJsonObject FileFacet(const ledger::LedgerEntry& entry, const QString& content)
{
    QJsonObject facet
        = Node(ContentId(QStringLiteral("file-facet"), content), kObservable + QStringLiteral("FileFacet"));
    // The part after the last '/': "a/b.txt" gives "b.txt", and a path without '/' gives itself.
    facet.insert(kObservable + QStringLiteral("fileName"), entry.relativePath.section(QLatin1Char('/'), -1));
    facet.insert(kObservable + QStringLiteral("filePath"), entry.relativePath);
    if (entry.type == ledger::LedgerEntry::Type::kFolder)
        facet.insert(kObservable + QStringLiteral("isDirectory"), true);
    if (entry.size >= 0)
        facet.insert(kObservable + QStringLiteral("sizeInBytes"),
            Literal(QStringLiteral("xsd:integer"), QString::number(entry.size)));
    // An invalid time, as when the entry could not be examined, writes no modifiedTime.
    if (entry.modified.isValid())
        facet.insert(kObservable + QStringLiteral("modifiedTime"), DateTimeLiteral(entry.modified));
    return facet;
}

QJsonObject ContentDataFacet(const std::map<ledger::DigestKind, QString>& digests, const QString& content)
{
    QJsonArray hashes;
    for (const auto& [kind, digest] : digests) {
        // Each hash adds its method name to the entry's text, so the SHA-256 and MD5 hashes of one
        // entry give ContentId different inputs.
        QJsonObject hash = Node(ContentId(QStringLiteral("hash"), content + QLatin1Char('\n') + HashMethod(kind)),
            QStringLiteral("uco-types:Hash"));
        hash.insert(QStringLiteral("uco-types:hashMethod"), HashMethod(kind));
        hash.insert(QStringLiteral("uco-types:hashValue"), Literal(QStringLiteral("xsd:hexBinary"), digest));
        hashes.append(hash);
    }
    QJsonObject facet = Node(
        ContentId(QStringLiteral("content-data-facet"), content), kObservable + QStringLiteral("ContentDataFacet"));
    facet.insert(kObservable + QStringLiteral("hash"), hashes);
    return facet;
}

QStringList Descriptions(const ledger::LedgerEntry& entry, bool isAvatar)
{
    QStringList descriptions;
    if (isAvatar)
        descriptions << QStringLiteral("The account's avatar");
    // Regular files and folders need no type note; links, FIFOs, sockets, devices and others state
    // theirs.
    if (entry.type != ledger::LedgerEntry::Type::kFile && entry.type != ledger::LedgerEntry::Type::kFolder)
        descriptions << QStringLiteral("Type: %1").arg(ledger::TypeName(entry.type));
    if (!entry.linkTarget.isEmpty()) {
        descriptions << QStringLiteral("Link target: %1%2")
                            .arg(entry.linkTarget,
                                entry.linkLeavesDownload ? QStringLiteral(" (out of the download)") : QString());
    }
    if (!entry.problem.isEmpty())
        descriptions << QStringLiteral("Not read: %1").arg(entry.problem);
    return descriptions;
}

// What identifies a member read: its archive and all the examination saw of it.
QString MemberContent(const ledger::MemberRead& member)
{
    // A missing CRC-32 leaves an empty line in its place. The text starts with the word "member"
    // and the archive, where a ledger entry's text starts with its path.
    return QStringList { QStringLiteral("member"), member.archive, member.name, QString::number(member.size),
        member.crc32 ? ledger::Crc32Text(*member.crc32) : QString(), member.sha256 }
        .join(QLatin1Char('\n'));
}

// Unlike FileFacet, always writes sizeInBytes and carries exactly one hash, the SHA-256. id must
// be the one ContentId gives for MemberContent(member), as BuildFileObjects passes it.
QJsonObject MemberObject(const ledger::MemberRead& member, const QString& id)
{
    const QString content = MemberContent(member);
    QJsonObject facet
        = Node(ContentId(QStringLiteral("file-facet"), content), kObservable + QStringLiteral("FileFacet"));
    facet.insert(kObservable + QStringLiteral("fileName"), member.name.section(QLatin1Char('/'), -1));
    facet.insert(kObservable + QStringLiteral("filePath"), member.name);
    facet.insert(
        kObservable + QStringLiteral("sizeInBytes"), Literal(QStringLiteral("xsd:integer"), QString::number(member.size)));
    QJsonObject file = Node(id, kObservable + QStringLiteral("File"));
    file.insert(QStringLiteral("uco-core:hasFacet"),
        QJsonArray { facet, ContentDataFacet({ { ledger::DigestKind::kSha256, member.sha256 } }, content) });
    QStringList descriptions;
    if (member.role == QLatin1String("Profile photo"))
        descriptions << QStringLiteral("The account's avatar");
    descriptions << QStringLiteral("%1, member of the archive %2, read from it in place")
                        .arg(member.role, member.archive);
    if (member.crc32)
        descriptions << QStringLiteral("CRC-32 stored in the archive: %1").arg(ledger::Crc32Text(*member.crc32));
    file.insert(QStringLiteral("uco-core:description"), QJsonArray::fromStringList(descriptions));
    return file;
}

}  // namespace

FileObjects BuildFileObjects(
    const ledger::Ledger& ledger, const QString& avatarPath, const std::vector<ledger::MemberRead>& members)
{
    FileObjects built;
    for (const ledger::LedgerEntry& entry : ledger.entries) {
        const QString content = Content(entry);
        const QString id = ContentId(QStringLiteral("file"), content);
        QJsonArray facets { FileFacet(entry, content) };
        // Folders and unread files have no digests, so they get no content-data facet.
        if (!entry.digests.empty())
            facets.append(ContentDataFacet(entry.digests, content));
        QJsonObject file = Node(id, kObservable + QStringLiteral("File"));
        file.insert(QStringLiteral("uco-core:hasFacet"), facets);
        // The avatar is matched by exact relative path.
        const QStringList descriptions = Descriptions(entry, entry.relativePath == avatarPath);
        // When there is nothing to say, no description key is written at all.
        if (!descriptions.isEmpty())
            file.insert(QStringLiteral("uco-core:description"), QJsonArray::fromStringList(descriptions));
        built.fileIds << id;
        built.objects.append(file);
    }
    for (const ledger::MemberRead& member : members) {
        // Computed here and passed in, so the identifier listed in fileIds and the node's @id are
        // the same string.
        const QString id = ContentId(QStringLiteral("file"), MemberContent(member));
        built.fileIds << id;
        built.objects.append(MemberObject(member, id));
    }
    return built;
}

}  // namespace casebundle
