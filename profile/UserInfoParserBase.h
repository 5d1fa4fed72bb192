#pragma once

#include "framework/ICategoryParserBase.h"
#include "profile/UserInfo.h"

#include <boost/filesystem/path.hpp>

#include <utility>

namespace userinfo {

// A parser of a profile document at a fixed path.
class UserInfoParserBase : public ICategoryParser<UserInfo> {
public:
    explicit UserInfoParserBase(boost::filesystem::path dataPath)
        : m_dataPath(std::move(dataPath))
    {
    }

    // A profile once parsed stays as it is.
    bool NeedsReparse() const override { return false; }
    const boost::filesystem::path& GetDataPath() const { return m_dataPath; }
    void SetWarningSink(ParseWarningSink sink) override { m_warningSink = std::move(sink); }

protected:
    const ParseWarningSink& GetWarningSink() const { return m_warningSink; }

private:
    boost::filesystem::path m_dataPath;
    ParseWarningSink m_warningSink;
};

}  // namespace userinfo
