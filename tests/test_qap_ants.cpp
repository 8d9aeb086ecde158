/*
 * Tests the pheromone-trail helpers. initialTrails fills an n-by-n matrix with a start level (1
 * unless given), and assignmentCells maps a 1-based permutation to flat cells, row·n + value − 1.
 * deposit adds an amount to each assigned cell, and rankedAmounts gives smaller values larger
 * amounts.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "qap/ants.h"

using namespace qap;
using namespace qap::ants;

TEST(PheromoneTrails, StartLevelDepositsAndCells)
{
    Matrix t = initialTrails(4);
    EXPECT_EQ(t, Matrix(4, std::vector<long long>(4, 1)));
    EXPECT_EQ(assignmentCells({3, 2, 1, 4}), (std::vector<int>{2, 5, 8, 15}));
    EXPECT_EQ(assignmentCells({1, 3, 4, 2}), (std::vector<int>{0, 6, 11, 13}));
    deposit(t, {3, 2, 1, 4}, 1);
    deposit(t, {1, 3, 4, 2}, 2);
    // {3,2,1,4} adds 1 at [0][2], and {1,3,4,2} adds 2 at [0][0], so row 0 becomes {3,1,2,1}.
    EXPECT_EQ(t, (Matrix{{3, 1, 2, 1}, {1, 2, 3, 1}, {2, 1, 1, 3}, {1, 3, 1, 2}}));
    // Deposits on one assignment add up.
    deposit(t, {3, 2, 1, 4}, 5);
    EXPECT_EQ(t[0][2], 7);
    EXPECT_EQ(initialTrails(2, 10), (Matrix{{10, 10}, {10, 10}}));
}

TEST(PheromoneTrails, TheBetterSolutionDepositsMore)
{
    struct Case {
        std::vector<long long> values, amounts;
    };
    // Ranking is dense: {9,3,7,3} gives 3→3, 7→2, 9→1, and tied values share an amount.
    for (const Case& t : {Case{{64, 58}, {1, 2}}, Case{{58, 64}, {2, 1}}, Case{{5, 5}, {1, 1}},
                          Case{{9, 3, 7, 3}, {1, 3, 2, 3}}, Case{{}, {}}, Case{{-4}, {1}}})
        EXPECT_EQ(rankedAmounts(t.values), t.amounts);
}

TEST(PheromoneTrails, RejectWhatIsNotASolutionOfTheirSize)
{
    EXPECT_THROW(initialTrails(0), std::invalid_argument);
    EXPECT_THROW(assignmentCells({1, 1, 2}), std::invalid_argument);
    Matrix t = initialTrails(3);
    EXPECT_THROW(deposit(t, {1, 2}, 1), std::invalid_argument);
    // 4 is out of range for n = 3.
    EXPECT_THROW(deposit(t, {1, 2, 4}, 1), std::invalid_argument);
    EXPECT_EQ(t, initialTrails(3)) << "a rejected deposit changes nothing";
}
