#pragma once

#include <boost/filesystem/path.hpp>

#include <cstdint>
#include <string>

namespace cmn::archive {

// One member of an archive as its header describes it.
struct ArchiveMember {
    // The name as stored, in UTF-8; never a file-system path (see MemberName.h).
    std::string name;
    // The uncompressed size the header gives, -1 when it gives none.
    std::int64_t size = -1;
    bool encrypted = false;
    bool regularFile = false;
    // The archive file the member is in.
    boost::filesystem::path archive;
};

}  // namespace cmn::archive
