// The pair-exchange local search: the gain table against a fresh computation of every gain and
// of the objective after random exchanges, on symmetric and asymmetric data with a diagonal, and
// its end in a local optimum.
#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <vector>

#include "qap/local_search.h"

namespace {

qap::FlatMatrix randomFlat(std::mt19937_64& rng, int n, long long top, bool symmetric)
{
    qap::Matrix m(static_cast<std::size_t>(n), std::vector<long long>(static_cast<std::size_t>(n)));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            // Draws from 0 to 2·top and shifts down by top, so top = 9 gives values from -9 to 9.
            const long long v = (long long)(rng() % std::uint64_t(2 * top + 1)) - top;  // negatives too
            m[std::size_t(i)][std::size_t(j)] = v;
            // Row j < i was filled in an earlier pass, so copying m[j][i] mirrors the upper
            // triangle, while the diagonal keeps its own random value.
            if (symmetric && j < i) m[std::size_t(i)][std::size_t(j)] = m[std::size_t(j)][std::size_t(i)];
        }
    return qap::FlatMatrix(m);
}

std::vector<int> randomPermutation(std::mt19937_64& rng, int n)
{
    std::vector<int> p(static_cast<std::size_t>(n));
    // Zero-based, since the flat search takes positions 0 to n - 1.
    std::iota(p.begin(), p.end(), 0);
    std::shuffle(p.begin(), p.end(), rng);
    return p;
}

// Takes p by value so the caller's permutation stays as it was, then recomputes the objective in
// full after swapping positions r and s.
long long objectiveAfterExchange(const qap::FlatMatrix& x, const qap::FlatMatrix& y, std::vector<int> p, int r, int s)
{
    std::swap(p[std::size_t(r)], p[std::size_t(s)]);
    return qap::flatObjective(x, y, p);
}

TEST(PairExchange, GainTableAgreesWithRecomputationAfterRandomMoves)
{
    std::mt19937_64 rng(11);
    for (const bool symmetric : {true, false}) {
        for (int n : {2, 3, 5, 13}) {
            SCOPED_TRACE(::testing::Message() << "n = " << n << (symmetric ? " symmetric" : " asymmetric"));
            const qap::FlatMatrix x = randomFlat(rng, n, 9, symmetric), y = randomFlat(rng, n, 20, symmetric);
            qap::PairExchangeSearch search(x, y);
            search.start(randomPermutation(rng, n));
            for (int move = 0; move < 40; ++move) {
                // Copied into a vector because flatObjective and objectiveAfterExchange take one.
                const std::vector<int> p(search.permutation().begin(), search.permutation().end());
                ASSERT_EQ(search.cost(), qap::flatObjective(x, y, p));
                for (int r = 0; r < n; ++r)
                    for (int s = r + 1; s < n; ++s) {
                        // The table updated by exchange must still match a gain computed from
                        // scratch after every earlier move, not only after start.
                        ASSERT_EQ(search.gain(r, s), search.freshGain(r, s)) << r << "," << s << " after " << move;
                        ASSERT_EQ(search.gain(s, r), search.gain(r, s));
                        // A gain is the change in cost, so cost plus gain equals the objective
                        // after that exchange, and a negative gain improves.
                        ASSERT_EQ(search.cost() + search.gain(r, s), objectiveAfterExchange(x, y, p, r, s));
                    }
                const int r = int(rng() % std::uint64_t(n));
                // Draws from n - 1 values and steps over r so s never equals r: with n = 5 and r =
                // 2, draws 0 to 3 give 0, 1, 3, 4.
                int s = int(rng() % std::uint64_t(n - 1));
                if (s >= r) ++s;
                // The next round checks the table as this exchange left it.
                search.exchange(r, s);
            }
        }
    }
}

TEST(PairExchange, DescentEndsInALocalOptimum)
{
    std::mt19937_64 rng(5);
    for (int trial = 0; trial < 20; ++trial) {
        const int n = 4 + trial;
        // Even trials use symmetric data, odd ones asymmetric.
        const qap::FlatMatrix x = randomFlat(rng, n, 10, trial % 2 == 0), y = randomFlat(rng, n, 10, trial % 2 == 0);
        qap::PairExchangeSearch search(x, y);
        const std::vector<int> start = randomPermutation(rng, n);
        search.start(start);
        const long long before = search.cost();
        const int moves = search.descend();
        const std::vector<int> p(search.permutation().begin(), search.permutation().end());
        EXPECT_EQ(search.cost(), qap::flatObjective(x, y, p));
        EXPECT_LE(search.cost(), before);
        // Each move the descent makes lowers the cost strictly, so any move at all leaves it below
        // the start.
        if (moves > 0) {
            EXPECT_LT(search.cost(), before);
        }
        // A local optimum: no single exchange gives a cost below the one reached.
        for (int r = 0; r < n; ++r)
            for (int s = r + 1; s < n; ++s) ASSERT_GE(objectiveAfterExchange(x, y, p, r, s), search.cost()) << "exchange " << r << "," << s << " improves";
        int r = 0, s = 0;
        long long g = 0;
        // With no improving exchange left, bestImprovement reports false.
        EXPECT_FALSE(search.bestImprovement(r, s, g));
    }
}

// Each move takes the lowest gain; among equal gains the first pair in row order.
TEST(PairExchange, BestImprovementTakesTheFirstLowestGain)
{
    // x: flows only between 0-1 and 2-3; y: distances where exchanging either pair helps alike.
    const qap::FlatMatrix x(qap::Matrix{{0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 1}, {0, 0, 1, 0}});
    // At the identity both flows lie on distance 9; exchanging 0 with 3, or 1 with 2, puts both on
    // distance 1, so two exchanges tie and the first in row order is (0, 3).
    const qap::FlatMatrix y(qap::Matrix{{0, 9, 1, 9}, {9, 0, 9, 1}, {1, 9, 0, 9}, {9, 1, 9, 0}});
    qap::PairExchangeSearch search(x, y);
    search.start(std::vector<int>{0, 1, 2, 3});
    int r = -1, s = -1;
    long long g = 0;
    ASSERT_TRUE(search.bestImprovement(r, s, g));
    // Starting at 0 counts only improving gains, and the strict < keeps the first pair of a tie.
    long long lowest = 0;
    int firstR = -1, firstS = -1;
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            if (search.freshGain(i, j) < lowest) {
                lowest = search.freshGain(i, j);
                firstR = i;
                firstS = j;
            }
    EXPECT_EQ(g, lowest);
    EXPECT_EQ(r, firstR);
    EXPECT_EQ(s, firstS);
    EXPECT_GE(search.descend(), 1);
    EXPECT_EQ(search.cost(), 4);  // both pairs on distance 1
}

} // namespace
