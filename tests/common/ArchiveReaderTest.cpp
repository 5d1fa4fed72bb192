// The archive walk over the bundled Takeout sample packed by
// scripts/make-takeout-archives into a temporary folder, once for the suite.

#include "common/archive/ArchiveException.h"
#include "common/archive/ArchiveReader.h"
#include "common/archive/ExportParts.h"
#include "common/archive/MemberName.h"
#include "common/SystemErrorException.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"
#include "tests/support/TakeoutArchives.h"

#include <gtest/gtest.h>

#include <boost/filesystem/operations.hpp>
#include <zlib.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = boost::filesystem;
using namespace cmn::archive;

// 16 << 20 is 16777216 bytes, the size the bomb refusals quote.
constexpr std::int64_t kLimit = 16 << 20;
const std::string kProfile = "Takeout/Profile/Profile.json";
const std::string kPhoto = "Takeout/Profile/ProfilePhoto.jpg";
// The stem shared by the sample's export archives, to which part numbers and extensions are
// appended.
const std::string kExport = "takeout-20261201T101010Z";

// Reads the members whose matchable names are wanted and stops once it has
// them all; keeps every name it was told.
class WantedMembers : public MemberVisitor {
public:
    // The wanted set becomes the list still to be read and shrinks as members arrive.
    explicit WantedMembers(std::set<std::string> wanted)
        : m_left(std::move(wanted))
    {
    }

    // Records every name first, so seen also holds the member at which the walk stops. Once
    // nothing is left it answers Stop, so the walk ends at the member after the last wanted one.
    // Otherwise a member is read only when its matchable name is still wanted. So "./Takeout/..."
    // matches, but climbing or absolute names never do.
    MemberChoice Choose(const ArchiveMember& member) override
    {
        seen.push_back(member.name);
        if (m_left.empty())
            return MemberChoice::Stop;
        const auto name = MatchableName(member.name);
        return name && m_left.count(*name) ? MemberChoice::Read : MemberChoice::Skip;
    }

    void Take(MemberContent content) override
    {
        // Dereferences the matchable name unchecked, since Choose answers Read only for names that
        // have one.
        m_left.erase(*MatchableName(content.member.name));
        read.push_back(std::move(content));
    }

    // Public so tests can inspect seen and read after the walk.
    std::vector<std::string> seen;
    std::vector<MemberContent> read;

private:
    std::set<std::string> m_left;
};

// Reads every member.
class EveryMember : public WantedMembers {
public:
    // Starts with an empty wanted set. Both overrides below replace the base ones, so the set is
    // never consulted and the walk never stops early.
    EveryMember()
        : WantedMembers({})
    {
    }
    MemberChoice Choose(const ArchiveMember& member) override
    {
        seen.push_back(member.name);
        return MemberChoice::Read;
    }
    void Take(MemberContent content) override { read.push_back(std::move(content)); }
};

class ArchiveReaderTest : public testing::Test {
protected:
    // Packs the sample archives once for the whole suite, since every test only reads them.
    static void SetUpTestSuite()
    {
        s_archives = std::make_unique<test::TakeoutArchives>();
    }
    // Frees the archives after the last test.
    static void TearDownTestSuite() { s_archives.reset(); }

    // Every archive byte for byte as it was, and nothing written beside them.
    void TearDown() override { EXPECT_EQ(test::ListTree(s_archives->Folder()), s_archives->Made()); }

    // Path of a file or folder made below the suite's folder, given by its relative name.
    static fs::path Archive(const std::string& name) { return s_archives->Path(name); }

    // What walking the archive with the visitor refuses, "" when nothing.
    static std::string Refusal(const fs::path& archive, MemberVisitor& visitor, std::int64_t* bytesRead = nullptr)
    {
        // Made outside the try so BytesRead can still be taken after a refusal. Only
        // ArchiveException becomes a message; other exceptions reach the test.
        ArchiveReader reader(archive, kLimit);
        std::string message;
        try {
            reader.Walk(visitor);
        } catch (const ArchiveException& e) {
            message = e.GetUserMessage();
        }
        // Passing no pointer skips the byte count.
        if (bytesRead)
            *bytesRead = reader.BytesRead();
        return message;
    }

    static std::unique_ptr<test::TakeoutArchives> s_archives;
};

// Defines the static that the fixture's tests share.
std::unique_ptr<test::TakeoutArchives> ArchiveReaderTest::s_archives;

