// The download's files in a CASE bundle, one File object per ledger entry.

#include "host/casebundle/CaseBundle.h"

#include "tests/host/CaseBundleReader.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

using test::CaseBundleReader;
using test::Descriptions;
using test::Facet;
using Type = ledger::LedgerEntry::Type;

// Checks the uco-observable:File objects a CASE bundle gets from the evidence: one per ledger
// entry in ledger order, and one per archive member read in place. Tests start from
// test::SmallEvidence and add entries or members. They find file objects by the filePath of their
// FileFacet through FileAt, then compare facet values with literals shaped by TypedValue. The
// cases cover path, name, size, time and directory flag, the hashes in the ContentDataFacet, and
// the descriptions given to links, FIFOs, unread files and the avatar. They also check that a
// member's id depends on its archive.
const QString kFile = "uco-observable:File";
const QString kFileFacet = "uco-observable:FileFacet";
const QString kContentDataFacet = "uco-observable:ContentDataFacet";

// Builds the {@type, @value} literal form the bundle uses for sizes, times and hash values, so a
// whole JSON value can be compared in one check.
QJsonValue TypedValue(const QString& type, const QString& value)
{
    return QJsonObject { { "@type", type }, { "@value", value } };
}

// The file object of a path below the download folder; empty when none.
QJsonObject FileAt(const CaseBundleReader& bundle, const QString& path)
{
    // Linear search over the File objects: the first whose FileFacet filePath equals path is
    // returned. A default empty object means no match, which callers test with isEmpty.
    for (const QJsonObject& file : bundle.OfType(kFile)) {
        if (Facet(file, kFileFacet).value("uco-observable:filePath").toString() == path)
            return file;
    }
    return {};
}

// Sets only the path and type; every other field keeps its default unless the caller sets it
// afterwards.
ledger::LedgerEntry Entry(const QString& path, Type type)
{
    ledger::LedgerEntry entry;
    entry.relativePath = path;
    entry.type = type;
    return entry;
}

TEST(CaseFileObjectsTest, OneFileObjectPerLedgerEntryWithItsPlaceSizeAndTime)
{
    const casebundle::CaseEvidence evidence = test::SmallEvidence();
    const CaseBundleReader bundle(evidence);
    const std::vector<QJsonObject> files = bundle.OfType(kFile);
    // Files must come out in ledger order, so index i pairs each File object with the ledger entry
    // it came from.
    ASSERT_EQ(files.size(), evidence.ledger.entries.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        const ledger::LedgerEntry& entry = evidence.ledger.entries[i];
        SCOPED_TRACE(entry.relativePath.toStdString());
        const QJsonObject facet = Facet(files[i], kFileFacet);
        EXPECT_EQ(facet.value("uco-observable:filePath").toString(), entry.relativePath);
        // fileName is the last '/'-separated section of the relative path: UserInfo/UserInfo.xml
        // gives UserInfo.xml, and a path without '/' gives itself.
        EXPECT_EQ(facet.value("uco-observable:fileName").toString(), entry.relativePath.section('/', -1));
        EXPECT_EQ(facet.value("uco-observable:sizeInBytes"), TypedValue("xsd:integer", QString::number(entry.size)));
        // Each entry of SmallEvidence is expected to carry this same modification time, written in
        // UTC with its milliseconds.
        EXPECT_EQ(facet.value("uco-observable:modifiedTime"), TypedValue("xsd:dateTime", "2024-05-01T10:00:07.250Z"));
        // Only folders get isDirectory, set to true; for other entries the key must be missing,
        // which value() reports as Undefined.
        EXPECT_EQ(facet.value("uco-observable:isDirectory"),
            entry.type == Type::kFolder ? QJsonValue(true) : QJsonValue(QJsonValue::Undefined));
    }
}

