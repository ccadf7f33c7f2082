/*
 * Checks that every ScreenModel control has a distinct name that Find resolves back to the same
 * control, and that a sorted ListControl inserts lines in case-insensitive order.
 */
#include "core/screen_model.h"

#include <set>

#include <gtest/gtest.h>

namespace skua {
namespace {

TEST(ScreenModel, EveryControlHasOneUniqueName) {
    ScreenModel screen;
    std::set<std::string> names;
    for (Control* c : screen.AllControls()) EXPECT_TRUE(names.insert(c->name).second) << c->name;
    for (Control* c : screen.AllControls()) EXPECT_EQ(screen.Find(c->name), c);
}

TEST(ListControl, SortedListsInsertInCaseInsensitiveOrder) {
    ListControl list("ListbyTime", true, true);
    list.Add("1234  b");
    list.Add("0930  a");
    list.Add("1234  A");
    EXPECT_EQ(list.lines, (std::vector<std::string>{"0930  a", "1234  A", "1234  b"}));
    // highlighted gains one entry per inserted line.
    ASSERT_EQ(list.highlighted.size(), 3u);
}

}  // namespace
}  // namespace skua
