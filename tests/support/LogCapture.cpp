/*
 * A plog appender that stores each record under a mutex. Install registers one static instance
 * with logger 0 at verbose level, does so only once, and clears the records on every call, so each
 * test starts empty.
 */
#include "tests/support/LogCapture.h"

#include <plog/Init.h>

namespace test {

LogCapture& LogCapture::Install()
{
    static LogCapture capture;
    // The static initializer runs plog::init only on the first call; later calls reuse the same
    // appender.
    static const bool installed = (plog::init<0>(plog::verbose, &capture), true);
    (void)installed;
    capture.Clear();
    return capture;
}

void LogCapture::write(const plog::Record& record)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_records.push_back({ record.getSeverity(), record.getFunc(), record.getLine(), record.getMessage() });
}

std::vector<LoggedRecord> LogCapture::Records() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_records;
}

std::vector<LoggedRecord> LogCapture::RecordsOf(const std::string& function) const
{
    std::vector<LoggedRecord> matching;
    // Filters a copy taken from Records(), so the lock is not held while matching.
    for (const auto& record : Records()) {
        if (record.function == function)
            matching.push_back(record);
    }
    return matching;
}

void LogCapture::Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_records.clear();
}

}  // namespace test