TEST(CaseFileObjectsTest, OneHashPerDigestTaken)
{
    const casebundle::CaseEvidence evidence = test::SmallEvidence();
    // This entry is expected to carry three digests, one Hash object each, in the order SHA256,
    // SHA1, MD5.
    const QJsonObject file = FileAt(CaseBundleReader(evidence), "UserInfo/UserInfo.xml");
    QStringList hashes;
    for (const QJsonValue& hash : Facet(file, kContentDataFacet).value("uco-observable:hash").toArray()) {
        const QJsonObject value = hash.toObject().value("uco-types:hashValue").toObject();
        EXPECT_EQ(hash.toObject().value("@type").toString(), "uco-types:Hash");
        EXPECT_EQ(value.value("@type").toString(), "xsd:hexBinary");
        // Each hash is flattened to its method and hex value, so order and content are checked in
        // one comparison.
        hashes << hash.toObject().value("uco-types:hashMethod").toString() + " " + value.value("@value").toString();
    }
    EXPECT_EQ(hashes,
        QStringList({ "SHA256 ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
            "SHA1 a9993e364706816aba3e25717850c26c9cd0d89d", "MD5 900150983cd24fb0d6963f7d28e17f72" }));
}

TEST(CaseFileObjectsTest, WhatIsNoRegularFileOrWasNotReadSaysSo)
{
    // Two links that differ in linkLeavesDownload; only the set flag adds the out-of-the-download
    // note after the target.
    ledger::LedgerEntry outward = Entry("UserInfo/escape", Type::kLink);
    outward.linkTarget = "../../../etc/passwd";
    outward.linkLeavesDownload = true;
    ledger::LedgerEntry inward = Entry("UserInfo/same", Type::kLink);
    inward.linkTarget = "photo.png";
    // A regular file with a ledger size but a problem text, so it has a size but no digest.
    ledger::LedgerEntry unreadable = Entry("UserInfo/locked.xml", Type::kFile);
    unreadable.size = 12;
    unreadable.problem = "Permission denied";
    casebundle::CaseEvidence evidence = test::SmallEvidence();
    // The four extra entries are appended after SmallEvidence's own, so its folder, XML and photo
    // are still checked below.
    for (const ledger::LedgerEntry& entry : { Entry("UserInfo/pipe", Type::kFifo), outward, inward, unreadable })
        evidence.ledger.entries.push_back(entry);
    const CaseBundleReader bundle(evidence);

    const struct {
        QString path;
        QStringList descriptions;
    } cases[] = {
        { "UserInfo", {} },
        { "UserInfo/UserInfo.xml", {} },
        { "UserInfo/photo.png", { "The account's avatar" } },
        { "UserInfo/pipe", { "Type: FIFO" } },
        { "UserInfo/escape", { "Type: symbolic link", "Link target: ../../../etc/passwd (out of the download)" } },
        { "UserInfo/same", { "Type: symbolic link", "Link target: photo.png" } },
        { "UserInfo/locked.xml", { "Not read: Permission denied" } },
    };
    // The folder and the XML file get no descriptions. The photo is described only as the avatar
    // because evidence.avatarPath names it; NoFileIsTheAvatarWithoutOne clears that path to show
    // this.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const QJsonObject file = FileAt(bundle, c.path);
        ASSERT_FALSE(file.isEmpty());
        EXPECT_EQ(Descriptions(file), c.descriptions);
    }
    // Without a digest there is no content to describe; without stat, no size or time.
    const QJsonObject locked = FileAt(bundle, "UserInfo/locked.xml");
    // With no digest there is no ContentDataFacet at all, while the ledger size of 12 still
    // appears as an integer literal.
    EXPECT_TRUE(Facet(locked, kContentDataFacet).isEmpty());
    EXPECT_EQ(Facet(locked, kFileFacet).value("uco-observable:sizeInBytes"), TypedValue("xsd:integer", "12"));
    const QJsonObject pipe = Facet(FileAt(bundle, "UserInfo/pipe"), kFileFacet);
    // Both keys must be absent, not present with a zero or empty value.
    EXPECT_FALSE(pipe.contains("uco-observable:sizeInBytes"));
    EXPECT_FALSE(pipe.contains("uco-observable:modifiedTime"));
}

