// The sorted submatrix: products of a row of F and a row of D, and the rows sorted with the
// numbers they carry.
#include <gtest/gtest.h>

#include "qap/sorted_submatrix.h"

using namespace qap;

namespace {

TEST(SortedSubmatrix, TheLecturesExample)
{
    const std::vector<long long> f = {3, 5, 2, 1, 4}, d = {7, 4, 6, 9, 8};
    EXPECT_EQ(outerProduct(f, d), (Matrix{{21, 12, 18, 27, 24},
                                          {35, 20, 30, 45, 40},
                                          {14, 8, 12, 18, 16},
                                          {7, 4, 6, 9, 8},
                                          {28, 16, 24, 36, 32}}));
    EXPECT_EQ(sortAscending(f).values, (std::vector<long long>{1, 2, 3, 4, 5}));
    EXPECT_EQ(sortAscending(f).numbers, (std::vector<int>{4, 3, 1, 5, 2}));
    EXPECT_EQ(sortAscending(d).numbers, (std::vector<int>{2, 3, 1, 5, 4}));
    EXPECT_EQ(sortedPlaces(d), (std::vector<int>{2, 0, 1, 4, 3}));
    EXPECT_EQ(sortedPlaces(f), (std::vector<int>{2, 4, 1, 0, 3}));
    const Matrix s = sortedSubmatrix(f, d);
    EXPECT_EQ(s, (Matrix{{4, 6, 7, 8, 9},
                         {8, 12, 14, 16, 18},
                         {12, 18, 21, 24, 27},
                         {16, 24, 28, 32, 36},
                         {20, 30, 35, 40, 45}}));
}

TEST(SortedSubmatrix, GrowsAlongRowsAndColumnsAndKeepsTiesInOrder)
{
    // Ties keep their order; negative and zero entries sort too.
    const std::vector<long long> f = {2, 0, 2, -1}, d = {5, 5, 1};
    EXPECT_EQ(sortAscending(f).numbers, (std::vector<int>{4, 2, 1, 3}));
    EXPECT_EQ(sortAscending(d).numbers, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(sortedPlaces(f), (std::vector<int>{2, 1, 3, 0}));
    // With non-negative factors the sorted block never decreases to the right or downward.
    const Matrix s = sortedSubmatrix({9, 0, 3, 7, 3}, {2, 8, 1});
    for (std::size_t r = 0; r < s.size(); ++r)
        for (std::size_t c = 0; c < s[r].size(); ++c) {
            if (c > 0) {
                EXPECT_LE(s[r][c - 1], s[r][c]);
            }
            if (r > 0) {
                EXPECT_LE(s[r - 1][c], s[r][c]);
            }
        }
    EXPECT_TRUE(sortAscending({}).values.empty());
    EXPECT_TRUE(outerProduct({}, {1, 2}).empty());
}

} // namespace
