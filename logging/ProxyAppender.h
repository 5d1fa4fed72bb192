#pragma once

#include <plog/Appenders/IAppender.h>

#include <memory>
#include <mutex>

namespace CryptLog {

// Forwards every record to one target appender that it owns; the target can
// be replaced while other threads log.
class ProxyAppender : public plog::IAppender {
public:
    void write(const plog::Record& record) override;
    // Takes the new target and deletes the previous one.
    void SetTarget(std::unique_ptr<plog::IAppender> target);

private:
    std::mutex m_mutex;
    std::unique_ptr<plog::IAppender> m_target;
};

}  // namespace CryptLog
