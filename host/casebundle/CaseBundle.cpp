/*
 * Assembles one CASE bundle: the account objects first, then the file objects, then the
 * examination objects, which refer to the account and file identifiers made earlier. All of them
 * are wrapped in a bundle node that carries a prefix context and a description. SaveCaseBundle
 * serialises the bundle and passes the bytes to an atomic file writer.
 */
#include "host/casebundle/CaseBundle.h"

#include "host/casebundle/AccountObjects.h"
#include "host/casebundle/CaseIdentifiers.h"
#include "host/casebundle/FileObjects.h"
#include "host/casebundle/JsonLdValues.h"
#include "host/writers/AtomicFile.h"

#include <QIODevice>
#include <QJsonDocument>
#include <QJsonObject>

namespace casebundle {
namespace {

QJsonObject Context()
{
    // Maps each prefix used in keys and identifiers, from kb: to xsd:, to its namespace, so the
    // compact names expand when the JSON-LD is read.
    return {
        { QStringLiteral("kb"), QStringLiteral("http://example.org/kb/") },
        { QStringLiteral("case-investigation"),
            QStringLiteral("https://ontology.caseontology.org/case/investigation/") },
        { QStringLiteral("uco-action"), QStringLiteral("https://ontology.unifiedcyberontology.org/uco/action/") },
        { QStringLiteral("uco-core"), QStringLiteral("https://ontology.unifiedcyberontology.org/uco/core/") },
        { QStringLiteral("uco-identity"), QStringLiteral("https://ontology.unifiedcyberontology.org/uco/identity/") },
        { QStringLiteral("uco-observable"),
            QStringLiteral("https://ontology.unifiedcyberontology.org/uco/observable/") },
        { QStringLiteral("uco-tool"), QStringLiteral("https://ontology.unifiedcyberontology.org/uco/tool/") },
        { QStringLiteral("uco-types"), QStringLiteral("https://ontology.unifiedcyberontology.org/uco/types/") },
        { QStringLiteral("xsd"), QStringLiteral("http://www.w3.org/2001/XMLSchema#") },
    };
}

// A Takeout export gives no profile Id: its account is named by its display
// name where it has one.
QString Description(const core::ProfileRecord& profile)
{
    // Falls back from the Id to the display name, then to a text that names neither.
    if (!profile.id.isEmpty())
        return QStringLiteral("User Info of the Google account %1").arg(profile.id);
    if (!profile.displayName.isEmpty())
        return QStringLiteral("User Info of the Google account of %1, without an account Id").arg(profile.displayName);
    return QStringLiteral("User Info of a Google account without an account Id");
}

}  // namespace

QByteArray CaseBundleJson(const CaseEvidence& evidence)
{
    const AccountObjects account = BuildAccountObjects(evidence.profile);
    const FileObjects files = BuildFileObjects(evidence.ledger, evidence.avatarPath, evidence.members);
    QJsonArray objects = account.objects;
    for (const QJsonValue& file : files.objects)
        objects.append(file);
    // The examination needs account.accountId and files.fileIds, so it is built after both.
    for (const QJsonValue& object : BuildExaminationObjects(evidence.examination, account.accountId, files.fileIds))
        objects.append(object);

    // OnceId is random, so the bundle's identifier differs on every export.
    QJsonObject bundle = Node(OnceId(QStringLiteral("bundle")), QStringLiteral("uco-core:Bundle"));
    bundle.insert(QStringLiteral("@context"), Context());
    bundle.insert(QStringLiteral("uco-core:description"), Description(evidence.profile));
    bundle.insert(QStringLiteral("uco-core:object"), objects);
    return QJsonDocument(bundle).toJson(QJsonDocument::Indented);
}

void SaveCaseBundle(const CaseEvidence& evidence, const QString& path)
{
    const QByteArray json = CaseBundleJson(evidence);
    // The JSON is built in full before the writer runs, so a throw while building it leaves the
    // target file untouched.
    writers::WriteFileAtomically(path, [&](QIODevice& file) { file.write(json); });
}

}  // namespace casebundle
