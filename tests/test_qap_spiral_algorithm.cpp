// The lecture's algorithm: the traversal phase on slide 19's example (Fsi, Dsi, the nine rows of
// the results table under both cost conventions, the three representatives), and the fast
// traversal against the plain one on a random instance.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "qap/spiral_algorithm.h"

using qap::CostConvention;
using qap::Matrix;
using qap::Permutation;

namespace {

const Matrix kF = {{0, 1, 2}, {1, 0, 3}, {2, 3, 0}};
const Matrix kD = {{0, 6, 4}, {6, 0, 5}, {4, 5, 0}};
const Permutation kPp = {2, 1, 3};

Matrix randomMatrix(std::mt19937_64& rng, int n, int top, bool zeroDiagonal)
{
    Matrix m(static_cast<std::size_t>(n), std::vector<long long>(static_cast<std::size_t>(n)));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) m[std::size_t(i)][std::size_t(j)] = (zeroDiagonal && i == j) ? 0 : (long long)(rng() % std::uint64_t(top));
    return m;
}

TEST(TraversalPhase, SortedIndicesOfTheExample)
{
    EXPECT_EQ(qap::sortedRowIndices(kF), (std::vector<Permutation>{{1, 2, 3}, {2, 1, 3}, {3, 1, 2}}));
    EXPECT_EQ(qap::sortedRowIndices(kD), (std::vector<Permutation>{{1, 3, 2}, {2, 3, 1}, {3, 1, 2}}));
    // Equal values keep their column order.
    EXPECT_EQ(qap::sortedRowIndices(Matrix{{5, 1, 5, 1}, {0, 0, 0, 0}, {3, 2, 1, 0}, {1, 2, 2, 1}}),
              (std::vector<Permutation>{{2, 4, 1, 3}, {1, 2, 3, 4}, {4, 3, 2, 1}, {1, 4, 2, 3}}));
}

// Slide 19's table as it prints it (sum f_p(i)p(j) d_ij); QAPLIB's convention swaps 58 and 64
// for the two 3-cycles and leaves the transpositions and the identity alone.
TEST(TraversalPhase, TheSlidesResultsTableUnderBothConventions)
{
    const struct {
        int i, j;
        Permutation p;
        long long printed, other;
    } rows[] = {
        {1, 1, {3, 1, 2}, 58, 64}, {1, 2, {3, 2, 1}, 62, 62}, {1, 3, {1, 3, 2}, 62, 62},
        {2, 1, {1, 3, 2}, 62, 62}, {2, 2, {2, 3, 1}, 64, 58}, {2, 3, {3, 1, 2}, 58, 64},
        {3, 1, {1, 2, 3}, 58, 58}, {3, 2, {2, 1, 3}, 56, 56}, {3, 3, {3, 2, 1}, 62, 62},
    };
    const auto printed = qap::traversalTable(kF, kD, kPp, CostConvention::FlowsPermuted);
    const auto other = qap::traversalTable(kF, kD, kPp, CostConvention::DistancesPermuted);
    ASSERT_EQ(printed.size(), 9u);
    ASSERT_EQ(other.size(), 9u);
    for (std::size_t k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(printed[k].i, rows[k].i);
        EXPECT_EQ(printed[k].j, rows[k].j);
        EXPECT_EQ(printed[k].p, rows[k].p);
        EXPECT_EQ(printed[k].cost, rows[k].printed);
        EXPECT_EQ(other[k].p, rows[k].p);
        EXPECT_EQ(other[k].cost, rows[k].other);
    }
    EXPECT_EQ(qap::cost(kF, kD, {3, 1, 2}, CostConvention::FlowsPermuted), 58);
    EXPECT_EQ(qap::cost(kF, kD, {3, 1, 2}, CostConvention::DistancesPermuted), 64);
    EXPECT_EQ(qap::cost(kF, kD, {2, 3, 1}, CostConvention::FlowsPermuted), 64);
    EXPECT_EQ(qap::cost(kF, kD, {2, 3, 1}, CostConvention::DistancesPermuted), 58);
}

