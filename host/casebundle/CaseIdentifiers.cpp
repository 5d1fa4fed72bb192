#include "host/casebundle/CaseIdentifiers.h"

#include <QUuid>

namespace casebundle {
namespace {

// The namespace of every content identifier this program writes; never change
// it, or identifiers of earlier exports no longer match.
const QUuid kNamespace(QStringLiteral("{5d0c7c1e-2a4b-4f39-8e61-3b9f0a7d52c4}"));

QString Identifier(const QString& kind, const QUuid& uuid)
{
    return QStringLiteral("kb:%1-%2").arg(kind, uuid.toString(QUuid::WithoutBraces));
}

}  // namespace

QString ContentId(const QString& kind, const QString& content)
{
    // The kind is part of the name, so that two kinds of one content differ.
    return Identifier(kind, QUuid::createUuidV5(kNamespace, kind + QLatin1Char('\n') + content));
}

QString OnceId(const QString& kind)
{
    return Identifier(kind, QUuid::createUuid());
}

}  // namespace casebundle
