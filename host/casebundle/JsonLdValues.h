#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace casebundle {

// A reference to the node with this identifier.
QJsonObject Ref(const QString& id);

// A typed literal, such as {"@type": "xsd:integer", "@value": "42"}.
QJsonObject Literal(const QString& type, const QString& value);

// An xsd:dateTime in UTC, with the milliseconds when the time has any, as
// the ledger keeps a file's modification time.
QJsonObject DateTimeLiteral(const QDateTime& time);

// Midnight UTC of a calendar day "yyyy-MM-dd", as an xsd:dateTime.
QJsonObject DayLiteral(const QString& day);

// A node of this identifier and type.
QJsonObject Node(const QString& id, const QString& type);

// The node with the identifier of its kind, its owner's identifier and all
// it holds, so that a node that says anything else has another one.
QJsonObject WithContentId(QJsonObject node, const QString& kind, const QString& owner);

// Sets key to value unless value is empty.
void SetText(QJsonObject& node, const QString& key, const QString& value);

}  // namespace casebundle
