/*
 * Keeps one process-wide map of parsed POSIX time zones behind one mutex, so that each description
 * is parsed once until Clear.
 */
#include "common/TimeZoneCache.h"

#include <boost/date_time/local_time/posix_time_zone.hpp>
#include <boost/make_shared.hpp>

namespace cmn::utils {

TimeZoneCache& TimeZoneCache::Instance()
{
    static TimeZoneCache cache;
    return cache;
}

boost::local_time::time_zone_ptr TimeZoneCache::Get(const std::string& description)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // operator[] inserts a null pointer for a new description, and the null check below fills it.
    auto& zone = m_zones[description];
    if (!zone) {
        try {
            zone = boost::make_shared<boost::local_time::posix_time_zone>(description);
        } catch (...) {
            // Erasing the null entry that operator[] added keeps a description that fails to parse
            // out of the map and out of Size.
            m_zones.erase(description);
            throw;
        }
    }
    return zone;
}

void TimeZoneCache::Clear()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_zones.clear();
}

std::size_t TimeZoneCache::Size() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_zones.size();
}

}  // namespace cmn::utils
