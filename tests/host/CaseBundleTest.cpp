// The bundle as a whole: its identifiers, what two exports of one download
// share, and saving it.

#include "host/casebundle/CaseBundle.h"

#include "host/writers/WriteError.h"
#include "tests/host/CaseBundleReader.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TempDir.h"

#include <boost/filesystem/operations.hpp>

#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <QUuid>

#include <gtest/gtest.h>

#include <map>

namespace {

using test::CaseBundleReader;

// Only objects of this type get a random identifier besides the bundle itself, so several tests
// find the examination's action through this constant.
const QString kAction = "case-investigation:InvestigativeAction";

// The small evidence with something of every kind of object: an
// organisation, an examiner, an exhibit, a FIFO.
casebundle::CaseEvidence RichEvidence()
{
    // The small evidence is extended so that the bundle holds each of the eleven object types the
    // identifier test expects to see.
    casebundle::CaseEvidence evidence = test::SmallEvidence();
    evidence.profile.profileUrl = "https://plus.google.com/104857600123456789012";
    evidence.profile.organizations
        = { { "Geodetic Institute", "Cartographer", "work", { "2009-09-01", "2009-09-01" }, {} } };
    ledger::LedgerEntry fifo;
    fifo.relativePath = "UserInfo/pipe";
    fifo.type = ledger::LedgerEntry::Type::kFifo;
    evidence.ledger.entries.push_back(fifo);
    evidence.examination.examiner = "R. Horvat";
    evidence.examination.exhibit = "EX-2026-014";
    return evidence;
}

QUuid UuidOf(const QString& id)
{
    // Takes the last 36 characters, the UUID text at the end of an id such as "kb:file-" followed
    // by a UUID. Shorter or malformed text gives a null QUuid.
    return QUuid(id.right(36));
}

TEST(CaseBundleTest, EveryIdentifierIsItsKindAndAUuid)
{
    const CaseBundleReader bundle(RichEvidence());
    // One or more lowercase words joined by hyphens, then a lowercase hyphenated UUID; e.g.
    // "kb:email-address-" followed by 36 such characters matches.
    const QRegularExpression pattern(
        "^kb:[a-z]+(-[a-z]+)*-[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$");
    int identified = 0;
    test::ForEachIdentified(bundle.Root(), [&](const QJsonObject& node) {
        ++identified;
        const QString id = node.value("@id").toString();
        EXPECT_TRUE(pattern.match(id).hasMatch()) << id.toStdString();
        // Checking the variant bits stops a string that is only shaped like a UUID from passing.
        EXPECT_EQ(UuidOf(id).variant(), QUuid::DCE) << id.toStdString();
    });
    // Guards against a walk that finds almost nothing and so passes the loop above trivially.
    EXPECT_GT(identified, 20);

    const std::map<QString, QString> kinds = {
        { "uco-core:Bundle", "bundle" },
        { kAction, "investigative-action" },
        { "case-investigation:ProvenanceRecord", "provenance-record" },
        { "uco-observable:ApplicationAccount", "account" },
        { "uco-observable:File", "file" },
        { "uco-observable:URL", "url" },
        { "uco-observable:EmailAddress", "email-address" },
        { "uco-identity:Organization", "organization" },
        { "uco-identity:Person", "person" },
        { "uco-tool:AnalyticTool", "analytic-tool" },
        { "uco-core:Relationship", "relationship" },
    };
    // Only the top-level objects plus the root are checked for their kind prefix; nested nodes are
    // checked only by the pattern above.
    QJsonArray objects = bundle.Objects();
    objects.append(bundle.Root());
    QSet<QString> typesSeen;
    for (const QJsonValue& value : objects) {
        const QJsonObject object = value.toObject();
        const QString type = object.value("@type").toString();
        // ASSERT ends the test on an unlisted type, because kinds.at would throw for it.
        ASSERT_TRUE(kinds.count(type)) << type.toStdString();
        EXPECT_TRUE(object.value("@id").toString().startsWith("kb:" + kinds.at(type) + "-"))
            << object.value("@id").toString().toStdString();
        typesSeen << type;
    }
    // Every listed type must appear at least once, so RichEvidence has to keep producing each
    // kind.
    EXPECT_EQ(typesSeen.size(), static_cast<int>(kinds.size()));
}

// A node is defined once, and every reference names a node of the bundle.
TEST(CaseBundleTest, EveryReferenceNamesOneObjectOfTheBundle)
{
    const CaseBundleReader bundle(RichEvidence());
    QStringList defined;
    QStringList referenced;
    // A node with "@type" counts as a definition. One without it counts as a reference, since
    // references are bare {"@id": ...} objects.
    test::ForEachIdentified(bundle.Root(), [&](const QJsonObject& node) {
        (node.contains("@type") ? defined : referenced) << node.value("@id").toString();
    });
    // Duplicates collapse in the set, so equal sizes mean each identifier is defined once.
    EXPECT_EQ(QSet<QString>(defined.begin(), defined.end()).size(), defined.size());
    // With no references, the loop below would pass without checking anything.
    ASSERT_FALSE(referenced.isEmpty());
    for (const QString& id : referenced)
        EXPECT_TRUE(defined.contains(id)) << id.toStdString();
}

TEST(CaseBundleTest, OnlyTheExaminationAndTheBundleHaveRandomIdentifiers)
{
    const CaseBundleReader bundle(RichEvidence());
    const QString bundleId = bundle.Root().value("@id").toString();
    const QString actionId = bundle.Only(kAction).value("@id").toString();
    // The bundle and the action use version 4 UUIDs. Every other id must be a version 5, SHA-1
    // name-based UUID, so it comes out the same for the same content.
    EXPECT_EQ(UuidOf(bundleId).version(), QUuid::Random);
    EXPECT_EQ(UuidOf(actionId).version(), QUuid::Random);
    test::ForEachIdentified(bundle.Root(), [&](const QJsonObject& node) {
        const QString id = node.value("@id").toString();
        if (id != bundleId && id != actionId) {
            EXPECT_EQ(UuidOf(id).version(), QUuid::Sha1) << id.toStdString();
        }
    });
}

// The bundle with what differs between two exports of one download blanked.
QJsonObject WithoutExaminationTimesAndRandomIds(const QByteArray& json)
{
    // Removes the root "@id" and each action's "@id" and both times. Everything else stays,
    // including the order of objects, so the results can be compared whole.
    QJsonObject root = QJsonDocument::fromJson(json).object();
    root.remove("@id");
    QJsonArray objects = root.value("uco-core:object").toArray();
    for (int i = 0; i < objects.size(); ++i) {
        QJsonObject object = objects[i].toObject();
        if (object.value("@type") == kAction) {
            for (const char* key : { "@id", "uco-action:startTime", "uco-action:endTime" })
                object.remove(key);
            // Array elements are values, so the edited copy is written back here, and the array is
            // put back into root below.
            objects[i] = object;
        }
    }
    root.insert("uco-core:object", objects);
    return root;
}

TEST(CaseBundleTest, TwoExportsOfOneDownloadDifferOnlyInTheExaminationsTimesAndRandomIdentifiers)
{
    const casebundle::CaseEvidence first = RichEvidence();
    // The copy differs only in the examination times, shifted by three days, so any other
    // difference in the JSON fails the last comparison.
    casebundle::CaseEvidence second = first;
    second.examination.start = first.examination.start.addDays(3);
    second.examination.end = first.examination.end.addDays(3);
    const QByteArray firstJson = casebundle::CaseBundleJson(first);
    const QByteArray secondJson = casebundle::CaseBundleJson(second);

    const CaseBundleReader firstBundle(firstJson);
    const CaseBundleReader secondBundle(secondJson);
    // The random ids must differ between two serializations, which shows they are not derived from
    // the content.
    EXPECT_NE(firstBundle.Root().value("@id"), secondBundle.Root().value("@id"));
    EXPECT_NE(firstBundle.Only(kAction).value("@id"), secondBundle.Only(kAction).value("@id"));
    EXPECT_EQ(WithoutExaminationTimesAndRandomIds(firstJson), WithoutExaminationTimesAndRandomIds(secondJson));
}

// Returns the file ids in bundle order; the digest test compares them by index.
QStringList FileIds(const casebundle::CaseEvidence& evidence)
{
    QStringList ids;
    for (const QJsonObject& file : CaseBundleReader(evidence).OfType("uco-observable:File"))
        ids << file.value("@id").toString();
    return ids;
}

TEST(CaseBundleTest, AChangedDigestChangesThatFilesIdentifierAlone)
{
    const casebundle::CaseEvidence original = test::SmallEvidence();
    const QStringList originalIds = FileIds(original);
    ASSERT_EQ(originalIds.size(), 3);
    for (const ledger::DigestKind kind :
        { ledger::DigestKind::kSha256, ledger::DigestKind::kSha1, ledger::DigestKind::kMd5 }) {
        SCOPED_TRACE(ledger::DigestName(kind).toStdString());
        casebundle::CaseEvidence changed = original;
        // entries[1] is the profile document. A leading '0' becomes '1' and anything else becomes
        // '0', so the digest always changes.
        QString& digest = changed.ledger.entries[1].digests.at(kind);
        digest[0] = digest[0] == '0' ? '1' : '0';
        const QStringList changedIds = FileIds(changed);
        ASSERT_EQ(changedIds.size(), 3);
        // The first and third files keep their ids, so a file's id depends only on its own entry's
        // digests.
        EXPECT_EQ(changedIds[0], originalIds[0]);
        EXPECT_NE(changedIds[1], originalIds[1]);
        EXPECT_EQ(changedIds[2], originalIds[2]);
    }
}

TEST(CaseBundleTest, SavesTheBundleWhole)
{
    const test::TempDir folder;
    const QString path = QString::fromStdString((folder.Path() / "bundle.jsonld").string());
    const casebundle::CaseEvidence evidence = test::SmallEvidence();
    casebundle::SaveCaseBundle(evidence, path);
    const CaseBundleReader saved(QByteArray::fromStdString(test::ReadFile(path.toStdString())));
    // Both sides are blanked because the saved bundle and the freshly serialized one come from
    // separate calls that draw new random ids.
    EXPECT_EQ(WithoutExaminationTimesAndRandomIds(QJsonDocument(saved.Root()).toJson()),
        WithoutExaminationTimesAndRandomIds(casebundle::CaseBundleJson(evidence)));
}

TEST(CaseBundleTest, SavingIntoAMissingFolderThrowsAWriteErrorNamingThePath)
{
    const test::TempDir folder;
    // The "missing" subfolder does not exist, so the write has to fail.
    const QString path = QString::fromStdString((folder.Path() / "missing" / "bundle.jsonld").string());
    try {
        casebundle::SaveCaseBundle(test::SmallEvidence(), path);
        // Reached only when no exception is thrown; an exception of another type escapes and fails
        // the test.
        ADD_FAILURE() << "no error";
    } catch (const writers::WriteError& error) {
        EXPECT_NE(std::string(error.what()).find(path.toStdString()), std::string::npos) << error.what();
    }
    // A failed save must not create the folder it could not write into.
    EXPECT_FALSE(boost::filesystem::exists(folder.Path() / "missing"));
}

}  // namespace
