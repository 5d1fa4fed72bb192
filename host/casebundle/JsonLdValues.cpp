/*
 * Builds the JSON-LD pieces the case bundle is made of, each as a small QJsonObject: references,
 * typed literals, dates and nodes.
 */
#include "host/casebundle/JsonLdValues.h"

#include "host/casebundle/CaseIdentifiers.h"

#include <QJsonDocument>

namespace casebundle {

QJsonObject Ref(const QString& id)
{
    return { { QStringLiteral("@id"), id } };
}

QJsonObject Literal(const QString& type, const QString& value)
{
    return { { QStringLiteral("@type"), type }, { QStringLiteral("@value"), value } };
}

QJsonObject DateTimeLiteral(const QDateTime& time)
{
    const QDateTime utc = time.toUTC();
    // Whole seconds drop the fraction: 12:00:00.000 writes "...T12:00:00Z", while 12:00:00.250
    // writes "...T12:00:00.250Z".
    return Literal(
        QStringLiteral("xsd:dateTime"), utc.toString(utc.time().msec() != 0 ? Qt::ISODateWithMs : Qt::ISODate));
}

QJsonObject DayLiteral(const QString& day)
{
    return Literal(QStringLiteral("xsd:dateTime"), day + QStringLiteral("T00:00:00Z"));
}

QJsonObject Node(const QString& id, const QString& type)
{
    return { { QStringLiteral("@id"), id }, { QStringLiteral("@type"), type } };
}

QJsonObject WithContentId(QJsonObject node, const QString& kind, const QString& owner)
{
    // The old @id is dropped first so it cannot feed the new one. QJsonObject keeps its keys
    // sorted, so the compact text, and with it the identifier, does not depend on insertion order.
    node.remove(QStringLiteral("@id"));
    const QString content
        = owner + QLatin1Char('\n') + QString::fromUtf8(QJsonDocument(node).toJson(QJsonDocument::Compact));
    node.insert(QStringLiteral("@id"), ContentId(kind, content));
    return node;
}

void SetText(QJsonObject& node, const QString& key, const QString& value)
{
    if (!value.isEmpty())
        node.insert(key, value);
}

}  // namespace casebundle
