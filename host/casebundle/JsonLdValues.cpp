#include "host/casebundle/JsonLdValues.h"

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

void SetText(QJsonObject& node, const QString& key, const QString& value)
{
    if (!value.isEmpty())
        node.insert(key, value);
}

}  // namespace casebundle
