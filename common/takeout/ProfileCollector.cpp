#include "common/takeout/ProfileCollector.h"

#include "common/archive/MemberName.h"
#include "common/json/JsonDocument.h"
#include "common/json/JsonException.h"
#include "common/takeout/TakeoutException.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <cctype>
#include <set>
#include <utility>

namespace cmn::takeout {
namespace {

using cmn::archive::ArchiveMember;
using cmn::archive::MemberChoice;
using cmn::archive::MemberContent;

const std::string kEnglishDocument = "Takeout/Profile/Profile.json";
const std::string kEnglishFolder = "Profile";
const std::string kPhotoName = "ProfilePhoto.jpg";

// A member directly in a folder directly below "Takeout".
struct Place {
    std::string folder;
    std::string file;
};

std::optional<Place> PlaceOf(const std::string& matchable)
{
    const std::string top = "Takeout/";
    if (matchable.compare(0, top.size(), top) != 0)
        return std::nullopt;
    const std::size_t slash = matchable.find('/', top.size());
    if (slash == std::string::npos || slash == top.size() || slash + 1 == matchable.size()
        || matchable.find('/', slash + 1) != std::string::npos)
        return std::nullopt;
    return Place { matchable.substr(top.size(), slash - top.size()), matchable.substr(slash + 1) };
}

// Compares from the end, ASCII letters without case; the name must be longer than the ending, so
// ".json" alone is not a JSON name.
bool EndsWithIgnoringCase(const std::string& name, const std::string& ending)
{
    return name.size() > ending.size() && std::equal(ending.rbegin(), ending.rend(), name.rbegin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

bool IsJson(const std::string& file)
{
    return EndsWithIgnoringCase(file, ".json");
}

bool IsJpeg(const std::string& file)
{
    return EndsWithIgnoringCase(file, ".jpg");
}

// A JSON object holding at least two of the profile's keys, each with the
// type the profile gives it.
bool LooksLikeProfile(const std::string& bytes)
{
    using cmn::json::ValueType;
    std::optional<cmn::json::Document> document;
    // A text that is not JSON is simply no profile; the exception goes no further.
    try {
        document = cmn::json::Document::Read(bytes);
    } catch (const cmn::json::JsonException&) {
        return false;
    }
    const cmn::json::Value& root = document->Root();
    if (root.type != ValueType::kObject)
        return false;
    // A set, so a key written twice counts once: {"name":{},"name":{}} finds one key and is no
    // profile.
    std::set<std::string> found;
    for (const cmn::json::Member& member : root.members) {
        const ValueType type = member.value.type;
        const bool fits = (member.key == "displayName" && type == ValueType::kString)
            || (member.key == "name" && type == ValueType::kObject)
            || (member.key == "emails" && type == ValueType::kArray)
            || (member.key == "birthday" && (type == ValueType::kString || type == ValueType::kObject))
            || (member.key == "gender" && type == ValueType::kObject);
        if (fits)
            found.insert(member.key);
    }
    return found.size() >= 2;
}

std::string NameOf(const MemberContent& content)
{
    // Empty when the member has no matchable name, which PlaceOf then refuses.
    return cmn::archive::MatchableName(content.member.name).value_or(std::string());
}

}  // namespace

bool IsDocumentName(const std::string& matchable)
{
    const auto place = PlaceOf(matchable);
    return place && IsJson(place->file);
}

ProfileCollector::ProfileCollector(boost::filesystem::path folder)
    : m_folder(std::move(folder))
{
}

ProfileCollector::ProfileCollector(boost::filesystem::path folder, std::string documentName)
    : m_folder(std::move(folder))
    , m_documentName(std::move(documentName))
{
}

MemberChoice ProfileCollector::Choose(const ArchiveMember& member)
{
    // Once a final document and its folder's ProfilePhoto.jpg are held, the walk is stopped.
    if (IsComplete())
        return MemberChoice::Stop;
    const auto name = cmn::archive::MatchableName(member.name);
    const auto place = name ? PlaceOf(*name) : std::nullopt;
    if (!place)
        return MemberChoice::Skip;
    // Tested before the JSON candidate rules, so the document is read whatever its listed size;
    // Take holds its bytes against kDocumentLimit.
    if (IsDocument(*name))
        return MemberChoice::Read;
    if (IsJson(place->file)) {
        const bool small = member.size <= kCandidateLimit;
        // Other JSON is read only while no document is named or found, and only when small, a
        // regular file and not encrypted.
        return WantsCandidate() && small && member.regularFile && !member.encrypted ? MemberChoice::Read
                                                                                    : MemberChoice::Skip;
    }
    if (!IsJpeg(place->file) || !MayHoldProfile(place->folder))
        return MemberChoice::Skip;
    // operator[] creates the folder's entry on its first .jpg.
    FolderPhotos& photos = m_photos[place->folder];
    if (place->file == kPhotoName)
        return photos.profilePhoto ? MemberChoice::Skip : MemberChoice::Read;
    // Every other .jpg is recorded, read or not, so PhotoToRead and Profile can tell whether the
    // folder holds exactly one.
    photos.others.push_back(member);
    // With a second one, no other .jpg can be the photo, so the first one's content is dropped.
    if (photos.others.size() > 1)
        photos.firstOther.reset();
    // Only the first is read, and only when the document already stands in this translated folder:
    // if "Takeout/Profil/Foto.jpg" comes before "Takeout/Profil/Profil.json", it is skipped here,
    // and PhotoToRead names it later.
    return photos.others.size() == 1 && TakesOtherPhoto(place->folder) ? MemberChoice::Read : MemberChoice::Skip;
}

void ProfileCollector::Take(MemberContent content)
{
    const std::string name = NameOf(content);
    const auto place = PlaceOf(name);
    if (!place)
        return;
    if (IsDocument(name)) {
        // Checked on the bytes read, since Choose asks for the document without a size test.
        if (static_cast<std::int64_t>(content.bytes.size()) > kDocumentLimit) {
            const std::string message = QCoreApplication::translate(
                "cmn", "The profile document %1 is larger than %2 bytes; it was not read.")
                                            .arg(QString::fromStdString(Shown(content.member).string()))
                                            .arg(kDocumentLimit)
                                            .toStdString();
            throw TakeoutException({ "cmn::takeout::ProfileCollector::Take", __LINE__ }, message, message);
        }
        m_document = std::move(content);
    } else if (IsJson(place->file)) {
        // The candidate's size is checked again on its bytes; it becomes the document only as an
        // object with two fitting profile keys, and a later English document can still replace it.
        if (static_cast<std::int64_t>(content.bytes.size()) <= kCandidateLimit && LooksLikeProfile(content.bytes))
            m_document = std::move(content);
    } else if (place->file == kPhotoName) {
        m_photos[place->folder].profilePhoto = std::move(content);
    } else {
        // Choose asks for no other .jpg but the first of its folder, so this is that one.
        m_photos[place->folder].firstOther = std::move(content);
    }
}

std::optional<ArchiveMember> ProfileCollector::PhotoToRead() const
{
    const std::optional<std::string> folder = DocumentFolder();
    const auto photos = folder ? m_photos.find(*folder) : m_photos.end();
    // None when ProfilePhoto.jpg was read, when the folder takes no other photo, when it holds
    // zero or several others, or when the one was already read.
    if (photos == m_photos.end() || photos->second.profilePhoto || !TakesOtherPhoto(*folder)
        || photos->second.others.size() != 1 || photos->second.firstOther)
        return std::nullopt;
    return photos->second.others.front();
}

TakeoutProfile ProfileCollector::Profile(std::optional<MemberContent> photoRead)
{
    TakeoutProfile profile;
    // Needs a document; only then does DocumentFolder hold a folder.
    profile.folderName = *DocumentFolder();
    FolderPhotos& photos = m_photos[profile.folderName];
    // ProfilePhoto.jpg comes first; the lone other .jpg counts only in a translated folder, as
    // read by Take if it was, else as the caller read it.
    if (photos.profilePhoto)
        profile.photo = std::move(photos.profilePhoto);
    else if (TakesOtherPhoto(profile.folderName) && photos.others.size() == 1)
        profile.photo = photos.firstOther ? std::move(photos.firstOther) : std::move(photoRead);
    profile.document = std::move(*m_document);
    return profile;
}

std::string ProfileCollector::DocumentName() const
{
    if (m_documentName)
        return *m_documentName;
    return m_document ? NameOf(*m_document) : std::string();
}

std::optional<std::string> ProfileCollector::DocumentFolder() const
{
    const auto place = PlaceOf(DocumentName());
    return place ? std::optional<std::string>(place->folder) : std::nullopt;
}

bool ProfileCollector::IsDocument(const std::string& name) const
{
    // A named document is read once: once held, the same name is no longer the document to read.
    if (m_documentName)
        return name == *m_documentName && !m_document;
    // Without a name, the English document is read unless already held, even after a candidate was
    // taken, which it then replaces.
    return name == kEnglishDocument && DocumentName() != kEnglishDocument;
}

bool ProfileCollector::WantsCandidate() const
{
    return !m_documentName && !m_document;
}

bool ProfileCollector::MayHoldProfile(const std::string& folder) const
{
    const std::optional<std::string> known = DocumentFolder();
    // Before any document is known, every folder may be the profile's.
    if (!known)
        return true;
    // A named or English document can't be replaced, so only its folder counts; a candidate may
    // yet give way to the English one, so "Profile" stays open too.
    const bool final = m_documentName || DocumentName() == kEnglishDocument;
    return folder == *known || (!final && folder == kEnglishFolder);
}

bool ProfileCollector::TakesOtherPhoto(const std::string& folder) const
{
    // An empty optional never equals a folder, so with no document this is false.
    return DocumentFolder() == folder && DocumentName() != kEnglishDocument;
}

bool ProfileCollector::IsComplete() const
{
    // A candidate is never final, since the English document may still come.
    if (!m_document || (!m_documentName && DocumentName() != kEnglishDocument))
        return false;
    const auto photos = m_photos.find(*DocumentFolder());
    // A lone other .jpg does not end the walk; only ProfilePhoto.jpg of the document's folder
    // does.
    return photos != m_photos.end() && photos->second.profilePhoto.has_value();
}

boost::filesystem::path ProfileCollector::Shown(const ArchiveMember& member) const
{
    // Members of an unpacked folder have no archive and are shown under m_folder.
    return (member.archive.empty() ? m_folder : member.archive) / member.name;
}

}  // namespace cmn::takeout
