/*
 * A mutex keeps writes and target swaps from overlapping.
 */
#include "logging/ProxyAppender.h"

#include <utility>

namespace CryptLog {

void ProxyAppender::write(const plog::Record& record)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_target)
        m_target->write(record);
}

void ProxyAppender::SetTarget(std::unique_ptr<plog::IAppender> target)
{
    // Declared before the lock, so the old target is destroyed after the mutex is released.
    std::unique_ptr<plog::IAppender> previous;
    std::lock_guard<std::mutex> lock(m_mutex);
    previous = std::exchange(m_target, std::move(target));
}

}  // namespace CryptLog
