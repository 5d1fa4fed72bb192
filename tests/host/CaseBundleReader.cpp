/*
 * Parses a CASE bundle's JSON, given as text or serialized from evidence by
 * casebundle::CaseBundleJson, into a root object that tests query. Objects reads the top-level
 * "uco-core:object" array, and OfType, Only, Object and Account each scan that array again on
 * every call. The free helpers read facets, descriptions, references and identified nodes from any
 * JSON value. Parse problems and a wrong count in Only are recorded as non-fatal gtest failures,
 * so the test goes on with empty objects. SmallProfile, SmallLedger and SmallEvidence build the
 * fixed evidence the bundle tests start from.
 */
#include "tests/host/CaseBundleReader.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <gtest/gtest.h>

namespace test {

CaseBundleReader::CaseBundleReader(const QByteArray& json)
{
    // Failures are recorded with EXPECT, so the test continues; for a document that is no object,
    // m_root is the empty object that QJsonDocument::object gives.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_TRUE(document.isObject());
    m_root = document.object();
}

// Evidence is serialized with CaseBundleJson and then parsed, so the tests read the same JSON text
// the serializer emits and get the same parse checks.
CaseBundleReader::CaseBundleReader(const casebundle::CaseEvidence& evidence)
    : CaseBundleReader(casebundle::CaseBundleJson(evidence))
{
}

QJsonArray CaseBundleReader::Objects() const
{
    // A missing key gives an undefined value whose toArray is empty, so a bundle without objects
    // yields an empty array rather than a failure.
    return m_root.value("uco-core:object").toArray();
}

std::vector<QJsonObject> CaseBundleReader::OfType(const QString& type) const
{
    std::vector<QJsonObject> found;
    // Results keep the bundle's order. The "@type" must be a single matching string, because
    // toString gives an empty string for an array of types.
    for (const QJsonValue& object : Objects()) {
        if (object.toObject().value("@type").toString() == type)
            found.push_back(object.toObject());
    }
    return found;
}

QJsonObject CaseBundleReader::Only(const QString& type) const
{
    const std::vector<QJsonObject> found = OfType(type);
    // Zero matches and two or more both fail here, with the count printed, e.g. "2 objects of type
    // ...". The empty object returned makes later lookups on it yield undefined values.
    if (found.size() != 1) {
        ADD_FAILURE() << found.size() << " objects of type " << type.toStdString();
        return {};
    }
    return found.front();
}

QJsonObject CaseBundleReader::Object(const QString& id) const
{
    // Only the first object with this "@id" is returned; nested objects and references are not
    // searched.
    for (const QJsonValue& object : Objects()) {
        if (object.toObject().value("@id").toString() == id)
            return object.toObject();
    }
    return {};
}

QJsonObject CaseBundleReader::Account() const
{
    // The bundle must hold exactly one application account, or Only records a failure.
    return Only("uco-observable:ApplicationAccount");
}

QJsonObject Facet(const QJsonObject& node, const QString& type)
{
    // Only the node's own "uco-core:hasFacet" array is searched, and the first facet of that type
    // wins.
    for (const QJsonValue& facet : node.value("uco-core:hasFacet").toArray()) {
        if (facet.toObject().value("@type").toString() == type)
            return facet.toObject();
    }
    return {};
}

QStringList Descriptions(const QJsonObject& node)
{
    QStringList texts;
    // A description given as a single string, not an array, yields an empty list; a non-string
    // element becomes an empty string.
    for (const QJsonValue& text : node.value("uco-core:description").toArray())
        texts << text.toString();
    return texts;
}

QStringList RefIds(const QJsonValue& refs)
{
    // A single reference object gives a one-element list. Any other value is read as an array, so
    // a missing value gives an empty list.
    if (refs.isObject())
        return { refs.toObject().value("@id").toString() };
    QStringList ids;
    for (const QJsonValue& ref : refs.toArray())
        ids << ref.toObject().value("@id").toString();
    return ids;
}

void ForEachIdentified(const QJsonValue& value, const std::function<void(const QJsonObject&)>& visit)
{
    // The walk is depth-first and visits an object before its members. Bare {"@id": ...}
    // references are visited too, which lets callers tell references from definitions by the
    // missing "@type".
    if (value.isArray()) {
        for (const QJsonValue& item : value.toArray())
            ForEachIdentified(item, visit);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        if (object.contains("@id"))
            visit(object);
        // QJsonObject iterates in sorted key order, so siblings are visited by key, not in
        // insertion order.
        for (const QJsonValue& member : object)
            ForEachIdentified(member, visit);
    }
}

core::ProfileRecord SmallProfile()
{
    core::ProfileRecord profile;
    profile.id = "104857600123456789012";
    profile.displayName = "Élodie Varga-Novák";
    profile.emails = { { "account", "elodie.vn@example.com" } };
    return profile;
}

ledger::Ledger SmallLedger()
{
    using ledger::DigestKind;
    using Type = ledger::LedgerEntry::Type;
    // All entries share one modification time, so the fixture's output is the same on every run.
    const QDateTime modified(QDate(2024, 5, 1), QTime(10, 0, 7, 250), Qt::UTC);
    ledger::Ledger ledger;
    ledger.folder = "/case/download";
    ledger.kinds = { DigestKind::kSha256, DigestKind::kSha1, DigestKind::kMd5 };
    ledger.taken = QDateTime(QDate(2024, 5, 2), QTime(9, 0), Qt::UTC);
    ledger.complete = true;
    // One folder and two files. Each file carries one digest of each of the three kinds in
    // ledger.kinds. The bundle tests treat entries[1] as the profile document.
    ledger.entries = {
        { "UserInfo", Type::kFolder, 4096, modified, {}, false, {}, {} },
        { "UserInfo/UserInfo.xml", Type::kFile, 3, modified, {}, false,
            { { DigestKind::kSha256, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad" },
                { DigestKind::kSha1, "a9993e364706816aba3e25717850c26c9cd0d89d" },
                { DigestKind::kMd5, "900150983cd24fb0d6963f7d28e17f72" } },
            {} },
        { "UserInfo/photo.png", Type::kFile, 0, modified, {}, false,
            { { DigestKind::kSha256, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855" },
                { DigestKind::kSha1, "da39a3ee5e6b4b0d3255bfef95601890afd80709" },
                { DigestKind::kMd5, "d41d8cd98f00b204e9800998ecf8427e" } },
            {} },
    };
    return ledger;
}

casebundle::CaseEvidence SmallEvidence()
{
    casebundle::CaseEvidence evidence;
    evidence.profile = SmallProfile();
    evidence.ledger = SmallLedger();
    // The avatar path names the third ledger entry.
    evidence.avatarPath = "UserInfo/photo.png";
    evidence.examination.tools = { { "userinfo-viewer", "3.1.0" }, { "User Info module", "3.1.0.7" } };
    evidence.examination.start = QDateTime(QDate(2026, 3, 1), QTime(8, 0, 5), Qt::UTC);
    evidence.examination.end = QDateTime(QDate(2026, 3, 1), QTime(8, 0, 9), Qt::UTC);
    return evidence;
}

}  // namespace test
