#pragma once

#include "common/BaseException.h"

#include <string>

namespace cmn::archive {

// An archive, a member of one or a set of parts that is not read; the message
// names the archive and the member.
class ArchiveException : public BaseException {
public:
    ArchiveException(SourceLocation location, const std::string& userMessage, const std::string& fullMessage)
        : BaseException(location, ErrorCode {}, userMessage, fullMessage)
    {
    }
};

}  // namespace cmn::archive
