#pragma once

// The members of the exception family that carry nothing but their messages
// (code 0); the class tells the plug-in boundary how to report them.

#include "common/BaseException.h"

namespace orb::cmn {

class CommonException : public ::cmn::BaseException {
public:
    CommonException(SourceLocation location, const std::string& userMessage, const std::string& fullMessage)
        : BaseException(location, ErrorCode {}, userMessage, fullMessage)
    {
    }
};

}  // namespace orb::cmn

namespace cmn {

// Data that a category parser cannot read.
class PlugInCommonException : public BaseException {
public:
    PlugInCommonException(SourceLocation location, const std::string& userMessage, const std::string& fullMessage)
        : BaseException(location, ErrorCode {}, userMessage, fullMessage)
    {
    }
};

// A category's data of a version the plug-in does not support.
class PlugInVersionException : public BaseException {
public:
    PlugInVersionException(SourceLocation location, const std::string& userMessage, const std::string& fullMessage)
        : BaseException(location, ErrorCode {}, userMessage, fullMessage)
    {
    }
};

}  // namespace cmn

namespace cmn::db {

class SqlException : public BaseException {
public:
    SqlException(SourceLocation location, const std::string& userMessage, const std::string& fullMessage)
        : BaseException(location, ErrorCode {}, userMessage, fullMessage)
    {
    }
};

}  // namespace cmn::db

namespace google {

// Failures of the manifest and category functions.
class GoogleCommonException : public ::cmn::BaseException {
public:
    GoogleCommonException(SourceLocation location, const std::string& userMessage, const std::string& fullMessage)
        : BaseException(location, ErrorCode {}, userMessage, fullMessage)
    {
    }
};

}  // namespace google
