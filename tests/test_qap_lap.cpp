#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <stdexcept>

#include "qap/kronecker.h"
#include "qap/lap.h"
#include "qap/sorted_submatrix.h"

using namespace qap;
using namespace qap::lap;

namespace {

using Kind = Move::Kind;
constexpr auto Row = Line::Kind::Row;
constexpr auto Column = Line::Kind::Column;

Move del(int r, int c, long long v) { return {Kind::Delete, {r, c}, v}; }
Move sel(int r, int c, long long v) { return {Kind::Select, {r, c}, v}; }

long long costOf(const Matrix& A, const Permutation& p)
{
    long long sum = 0;
    for (std::size_t r = 0; r < p.size(); ++r) sum += A[r][std::size_t(p[r] - 1)];
    return sum;
}

long long bestAssignment(const Matrix& A)
{
    long long best = std::numeric_limits<long long>::max();
    for (const Permutation& p : allPermutations(int(A.size()))) best = std::min(best, costOf(A, p));
    return best;
}

Matrix randomMatrix(std::mt19937& random, int n, int maxValue)
{
    std::uniform_int_distribution<int> value(0, maxValue);
    const auto size = static_cast<std::size_t>(n);
    Matrix A(size, std::vector<long long>(size));
    for (auto& row : A)
        for (auto& v : row) v = value(random);
    return A;
}

} // namespace

TEST(QapLap, EveryBlockOfCIsTheOuterProductOfARowOfFAndARowOfD)
{
    const Matrix& F = example3::F();
    const Matrix& D = example3::D();
    const Matrix C = costMatrix(F, D);
    ASSERT_EQ(C.size(), 9u);
    for (int i = 1; i <= 3; ++i)
        for (int k = 1; k <= 3; ++k) {
            const Matrix B = block(F, D, i, k);
            EXPECT_EQ(B, outerProduct(F[std::size_t(i - 1)], D[std::size_t(k - 1)])) << i << "," << k;
            for (std::size_t j = 0; j < 3; ++j)
                for (std::size_t l = 0; l < 3; ++l)
                    EXPECT_EQ(C[std::size_t(i - 1) * 3 + j][std::size_t(k - 1) * 3 + l], B[j][l]);
        }
    // The block the lecture lifts out of C.
    EXPECT_EQ(block(F, D, 3, 3), (Matrix{{8, 10, 0}, {12, 15, 0}, {0, 0, 0}}));

    EXPECT_THROW(costMatrix(F, {{1, 2}, {3, 4}}), std::invalid_argument);
    EXPECT_THROW(costMatrix({{1, 2}}, {{1, 2}}), std::invalid_argument);
    EXPECT_THROW(block(F, D, 0, 1), std::invalid_argument);
    EXPECT_THROW(block(F, D, 1, 4), std::invalid_argument);
}

TEST(QapLap, MinimaMaxminRanksAndSortedCopiesOfTheExample)
{
    const Matrix& A = exampleLap();
    EXPECT_EQ(A, (Matrix{{21, 12, 18, 27, 24}, {35, 20, 30, 45, 40}, {14, 8, 12, 18, 16}, {7, 4, 6, 9, 8},
                         {28, 16, 24, 36, 32}}));
    EXPECT_EQ(rowMinima(A), (std::vector<long long>{12, 20, 8, 4, 16}));
    EXPECT_EQ(columnMinima(A), (std::vector<long long>{7, 4, 6, 9, 8}));
    const Maxmin m = maxmin(A);
    EXPECT_EQ(m.value, 20);
    EXPECT_EQ(m.cell, (qap::lap::Cell{2, 2}));

    EXPECT_EQ(rankedLines(A), (std::vector<Line>{{Row, 2}, {Row, 5}, {Row, 1}, {Column, 4}, {Row, 3}, {Column, 5},
                                                 {Column, 1}, {Column, 3}, {Row, 4}, {Column, 2}}));
    EXPECT_EQ(kthSmallest(A, {Column, 4}, 2), 18);
    EXPECT_EQ(kthSmallest(A, {Row, 2}, 5), 45);
    EXPECT_THROW(kthSmallest(A, {Row, 2}, 6), std::invalid_argument);
    EXPECT_THROW(kthSmallest(A, {Column, 6}, 1), std::invalid_argument);

    EXPECT_EQ(sortedRows(A), (Matrix{{12, 18, 21, 24, 27}, {20, 30, 35, 40, 45}, {8, 12, 14, 16, 18},
                                     {4, 6, 7, 8, 9}, {16, 24, 28, 32, 36}}));
    // A is of rank one, so sorting every column puts its rows in the order of a: 4, 3, 1, 5, 2.
    EXPECT_EQ(sortedColumns(A), (Matrix{A[3], A[2], A[0], A[4], A[1]}));
    EXPECT_THROW(sortedColumns({{1, 2}}), std::invalid_argument);
}

