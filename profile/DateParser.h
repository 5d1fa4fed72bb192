#pragma once

#include <boost/date_time/posix_time/ptime.hpp>

#include <string>

namespace google::userinfo::details {

// Reads the profile's dates, written as YYYY-MM-DD.
class DateParser {
public:
    // The one parser of the process.
    static const DateParser& Instance();

    // Midnight of the written day, as the document gives it in every time
    // zone, when the text is exactly four digits of year, two of month and
    // two of day, with dashes between, and names a day of the calendar the
    // date type holds (years 1400 to 9999). Anything else, a shorter or
    // longer form included, gives not-a-date-time.
    boost::posix_time::ptime Parse(const std::string& text) const;
};

}  // namespace google::userinfo::details
