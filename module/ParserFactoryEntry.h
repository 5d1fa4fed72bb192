#pragma once

#include "framework/ICategoryParserBase.h"
#include "profile/UserInfo.h"

#include <boost/filesystem/path.hpp>

#include <functional>
#include <memory>
#include <string>

namespace userinfo {

// A parser the plug-in can make for a manifest, chosen by the manifest's file
// name: key is either an extension with its dot (".xml") or a whole file name.
struct ParserFactoryEntry {
    // Makes the parser for the manifest at the path, asked for a parser
    // version; null when it has none.
    using Factory = std::function<std::unique_ptr<ICategoryParser<UserInfo>>(
        const boost::filesystem::path& manifest, int version)>;

    std::wstring key;
    Factory factory;

    // Whether the manifest's file name fits the key, ignoring letter case.
    bool Matches(const boost::filesystem::path& manifest) const;
};

}  // namespace userinfo
