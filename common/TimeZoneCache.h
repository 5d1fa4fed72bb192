#pragma once

#include <boost/date_time/local_time/local_time_types.hpp>

#include <map>
#include <mutex>
#include <string>

namespace cmn::utils {

// Time zones by POSIX-style description, with offsets east of UTC positive
// (for example "CET+1CEST,M3.5.0,M10.5.0/3"), each built once and shared by
// every date conversion of the process.
class TimeZoneCache {
public:
    static TimeZoneCache& Instance();

    // The zone for the description; raises a std::exception when the
    // description cannot be read.
    boost::local_time::time_zone_ptr Get(const std::string& description);
    // Forgets every zone, so that the next conversion builds them afresh.
    void Clear();
    std::size_t Size() const;

private:
    TimeZoneCache() = default;

    mutable std::mutex m_mutex;
    std::map<std::string, boost::local_time::time_zone_ptr> m_zones;
};

}  // namespace cmn::utils
