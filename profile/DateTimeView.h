#pragma once

#include <boost/date_time/posix_time/ptime.hpp>

#include <QString>

#include <string>

// One point in time as views show it.
struct DateTimeView {
    boost::posix_time::ptime value;
    // The same point shifted into the asked time zone; value when none was asked.
    boost::posix_time::ptime adjustedValue;
    QString dateText;
    QString timeText;
    // The zone's abbreviation; empty when none was asked.
    QString zoneText;
};

// The point's texts in the formats of QDateTime (for example "yyyy-MM-dd"),
// in the locale of the interface language. The calendar date and time of the
// point are written as they are; a zone description of the time-zone cache
// (for example "CET+1CEST,M3.5.0,M10.5.0/3") shifts the point from UTC into
// that zone first. Not-a-date-time gives empty texts.
DateTimeView ToDateTimeView(const boost::posix_time::ptime& value, const QString& dateFormat, const QString& timeFormat,
    const std::string& zone = {});
