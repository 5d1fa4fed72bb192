#pragma once

#include <boost/filesystem/path.hpp>

#include <cstdio>
#include <string>
#include <vector>

namespace cmn {

// Owns one C stream; a failed open can raise a coded exception.
class FileWrapper {
public:
    // Indices of the open modes.
    enum Mode : int {
        kModeNone = 0,                 // ""
        kModeRead = 1,                 // "r"
        kModeWrite = 2,                // "w"
        kModeReadUpdate = 3,           // "r+"
        kModeWriteUpdate = 4,          // "w+"
        kModeReadBinary = 5,           // "rb"
        kModeWriteBinary = 6,          // "wb"
        kModeAppendBinary = 7,         // "ab"
        kModeReadUpdateBinary = 8,     // "r+b"
        kModeWriteUpdateBinary = 9,    // "w+b"
        kModeAppendUpdateBinary = 10,  // "a+b"
    };

    FileWrapper() = default;
    FileWrapper(const boost::filesystem::path& path, int modeIndex, bool throwOnError);
    ~FileWrapper();

    FileWrapper(const FileWrapper&) = delete;
    FileWrapper& operator=(const FileWrapper&) = delete;

    // Opens the file, closing any stream held before. On failure the handle is
    // null; with throwOnError a cmn::SystemErrorException says why.
    void InitFile(const boost::filesystem::path& path, int modeIndex, bool throwOnError);

    // Opens a regular file for reading in binary mode, closing any stream held
    // before. Anything else (a folder, a FIFO, a device) is refused with a
    // cmn::SystemErrorException without waiting for a writer; so is a failed
    // open, as InitFile raises it.
    void OpenRegularFile(const boost::filesystem::path& path);

    // Appends the rest of an opened file that the stream has not read from to
    // the bytes, with the descriptor's own reads (no stream buffer, no size
    // query): a read shorter than asked is the end. False, with errno saying
    // why, when a read fails.
    bool AppendRest(std::string& bytes) const;
    bool AppendRest(std::vector<char>& bytes) const;

    std::FILE* GetHandle() const { return m_file; }
    void Close();

private:
    std::FILE* m_file = nullptr;
};

}  // namespace cmn