TEST(CaseFileObjectsTest, NoFileIsTheAvatarWithoutOne)
{
    casebundle::CaseEvidence evidence = test::SmallEvidence();
    // With no avatar path, no File object may carry any description, the photo included.
    evidence.avatarPath.clear();
    for (const QJsonObject& file : CaseBundleReader(evidence).OfType(kFile))
        EXPECT_EQ(Descriptions(file), QStringList()) << file.value("@id").toString().toStdString();
}

}  // namespace

namespace {

// Members name their archive by this full path, which appears verbatim in their descriptions.
const QString kZip = "/t/takeout-20261201T101010Z-002.zip";

// The members a Takeout export's parse read from its second zip part.
casebundle::CaseEvidence TakeoutEvidence()
{
    casebundle::CaseEvidence evidence = test::SmallEvidence();
    // avatarPath is cleared, yet the photo member is still expected to be described as the avatar,
    // so here that description does not come from avatarPath.
    evidence.avatarPath.clear();
    // Two members of one archive; the first has a stored CRC-32 and the second std::nullopt, so
    // only the first gets a CRC description, written as eight hex digits.
    evidence.members = { { "Profile document", kZip, "Takeout/Profile/Profile.json", 321, 0x0a1b2c3du,
                             "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad" },
        { "Profile photo", kZip, "Takeout/Profile/ProfilePhoto.jpg", 99, std::nullopt,
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855" } };
    return evidence;
}

}  // namespace

TEST(CaseFileObjectsTest, EachMemberReadIsAFileNamingItsArchiveWithItsSizeAndSha256)
{
    const casebundle::CaseEvidence evidence = TakeoutEvidence();
    const CaseBundleReader bundle(evidence);
    // Each member adds one File object to those of the ledger entries, so two members give two
    // more.
    ASSERT_EQ(bundle.OfType(kFile).size(), evidence.ledger.entries.size() + 2);

    const struct {
        QString name;
        QString size;
        QString sha256;
        QStringList descriptions;
    } cases[] = {
        { "Profile.json", "321", evidence.members[0].sha256,
            { "Profile document, member of the archive " + kZip + ", read from it in place",
                "CRC-32 stored in the archive: 0a1b2c3d" } },
        { "ProfilePhoto.jpg", "99", evidence.members[1].sha256,
            { "The account's avatar", "Profile photo, member of the archive " + kZip + ", read from it in place" } },
    };
    // Members must be among the action's objects, like the ledger's files.
    const QStringList actionObjects
        = test::RefIds(bundle.Only("case-investigation:InvestigativeAction").value("uco-action:object"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QJsonObject file = FileAt(bundle, "Takeout/Profile/" + c.name);
        ASSERT_FALSE(file.isEmpty());
        const QJsonObject facet = Facet(file, kFileFacet);
        EXPECT_EQ(facet.value("uco-observable:fileName").toString(), c.name);
        EXPECT_EQ(facet.value("uco-observable:sizeInBytes"), TypedValue("xsd:integer", c.size));
        const QJsonArray hashes = Facet(file, kContentDataFacet).value("uco-observable:hash").toArray();
        // A member gets exactly one hash, its sha256, while the CRC-32 appears only as a
        // description.
        ASSERT_EQ(hashes.size(), 1);
        EXPECT_EQ(hashes[0].toObject().value("uco-types:hashMethod").toString(), "SHA256");
        EXPECT_EQ(hashes[0].toObject().value("uco-types:hashValue"), TypedValue("xsd:hexBinary", c.sha256));
        EXPECT_EQ(Descriptions(file), c.descriptions);
        EXPECT_TRUE(actionObjects.contains(file.value("@id").toString()));
    }
}

TEST(CaseFileObjectsTest, TheSameMemberInAnotherArchiveIsAnotherFile)
{
    casebundle::CaseEvidence evidence = TakeoutEvidence();
    // Only the archive changes, with the same path, size and hash, yet the @id must differ, so the
    // archive is part of the id.
    const QString before = FileAt(CaseBundleReader(evidence), "Takeout/Profile/Profile.json").value("@id").toString();
    evidence.members[0].archive = "/t/takeout-20261201T101010Z-001.zip";
    EXPECT_NE(FileAt(CaseBundleReader(evidence), "Takeout/Profile/Profile.json").value("@id").toString(), before);
}
