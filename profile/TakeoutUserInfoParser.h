#pragma once

#include "profile/UserInfoParserBase.h"

#include <boost/filesystem/path.hpp>

#include <memory>

namespace google::userinfo {

// Reads the profile of a Takeout export from the path that names its
// document (cmn::takeout::ProfilePath): a file of an unpacked export, or an
// archive part's path followed by the member's name. Nothing is extracted or
// written.
class TakeoutUserInfoParser : public ::userinfo::UserInfoParserBase {
public:
    explicit TakeoutUserInfoParser(boost::filesystem::path profilePath);

    // 1 when the path names a Takeout profile document that reads as a
    // profile (a JSON object), otherwise 0; the readout says why not. Never
    // raises.
    qint64 GetDataSize() const override;
    // Fills a freshly constructed record from the document, with the photo
    // beside it as the avatar; raises when the path names no profile
    // document or it cannot be read.
    void Parse(::userinfo::UserInfo& record) override;
    // What the last size count or parse found: the profile document and its
    // photo; there is no manifest.
    core::ParseReadout GetReadout() const override;

private:
    void RecordFailure(const std::exception& e) const;

    // Written by the const size count as well.
    mutable core::ParseReadout m_readout;
};

// The parser the plug-in registers for a Takeout profile path: none unless
// the selector is 0 and the path has the shape of a profile document of a
// Takeout export (a file, or a member of an archive, "Takeout/<folder>/
// <name>.json").
std::unique_ptr<ICategoryParser<::userinfo::UserInfo>> CreateParserForTakeout(
    const boost::filesystem::path& profilePath, int selector);

}  // namespace google::userinfo
