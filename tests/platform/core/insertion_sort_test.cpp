#include "platform/core/insertion_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace tank {
namespace {

// Keys with a tag each: equal keys must keep their tags in the order they came in, as std::stable_sort keeps them.
using Tagged = std::pair<int, int>;

TEST(InsertionSortTest, SortsAsTheStableSortDoes) {
    const std::vector<std::vector<int>> keys = {
        {}, {4}, {1, 2, 3}, {3, 2, 1}, {2, 2, 2, 2}, {5, 1, 5, 0, 1, 5, 0}, {0, 9, 0, 9, 1, 8, 1, 8, 2, 7},
    };
    const auto byKey = [](const Tagged& a, const Tagged& b) { return a.first < b.first; };
    for (const std::vector<int>& row : keys) {
        std::vector<Tagged> ours;
        for (size_t i = 0; i < row.size(); ++i) ours.emplace_back(row[i], static_cast<int>(i));
        std::vector<Tagged> expected = ours;
        std::stable_sort(expected.begin(), expected.end(), byKey);
        InsertionSort(ours.begin(), ours.end(), byKey);
        EXPECT_EQ(ours, expected) << "keys of size " << row.size();
    }
}

}  // namespace
}  // namespace tank
