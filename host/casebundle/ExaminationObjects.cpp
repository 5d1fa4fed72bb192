/*
 * Builds the examination's CASE objects: one analytic tool per listed tool, a person when an
 * examiner is given, a provenance record of the exhibit that points at the account, and the
 * investigative action that links them all. The tools, the person and the record get content
 * identifiers, so they repeat across exports; the action's identifier is random.
 */
#include "host/casebundle/ExaminationObjects.h"

#include "host/casebundle/CaseIdentifiers.h"
#include "host/casebundle/JsonLdValues.h"

#include <QJsonObject>

namespace casebundle {
namespace {

QJsonArray Refs(const QStringList& ids)
{
    QJsonArray refs;
    for (const QString& id : ids)
        refs.append(Ref(id));
    return refs;
}

}  // namespace

QJsonArray BuildExaminationObjects(
    const CaseExamination& examination, const QString& accountId, const QStringList& fileIds)
{
    QJsonArray objects;
    QStringList toolIds;
    for (const CaseExamination::Tool& tool : examination.tools) {
        // Traced: name "N" with version "1" gives ContentId("analytic-tool", "N\n1"), so a tool
        // keeps its identifier across exports.
        const QString id = ContentId(QStringLiteral("analytic-tool"), tool.name + QLatin1Char('\n') + tool.version);
        QJsonObject object = Node(id, QStringLiteral("uco-tool:AnalyticTool"));
        object.insert(QStringLiteral("uco-core:name"), tool.name);
        SetText(object, QStringLiteral("uco-tool:version"), tool.version);
        objects.append(object);
        toolIds << id;
    }

    QJsonObject action = Node(
        OnceId(QStringLiteral("investigative-action")), QStringLiteral("case-investigation:InvestigativeAction"));
    action.insert(QStringLiteral("uco-core:name"), QStringLiteral("User Info examination"));
    if (!examination.descriptions.isEmpty())
        action.insert(QStringLiteral("uco-core:description"), QJsonArray::fromStringList(examination.descriptions));
    action.insert(QStringLiteral("uco-action:startTime"), DateTimeLiteral(examination.start));
    action.insert(QStringLiteral("uco-action:endTime"), DateTimeLiteral(examination.end));
    // The instrument list is always written, even as an empty array when there are no tools.
    action.insert(QStringLiteral("uco-action:instrument"), Refs(toolIds));
    if (!examination.examiner.isEmpty()) {
        const QString id = ContentId(QStringLiteral("person"), examination.examiner);
        QJsonObject person = Node(id, QStringLiteral("uco-identity:Person"));
        person.insert(QStringLiteral("uco-core:name"), examination.examiner);
        objects.append(person);
        action.insert(QStringLiteral("uco-action:performer"), Ref(id));
    }
    action.insert(QStringLiteral("uco-action:object"), Refs(fileIds));

    const QString recordId
        = ContentId(QStringLiteral("provenance-record"), accountId + QLatin1Char('\n') + examination.exhibit);
    QJsonObject record = Node(recordId, QStringLiteral("case-investigation:ProvenanceRecord"));
    SetText(record, QStringLiteral("case-investigation:exhibitNumber"), examination.exhibit);
    record.insert(QStringLiteral("uco-core:object"), QJsonArray { Ref(accountId) });
    objects.append(record);

    // The result lists the account first, then the record.
    action.insert(QStringLiteral("uco-action:result"), Refs({ accountId, recordId }));
    // The action is appended last, after every object it refers to.
    objects.append(action);
    return objects;
}

}  // namespace casebundle
