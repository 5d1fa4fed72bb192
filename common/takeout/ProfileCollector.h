#pragma once

#include "common/archive/ArchiveMember.h"
#include "common/archive/MemberContent.h"
#include "common/archive/MemberVisitor.h"
#include "common/takeout/TakeoutProfile.h"

#include <boost/filesystem/path.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace cmn::takeout {

// The most bytes a JSON document in a translated folder may take to be read
// as a possible profile.
inline constexpr std::int64_t kCandidateLimit = 1024 * 1024;
// The most bytes any member the collector reads may take; the document's own
// limit is held against it once read.
inline constexpr std::int64_t kReadLimit = kPhotoLimit > kDocumentLimit ? kPhotoLimit : kDocumentLimit;

// Whether a matchable member name has the shape of a profile document:
// "Takeout/<folder>/<name>.json".
bool IsDocumentName(const std::string& matchable);

// Decides, member by member in the order an export gives them, which ones
// make its profile: the document and the photo beside it. Told every member
// of the export (or every member below "Takeout/<folder>/"), it knows the
// profile; it asks to read only the members that may be part of it, so that
// each archive is read once. A photo that passed before its folder was known
// to be the profile's is named as still to read.
class ProfileCollector {
public:
    // Looks for the profile: "Takeout/Profile/Profile.json", else the first
    // JSON object with the profile's keys in a folder directly below
    // "Takeout". folder: the unpacked export's folder, empty for archives.
    explicit ProfileCollector(boost::filesystem::path folder);
    // Takes the document of that matchable name, whatever it holds.
    ProfileCollector(boost::filesystem::path folder, std::string documentName);

    // Read, skip, or stop when nothing further can change the profile.
    cmn::archive::MemberChoice Choose(const cmn::archive::ArchiveMember& member);
    // A member Choose asked for. Throws TakeoutException for a document larger
    // than kDocumentLimit.
    void Take(cmn::archive::MemberContent content);

    // The document is final and its photo read: nothing further counts.
    bool IsComplete() const;
    // After every member was told: whether there is a document.
    bool HasDocument() const { return m_document.has_value(); }
    // The photo that must still be read, the one .jpg of a translated folder
    // that passed before the document was known: none when there is none.
    std::optional<cmn::archive::ArchiveMember> PhotoToRead() const;
    // The profile, given the photo PhotoToRead named, read; call only with
    // a document.
    TakeoutProfile Profile(std::optional<cmn::archive::MemberContent> photoRead);

private:
    // What a folder directly below "Takeout" holds of pictures.
    struct FolderPhotos {
        std::optional<cmn::archive::MemberContent> profilePhoto;
        // Every other .jpg, in the order told.
        std::vector<cmn::archive::ArchiveMember> others;
        // The first of them, when it was read.
        std::optional<cmn::archive::MemberContent> firstOther;
    };

    // The matchable name of the document named in advance or found so far;
    // empty when there is none.
    std::string DocumentName() const;
    // The folder below "Takeout" of that document.
    std::optional<std::string> DocumentFolder() const;
    // Whether the member of that name is (still) the document to read.
    bool IsDocument(const std::string& name) const;
    // Whether a JSON document is read to see whether it is the profile.
    bool WantsCandidate() const;
    // Whether the folder may still turn out to be the profile's.
    bool MayHoldProfile(const std::string& folder) const;
    // Whether the profile's photo in that folder may be a .jpg other than
    // ProfilePhoto.jpg: the document is there and is not the English one.
    bool TakesOtherPhoto(const std::string& folder) const;
    boost::filesystem::path Shown(const cmn::archive::ArchiveMember& member) const;

    boost::filesystem::path m_folder;
    // Set when the document is named in advance.
    std::optional<std::string> m_documentName;
    std::optional<cmn::archive::MemberContent> m_document;
    std::map<std::string, FolderPhotos> m_photos;
};

// Makes the collector's choices for one archive walk, and stops the walk once
// the collector says nothing further counts.
class CollectingVisitor : public cmn::archive::MemberVisitor {
public:
    explicit CollectingVisitor(ProfileCollector& collector)
        : m_collector(collector)
    {
    }
    cmn::archive::MemberChoice Choose(const cmn::archive::ArchiveMember& member) override
    {
        return m_collector.Choose(member);
    }
    void Take(cmn::archive::MemberContent content) override { m_collector.Take(std::move(content)); }

private:
    ProfileCollector& m_collector;
};

}  // namespace cmn::takeout
