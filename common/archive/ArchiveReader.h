#pragma once

#include "common/archive/MemberVisitor.h"

#include <boost/filesystem/path.hpp>

#include <cstdint>

namespace cmn::archive {

// Walks the members of one zip or tar.gz archive in place: the file is only
// read, nothing is extracted or written. A zip is read through its central
// directory, so that a skipped member costs a seek; a tar.gz is one stream,
// read once as far as the walk goes.
class ArchiveReader {
public:
    // memberLimit: the most bytes a member may inflate to.
    ArchiveReader(boost::filesystem::path archive, std::int64_t memberLimit);

    // Asks the visitor about each member in turn, until it says stop or the
    // members end. Throws cmn::SystemErrorException when the archive is not a
    // readable regular file, and ArchiveException for a file that is not an
    // archive, a damaged or truncated one, and a member asked for that is
    // encrypted, not a regular file or larger than the limit (stopped while
    // it inflates, whatever its header says). While it runs, the calling
    // thread's character set (LC_CTYPE) is UTF-8, the visitor's calls
    // included, so that libarchive gives every stored name in UTF-8.
    void Walk(MemberVisitor& visitor);

    // The bytes read from the archive file by the last walk.
    std::int64_t BytesRead() const { return m_bytesRead; }

private:
    boost::filesystem::path m_archive;
    std::int64_t m_memberLimit;
    std::int64_t m_bytesRead = 0;
};

}  // namespace cmn::archive
