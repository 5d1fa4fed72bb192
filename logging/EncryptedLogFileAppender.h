#pragma once

#include "logging/SharedLogFile.h"

#include <plog/Appenders/IAppender.h>

#include <mutex>
#include <string>

namespace CryptLog {

// The module's log file appender: every record becomes a text line in plog's
// text format, encrypted with the process-wide key and appended to the log
// file that other processes may be writing too. The file is opened at the
// first record and created, with its header, when missing or empty. Failures
// to open or write are silent.
class EncryptedLogFileAppender : public plog::IAppender {
public:
    EncryptedLogFileAppender(std::string path, std::int32_t keyId);

    void write(const plog::Record& record) override;

private:
    std::mutex m_mutex;
    SharedLogFile m_file;
};

}  // namespace CryptLog
