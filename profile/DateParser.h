#pragma once

#include <boost/date_time/posix_time/ptime.hpp>

#include <locale>
#include <string>

namespace google::userinfo::details {

// Reads the profile's dates, written as "%Y-%m-%d".
class DateParser {
public:
    // The one parser of the process.
    static const DateParser& Instance();

    explicit DateParser(const std::string& format);

    // Midnight of the written day, as the document gives it in every time
    // zone. A text that does not match gives not-a-date-time and a warning.
    boost::posix_time::ptime Parse(const std::string& text) const;

private:
    std::locale m_locale;
};

}  // namespace google::userinfo::details
