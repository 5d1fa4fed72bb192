#pragma once

#include <plog/Appenders/IAppender.h>
#include <plog/Severity.h>

#include <mutex>
#include <string>
#include <vector>

namespace test {

// One record as the module logged it.
struct LoggedRecord {
    plog::Severity severity;
    std::string function;
    std::size_t line;
    std::string message;
};

// Collects what logger instance 0 writes. Install() makes it the logger's only
// appender, at verbose level, for the rest of the test program.
class LogCapture : public plog::IAppender {
public:
    static LogCapture& Install();

    void write(const plog::Record& record) override;
    std::vector<LoggedRecord> Records() const;
    // The records written by the given function.
    std::vector<LoggedRecord> RecordsOf(const std::string& function) const;
    void Clear();

private:
    mutable std::mutex m_mutex;
    std::vector<LoggedRecord> m_records;
};

}  // namespace test
