#pragma once

#include "common/BaseException.h"

#include <string>

namespace cmn::takeout {

// A Takeout export that holds no profile the module can read; the message
// names the export and what was looked for.
class TakeoutException : public BaseException {
public:
    TakeoutException(SourceLocation location, const std::string& userMessage, const std::string& fullMessage)
        : BaseException(location, ErrorCode {}, userMessage, fullMessage)
    {
    }
};

}  // namespace cmn::takeout
