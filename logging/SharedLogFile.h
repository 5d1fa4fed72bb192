#pragma once

#include <cstdint>
#include <string>

namespace CryptLog {

// The encrypted log file as several processes share it. The first append
// holds an exclusive lock of the file and writes the header first when the
// file is empty, so that the header is written once and before every record.
// Every append adds its bytes at the end of the file in one write of a file
// opened for appending, so that records of different processes never mix;
// later appends need no lock for that, which keeps a record at one system
// call.
class SharedLogFile {
public:
    SharedLogFile(std::string path, std::int32_t keyId);
    ~SharedLogFile();
    SharedLogFile(const SharedLogFile&) = delete;
    SharedLogFile& operator=(const SharedLogFile&) = delete;

    // Appends `records` (whole encrypted records, or none to write only a
    // missing header). The file is created when missing. False when it cannot
    // be opened or written.
    bool Append(const std::string& records);

private:
    std::string m_path;
    std::int32_t m_keyId;
    int m_descriptor = -1;
    bool m_hasHeader = false;  // the file held its header at an append
};

}  // namespace CryptLog
