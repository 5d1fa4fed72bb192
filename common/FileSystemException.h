#pragma once

#include "common/BaseException.h"

#include <string>

namespace orb::cmn {

// A file-system failure, with the file concerned (may be empty).
class FileSystemException : public ::cmn::BaseException {
public:
    FileSystemException(SourceLocation location, const std::string& userMessage, const std::wstring& path,
        const std::string& fullMessage)
        : BaseException(location, ErrorCode {}, userMessage, fullMessage)
        , m_path(path)
    {
    }

    std::wstring GetPath() const { return m_path; }

private:
    std::wstring m_path;
};

// A file-system failure that stops the category from being used at all.
class FileSystemCriticalException : public FileSystemException {
public:
    using FileSystemException::FileSystemException;
};

}  // namespace orb::cmn
