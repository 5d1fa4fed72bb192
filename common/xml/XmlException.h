#pragma once

#include "common/BaseException.h"

#include <string>

namespace cmn {

// A failure to read an XML document; the kind is the XML error number.
class XmlException : public BaseException {
public:
    XmlException(
        SourceLocation location, int xmlErrorNumber, const std::string& userMessage, const std::string& fullMessage);
};

}  // namespace cmn
