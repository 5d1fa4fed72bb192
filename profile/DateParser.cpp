#include "profile/DateParser.h"

#include "logging/Log.h"

#include <boost/date_time/gregorian/gregorian.hpp>

#include <sstream>

namespace google::userinfo::details {

const DateParser& DateParser::Instance()
{
    static const DateParser parser("%Y-%m-%d");
    return parser;
}

DateParser::DateParser(const std::string& format)
    : m_locale(std::locale::classic(), new boost::gregorian::date_input_facet(format))
{
}

boost::posix_time::ptime DateParser::Parse(const std::string& text) const
{
    // One stream for each thread, imbued once: making and imbuing a stream
    // costs more than reading the date. Each read starts from a clean state.
    thread_local std::istringstream stream;
    if (stream.getloc() != m_locale)
        stream.imbue(m_locale);
    stream.clear();
    stream.str(text);
    boost::gregorian::date date;
    try {
        stream >> date;
    } catch (const std::exception&) {
        // An impossible day or month: no date either.
        stream.setstate(std::ios::failbit);
    }
    if (!stream || date.is_special()) {
        LOG_AT(plog::warning, "google::userinfo::details::DateParser::Parse", __LINE__)
            << "Date does not match the format %Y-%m-%d, left empty: " << text;
        return boost::posix_time::ptime(boost::posix_time::not_a_date_time);
    }
    return boost::posix_time::ptime(date);
}

}  // namespace google::userinfo::details
