#include "profile/DateParser.h"

#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

using boost::gregorian::date;
using boost::posix_time::ptime;
using google::userinfo::details::DateParser;

const ptime kNoDate(boost::posix_time::not_a_date_time);

// Only an exact YYYY-MM-DD of a day the calendar has is a date, and what one
// text does (a failure, an impossible day) never changes how the next reads.
TEST(DateParserTest, EachTextReadsAsIfItWereTheFirst)
{
    const struct {
        const char* text;
        ptime expected;
    } sequence[] = {
        { "1985-07-14", ptime(date(1985, 7, 14)) },
        { "not a date", kNoDate },
        { "2011-09-01", ptime(date(2011, 9, 1)) },
        { "1985-02-30", kNoDate },
        { "2012-12-31", ptime(date(2012, 12, 31)) },
        { "1985-13-01", kNoDate },
        { "2000-02-29", ptime(date(2000, 2, 29)) },
        { "", kNoDate },
        { "1999-01-02", ptime(date(1999, 1, 2)) },
        { "14.07.1985", kNoDate },
        { "2020-06-15", ptime(date(2020, 6, 15)) },
        { "0000-07-14", kNoDate },
        { "1985-7-4", kNoDate },
        { "1985-02-29", kNoDate },
        { "1399-12-31", kNoDate },
        { "1400-01-01", ptime(date(1400, 1, 1)) },
        { "9999-12-31", ptime(date(9999, 12, 31)) },
        { "1985-07", kNoDate },
        { "1985-07-14T10:00:00Z", kNoDate },
        { "1985-07-14 ", kNoDate },
        { "1985/07/14", kNoDate },
        { "+985-07-14", kNoDate },
    };
    for (int round = 0; round < 2; ++round) {
        for (const auto& entry : sequence)
            EXPECT_EQ(DateParser::Instance().Parse(entry.text), entry.expected) << '"' << entry.text << '"';
    }
}

// Threads that parse at the same time each get their own dates back.
TEST(DateParserTest, ThreadsReadTheirOwnDates)
{
    constexpr int kThreads = 4;
    constexpr int kReads = 20000;
    std::atomic<int> waiting { kThreads };
    std::vector<int> mismatches(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &waiting, &mismatches] {
            const date day(2001 + t, 1 + t, 10 + t);
            const std::string text = boost::gregorian::to_iso_extended_string(day);
            // All start together, so that their reads overlap.
            --waiting;
            while (waiting > 0)
                std::this_thread::yield();
            for (int i = 0; i < kReads; ++i) {
                if (DateParser::Instance().Parse(text) != ptime(day))
                    ++mismatches[t];
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(mismatches[t], 0) << "thread " << t;
}

}  // namespace
