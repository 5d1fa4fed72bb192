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
    QDateTime utc = time.toUTC();
    utc.setTime(QTime(utc.time().hour(), utc.time().minute(), utc.time().second()));
    return Literal(QStringLiteral("xsd:dateTime"), utc.toString(Qt::ISODate));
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
