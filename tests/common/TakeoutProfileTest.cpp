// Finding and reading the profile of a Takeout export: the bundled sample
// unpacked and packed by scripts/make-takeout-archives into a temporary
// folder once for the suite, and small exports written by the tests.

#include "common/archive/ArchiveException.h"
#include "common/takeout/TakeoutException.h"
#include "common/takeout/TakeoutExport.h"
#include "common/takeout/TakeoutProfile.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/PackArchive.h"
#include "tests/support/TempDir.h"
#include "tests/support/TakeoutArchives.h"

#include <gtest/gtest.h>

#include <boost/filesystem/operations.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = boost::filesystem;
using namespace cmn::takeout;

// Stem shared by the fixture archives' names; parts add "-001.zip", "-002.zip" or "-001.tgz" and
// lie in the folders "split", "zip", "tgz" and "german".
const std::string kExport = "takeout-20261201T101010Z";
const std::string kProfile = "Takeout/Profile/Profile.json";
const std::string kPhoto = "Takeout/Profile/ProfilePhoto.jpg";
const std::string kGermanProfile = "Takeout/Profil/Profil.json";

// Two of the profile's keys with their types: enough to be taken for it.
const std::string kTranslatedProfile = R"({"displayName": "Ada", "gender": {"type": "female"}})";

fs::path Sample()
{
    return test::TakeoutSample();
}

// What finding the profile of the inputs refuses; "" when nothing.
template <typename Exception> std::string Refusal(const std::vector<fs::path>& inputs)
{
    // Exceptions of any other type pass through to gtest, which fails the test, so the caller
    // chooses which layer's refusal it expects.
    try {
        FindProfile(*RecogniseExport(inputs));
    } catch (const Exception& e) {
        return e.GetUserMessage();
    }
    return "";
}

// Writes the files, in order, below "export" in the folder and packs them
// there into "takeout-1.zip" and "takeout-1.tgz"; returns the unpacked
// export's folder.
fs::path WriteAndPack(const test::TempDir& folder, const std::vector<std::pair<std::string, std::string>>& files)
{
    // Names keep the order of files, so both archives hold their members in that order; the cases
    // on archive order depend on it.
    std::vector<std::string> names;
    for (const auto& [name, content] : files) {
        folder.WriteFile("export/" + name, content);
        names.push_back(name);
    }
    const fs::path unpacked = folder.Path() / "export";
    // Both archives are packed from the same folder and the same names, so the unpacked, zip and
    // tgz forms hold identical members.
    test::PackArchive(folder.Path() / "takeout-1.zip", unpacked, names);
    test::PackArchive(folder.Path() / "takeout-1.tgz", unpacked, names);
    return unpacked;
}

// The archives are made once and shared by every test in the suite. TearDown compares their
// listing and the sample's with the listings taken when they were made, so any test that writes
// into them fails there.
class TakeoutProfileTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_archives = std::make_unique<test::TakeoutArchives>();
        // Taken after the archives are built, this listing is what every TearDown compares the
        // sample with.
        s_sampleListing = test::ListTree(Sample());
    }
    static void TearDownTestSuite() { s_archives.reset(); }

    // Every archive and the sample byte for byte as they were, nothing
    // written beside them.
    void TearDown() override
    {
        // ListTree lines hold a path, size and SHA-256 digest, as the digest test below shows, so
        // a changed byte, and not only a new or missing file, breaks the equality.
        EXPECT_EQ(test::ListTree(s_archives->Folder()), s_archives->Made());
        EXPECT_EQ(test::ListTree(Sample()), s_sampleListing);
    }

    // Names are relative to the archives' folder, e.g. "split/takeout-20261201T101010Z-002.zip".
    static fs::path Archive(const std::string& name) { return s_archives->Path(name); }

    static std::unique_ptr<test::TakeoutArchives> s_archives;
    static std::vector<std::string> s_sampleListing;
};

