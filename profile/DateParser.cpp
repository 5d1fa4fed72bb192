/*
 * Parses YYYY-MM-DD by checking the exact character shape first and then reading the digit groups
 * by hand, with no locale or stream parsing involved. The calendar check is left to Boost's
 * gregorian date, and its out-of-range errors become not-a-date-time.
 */
#include "profile/DateParser.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include <stdexcept>

namespace google::userinfo::details {
namespace {

constexpr char kShape[] = "dddd-dd-dd";
// Ten characters: sizeof also counts the terminating null.
constexpr std::size_t kLength = sizeof kShape - 1;

bool HasDateShape(const std::string& text)
{
    if (text.size() != kLength)
        return false;
    for (std::size_t i = 0; i < kLength; ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (kShape[i] == 'd' ? !digit : text[i] != kShape[i])
            return false;
    }
    return true;
}

unsigned short Digits(const std::string& text, std::size_t first, std::size_t count)
{
    unsigned short value = 0;
    // Example: "2024-02-29" reads 2024, 2 and 29; at most four digits are read, so the value stays
    // within unsigned short.
    for (std::size_t i = first; i < first + count; ++i)
        value = static_cast<unsigned short>(value * 10 + (text[i] - '0'));
    return value;
}

}  // namespace

const DateParser& DateParser::Instance()
{
    static const DateParser parser;
    return parser;
}

boost::posix_time::ptime DateParser::Parse(const std::string& text) const
{
    if (!HasDateShape(text))
        return boost::posix_time::ptime(boost::posix_time::not_a_date_time);
    try {
        // Example: "2023-02-30" passes the shape check, but the day is rejected here.
        return boost::posix_time::ptime(
            boost::gregorian::date(Digits(text, 0, 4), Digits(text, 5, 2), Digits(text, 8, 2)));
    } catch (const std::out_of_range&) {
        // A year, month or day the calendar does not have.
        return boost::posix_time::ptime(boost::posix_time::not_a_date_time);
    }
}

}  // namespace google::userinfo::details
