#pragma once

#include "host/casebundle/CaseBundle.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace test {

// A CASE bundle read back from its JSON, its objects found by type and
// identifier.
class CaseBundleReader {
public:
    explicit CaseBundleReader(const QByteArray& json);
    explicit CaseBundleReader(const casebundle::CaseEvidence& evidence);

    const QJsonObject& Root() const { return m_root; }
    // The bundle's objects, nested ones left out.
    QJsonArray Objects() const;
    std::vector<QJsonObject> OfType(const QString& type) const;
    // The one object of this type; an empty object, and a failure, when
    // there is none or more than one.
    QJsonObject Only(const QString& type) const;
    // The bundle's object of this identifier; empty when there is none.
    QJsonObject Object(const QString& id) const;
    QJsonObject Account() const;

private:
    QJsonObject m_root;
};

// The facet of this type that node has; empty when it has none.
QJsonObject Facet(const QJsonObject& node, const QString& type);
// The node's "uco-core:description" texts.
QStringList Descriptions(const QJsonObject& node);
// The identifiers of a reference or a list of references.
QStringList RefIds(const QJsonValue& refs);
// Every object with an "@id" in value, nested ones included, references too.
void ForEachIdentified(const QJsonValue& value, const std::function<void(const QJsonObject&)>& visit);

// A small profile: id, display name, an e-mail of the account.
core::ProfileRecord SmallProfile();
// A ledger of a folder, the profile document and the avatar, with digests.
ledger::Ledger SmallLedger();
// The profile and the small ledger, examined by two tools.
casebundle::CaseEvidence SmallEvidence();

}  // namespace test
