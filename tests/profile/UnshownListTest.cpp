#include "profile/UnshownList.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using userinfo::UnshownList;
using userinfo::UserUnshown;

TEST(UnshownListTest, ListsNothingWithoutALister)
{
    EXPECT_TRUE(UnshownList().List().empty());
}

// The host may ask from its window's thread while a report asks from another:
// the lister runs once, and every copy and every thread sees its entries.
TEST(UnshownListTest, CopiesAndThreadsShareOneListing)
{
    std::atomic<int> runs { 0 };
    const UnshownList list([&runs] {
        ++runs;
        return UnshownList::Entries { { "/GoogleUserInfo/Hobby", 87, "chess" }, { "/GoogleUserInfo/@v", 2, "1" } };
    });
    const UnshownList copy = list;
    std::vector<const UnshownList::Entries*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&, i] { seen[i] = &(i % 2 ? copy : list).List(); });
    for (std::thread& thread : threads)
        thread.join();

    EXPECT_EQ(runs.load(), 1);
    for (const UnshownList::Entries* entries : seen)
        EXPECT_EQ(entries, &list.List());
    ASSERT_EQ(list.List().size(), 2u);
    EXPECT_EQ(list.List()[0].path, "/GoogleUserInfo/Hobby");
    EXPECT_EQ(list.List()[0].line, 87);
    EXPECT_EQ(list.List()[1].text, "1");
}

}  // namespace
