// Why the viewer says a download gave no profile: from what it saw of the
// manifest itself, then from the module's readout, and nothing more from a
// module that gives none; and why a Takeout export gave none.

#include "host/viewer/DownloadDiagnosis.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using core::ParseOutcome;

// Checks the reason lines viewer::NoProfileReason and viewer::TakeoutNoProfileReason give when a
// download or Takeout export yielded no profile. The viewer's own EvidenceFile view of the
// manifest is consulted first. Only a readable manifest lets the module's ParseReadout speak. A
// missing readout or a kNotParsed outcome then gives an empty list. Each case pairs inputs with
// the exact expected lines, in order.
const QString kManifest = QStringLiteral("/d/Manifest/Manifest.xml");
const QString kProfile = QStringLiteral("/d/UserInfo/UserInfo.xml");

// Sets a profile path only for outcomes past finding the User Info entry. kNoUserInfoEntry and
// kNotParsed leave it empty, so the reasons for them name the manifest instead.
core::ParseReadout Readout(ParseOutcome outcome, const QString& failure = QString())
{
    core::ParseReadout readout;
    readout.outcome = outcome;
    readout.failure = failure;
    readout.manifest.path = kManifest;
    if (outcome != ParseOutcome::kNoUserInfoEntry && outcome != ParseOutcome::kNotParsed)
        readout.profile.path = kProfile;
    return readout;
}

TEST(DownloadDiagnosisTest, NamesWhatTheViewerSawThenWhatTheModuleRead)
{
    // The third field tells whether the viewer could read the file; missing has no path at all.
    const viewer::EvidenceFile readable { "Manifest", kManifest, true, QString() };
    const viewer::EvidenceFile unreadable { "Manifest", kManifest, false, QString() };
    const viewer::EvidenceFile missing { "Manifest", QString(), false, QString() };
    struct Case {
        const char* what;
        viewer::EvidenceFile manifest;
        std::optional<core::ParseReadout> readout;
        QString parseFailure;
        QStringList reason;
    };
    // A readout's failure text follows as a second line for a refused entry or an unloadable
    // profile, but not for kNoManifest. For kParseStopped the caller's parseFailure is used
    // instead: 'short text' appears and 'full text' does not. With no manifest, kManifest is still
    // named although the EvidenceFile holds no path.
    const Case cases[] = {
        { "no manifest", missing, Readout(ParseOutcome::kNoManifest, "File does not exist"), QString(),
            { kManifest + ": no such manifest file" } },
        { "an unreadable manifest", unreadable, std::nullopt, QString(),
            { kManifest + ": the manifest cannot be read" } },
        { "a module that gives no readout", readable, std::nullopt, QString(), {} },
        { "a download the module read nothing of", readable, Readout(ParseOutcome::kNotParsed), QString(), {} },
        { "no User Info entry", readable, Readout(ParseOutcome::kNoUserInfoEntry), QString(),
            { kManifest + ": the manifest lists no usable User Info entry" } },
        { "an entry the reader refused", readable, Readout(ParseOutcome::kNoUserInfoEntry, "leaves the download"),
            QString(), { kManifest + ": the manifest lists no usable User Info entry", "leaves the download" } },
        { "a profile that does not load", readable, Readout(ParseOutcome::kProfileUnloadable, "Can't load file"),
            QString(), { kProfile + ": no readable profile in this document", "Can't load file" } },
        { "a profile without Id", readable, Readout(ParseOutcome::kNoId), QString(),
            { kProfile + ": no readable profile in this document", "the profile has no Id" } },
        { "a parse that stopped", readable, Readout(ParseOutcome::kParseStopped, "full text"), "short text",
            { kProfile + ": parsing stopped: short text" } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(viewer::NoProfileReason(kManifest, { c.manifest }, c.readout, c.parseFailure), c.reason) << c.what;
}

// The failure to find the profile comes first: the module then parsed
// nothing, and its readout says nothing of this export.
TEST(DownloadDiagnosisTest, NamesWhyATakeoutGaveNoProfile)
{
    // The document path runs through the zip, so the reason names the member inside the archive.
    const QString document = QStringLiteral("/e/takeout-001.zip/Takeout/Profile/Profile.json");
    core::ParseReadout unloadable;
    unloadable.outcome = ParseOutcome::kProfileUnloadable;
    unloadable.failure = QStringLiteral("not JSON at line 4, column 1");
    unloadable.profile.path = document;
    struct Case {
        const char* what;
        QString findFailure;
        std::optional<core::ParseReadout> readout;
        QStringList reason;
    };
    // A non-empty findFailure is the whole reason, ahead of the kNotParsed readout. Without one,
    // the readout decides as in the download case, and no readout gives no lines.
    const Case cases[] = {
        { "no profile found", "/e/takeout-001.zip: no profile", Readout(ParseOutcome::kNotParsed),
            { "/e/takeout-001.zip: no profile" } },
        { "a document that is not JSON", QString(), unloadable,
            { document + ": no readable profile in this document", "not JSON at line 4, column 1" } },
        { "a module that gives no readout", QString(), std::nullopt, {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(viewer::TakeoutNoProfileReason(c.findFailure, c.readout, QString()), c.reason) << c.what;
}

}  // namespace
