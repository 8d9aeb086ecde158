// The lecture's algorithm: the traversal phase on slide 19's example (Fsi, Dsi, the nine rows of
// the results table under both cost conventions, the three representatives), and the fast
// traversal against the plain one on a random instance.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "qap/kronecker.h"
#include "qap/qaplib.h"
#include "qap/spiral_algorithm.h"

using qap::CostConvention;
using qap::Matrix;
using qap::Permutation;

namespace {

// Slide 19's example, the lecture's instance of size 3.
const Matrix& kF = qap::example3::F();
const Matrix& kD = qap::example3::D();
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

namespace {

const std::string kLibrary = std::string(LECTURE_SOURCE_DIR) + "/data/qaplib/";

// The whole algorithm on small library instances: a valid permutation whose cost the test
// recomputes, never below the best known value, a local optimum of the pair exchanges whenever
// an iteration improved on the traversal table, and results that never get worse with more
// iterations.
TEST(SpiralRun, SmallLibraryInstances)
{
    for (const char* name : {"nug12", "chr12a", "had14", "esc16a", "rou20", "tai20a", "scr20", "lipa20b"}) {
        SCOPED_TRACE(name);
        const qap::Instance inst = qap::readInstance(kLibrary + name + ".dat");
        const qap::Solution best = qap::readSolution(kLibrary + name + ".sln", &inst);
        ASSERT_LE(inst.n, 20);
        qap::SpiralSolver solver(inst.a, inst.b, CostConvention::DistancesPermuted);
        qap::SpiralOptions options;
        options.a = 0.2;
        options.iterations = 16;
        options.checkpoints = {0, 1, 2, 4, 8};
        const qap::SpiralRun run = solver.run(options);
        ASSERT_EQ(run.checkpoints.size(), 6u);
        EXPECT_EQ(run.traversalBest, qap::objective(inst.a, inst.b, run.traversalP));
        EXPECT_EQ(run.representatives.size(), 3u);
        long long lastFound = run.traversalBest, lastBest = run.traversalBest;
        for (const auto& cp : run.checkpoints) {
            ASSERT_TRUE(qap::isPermutation(cp.p));
            EXPECT_EQ(cp.best, qap::objective(inst.a, inst.b, cp.p));
            EXPECT_GE(cp.best, best.value);
            EXPECT_LE(cp.best, cp.found);
            EXPECT_LE(cp.found, lastFound);
            EXPECT_LE(cp.best, lastBest);
            lastFound = cp.found;
            lastBest = cp.best;
            if (cp.iterations == 0) {
                EXPECT_EQ(cp.best, run.traversalBest);
                continue;
            }
            if (cp.best == run.traversalBest && cp.p == run.traversalP) continue;
            // No exchange improves the result.
            for (int r = 0; r < inst.n; ++r)
                for (int s = r + 1; s < inst.n; ++s) {
                    Permutation q = cp.p;
                    std::swap(q[std::size_t(r)], q[std::size_t(s)]);
                    ASSERT_GE(qap::objective(inst.a, inst.b, q), cp.best);
                }
        }
        EXPECT_EQ(run.final().iterations, 16);
        // The same seed, the same run; another seed, another traversal.
        const qap::SpiralRun again = solver.run(options);
        EXPECT_EQ(again.pp, run.pp);
        EXPECT_EQ(again.final().p, run.final().p);
        options.seed = 2;
        EXPECT_NE(solver.run(options).pp, run.pp);
    }
}

TEST(SpiralRun, TheExampleAndBadOptions)
{
    qap::SpiralSolver solver(kF, kD, CostConvention::FlowsPermuted);
    qap::SpiralOptions options;
    options.a = 1.0;
    options.iterations = 4;
    const qap::SpiralRun run = solver.run(options);
    const auto table = qap::traversalTable(kF, kD, run.pp, CostConvention::FlowsPermuted);
    EXPECT_EQ(run.representatives, qap::representatives(table));
    long long lowest = table.front().cost;
    for (const auto& e : table) lowest = std::min(lowest, e.cost);
    EXPECT_EQ(run.traversalBest, lowest);
    EXPECT_EQ(run.final().best, 56) << "the optimum of the example under the slide's convention";

    for (const auto& bad : std::vector<std::pair<int, std::vector<int>>>{{-1, {}}, {4, {2, 1}}, {4, {5}}, {4, {-1}}}) {
        options.iterations = bad.first;
        options.checkpoints = bad.second;
        EXPECT_THROW(solver.run(options), std::invalid_argument);
    }
    options.iterations = 4;
    options.checkpoints = {};
    options.a = -0.1;
    EXPECT_THROW(solver.run(options), std::invalid_argument);
    // Entries whose costs would leave 64 bits are refused, not summed wrongly.
    const Matrix huge = {{0, 100000000}, {100000000, 0}};
    EXPECT_TRUE(qap::costsFitExactly(huge, huge));
    const Matrix hugeBig(300, std::vector<long long>(300, 100000000));
    EXPECT_FALSE(qap::costsFitExactly(hugeBig, hugeBig));
    EXPECT_THROW(qap::SpiralSolver(hugeBig, hugeBig, CostConvention::DistancesPermuted), std::invalid_argument);
}

} // namespace
