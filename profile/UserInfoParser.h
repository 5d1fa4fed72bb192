#pragma once

#include "profile/UserInfoParserBase.h"

#include <boost/filesystem/path.hpp>

#include <memory>

namespace google::userinfo {

// Reads the profile document of a downloaded Google account.
class UserInfoParser : public ::userinfo::UserInfoParserBase {
public:
    // The parser for the profile the manifest lists: one with an empty path
    // when the manifest lists none, none when its version is not 1.
    static std::unique_ptr<UserInfoParser> CreateUserInfoParser(const boost::filesystem::path& manifestPath);

    // The parser of the profile document at dataPath. The avatar is read only
    // from inside the download folder, by default the document's own folder.
    explicit UserInfoParser(boost::filesystem::path dataPath, boost::filesystem::path downloadFolder = {});

    // 1 when the profile has an Id, otherwise 0; the readout says why not.
    // Never raises.
    qint64 GetDataSize() const override;
    // Fills a freshly constructed record; raises when the document cannot be
    // read or holds no profile. A value that does not convert is kept as
    // written, with a warning, and the rest of the profile is read. The
    // record's unshown list keeps the parsed document until it is asked for.
    void Parse(::userinfo::UserInfo& record) override;
    // The manifest read when the parser was made, then what the last size
    // count or parse of the profile document found.
    core::ParseReadout GetReadout() const override;

private:
    // Records how reading the profile document ended; nothing when the
    // manifest named none.
    void RecordProfileOutcome(core::ParseOutcome outcome, const QString& failure) const;

    boost::filesystem::path m_downloadFolder;
    // Written by the const size count as well.
    mutable core::ParseReadout m_readout;
};

// The parser the plug-in registers for a download: none unless the selector
// is 0 and the download is not a Drive snapshot.
std::unique_ptr<ICategoryParser<::userinfo::UserInfo>> CreateParserForDownload(
    const boost::filesystem::path& manifestPath, int selector);

}  // namespace google::userinfo
