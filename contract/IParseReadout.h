#pragma once

#include <QString>
#include <QtPlugin>

#include <vector>

namespace core {

// How the last parse of a download ended.
enum class ParseOutcome {
    // Nothing parsed yet, or a download the module reads nothing of.
    kNotParsed,
    // A profile: a download's with an Id, or a Takeout export's.
    kProfile,
    // The manifest the host named is not there.
    kNoManifest,
    // The manifest is there but is no file the module can read.
    kManifestUnreadable,
    // The manifest holds no usable User Info entry; the failure is the
    // manifest reader's text, empty when the manifest lists no such entry.
    kNoUserInfoEntry,
    // The profile document cannot be loaded, or holds no profile; the failure
    // is the loader's text.
    kProfileUnloadable,
    // The profile document holds a profile without Id.
    kNoId,
    // The profile's parse stopped part-way; the failure says why.
    kParseStopped,
};

// One file of the download as the last parse saw it.
struct ReadoutFile {
    // The file the parse took, as it named it; empty when it took none.
    QString path;
    // Why the parse refused a file that is there (a link out of the download,
    // several names differing only in letter case); empty otherwise.
    QString refusal;
};

// One category entry of the manifest, its texts exactly as written; a text
// the entry does not give is empty.
struct ManifestEntry {
    // The entry's element name, such as "UserInfo".
    QString key;
    QString version;
    QString relativePath;
    QString categorySize;
};

// What the last parse read: its outcome, the profile's Id, and the files it
// took or refused. The host vouches for the files' bytes itself.
struct ParseReadout {
    ParseOutcome outcome = ParseOutcome::kNotParsed;
    // The reader's own words for a failed outcome; empty otherwise.
    QString failure;
    // Empty without a profile.
    QString profileId;
    ReadoutFile manifest;
    // Every category entry of the manifest, in its order; empty when the
    // manifest could not be read.
    std::vector<ManifestEntry> manifestEntries;
    // The profile document the manifest names.
    ReadoutFile profile;
    // The avatar file of the profile's Id.
    ReadoutFile avatar;
    // Whether the avatar's bytes were read.
    bool avatarRead = false;
};

// Optional: what the module's last parse read. Read it after the parse, from
// any thread; a module that does not answer this identity tells nothing.
class IParseReadout {
public:
    virtual ~IParseReadout() = default;
    virtual ParseReadout GetParseReadout() const = 0;
};

}  // namespace core

Q_DECLARE_INTERFACE(core::IParseReadout, "orb.core.IParseReadout")