std::unique_ptr<test::TakeoutArchives> TakeoutProfileTest::s_archives;
std::vector<std::string> TakeoutProfileTest::s_sampleListing;

TEST_F(TakeoutProfileTest, SampleInEachFormGivesTheFolderFilesAndRoundTrips)
{
    struct Case {
        std::vector<fs::path> inputs;
        fs::path base;     // what the profile path starts with
        fs::path archive;  // of the document and the photo; empty unpacked
    };
    const fs::path split1 = Archive("split/" + kExport + "-001.zip");
    const fs::path split2 = Archive("split/" + kExport + "-002.zip");
    const fs::path zip = Archive("zip/" + kExport + "-001.zip");
    const fs::path tgz = Archive("tgz/" + kExport + "-001.tgz");
    // The profile lies in part 002, so starting from part 001 alone or from both parts in either
    // order gives split2 as base and archive. Starting at the Takeout folder gives the export
    // folder above it, made absolute.
    const Case cases[] = {
        { { Sample() }, Sample(), {} },
        { { Sample() / "Takeout" }, fs::absolute(Sample()), {} },
        { { zip }, zip, zip },
        { { tgz }, tgz, tgz },
        { { split1 }, split2, split2 },
        { { split2, split1 }, split2, split2 },
    };
    // The bytes every form must yield, read straight from the unpacked sample.
    const std::string document = test::ReadFile(Sample() / kProfile);
    const std::string photo = test::ReadFile(Sample() / kPhoto);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inputs.front().string());
        const std::optional<TakeoutExport> source = RecogniseExport(c.inputs);
        ASSERT_TRUE(source);
        const TakeoutProfile found = FindProfile(*source);
        // The path is the base joined with the member name, e.g. zip /
        // "Takeout/Profile/Profile.json", and a folder export uses the same form.
        const fs::path path = ProfilePath(*source, found);
        EXPECT_EQ(path, c.base / kProfile);

        // ReadProfileAt must take that joined path back to the same profile: the round trip.
        const std::optional<TakeoutProfile> reread = ReadProfileAt(path);
        ASSERT_TRUE(reread);
        for (const TakeoutProfile* profile : { &found, &*reread }) {
            EXPECT_EQ(profile->folderName, "Profile");
            EXPECT_EQ(profile->document.bytes, document);
            EXPECT_EQ(profile->document.member.name, kProfile);
            // For the unpacked forms the archive is an empty path.
            EXPECT_EQ(profile->document.member.archive, c.archive);
            EXPECT_EQ(profile->document.member.size, static_cast<std::int64_t>(document.size()));
            ASSERT_TRUE(profile->photo);
            EXPECT_EQ(profile->photo->bytes, photo);
            EXPECT_EQ(profile->photo->member.name, kPhoto);
            EXPECT_EQ(profile->photo->member.archive, c.archive);
        }
        EXPECT_EQ(reread->document.sha256, found.document.sha256);
        EXPECT_EQ(reread->photo->sha256, found.photo->sha256);
        // crc32 is optional: compared here as values, and empty for the unpacked sample, as the
        // next test requires.
        EXPECT_EQ(reread->document.crc32, found.document.crc32);
    }
}

TEST_F(TakeoutProfileTest, UnpackedDigestsAreOfTheFileBytes)
{
    const TakeoutProfile profile = FindProfile(*RecogniseExport({ Sample() }));
    const std::vector<std::string> listing = test::ListTree(Sample() / "Takeout" / "Profile");
    // A ListTree line is the path, the size and the hex SHA-256 digest, each separated by one
    // space, so finding this line ties the digest to the file's own bytes.
    const std::string documentLine = (Sample() / kProfile).string() + " "
        + std::to_string(profile.document.bytes.size()) + " " + profile.document.sha256;
    EXPECT_NE(std::find(listing.begin(), listing.end(), documentLine), listing.end()) << documentLine;
    // A plain file carries no CRC; only members read from an archive have one.
    EXPECT_FALSE(profile.document.crc32);
    EXPECT_FALSE(profile.document.member.encrypted);
    EXPECT_TRUE(profile.document.member.regularFile);
}

