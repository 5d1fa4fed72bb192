/*
 * Builds the parser for a downloaded account's profile document and reads that document into a
 * record, keeping a readout of how each stage ended. CreateUserInfoParser reads the manifest's
 * User Info entry first; without a usable entry it still returns a parser, made with the entry's
 * path, whose readout already holds the manifest's outcome. GetDataSize and Parse each load the
 * document anew and end through RecordProfileOutcome, which overwrites the outcome and clears the
 * profile fields, so the readout reflects only the last of these calls. Parse runs the ParseSteps
 * in order, then reads the avatar, then whether it is the default one.
 */
#include "profile/UserInfoParser.h"

#include "catalogue/DocumentLoad.h"
#include "catalogue/ManifestReader.h"
#include "common/CommonExceptions.h"
#include "common/FileUtils.h"
#include "common/xml/DocumentAccess.h"
#include "logging/Log.h"
#include "profile/UserInfoParseSteps.h"

#include <boost/filesystem/operations.hpp>

#include <QCoreApplication>

#include <memory>
#include <string>
#include <utility>

namespace google::userinfo {
namespace {

// Loads the profile with its texts' white space as written and finds its root.
const TiXmlElement* LoadProfile(const boost::filesystem::path& path, TiXmlDocument& document)
{
    LoadDocument(path, document, cmn::xml::WhiteSpace::kKept);
    // Null when the document has no GoogleUserInfo root; both callers report that as a corrupted
    // database.
    return cmn::xml::FindElement(document, "GoogleUserInfo");
}

// Why a document loaded without fault holds no profile.
QString NoProfileText()
{
    return QCoreApplication::translate("cmn", "UserInfo database is corrupted.");
}

// The full text of a failure, as the module logs it.
QString FailureText(const std::exception& e)
{
    // A BaseException's full message holds more than what(); any other exception gives only
    // what().
    const auto* failure = dynamic_cast<const cmn::BaseException*>(&e);
    return QString::fromStdString(failure ? failure->GetFullMessage() : std::string(e.what()));
}

QString PathText(const boost::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

// How a manifest read that gave no usable User Info entry ended.
core::ParseOutcome ManifestOutcome(const boost::filesystem::path& manifestPath, const std::string& failure)
{
    // An empty failure text means the manifest was read and simply lacked the entry. Otherwise the
    // manifest file is checked: missing gives kNoManifest, a directory or unreadable file gives
    // kManifestUnreadable, and a readable file falls back to kNoUserInfoEntry.
    if (failure.empty())
        return core::ParseOutcome::kNoUserInfoEntry;
    if (!cmn::utils::CheckFileExists(manifestPath, false))
        return core::ParseOutcome::kNoManifest;
    boost::system::error_code error;
    // The error-code form does not raise; an error makes it return false, which counts as
    // unreadable.
    if (!boost::filesystem::is_regular_file(manifestPath, error)
        || !cmn::utils::CanAccessFile(manifestPath, cmn::utils::kAccessRead))
        return core::ParseOutcome::kManifestUnreadable;
    return core::ParseOutcome::kNoUserInfoEntry;
}

}  // namespace

UserInfoParser::UserInfoParser(boost::filesystem::path dataPath, boost::filesystem::path downloadFolder)
    : UserInfoParserBase(std::move(dataPath))
    , m_downloadFolder(downloadFolder.empty() ? GetDataPath().parent_path() : std::move(downloadFolder))
{
    // Set here so the readout names the document even when it is never parsed.
    m_readout.profile.path = PathText(GetDataPath());
}

std::unique_ptr<UserInfoParser> UserInfoParser::CreateUserInfoParser(const boost::filesystem::path& manifestPath)
{
    CategoryInfo info;
    const std::string failure = GetCategoryInfo(manifestPath, Category::UserInfo, info);
    // A version of -1 is what marks the entry as unusable here.
    if (info.version == -1) {
        LOG_AT(plog::info, "google::userinfo::UserInfoParser::CreateUserInfoParser", __LINE__)
            << "No Google UserInfo data can be parsed. ";
        auto parser = std::make_unique<UserInfoParser>(info.path);
        parser->m_readout.outcome = ManifestOutcome(manifestPath, failure);
        parser->m_readout.failure = QString::fromStdString(failure);
        // The manifest's path and entries are listed only when the manifest itself could be read.
        if (parser->m_readout.outcome == core::ParseOutcome::kNoUserInfoEntry) {
            parser->m_readout.manifest.path = PathText(manifestPath);
            parser->m_readout.manifestEntries = ListManifestEntries(manifestPath);
        }
        return parser;
    }
    // Any version other than 1 gives no parser at all, so nothing is recorded.
    if (info.version != 1) {
        LOG_AT(plog::warning, "google::userinfo::UserInfoParser::CreateUserInfoParser", __LINE__)
            << "Invalid version of Google UserInfo parser requested ";
        return nullptr;
    }
    // Here the avatar is confined to the download folder the manifest lies in, not the document's
    // own folder.
    auto parser = std::make_unique<UserInfoParser>(info.path, utils::DownloadFolder(manifestPath));
    parser->m_readout.manifest.path = PathText(manifestPath);
    parser->m_readout.manifestEntries = ListManifestEntries(manifestPath);
    return parser;
}

qint64 UserInfoParser::GetDataSize() const
{
    try {
        TiXmlDocument document;
        const TiXmlElement* profile = LoadProfile(GetDataPath(), document);
        if (!profile) {
            RecordProfileOutcome(core::ParseOutcome::kProfileUnloadable, NoProfileText());
            return 0;
        }
        // A profile counts only when its Id text is non-empty; the default "" makes a missing Id
        // count as empty.
        if (details::ProfileFieldReader().ReadText({ *profile, {} }, "Id", "").empty()) {
            RecordProfileOutcome(core::ParseOutcome::kNoId, QString());
            return 0;
        }
        return 1;
    } catch (const std::exception& e) {
        LOG_AT(plog::warning, "google::userinfo::UserInfoParser::GetDataSize", __LINE__) << e.what();
        RecordProfileOutcome(core::ParseOutcome::kProfileUnloadable, FailureText(e));
        return 0;
    }
}

void UserInfoParser::Parse(::userinfo::UserInfo& record)
{
    core::ReadoutFile avatar;
    try {
        // Shared because the unshown-list lambda below captures it, keeping the document and its
        // shown marks alive after Parse returns.
        const auto marked = std::make_shared<details::MarkedDocument>();
        const TiXmlElement* profile = LoadProfile(GetDataPath(), marked->document);
        if (!profile) {
            throw cmn::PlugInCommonException(
                { "google::userinfo::UserInfoParser::Parse", 130 }, NoProfileText().toStdString(), {});
        }
        const details::ProfileFieldReader reader(GetWarningSink(), &marked->shown);
        const details::PlacedElement placed { *profile, details::PathOf(*profile) };
        // ExtractGeneralData logs a failing step by name and raises again, so the first failure
        // stops the remaining steps.
        for (const auto& step : details::ParseSteps())
            details::ExtractGeneralData(step, reader, placed, record);
        // Comes after the steps, since ReadAvatar works from the record they filled.
        avatar = details::ReadAvatar(GetDataPath(), m_downloadFolder, record);
        details::ReadAvatarIsDefault(reader, placed, record);
        // The document stays with the record until the list is asked for.
        record.unshown = ::userinfo::UnshownList([marked] { return marked->shown.ListUnshown(marked->document); });
    } catch (const std::exception& e) {
        // The outcome is recorded, then the exception goes on to the caller.
        RecordProfileOutcome(core::ParseOutcome::kParseStopped, FailureText(e));
        throw;
    }
    // Reached only when every step succeeded; an empty Id still gives kNoId. The profile fields
    // are set after RecordProfileOutcome, which would otherwise clear them.
    RecordProfileOutcome(record.id.empty() ? core::ParseOutcome::kNoId : core::ParseOutcome::kProfile, QString());
    m_readout.profileId = QString::fromStdString(record.id);
    m_readout.avatar = avatar;
    m_readout.avatarRead = !record.avatar.empty();
}

core::ParseReadout UserInfoParser::GetReadout() const
{
    return m_readout;
}

void UserInfoParser::RecordProfileOutcome(core::ParseOutcome outcome, const QString& failure) const
{
    // An empty data path means the manifest named no profile; returning keeps the manifest outcome
    // set in CreateUserInfoParser.
    if (GetDataPath().empty())
        return;
    m_readout.outcome = outcome;
    m_readout.failure = failure;
    m_readout.profileId.clear();
    m_readout.avatar = {};
    m_readout.avatarRead = false;
}

std::unique_ptr<ICategoryParser<::userinfo::UserInfo>> CreateParserForDownload(
    const boost::filesystem::path& manifestPath, int selector)
{
    if (selector != 0 || utils::IsDriveSnapshot(manifestPath))
        return nullptr;
    return UserInfoParser::CreateUserInfoParser(manifestPath);
}

}  // namespace google::userinfo