// The SHA-256 that the tests' own tree listing gives a file.
std::string ListedSha256(const fs::path& file)
{
    // Finds the line starting with the file's path and a space, and returns what follows the last
    // space on it.
    for (const std::string& line : test::ListTree(file.parent_path()))
        if (line.rfind(file.string() + " ", 0) == 0)
            return line.substr(line.rfind(' ') + 1);
    // A marker that shows in the failure output when the file has no line in the listing.
    return "not listed";
}

TEST_F(ArchiveReaderTest, ProfileAndPhotoComeOutAsTheFolderHoldsThem)
{
    const fs::path sample = fs::path(SAMPLES_DIR) / "google-takeout";
    struct Case {
        std::vector<std::string> parts;
        std::string profilePart;
        bool zip;
    };
    // In the split export the profile and photo sit in the second part, so profilePart names the
    // archive that member.archive must point to. The zip flag marks formats that carry a CRC-32.
    const Case cases[] = {
        { { "zip/" + kExport + "-001.zip" }, "zip/" + kExport + "-001.zip", true },
        { { "tgz/" + kExport + "-001.tgz" }, "tgz/" + kExport + "-001.tgz", false },
        { { "split/" + kExport + "-001.zip", "split/" + kExport + "-002.zip" }, "split/" + kExport + "-002.zip", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parts.front());
        // One visitor spans all parts, so a member read from the first part is no longer wanted in
        // the second.
        WantedMembers visitor({ kProfile, kPhoto });
        for (const std::string& part : c.parts) {
            ArchiveReader reader(Archive(part), kLimit);
            reader.Walk(visitor);
        }
        // Exactly two, the profile and the photo, each read once.
        ASSERT_EQ(visitor.read.size(), 2u);
        for (const MemberContent& content : visitor.read) {
            SCOPED_TRACE(content.member.name);
            const fs::path file = sample / content.member.name;
            EXPECT_EQ(content.bytes, test::ReadFile(file));
            EXPECT_EQ(content.sha256, ListedSha256(file));
            EXPECT_EQ(content.member.size, static_cast<std::int64_t>(fs::file_size(file)));
            EXPECT_EQ(content.member.archive, Archive(c.profilePart));
            EXPECT_TRUE(content.member.regularFile);
            EXPECT_FALSE(content.member.encrypted);
            // The zip's CRC-32 is the file's, as zlib computes it.
            const std::string bytes = test::ReadFile(file);
            // crc32 seeded with 0 gives the standard CRC-32 that zip stores. tar.gz members carry
            // none, hence nullopt for the tgz case.
            const auto crc = static_cast<std::uint32_t>(
                crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
            EXPECT_EQ(content.crc32, c.zip ? std::optional<std::uint32_t>(crc) : std::nullopt);
        }
    }
}

TEST_F(ArchiveReaderTest, NamesComeOutAsStoredInUtf8WhateverTheLocale)
{
    // The test program runs in the "C" locale, whose character set is ASCII.
    const std::vector<std::string> names = { "Takeout/Archiv_Übersicht.html", "Takeout/Profil/Profil.json" };
    for (const char* archive :
        { "german/takeout-20261201T101010Z-001.zip", "german/takeout-20261201T101010Z-001.tgz" }) {
        SCOPED_TRACE(archive);
        WantedMembers visitor({ "Takeout/Profil/Profil.json" });
        ArchiveReader(Archive(archive), kLimit).Walk(visitor);
        // Both names come out as stored, in stored order. The overview page is skipped, and with
        // the wanted member last no Stop name is added.
        EXPECT_EQ(visitor.seen, names);
        ASSERT_EQ(visitor.read.size(), 1u);
        EXPECT_EQ(visitor.read[0].bytes, test::ReadFile(fs::path(SAMPLES_DIR) / "google-takeout" / kProfile));
    }
}

TEST_F(ArchiveReaderTest, PartsOfTheSplitExportAreFoundBesideEither)
{
    const std::vector<fs::path> parts
        = { Archive("split/" + kExport + "-001.zip"), Archive("split/" + kExport + "-002.zip") };
    // Either part, given alone, finds both in part order.
    EXPECT_EQ(FindPartsBeside(parts[0]), parts);
    EXPECT_EQ(FindPartsBeside(parts[1]), parts);
}

TEST_F(ArchiveReaderTest, SkippedMembersAreNotReadAndStopEndsTheWalk)
{
    // The profile comes after 4 MiB of fillers in the second part.
    const fs::path part = Archive("split/" + kExport + "-002.zip");
    const auto size = static_cast<std::int64_t>(fs::file_size(part));

    // Wants only the profile, so the walk stops at the member after it.
    WantedMembers wanted({ kProfile });
    std::int64_t wantedRead = 0;
    EXPECT_EQ(Refusal(part, wanted, &wantedRead), "");
    ASSERT_EQ(wanted.read.size(), 1u);
    // Reading less than an eighth of the part's bytes shows the fillers were skipped, not
    // decompressed.
    EXPECT_LT(wantedRead, size / 8);
    // It stopped at the member after the profile.
    EXPECT_EQ(wanted.seen.back(), kPhoto);

    EveryMember every;
    std::int64_t everyRead = 0;
    EXPECT_EQ(Refusal(part, every, &everyRead), "");
    // The part holds five members, and reading them all must consume the file to within 64 KiB.
    EXPECT_EQ(every.read.size(), 5u);
    EXPECT_GE(everyRead, size - (64 << 10));
}

TEST_F(ArchiveReaderTest, RefusesBrokenArchivesAndMembersNamingThem)
{
    const std::string notArchive = (fs::path(SAMPLES_DIR) / "google-takeout" / kProfile).string();
    struct Case {
        std::string archive;  // below the suite's folder, or a sample file
        std::string message;  // after the archive's path
    };
    // Both bombs expect the same size refusal. The CRC case ends at "0x" because the checksum
    // values follow.
    const Case cases[] = {
        { "bad/truncated.zip", "The archive %1 is damaged or truncated: Unrecognized archive format" },
        { "bad/truncated.tgz", "The archive %1 is damaged or truncated: truncated gzip input" },
        { "bad/bad-crc.zip",
            "The member Takeout/Profile/Profile.json of the archive %1 cannot be read, the archive is damaged or "
            "truncated: ZIP bad CRC: 0x" },
        { "bad/encrypted.zip",
            "The member Takeout/Profile/Profile.json of the archive %1 is encrypted; it was not read." },
        { "bad/bomb.zip",
            "The member Takeout/Profile/Profile.json of the archive %1 is larger than 16777216 bytes; it was not "
            "read." },
        { "bad/bomb-small-header.zip",
            "The member Takeout/Profile/Profile.json of the archive %1 is larger than 16777216 bytes; it was not "
            "read." },
        { notArchive, "%1 is not a zip or tar.gz archive." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.archive);
        // The non-archive case is a sample file outside the suite's folder, so its path is used as
        // it stands.
        const fs::path archive = c.archive == notArchive ? fs::path(notArchive) : Archive(c.archive);
        std::string expected = c.message;
        // Swaps the first "%1" for the archive's path.
        expected.replace(expected.find("%1"), 2, archive.string());
        EveryMember visitor;
        std::int64_t bytesRead = 0;
        const std::string message = Refusal(archive, visitor, &bytesRead);
        // Compared as a prefix, so any detail the reader appends, such as CRC values, does not
        // matter.
        EXPECT_EQ(message.substr(0, expected.size()), expected) << message;
        // The bombs stop after a small share of their megabyte.
        EXPECT_LT(bytesRead, 256 << 10);
    }
}

TEST_F(ArchiveReaderTest, AnArchiveThatIsNoRegularFileIsNotOpened)
{
    // A missing file and the "zip" folder must both fail with a system error before any member is
    // offered.
    for (const fs::path& archive : { Archive("missing.zip"), Archive("zip") }) {
        SCOPED_TRACE(archive.string());
        EveryMember visitor;
        ArchiveReader reader(archive, kLimit);
        // Walk is called directly because Refusal catches only ArchiveException and would let this
        // through uncounted.
        EXPECT_THROW(reader.Walk(visitor), cmn::SystemErrorException);
        EXPECT_TRUE(visitor.seen.empty());
    }
}

TEST_F(ArchiveReaderTest, MembersClimbingOutOrAbsoluteNeverMatch)
{
    WantedMembers visitor({ kProfile, kPhoto });
    // Climbing or absolute names are not a refusal, and the walk goes on past them.
    EXPECT_EQ(Refusal(Archive("bad/climbing.zip"), visitor), "");
    const std::vector<std::string> all
        = { "../x", "Takeout/../../Profile/Profile.json", "/Takeout/Profile/Profile.json", "./" + kPhoto };
    // All four are seen. The profile stays wanted, so nothing sends Stop.
    EXPECT_EQ(visitor.seen, all);
    ASSERT_EQ(visitor.read.size(), 1u);
    // Only the "./" photo reaches Take, under its stored name.
    // "Takeout/../../Profile/Profile.json" never counts as the profile.
    EXPECT_EQ(visitor.read[0].member.name, "./" + kPhoto);
}

}  // namespace
