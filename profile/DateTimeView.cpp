/*
 * Fills a DateTimeView. Both points start as the input, and a special value returns at once with
 * empty texts. A named zone replaces the adjusted point with its local time and sets the zone's
 * abbreviation. The texts are then formatted from the adjusted point in the interface language's
 * locale.
 */
#include "profile/DateTimeView.h"

#include "common/TimeZoneCache.h"
#include "settings/LanguageSuffix.h"

#include <boost/date_time/local_time/local_date_time.hpp>

#include <QDate>
#include <QLocale>
#include <QTime>

DateTimeView ToDateTimeView(const boost::posix_time::ptime& value, const QString& dateFormat, const QString& timeFormat,
    const std::string& zone)
{
    DateTimeView view { value, value, {}, {}, {} };
    if (value.is_special())
        return view;
    if (!zone.empty()) {
        const auto timeZone = cmn::utils::TimeZoneCache::Instance().Get(zone);
        const boost::local_time::local_date_time local(value, timeZone);
        view.adjustedValue = local.local_time();
        view.zoneText
            = QString::fromStdString(local.is_dst() ? timeZone->dst_zone_abbrev() : timeZone->std_zone_abbrev());
    }
    const QLocale locale(translations::utils::GetInterfaceLanguage());
    const auto date = view.adjustedValue.date();
    const auto time = view.adjustedValue.time_of_day();
    view.dateText = locale.toString(QDate(date.year(), date.month(), date.day()), dateFormat);
    // Only whole seconds are written; fractions of a second are dropped.
    view.timeText = locale.toString(
        QTime(static_cast<int>(time.hours()), static_cast<int>(time.minutes()), static_cast<int>(time.seconds())),
        timeFormat);
    return view;
}