TEST_F(TakeoutProfileTest, GermanExportIsFoundByContent)
{
    const std::string document = test::ReadFile(Sample() / kProfile);
    for (const std::string& name : { "german/" + kExport + "-001.zip", "german/" + kExport + "-001.tgz" }) {
        SCOPED_TRACE(name);
        const TakeoutExport source = *RecogniseExport({ Archive(name) });
        // The folder "Profil" holds no document named Profile.json, so the document is taken by
        // its content.
        const TakeoutProfile found = FindProfile(source);
        EXPECT_EQ(found.folderName, "Profil");
        EXPECT_EQ(found.document.member.name, kGermanProfile);
        EXPECT_EQ(found.document.bytes, document);
        // The German archives have no photo the rules below accept.
        EXPECT_FALSE(found.photo);
        const fs::path path = ProfilePath(source, found);
        // For both zip and tgz the path is the archive joined with the translated member name.
        EXPECT_EQ(path, Archive(name) / kGermanProfile);
        const std::optional<TakeoutProfile> reread = ReadProfileAt(path);
        ASSERT_TRUE(reread);
        EXPECT_EQ(reread->folderName, "Profil");
        EXPECT_EQ(reread->document.bytes, document);
    }
}

// In a translated folder the photo is ProfilePhoto.jpg beside the document,
// else the one .jpg there; in any order of the members, in every form.
TEST_F(TakeoutProfileTest, PhotoOfATranslatedFolder)
{
    struct Case {
        std::string what;
        std::vector<std::pair<std::string, std::string>> files;  // in archive order
        std::optional<std::string> photo;                        // the member name expected
    };
    const std::string doc = "Takeout/Profil/Profil.json";
    // A ProfilePhoto.jpg beside the document wins over any other .jpg. Otherwise a single .jpg in
    // the folder is taken wherever it comes. Two other .jpgs give none, and a .jpg of another
    // folder does not count.
    const Case cases[] = {
        { "the one jpg after the document", { { doc, kTranslatedProfile }, { "Takeout/Profil/Bild.jpg", "B" } },
            "Takeout/Profil/Bild.jpg" },
        { "the one jpg before the document", { { "Takeout/Profil/Bild.jpg", "B" }, { doc, kTranslatedProfile } },
            "Takeout/Profil/Bild.jpg" },
        { "two jpgs: none",
            { { "Takeout/Profil/A.jpg", "A" }, { doc, kTranslatedProfile }, { "Takeout/Profil/B.jpg", "B" } },
            std::nullopt },
        { "ProfilePhoto.jpg among others",
            { { "Takeout/Profil/A.jpg", "A" }, { "Takeout/Profil/ProfilePhoto.jpg", "P" }, { doc, kTranslatedProfile },
                { "Takeout/Profil/B.jpg", "B" } },
            "Takeout/Profil/ProfilePhoto.jpg" },
        { "a jpg of another folder", { { "Takeout/Fotos/Bild.jpg", "B" }, { doc, kTranslatedProfile } }, std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const test::TempDir folder;
        // Each case gets its own folder, so files of earlier cases cannot be seen.
        const fs::path unpacked = WriteAndPack(folder, c.files);
        for (const fs::path& input : { unpacked, folder.Path() / "takeout-1.zip", folder.Path() / "takeout-1.tgz" }) {
            SCOPED_TRACE(input.filename().string());
            const TakeoutExport source = *RecogniseExport({ input });
            const TakeoutProfile found = FindProfile(source);
            const std::optional<TakeoutProfile> reread = ReadProfileAt(ProfilePath(source, found));
            ASSERT_TRUE(reread);
            for (const TakeoutProfile* profile : { &found, &*reread }) {
                EXPECT_EQ(profile->document.member.name, doc);
                ASSERT_EQ(profile->photo.has_value(), c.photo.has_value());
                if (c.photo) {
                    EXPECT_EQ(profile->photo->member.name, *c.photo);
                    // The photo's bytes must match the file written for it, whatever the form.
                    EXPECT_EQ(profile->photo->bytes, test::ReadFile(unpacked / *c.photo));
                }
            }
        }
    }
}

// The English document is taken by its name, whatever it holds and wherever
// it comes; another document only by its content.
TEST_F(TakeoutProfileTest, WhichDocumentIsTheProfile)
{
    struct Case {
        std::string what;
        std::vector<std::pair<std::string, std::string>> files;  // in archive order
        std::optional<std::string> document;                     // none: no profile
    };
    // Takeout/Profile/Profile.json is taken even when it holds "{}" or no JSON. A translated
    // document must be a JSON object whose displayName and gender keys have the types of
    // kTranslatedProfile, lie in a folder directly below Takeout and be named .json. One over 1 <<
    // 20 = 1048576 bytes is passed over. With two such documents, the one first in archive order,
    // "Zwei" before "Eins", is taken.
    const Case cases[] = {
        { "English after a translated one",
            { { "Takeout/Profil/Profil.json", kTranslatedProfile }, { kProfile, "{}" } }, kProfile },
        { "English that is no JSON", { { kProfile, "not JSON" } }, kProfile },
        { "the first of two translated ones",
            { { "Takeout/Zwei/Profil.json", kTranslatedProfile }, { "Takeout/Eins/Profil.json", kTranslatedProfile } },
            "Takeout/Zwei/Profil.json" },
        { "one key only", { { "Takeout/Profil/Profil.json", R"({"displayName": "Ada"})" } }, std::nullopt },
        { "keys of other types",
            { { "Takeout/Profil/Profil.json", R"({"displayName": 1, "name": "Ada", "emails": {}})" } }, std::nullopt },
        { "not an object", { { "Takeout/Profil/Profil.json", R"(["displayName", "name"])" } }, std::nullopt },
        { "not JSON", { { "Takeout/Profil/Profil.json", R"({"displayName": "Ada", "name": {})" } }, std::nullopt },
        { "directly in Takeout", { { "Takeout/Profil.json", kTranslatedProfile } }, std::nullopt },
        { "two folders deep", { { "Takeout/Profil/Alt/Profil.json", kTranslatedProfile } }, std::nullopt },
        { "not named .json", { { "Takeout/Profil/Profil.txt", kTranslatedProfile } }, std::nullopt },
        { "too large to be a candidate",
            { { "Takeout/Profil/Profil.json",
                R"({"displayName": "Ada", "gender": {}, "x": ")" + std::string(1 << 20, 'x') + "\"}" } },
            std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const test::TempDir folder;
        const fs::path unpacked = WriteAndPack(folder, c.files);
        // Unpacked, the folders are taken in the order of their names; the
        // first of two translated ones differs.
        std::vector<fs::path> inputs = { folder.Path() / "takeout-1.zip", folder.Path() / "takeout-1.tgz" };
        // Unpacked, "Eins" sorts before "Zwei", so that case would find the other document and is
        // checked only in the archives.
        if (c.what != "the first of two translated ones")
            inputs.push_back(unpacked);
        for (const fs::path& input : inputs) {
            SCOPED_TRACE(input.filename().string());
            const TakeoutExport source = *RecogniseExport({ input });
            if (!c.document) {
                // Without an acceptable document, FindProfile must throw TakeoutException rather
                // than return a profile.
                EXPECT_THROW(FindProfile(source), TakeoutException);
                continue;
            }
            const TakeoutProfile found = FindProfile(source);
            EXPECT_EQ(found.document.member.name, *c.document);
            EXPECT_EQ(found.document.bytes, test::ReadFile(unpacked / *c.document));
        }
    }
}

TEST_F(TakeoutProfileTest, AnExportWithoutProfileIsRefusedNamingIt)
{
    const test::TempDir folder;
    // notes.json has only displayName, one key, so it is no candidate, though it lies in a folder
    // directly below Takeout.
    folder.WriteFile("unpacked/Takeout/Drive/notes.json", R"({"displayName": "Ada"})");
    folder.WriteFile("unpacked/Takeout/Drive/other.txt", "other");
    test::PackArchive(folder.Path() / "takeout-x-001.zip", folder.Path() / "unpacked", { "Takeout/Drive/notes.json" });
    test::PackArchive(folder.Path() / "takeout-x-002.zip", folder.Path() / "unpacked", { "Takeout/Drive/other.txt" });
    // Recognised from part 002, the export is named by both parts in order, joined by ", ".
    const std::string parts
        = (folder.Path() / "takeout-x-001.zip").string() + ", " + (folder.Path() / "takeout-x-002.zip").string();
    struct Case {
        fs::path input;
        std::string named;
    };
    const Case cases[] = {
        { folder.Path() / "unpacked", (folder.Path() / "unpacked").string() },
        { folder.Path() / "takeout-x-002.zip", parts },
        // Names that climb out of the folder never match.
        { Archive("bad/climbing.zip"), Archive("bad/climbing.zip").string() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.string());
        EXPECT_EQ(Refusal<TakeoutException>({ c.input }),
            "The export " + c.named
                + " holds no profile: there is no Takeout/Profile/Profile.json, nor a profile document under a "
                  "translated name in a folder directly below Takeout.");
    }
}

TEST_F(TakeoutProfileTest, BrokenArchivesAreRefusedAsTheArchiveLayerSays)
{
    struct Case {
        std::string archive;
        std::string message;  // after the archive's path
    };
    const Case cases[] = {
        { "bad/truncated.zip", "The archive %1 is damaged or truncated: " },
        { "bad/truncated.tgz", "The archive %1 is damaged or truncated: " },
        { "bad/bad-crc.zip",
            "The member Takeout/Profile/Profile.json of the archive %1 cannot be read, the archive is damaged or "
            "truncated: " },
        { "bad/encrypted.zip",
            "The member Takeout/Profile/Profile.json of the archive %1 is encrypted; it was not read." },
        { "bad/bomb.zip",
            "The member Takeout/Profile/Profile.json of the archive %1 is larger than 33554432 bytes; it was not "
            "read." },
        { "bad/bomb-small-header.zip",
            "The member Takeout/Profile/Profile.json of the archive %1 is larger than 33554432 bytes; it was not "
            "read." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.archive);
        std::string expected = c.message;
        // Every expected message holds "%1"; it is replaced by the archive's path.
        expected.replace(expected.find("%1"), 2, Archive(c.archive).string());
        const std::string message = Refusal<cmn::archive::ArchiveException>({ Archive(c.archive) });
        // Only the prefix is compared, because the archive layer's detail follows it. For the
        // encrypted and size cases, which end in "read.", the prefix is the whole message.
        EXPECT_EQ(message.substr(0, expected.size()), expected) << message;
    }
}

TEST_F(TakeoutProfileTest, ADocumentLargerThanItsLimitIsRefused)
{
    const test::TempDir folder;
    // kDocumentLimit characters plus the 19 bytes around them, so the document is larger than the
    // limit.
    const std::string large = "{\"displayName\": \"" + std::string(kDocumentLimit, 'x') + "\"}";
    folder.WriteFile("export/" + kProfile, large);
    test::PackArchive(folder.Path() / "takeout-1.zip", folder.Path() / "export", { kProfile });
    for (const fs::path& input : { folder.Path() / "export", folder.Path() / "takeout-1.zip" }) {
        SCOPED_TRACE(input.string());
        // In both forms the refusal names the input joined with the member name.
        const fs::path document = input / kProfile;
        EXPECT_EQ(Refusal<TakeoutException>({ input }),
            "The profile document " + document.string() + " is larger than 16777216 bytes; it was not read.");
    }
}

TEST_F(TakeoutProfileTest, WhatIsRecognisedAsAnExport)
{
    const fs::path split1 = Archive("split/" + kExport + "-001.zip");
    const fs::path split2 = Archive("split/" + kExport + "-002.zip");
    const fs::path download = fs::path(SAMPLES_DIR) / "google-account";
    struct Case {
        std::vector<fs::path> inputs;
        std::optional<TakeoutExport> expected;
    };
    // One part recognises all parts beside it, sorted, and missing.zip is still taken as a
    // one-part export. The google-account folder, a file inside it, a mix of a part with that
    // folder, and no input at all give none.
    const Case cases[] = {
        { { Sample() }, TakeoutExport { Sample(), {} } },
        { { Sample() / "Takeout" / "." }, TakeoutExport { fs::absolute(Sample()), {} } },
        { { split1 }, TakeoutExport { {}, { split1, split2 } } },
        { { split2, split1 }, TakeoutExport { {}, { split1, split2 } } },
        { { Archive("missing.zip") }, TakeoutExport { {}, { Archive("missing.zip") } } },
        { { download }, std::nullopt },
        { { download / "Manifest" / "Manifest.xml" }, std::nullopt },
        { { split1, download }, std::nullopt },
        { {}, std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inputs.empty() ? "nothing" : c.inputs.front().string());
        const std::optional<TakeoutExport> recognised = RecogniseExport(c.inputs);
        ASSERT_EQ(recognised.has_value(), c.expected.has_value());
        if (c.expected) {
            EXPECT_EQ(recognised->folder, c.expected->folder);
            EXPECT_EQ(recognised->parts, c.expected->parts);
        }
    }
    // Two "-001" parts from different folders are refused by the archive layer with an exception,
    // not by returning none.
    EXPECT_THROW(RecogniseExport({ split1, Archive("zip/" + kExport + "-001.zip") }), cmn::archive::ArchiveException);
}

TEST_F(TakeoutProfileTest, PathsNamingNoProfileDocumentReadNothing)
{
    const fs::path zip = Archive("zip/" + kExport + "-001.zip");
    for (const fs::path& path : {
             zip / "Takeout/Profile/Missing.json",
             zip / "Takeout/Profile/ProfilePhoto.jpg",
             zip / "Takeout/Profile/Deeper/Profile.json",
             Archive("split/" + kExport + "-001.zip") / kProfile,  // the member is in the other part
             Sample() / "Takeout/Profile/ProfilePhoto.jpg",
             Sample() / "Takeout/archive_browser.html",
             Archive("missing.zip") / kProfile,
         }) {
        SCOPED_TRACE(path.string());
        // Each such path gives an empty optional rather than an exception.
        EXPECT_FALSE(ReadProfileAt(path));
    }
}

TEST_F(TakeoutProfileTest, TheFolderAnExportLiesIn)
{
    const fs::path split2 = Archive("split/" + kExport + "-002.zip");
    const fs::path download = fs::path(SAMPLES_DIR) / "google-account";
    struct Case {
        fs::path profilePath;
        std::optional<fs::path> folder;
    };
    // A profile path inside an archive gives the folder holding the archive, even for another
    // .json name in a folder directly below Takeout. A photo path, a path of the google-account
    // download and Takeout/Missing/Profile.json of the sample give none.
    const Case cases[] = {
        { Sample() / kProfile, Sample() },
        { split2 / kProfile, split2.parent_path() },
        { split2 / "Takeout/Profil/Anything.json", split2.parent_path() },
        { split2 / "Takeout/Profile/ProfilePhoto.jpg", std::nullopt },
        { download / "Manifest" / "Manifest.xml", std::nullopt },
        { Sample() / "Takeout/Missing/Profile.json", std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profilePath.string());
        EXPECT_EQ(ExportFolderOf(c.profilePath), c.folder);
    }
}

}  // namespace
