/*
 * Tests crossover, which puts the second parent's genes at the chosen 1-based positions into a
 * copy of the first parent and repairs the genes that now repeat, and mutate, which swaps two
 * positions. Every gene carries an Origin tag. A worked eight-gene example pins exact genes and
 * tags, and 2000 random trials check that each child is a permutation with the right tags. Invalid
 * parents and positions must throw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <stdexcept>

#include "qap/genetic.h"

using namespace qap;
using namespace qap::genetic;

namespace {

// Single-letter aliases keep the expected origin vectors short.
constexpr Origin K = Origin::Kept, X = Origin::Exchanged, R = Origin::Repaired, M = Origin::Mutated;

} // namespace

TEST(Crossover, TheWorkedExampleAndItsMutant)
{
    const Permutation a = {5, 3, 6, 1, 7, 8, 2, 4}, b = {3, 1, 7, 8, 6, 5, 4, 2};
    // At positions 1, 4 and 8 the child takes b's 3, 8 and 2, displacing a's 5, 1 and 4. a's own
    // 3, 8 and 2, at positions 2, 6 and 7, then repeat, and are repaired to 5, 1 and 4. The 6 and
    // 7 stay and are tagged Kept.
    const Child aTint = crossover(a, b, {1, 4, 8});
    EXPECT_EQ(aTint.genes, (Permutation{3, 5, 6, 8, 7, 1, 4, 2}));
    EXPECT_EQ(aTint.origin, (std::vector<Origin>{X, R, K, X, K, R, R, X}));
    const Child bTint = crossover(b, a, {1, 4, 8});
    EXPECT_EQ(bTint.genes, (Permutation{5, 8, 7, 1, 6, 3, 2, 4}));
    EXPECT_EQ(bTint.origin, (std::vector<Origin>{X, R, K, X, K, R, R, X}));
    // Positions 5 and 6 swap 7 and 1, and both get the tag Mutated; the other tags are left as
    // they were.
    const Child mutant = mutate(aTint, 5, 6);
    EXPECT_EQ(mutant.genes, (Permutation{3, 5, 6, 8, 1, 7, 4, 2}));
    EXPECT_EQ(mutant.origin, (std::vector<Origin>{X, R, K, X, M, M, R, X}));
}

TEST(Crossover, RepairFollowsPartnersUntilTheGeneIsFree)
{
    // Position 1 receives 2 (displacing 1) and position 2 receives 3 (displacing 2): the kept 3
    // at position 3 maps to 2, itself received, and on to 1.
    const Child c = crossover({1, 2, 3}, {2, 3, 1}, {1, 2});
    EXPECT_EQ(c.genes, (Permutation{2, 3, 1}));
    EXPECT_EQ(c.origin, (std::vector<Origin>{X, X, R}));
    // No position selected: the child is the parent.
    EXPECT_EQ(crossover({2, 1, 3}, {3, 2, 1}, {}).genes, (Permutation{2, 1, 3}));
}

TEST(Crossover, ChildrenAreAlwaysPermutationsCarryingTheReceivedGenes)
{
    std::mt19937 random(9);
    for (int trial = 0; trial < 2000; ++trial) {
        // n runs from 1 to 9, and each position is selected with even odds, so empty and full
        // selections both occur.
        const int n = 1 + int(random() % 9);
        Permutation a(static_cast<std::size_t>(n)), b(static_cast<std::size_t>(n));
        std::iota(a.begin(), a.end(), 1);
        std::iota(b.begin(), b.end(), 1);
        std::shuffle(a.begin(), a.end(), random);
        std::shuffle(b.begin(), b.end(), random);
        std::vector<int> positions;
        for (int pos = 1; pos <= n; ++pos)
            if (random() % 2) positions.push_back(pos);
        const Child c = crossover(a, b, positions);
        ASSERT_TRUE(isPermutation(c.genes)) << format(a) << " x " << format(b);
        for (int pos = 1; pos <= n; ++pos) {
            const std::size_t k = std::size_t(pos - 1);
            const bool selected = std::find(positions.begin(), positions.end(), pos) != positions.end();
            if (selected) {
                ASSERT_EQ(c.genes[k], b[k]);
                ASSERT_EQ(c.origin[k], X);
            } else {
                // An unselected gene is Kept exactly when it still equals a's gene at that
                // position; otherwise it must be Repaired.
                ASSERT_EQ(c.origin[k] == K, c.genes[k] == a[k]) << "a gene is repaired exactly when it changes";
            }
        }
    }
}

TEST(Crossover, RejectsWhatIsNotAParentOrAPosition)
{
    const Permutation a = {1, 2, 3}, b = {3, 1, 2};
    // Refused inputs: parents of different length, a parent with a repeated gene, positions 0 or
    // past n, and a position given twice. mutate refuses equal positions and positions outside
    // 1..n.
    EXPECT_THROW(crossover(a, {1, 2}, {1}), std::invalid_argument);
    EXPECT_THROW(crossover({1, 1, 3}, b, {1}), std::invalid_argument);
    EXPECT_THROW(crossover(a, b, {0}), std::invalid_argument);
    EXPECT_THROW(crossover(a, b, {4}), std::invalid_argument);
    EXPECT_THROW(crossover(a, b, {2, 2}), std::invalid_argument);
    const Child c = crossover(a, b, {1});
    EXPECT_THROW(mutate(c, 1, 1), std::invalid_argument);
    EXPECT_THROW(mutate(c, 0, 2), std::invalid_argument);
    EXPECT_THROW(mutate(c, 2, 4), std::invalid_argument);
}
