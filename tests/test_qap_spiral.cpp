// The spiral traversal: the coordinate equations against the plain walk for every size up to
// 400, their inverse, the traversal of a partly assigned grid, and the pseudo-permutation of
// slide 18's five passes read through its two pairs of sorted rows.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "qap/spiral.h"

using qap::Permutation;
using namespace qap::spiral;

namespace qap::spiral {
void PrintTo(const Cell& c, std::ostream* os) { *os << "(" << c.row << "," << c.col << ")"; }
} // namespace qap::spiral

namespace {

TEST(Spiral, FiveByFiveOrderIsTheLecturesTable)
{
    const std::vector<Cell> expected = {
        {5, 1}, {4, 1}, {3, 1}, {2, 1}, {1, 5}, {1, 4}, {1, 3}, {1, 2}, {1, 1}, {5, 2}, {4, 2}, {3, 2}, {2, 5},
        {2, 4}, {2, 3}, {2, 2}, {5, 3}, {4, 3}, {3, 5}, {3, 4}, {3, 3}, {5, 4}, {4, 5}, {4, 4}, {5, 5}};
    EXPECT_EQ(traversal(5), expected);
    for (Position e = 1; e <= 25; ++e) EXPECT_EQ(cellAt(5, e), expected[std::size_t(e - 1)]) << "e = " << e;
    EXPECT_EQ(traversal(1), (std::vector<Cell>{Cell{1, 1}}));
    EXPECT_TRUE(traversal(0).empty());
}

// Every position of every size from 1 to 400: the equations give the walk's cell, the inverse
// gives the position back, and the pass boundaries (pass starts, row-part starts, the perfect
// squares e = n^2 - k^2 where the square root is whole) fall where the walk puts them.
TEST(Spiral, EquationsAgreeWithTheWalkForEverySizeUpTo400)
{
    for (int n = 1; n <= 400; ++n) {
        const std::vector<Cell> walk = traversal(n);
        ASSERT_EQ(walk.size(), std::size_t(n) * std::size_t(n));
        int mismatches = 0;
        for (Position e = 1; e <= Position(n) * n; ++e) {
            const Cell cell = walk[std::size_t(e - 1)];
            if (cellAt(n, e) != cell || positionOf(n, cell) != e) ++mismatches;
        }
        ASSERT_EQ(mismatches, 0) << "n = " << n;
        Position start = 1;
        for (int c = 1; c <= n; ++c) {
            ASSERT_EQ(passStart(n, c), start) << "n = " << n << ", c = " << c;
            EXPECT_EQ(passOf(n, start), c);
            EXPECT_EQ(walk[std::size_t(start - 1)], (c < n ? Cell{n, c} : Cell{n, n}));
            const Position rowStart = rowPartStart(n, c);
            EXPECT_EQ(rowStart, start + (n - c));
            EXPECT_EQ(cellAt(n, rowStart), (Cell{c, n}));
            EXPECT_EQ(passOf(n, rowStart), c);
            // The last cell of pass c, where n^2 - e is the perfect square (n - c)^2.
            const Position last = Position(n) * n - Position(n - c) * (n - c);
            EXPECT_EQ(cellAt(n, last), (Cell{c, c}));
            EXPECT_EQ(passOf(n, last), c);
            start += 2 * (n - c) + 1;
        }
        EXPECT_EQ(cellAt(n, Position(n) * n), (Cell{n, n}));
    }
}

TEST(Spiral, IntegerSquareRootIsExactAroundEverySquare)
{
    for (std::int64_t k = 0; k <= 100000; ++k) {
        const std::int64_t sq = k * k;
        ASSERT_EQ(isqrt(sq), k);
        if (k > 0) {
            ASSERT_EQ(isqrt(sq - 1), k - 1);
        }
        ASSERT_EQ(isqrt(sq + 2 * k), k);  // (k + 1)^2 - 1
    }
    // Far beyond the sizes a grid has, where doubles no longer hold every integer.
    const std::int64_t big = 3037000499;  // floor(sqrt(2^63 - 1))
    EXPECT_EQ(isqrt(big * big), big);
    EXPECT_EQ(isqrt(big * big - 1), big - 1);
    // And the equations on a large grid at its pass boundaries.
    const int n = 40000;
    for (int c : {1, 2, 17, 19999, 39999, 40000}) {
        EXPECT_EQ(cellAt(n, passStart(n, c)), (c < n ? Cell{n, c} : Cell{n, n}));
        EXPECT_EQ(cellAt(n, rowPartStart(n, c)), (Cell{c, n}));
        EXPECT_EQ(cellAt(n, Position(n) * n - Position(n - c) * (n - c)), (Cell{c, c}));
    }
}

TEST(Spiral, OutOfRangeIsRefused)
{
    EXPECT_THROW(cellAt(5, 0), std::invalid_argument);  // e = 0 is in [0, a n^2] but names no cell
    EXPECT_THROW(cellAt(5, 26), std::invalid_argument);
    EXPECT_THROW(cellAt(0, 1), std::invalid_argument);
    EXPECT_THROW(positionOf(5, {0, 3}), std::invalid_argument);
    EXPECT_THROW(positionOf(5, {3, 6}), std::invalid_argument);
    PseudoPermutationBuilder b(2);
    EXPECT_THROW(b.assign(5), std::invalid_argument);
    b.assign(4);
    b.assign(1);
    EXPECT_TRUE(b.complete());
    EXPECT_THROW(b.assign(1), std::invalid_argument);
    EXPECT_THROW(qap::spiral::readPermutation({1, 2}, {1, 2, 3}, {1, 2, 3}), std::invalid_argument);
    EXPECT_THROW(qap::spiral::readPermutation({1, 1}, {1, 2}, {1, 2}), std::invalid_argument);
}

// Slide 18: e = 6, 3, 3, 2, 1 on the shrinking free matrix give pp = (4,5,1,3,2); pass 4 takes
// (4,3), the top-right cell of the 2 x 2 free matrix, not the next free cell (4,2) of the first
// traversal.
TEST(Spiral, TheSlidesFivePasses)
{
    PseudoPermutationBuilder b(5);
    const struct {
        Position e;
        std::vector<Cell> numbered;  // the cells numbered 1..e before the choice
        Cell chosen;
    } passes[] = {
        {6, {{5, 1}, {4, 1}, {3, 1}, {2, 1}, {1, 5}, {1, 4}}, {1, 4}},
        {3, {{5, 1}, {4, 1}, {3, 1}}, {3, 1}},
        {3, {{5, 2}, {4, 2}, {2, 5}}, {2, 5}},
        {2, {{5, 2}, {4, 3}}, {4, 3}},
        {1, {{5, 2}}, {5, 2}},
    };
    int k = 0;
    for (const auto& pass : passes) {
        SCOPED_TRACE(++k);
        EXPECT_EQ(b.freeSize(), 6 - k);
        std::vector<Cell> numbered(std::size_t(pass.e));
        b.freeTraversal(numbered);
        EXPECT_EQ(numbered, pass.numbered);
        EXPECT_EQ(b.freeCellAt(pass.e), pass.chosen);
        EXPECT_EQ(b.assign(pass.e), pass.chosen);
    }
    const Permutation pp(b.pp().begin(), b.pp().end());
    EXPECT_EQ(pp, (Permutation{4, 5, 1, 3, 2}));
    const std::vector<Position> es = {6, 3, 3, 2, 1};
    EXPECT_EQ(pseudoPermutation(es), pp);

    // Read through the first grid's numbers (the sorted example rows) and the second grid's.
    EXPECT_EQ(qap::spiral::readPermutation(pp, {4, 3, 1, 5, 2}, {2, 3, 1, 5, 4}), (Permutation{2, 3, 4, 5, 1}));
    EXPECT_EQ(qap::spiral::readPermutation(pp, {3, 1, 5, 2, 4}, {4, 2, 5, 1, 3}), (Permutation{3, 5, 1, 2, 4}));
    // Through the identity numbers a pseudo-permutation is itself.
    EXPECT_EQ(qap::spiral::readPermutation(pp, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}), pp);
}

