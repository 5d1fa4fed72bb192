/*
 * Tests the one process-wide cache of time zones built from POSIX zone descriptions. Each test
 * clears it first, because the instance and its entries carry over from test to test.
 */
#include "common/TimeZoneCache.h"

#include <gtest/gtest.h>

namespace {

using cmn::utils::TimeZoneCache;

TEST(TimeZoneCacheTest, BuildsEachZoneOnceUntilCleared)
{
    auto& cache = TimeZoneCache::Instance();
    cache.Clear();
    const auto berlin = cache.Get("CET+1CEST,M3.5.0,M10.5.0/3");
    EXPECT_EQ(berlin->std_zone_abbrev(), "CET");
    EXPECT_EQ(berlin->base_utc_offset().hours(), 1);
    EXPECT_EQ(cache.Get("CET+1CEST,M3.5.0,M10.5.0/3"), berlin);
    EXPECT_EQ(cache.Size(), 1u);

    cache.Clear();
    EXPECT_EQ(cache.Size(), 0u);
    // After Clear the same description builds a new zone object, so the pointer differs from the
    // one held before.
    EXPECT_NE(cache.Get("CET+1CEST,M3.5.0,M10.5.0/3"), berlin);
}

TEST(TimeZoneCacheTest, AnUnreadableDescriptionRaisesAndIsNotKept)
{
    auto& cache = TimeZoneCache::Instance();
    cache.Clear();
    EXPECT_ANY_THROW(cache.Get("not a zone"));
    EXPECT_EQ(cache.Size(), 0u);
}

}  // namespace
