/*
 * Checks that FormatForLog swaps the last two version fields, covering zeros and the largest
 * unsigned first field.
 */
#include "contract/PlugInVersion.h"

#include <gtest/gtest.h>

namespace {

TEST(PlugInVersionTest, LogLinesPrintRevisionBeforeBuild)
{
    EXPECT_EQ(FormatForLog(kPlugInVersion), "2.20.0.33820");
    // {1,2,3,4} logs as 1.2.4.3.
    EXPECT_EQ(FormatForLog(PlugInVersion { 1, 2, 3, 4 }), "1.2.4.3");
    EXPECT_EQ(FormatForLog(PlugInVersion { 0, 0, 0, 0 }), "0.0.0.0");
    EXPECT_EQ(FormatForLog(PlugInVersion { 4294967295u, 0, 0, 1 }), "4294967295.0.1.0");
}

}  // namespace