// The slide marks (1,1), (3,1) and (3,2): the lowest costs, 56 and 58, with (2,3) passed over
// because its permutation (3,1,2) is (1,1)'s.
TEST(TraversalPhase, RepresentativesAreTheBestDistinctPermutations)
{
    const auto table = qap::traversalTable(kF, kD, kPp, CostConvention::FlowsPermuted);
    EXPECT_EQ(qap::representatives(table), (std::vector<int>{0, 6, 7}));
    EXPECT_EQ(qap::representatives(table, 1), (std::vector<int>{7}));
    EXPECT_EQ(qap::representatives(table, 9).size(), 6u) << "only six permutations of 3 exist";
}

TEST(TraversalPhase, FastCostsAgreeWithThePlainTable)
{
    std::mt19937_64 rng(3);
    for (const auto convention : {CostConvention::DistancesPermuted, CostConvention::FlowsPermuted}) {
        for (int n : {1, 2, 7, 12}) {
            SCOPED_TRACE(n);
            const Matrix F = randomMatrix(rng, n, 10, true), D = randomMatrix(rng, n, 50, false);
            qap::SpiralSolver solver(F, D, convention);
            Permutation pp(static_cast<std::size_t>(n));
            solver.drawPseudoPermutation(0.3, rng, pp);
            ASSERT_TRUE(qap::isPermutation(pp));
            const auto table = qap::traversalTable(F, D, pp, convention);
            std::vector<long long> costs(std::size_t(n) * std::size_t(n));
            solver.traversalCosts(pp, costs);
            const auto Fsi = qap::sortedRowIndices(F), Dsi = qap::sortedRowIndices(D);
            for (std::size_t k = 0; k < table.size(); ++k) {
                const auto& e = table[k];
                ASSERT_EQ(costs[k], e.cost);
                ASSERT_EQ(e.cost, qap::cost(F, D, e.p, convention));
                // p(R(r)) = C(pp(r)) with R and C the pair's sorted rows.
                for (int r = 0; r < n; ++r)
                    ASSERT_EQ(e.p[std::size_t(Fsi[std::size_t(e.i - 1)][std::size_t(r)] - 1)],
                              Dsi[std::size_t(e.j - 1)][std::size_t(pp[std::size_t(r)] - 1)]);
            }
        }
    }
}

TEST(TraversalPhase, PositionsAreDrawnFromTheFirstCeilOfAM2)
{
    const struct {
        double a;
        int m;
        std::int64_t max;
    } cases[] = {{0.05, 20, 20}, {0.05, 5, 2}, {0.24, 5, 6}, {0.6, 1, 1}, {0.0, 4, 1}, {1.0, 7, 49}, {2.0, 3, 9}, {0.1, 10, 10}};
    for (const auto& c : cases) EXPECT_EQ(qap::maxPosition(c.a, c.m), c.max) << c.a << " " << c.m;

    // a = 0 takes the first cell of every pass, the bottom-left one of the free matrix.
    std::mt19937_64 rng(1);
    qap::SpiralSolver solver(randomMatrix(rng, 6, 9, true), randomMatrix(rng, 6, 9, true), CostConvention::DistancesPermuted);
    Permutation pp(6);
    solver.drawPseudoPermutation(0.0, rng, pp);
    EXPECT_EQ(pp, (Permutation{6, 5, 4, 3, 2, 1}));
    // a = 1 reaches every pseudo-permutation.
    qap::SpiralSolver three(kF, kD, CostConvention::DistancesPermuted);
    std::set<Permutation> seen;
    Permutation p3(3);
    for (int k = 0; k < 400; ++k) {
        three.drawPseudoPermutation(1.0, rng, p3);
        seen.insert(p3);
    }
    EXPECT_EQ(seen.size(), 6u);
}

} // namespace