// The slide plays greedy out with the rule "select the largest element left when it is the last of
// its row or column". On the example that rule deletes 24 at (5, 3) tenth and leaves rows 2 and 5
// both with column 2 only: once 20 at (2, 2) is selected, row 5 has nothing left. The rule as the
// lecture states it (delete only while a complete assignment remains) parts from the slide there:
// it selects (5, 3) instead, and ends with a complete assignment, here an optimal one.
TEST(QapLap, GreedyOutOnTheExampleAndWhereTheTwoRulesPart)
{
    const Matrix& A = exampleLap();
    const std::vector<Move> firstNine = {del(2, 4, 45), del(2, 5, 40), del(5, 4, 36), del(2, 1, 35), del(5, 5, 32),
                                         del(2, 3, 30), del(5, 1, 28), del(1, 4, 27), del(1, 5, 24)};

    const std::vector<Move> slideWay = greedyOut(A, Rule::LastOfLine);
    std::vector<Move> script = firstNine;
    for (const Move& m : {del(5, 3, 24), del(1, 1, 21), sel(2, 2, 20)}) script.push_back(m);
    ASSERT_GE(slideWay.size(), script.size());
    EXPECT_TRUE(std::equal(script.begin(), script.end(), slideWay.begin()));
    const Permutation broken = assignmentOf(slideWay, 5);
    EXPECT_EQ(broken[4], 0) << "row 5 ends without a column";
    EXPECT_FALSE(isPermutation(broken));

    const std::vector<Move> stated = greedyOut(A);
    ASSERT_GE(stated.size(), 10u);
    EXPECT_TRUE(std::equal(firstNine.begin(), firstNine.end(), stated.begin()));
    EXPECT_EQ(stated[9], sel(5, 3, 24)) << "the tenth move, where the slide deletes";
    const Permutation p = assignmentOf(stated, 5);
    EXPECT_EQ(p, (Permutation{1, 2, 5, 4, 3}));
    EXPECT_EQ(costOf(A, p), bestAssignment(A));

    EXPECT_THROW(greedyOut({{1, 2}}), std::invalid_argument);
}

// Greedy out as the lecture states it keeps a complete assignment at every move, so its selections
// always end as one; the slide's rule selects first the maxmin element of the lecture's paragraph.
TEST(QapLap, GreedyOutAlwaysEndsWithACompleteAssignment)
{
    std::vector<Matrix> table = {
        {{5}},
        {{0, 0}, {0, 0}},
        {{1, 2}, {3, 4}},
        {{9, 1, 1}, {1, 9, 1}, {1, 1, 9}},
        {{3, 3, 3}, {3, 3, 3}, {3, 3, 1}},
        block(example3::F(), example3::D(), 3, 3),
        block(example3::F(), example3::D(), 1, 2),
        exampleLap(),
        outerProduct({1, 2, 3, 4}, {4, 3, 2, 1}),
    };
    std::mt19937 random(17);
    for (int n = 2; n <= 7; ++n)
        for (int k = 0; k < 25; ++k) table.push_back(randomMatrix(random, n, k % 2 ? 3 : 99));

    int partings = 0;
    for (std::size_t t = 0; t < table.size(); ++t) {
        SCOPED_TRACE(testing::Message() << "matrix " << t);
        const Matrix& A = table[t];
        const int n = int(A.size());
        const std::vector<Move> moves = greedyOut(A);
        EXPECT_TRUE(isPermutation(assignmentOf(moves, n)));
        EXPECT_EQ(std::count_if(moves.begin(), moves.end(), [](const Move& m) { return m.kind == Kind::Select; }), n);
        // Always the largest element left: the values never rise.
        for (std::size_t i = 1; i < moves.size(); ++i) EXPECT_LE(moves[i].value, moves[i - 1].value) << "move " << i;

        const std::vector<Move> slideWay = greedyOut(A, Rule::LastOfLine);
        const auto first = std::find_if(slideWay.begin(), slideWay.end(), [](const Move& m) { return m.kind == Kind::Select; });
        ASSERT_NE(first, slideWay.end());
        EXPECT_EQ(first->value, maxmin(A).value);
        if (!isPermutation(assignmentOf(slideWay, n))) ++partings;
    }
    EXPECT_GT(partings, 0) << "the slide's rule fails on some of these too";
}
