/*
 * Checks that writers::SheetNames gives sheet names Excel accepts: at most 31 UTF-16 units, no
 * forbidden characters, and unique in any letter case. Each case is a sequence of requests to one
 * allocator, and each result is compared in turn with the expected name.
 */
#include "host/writers/SheetNames.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Names asked for one after another in one workbook, each with the name it should get.
struct SheetNamesCase {
    const char* title;
    std::vector<std::pair<std::string, QString>> names;
};

class SheetNamesTest : public ::testing::TestWithParam<SheetNamesCase> { };

TEST_P(SheetNamesTest, GivesNamesExcelAccepts)
{
    // A new allocator per case, so taken names only clash within that case.
    writers::SheetNames names;
    for (const auto& [wanted, expected] : GetParam().names)
        EXPECT_EQ(names.Allocate(wanted), expected) << GetParam().title << ": " << wanted;
}

const std::string k40 = "abcdefghijklmnopqrstuvwxyz0123456789ABCD";
// 30 letters and a character outside the BMP (two UTF-16 units), ending at unit 32.
const std::string kSurrogateAtEnd = std::string(30, 'a') + "\xF0\x9F\x98\x80";

// Worked examples: the second k40 keeps 27 characters so that with " (2)" it is 31 again;
// kSurrogateAtEnd is 32 UTF-16 units, and cutting at 31 would split the pair, so only the 30
// letters stay; and "A (2)" is already taken when the second "A" comes, so that one gets " (3)".
INSTANTIATE_TEST_SUITE_P(Cases, SheetNamesTest,
    ::testing::Values(SheetNamesCase { "kept", { { "UserInfo", "UserInfo" }, { "Профиль", "Профиль" } } },
        SheetNamesCase { "forbidden characters", { { "a[b]c:d*e?f/g\\h", "a_b_c_d_e_f_g_h" } } },
        SheetNamesCase { "apostrophes at the ends", { { "'quoted'", "_quoted_" }, { "it's", "it's" } } },
        SheetNamesCase { "empty", { { "", "Sheet" }, { "", "Sheet (2)" } } },
        SheetNamesCase { "too long", { { k40, QString::fromStdString(k40.substr(0, 31)) } } },
        SheetNamesCase { "surrogate pair not split", { { kSurrogateAtEnd, QString(30, QLatin1Char('a')) } } },
        SheetNamesCase {
            "duplicates, any case", { { "Data", "Data" }, { "data", "data (2)" }, { "DATA", "DATA (3)" } } },
        SheetNamesCase { "duplicate of a full-length name stays within 31",
            { { k40, QString::fromStdString(k40.substr(0, 31)) },
                { k40, QString::fromStdString(k40.substr(0, 27)) + " (2)" } } },
        SheetNamesCase { "reserved by Excel", { { "History", "History (2)" } } },
        SheetNamesCase {
            "a suffix taken by a wanted name", { { "A (2)", "A (2)" }, { "A", "A" }, { "A", "A (3)" } } }));

}  // namespace
