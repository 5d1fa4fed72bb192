/*
 * Reads a Takeout export's profile document and its photo into a profile record, and keeps a
 * readout of what was found or why reading failed. The size count runs the whole read into a
 * scratch record only to learn whether the document reads as a profile. Parse runs the same read
 * into the caller's record with the parser's warning sink, then adds the photo's bytes, the
 * document's text and the list of values no row shows. Each failure is written into the shared
 * mutable readout before its exception is swallowed (size count) or rethrown (Parse), and a
 * successful Parse overwrites the outcome, failure and avatar fields.
 */
#include "profile/TakeoutUserInfoParser.h"

#include "common/CommonExceptions.h"
#include "common/takeout/TakeoutProfile.h"
#include "logging/Log.h"
#include "profile/TakeoutProfileReader.h"

#include <QCoreApplication>

#include <optional>
#include <utility>
#include <vector>

namespace google::userinfo {
namespace {

// QString::fromStdString takes the path's narrow string as UTF-8.
QString PathText(const boost::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

// The profile the path names; raises when it names none.
cmn::takeout::TakeoutProfile ReadProfile(const boost::filesystem::path& profilePath)
{
    std::optional<cmn::takeout::TakeoutProfile> profile = cmn::takeout::ReadProfileAt(profilePath);
    if (!profile) {
        // The text is marked once and used twice: the exception gets both the translated message
        // and the untranslated one.
        const char* const text = QT_TRANSLATE_NOOP("cmn", "%1 names no profile document of a Takeout export.");
        throw cmn::PlugInCommonException({ "google::userinfo::ReadProfile", __LINE__ },
            QCoreApplication::translate("cmn", text).arg(PathText(profilePath)).toStdString(),
            QString::fromLatin1(text).arg(PathText(profilePath)).toStdString());
    }
    // Moving out of the optional hands over the document and photo bytes without copying them.
    return std::move(*profile);
}

}  // namespace

TakeoutUserInfoParser::TakeoutUserInfoParser(boost::filesystem::path profilePath)
    : UserInfoParserBase(std::move(profilePath))
{
    // Set at construction, so a readout taken before any size count or parse already names the
    // document.
    m_readout.profile.path = PathText(GetDataPath());
}

qint64 TakeoutUserInfoParser::GetDataSize() const
{
    // The count is 1 or 0, not a byte size: any exception from locating or reading the document
    // gives 0, after it is logged and recorded. The reader here has no sink, so its warnings only
    // reach the log, and the scratch record is dropped.
    try {
        ::userinfo::UserInfo scratch;
        TakeoutProfileReader().Read(ReadProfile(GetDataPath()).document.bytes, GetDataPath().string(), scratch);
        return 1;
    } catch (const std::exception& e) {
        LOG_AT(plog::warning, "google::userinfo::TakeoutUserInfoParser::GetDataSize", __LINE__) << e.what();
        RecordFailure(e);
        return 0;
    }
}

void TakeoutUserInfoParser::Parse(::userinfo::UserInfo& record)
{
    // Declared outside the try so that the photo is still reachable after it, when the avatar's
    // path is built.
    std::optional<cmn::takeout::TakeoutProfile> profile;
    try {
        profile = ReadProfile(GetDataPath());
        std::vector<::userinfo::UserInfo::Unshown> unshown
            = TakeoutProfileReader(GetWarningSink()).Read(profile->document.bytes, GetDataPath().string(), record);
        if (profile->photo)
            record.avatar.assign(profile->photo->bytes.begin(), profile->photo->bytes.end());
        record.documentText = profile->document.bytes;
        // The list is already built; the lambda owns it by move and hands it out when the record's
        // unshown list is first asked for.
        record.unshown = ::userinfo::UnshownList([unshown = std::move(unshown)] { return unshown; });
    } catch (const std::exception& e) {
        // Recorded before rethrowing, so the readout says why the parse failed while the caller
        // still sees the exception.
        RecordFailure(e);
        throw;
    }
    // Reached only when locating, reading and filling the record all succeeded.
    m_readout.outcome = core::ParseOutcome::kProfile;
    m_readout.failure.clear();
    // The photo lies beside the document, in the same folder or archive.
    m_readout.avatar.path = profile->photo
        ? PathText(GetDataPath().parent_path() / boost::filesystem::path(profile->photo->member.name).filename())
        : QString();
    // Follows the bytes actually copied: a photo whose bytes are empty still has a path but counts
    // as not read.
    m_readout.avatarRead = !record.avatar.empty();
}

core::ParseReadout TakeoutUserInfoParser::GetReadout() const
{
    return m_readout;
}

void TakeoutUserInfoParser::RecordFailure(const std::exception& e) const
{
    const auto* failure = dynamic_cast<const cmn::BaseException*>(&e);
    m_readout.outcome = core::ParseOutcome::kProfileUnloadable;
    // A cmn::BaseException gives its full message; any other exception gives what().
    m_readout.failure = QString::fromStdString(failure ? failure->GetFullMessage() : std::string(e.what()));
    m_readout.avatar = {};
    m_readout.avatarRead = false;
}

std::unique_ptr<ICategoryParser<::userinfo::UserInfo>> CreateParserForTakeout(
    const boost::filesystem::path& profilePath, int selector)
{
    // A nonzero selector, or a path that ExportFolderOf places in no export, yields no parser.
    if (selector != 0 || !cmn::takeout::ExportFolderOf(profilePath))
        return nullptr;
    return std::make_unique<TakeoutUserInfoParser>(profilePath);
}

}  // namespace google::userinfo