TEST(Spiral, FreeTraversalOfPartlyAssignedGrids)
{
    const struct {
        int n;
        std::vector<int> pp;
        std::vector<Cell> order;
    } cases[] = {
        {3, {0, 0, 0}, {{3, 1}, {2, 1}, {1, 3}, {1, 2}, {1, 1}, {3, 2}, {2, 3}, {2, 2}, {3, 3}}},
        {3, {2, 0, 0}, {{3, 1}, {2, 3}, {2, 1}, {3, 3}}},
        {3, {0, 1, 0}, {{3, 2}, {1, 3}, {1, 2}, {3, 3}}},
        {4, {0, 0, 4, 1}, {{2, 2}, {1, 3}, {1, 2}, {2, 3}}},
        {2, {2, 1}, {}},
        {1, {0}, {{1, 1}}},
        // Slide 18 after pass 3: rows 4, 5 and columns 2, 3 free.
        {5, {4, 5, 1, 0, 0}, {{5, 2}, {4, 3}, {4, 2}, {5, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.pp));
        EXPECT_EQ(freeTraversal(c.n, c.pp), c.order);
    }
    EXPECT_THROW(freeTraversal(3, std::vector<int>{1, 1, 0}), std::invalid_argument);
    EXPECT_THROW(freeTraversal(3, std::vector<int>{1, 0}), std::invalid_argument);
}

// Random positions on random sizes: every pass's cell is free, the result is a permutation, and
// the builder's free traversal agrees cell by cell with freeTraversal of the same partial pp.
TEST(Spiral, RandomPassesBuildPermutations)
{
    std::mt19937_64 rng(7);
    PseudoPermutationBuilder b;
    for (int trial = 0; trial < 300; ++trial) {
        const int n = 1 + int(rng() % 40);
        b.reset(n);
        std::vector<Cell> walk;
        while (!b.complete()) {
            const int m = b.freeSize();
            walk.resize(std::size_t(m) * std::size_t(m));
            b.freeTraversal(walk);
            ASSERT_EQ(walk, freeTraversal(n, b.pp()));
            const Position e = 1 + Position(rng() % std::uint64_t(m * m));
            const Cell expected = walk[std::size_t(e - 1)];
            ASSERT_EQ(b.assign(e), expected);
        }
        ASSERT_TRUE(qap::isPermutation(Permutation(b.pp().begin(), b.pp().end())));
    }
}

} // namespace
