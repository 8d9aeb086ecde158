/*
 * Tests the branch-and-bound pieces on a fixed four-facility instance. partialValue gives the cost
 * of the pairs inside a prefix, depthFirstSearch records each node's prefix, best value so far,
 * value and cut-off flag, and lexicographicRank numbers the prefixes of one length. The fixed
 * instance pins down the exact walk and its four cut nodes. Random symmetric instances of sizes 1,
 * 2, 3 and 5 check the order and the optimum against brute force over allPermutations. The run
 * with Pruning::SkipCutOff is compared with the unpruned walk to show that it drops exactly the
 * subtrees of cut nodes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>

#include "qap/branch_and_bound.h"

using namespace qap;

namespace {

// Short names for the fixed instance's flow and distance matrices, read by every test below.
const Matrix& F() { return branchAndBoundFlows(); }
const Matrix& D() { return branchAndBoundDistances(); }

// True only for a proper prefix: {1} of {1,2} is true, {1,2} of {1,2} is false. The size check
// also keeps std::equal from reading past the end of b.
bool isPrefixOf(const Permutation& a, const Permutation& b)
{
    return a.size() < b.size() && std::equal(a.begin(), a.end(), b.begin());
}

// Fills each upper cell with a draw from 0..50 and mirrors it, so the result is symmetric with a
// zero diagonal. Drawing from the caller's rng makes successive calls differ, while a fixed seed
// repeats the whole sequence.
Matrix randomSymmetric(int n, std::mt19937& rng)
{
    std::uniform_int_distribution<int> value(0, 50);
    Matrix m(std::size_t(n), std::vector<long long>(std::size_t(n), 0));
    for (std::size_t i = 0; i < m.size(); ++i)
        for (std::size_t j = i + 1; j < m.size(); ++j) m[i][j] = m[j][i] = value(rng);
    return m;
}

} // namespace

// Both matrices must be 4×4, symmetric and zero on the diagonal, the shape the hand-computed
// values below assume. The ASSERT stops before a wrongly sized matrix is indexed.
TEST(BranchAndBoundInstance, SymmetricWithZeroDiagonal)
{
    for (const Matrix* m : {&F(), &D()}) {
        ASSERT_EQ(m->size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ((*m)[i][i], 0);
            for (std::size_t j = 0; j < 4; ++j) EXPECT_EQ((*m)[i][j], (*m)[j][i]);
        }
    }
}

// With one entry or none there is no pair, so the value is 0. Each pair inside the prefix is
// counted in both directions, hence the factor 2: {1,2} gives 2*116*7 = 1624, the same value the
// walk below shows at node {1,2}.
TEST(PartialValue, CountsOnlyPairsOfAssignedFacilities)
{
    struct Case {
        Permutation prefix;
        long long value;
    };
    for (const Case& c : {Case{{}, 0}, Case{{3}, 0}, Case{{1, 2}, 2 * 116 * 7}, Case{{2, 4}, 2 * 116 * 117},
                          Case{{4, 3}, 2 * 116 * 123},
                          // (1,2,3): pairs 12, 13, 23 -> 2 * (116 * 7 + 12 * 9 + 7 * 13)
                          Case{{1, 2, 3}, 2 * (116 * 7 + 12 * 9 + 7 * 13)}, Case{{1, 2, 3, 4}, 3402}})
        EXPECT_EQ(partialValue(F(), D(), c.prefix), c.value) << format(c.prefix);

    // Once all four facilities are placed no pair is left out, so partialValue must equal
    // objective on all 24 permutations.
    for (const Permutation& p : allPermutations(4)) EXPECT_EQ(partialValue(F(), D(), p), objective(F(), D(), p));
}

TEST(PartialValue, IsALowerBoundOfEveryCompletion)
{
    // m runs from 0 to the full length, so the empty prefix and the complete permutation, where
    // the two sides are equal, are checked along with the proper prefixes.
    for (const Permutation& p : allPermutations(4))
        for (std::size_t m = 0; m <= p.size(); ++m)
            EXPECT_LE(partialValue(F(), D(), Permutation(p.begin(), p.begin() + long(m))), objective(F(), D(), p));
}

TEST(PartialValue, RejectsWhatIsNotAPartialPermutation)
{
    // Refused inputs: a repeated entry, entries 0 and 5 outside 1..4, and a prefix longer than n.
    // The last call pairs the 4×4 flows with a 3×3 distance matrix, so mismatched sizes are
    // refused too.
    for (const Permutation& bad : {Permutation{1, 1}, Permutation{0}, Permutation{5}, Permutation{1, 2, 3, 4, 1}})
        EXPECT_THROW(partialValue(F(), D(), bad), std::invalid_argument) << format(bad);
    EXPECT_THROW(partialValue(F(), Matrix(3, std::vector<long long>(3)), {1}), std::invalid_argument);
}

// The walk the lecture shows, node by node: prefix, best so far, value.
TEST(DepthFirstSearch, VisitsTheInstanceInTheLecturesOrder)
{
    struct Row {
        Permutation prefix;
        long long best, value;
    };
    // The table has 40 nodes: 4 of length one, 12 of length two and 24 complete ones. No node has
    // length three, because a single remaining choice completes it. The cut nodes such as {2,4} at
    // 27144 still have their complete children listed here, since this walk does not prune.
    const std::vector<Row> expected = {
        {{1}, 0, 0},          {{1, 2}, 0, 1624},         {{1, 2, 3, 4}, 3402, 3402}, {{1, 2, 4, 3}, 3402, 4038},
        {{1, 3}, 3402, 2088}, {{1, 3, 2, 4}, 3402, 3854}, {{1, 3, 4, 2}, 3402, 4538}, {{1, 4}, 3402, 2552},
        {{1, 4, 2, 3}, 3402, 5530}, {{1, 4, 3, 2}, 3402, 5578}, {{2}, 3402, 0},      {{2, 1}, 3402, 1624},
        {{2, 1, 3, 4}, 3402, 4502}, {{2, 1, 4, 3}, 3402, 5138}, {{2, 3}, 3402, 3016}, {{2, 3, 1, 4}, 3402, 6422},
        {{2, 3, 4, 1}, 3402, 7766}, {{2, 4}, 3402, 27144},     {{2, 4, 1, 3}, 3402, 28702}, {{2, 4, 3, 1}, 3402, 29410},
        {{3}, 3402, 0},       {{3, 1}, 3402, 2088},      {{3, 1, 2, 4}, 3402, 5034}, {{3, 1, 4, 2}, 3402, 5718},
        {{3, 2}, 3402, 3016}, {{3, 2, 1, 4}, 3402, 6502}, {{3, 2, 4, 1}, 3402, 7846}, {{3, 4}, 3402, 28536},
        {{3, 4, 1, 2}, 3402, 30090}, {{3, 4, 2, 1}, 3402, 30750}, {{4}, 3402, 0},    {{4, 1}, 3402, 2552},
        {{4, 1, 2, 3}, 3402, 7770}, {{4, 1, 3, 2}, 3402, 7818}, {{4, 2}, 3402, 27144}, {{4, 2, 1, 3}, 3402, 29842},
        {{4, 2, 3, 1}, 3402, 30550}, {{4, 3}, 3402, 28536},    {{4, 3, 1, 2}, 3402, 31150}, {{4, 3, 2, 1}, 3402, 31810},
    };
    const std::vector<SearchNode> nodes = depthFirstSearch(F(), D());
    ASSERT_EQ(nodes.size(), expected.size());
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        SCOPED_TRACE("step " + std::to_string(k + 1));
        EXPECT_EQ(nodes[k].prefix, expected[k].prefix);
        // value_or(0) lets "no best yet" share the table column with real values. The checks after
        // the loop confirm that the first two nodes have no best, because nothing is complete
        // before {1,2,3,4}.
        EXPECT_EQ(nodes[k].best.value_or(0), expected[k].best);
        EXPECT_EQ(nodes[k].value, expected[k].value);
    }
    EXPECT_FALSE(nodes[0].best.has_value());
    EXPECT_FALSE(nodes[1].best.has_value());
}

// Here the cut nodes are exactly the length-two prefixes whose value is above 3402: {2,4} at 27144
// is cut and {2,3} at 3016 is not. Complete nodes worse than the best, such as {1,2,4,3} at 4038,
// are not marked.
TEST(DepthFirstSearch, CutsOffExactlyTheFourPairsAboveTheOptimum)
{
    std::vector<Permutation> cut;
    for (const SearchNode& n : depthFirstSearch(F(), D()))
        if (n.cutOff) cut.push_back(n.prefix);
    EXPECT_EQ(cut, (std::vector<Permutation>{{2, 4}, {3, 4}, {4, 2}, {4, 3}}));

    // The first complete permutation is already optimal.
    long long optimum = objective(F(), D(), {1, 2, 3, 4});
    // Brute force over all 24 permutations confirms 3402. The walk reaches this value at its first
    // leaf, so best stays at 3402 from then on.
    for (const Permutation& p : allPermutations(4)) optimum = std::min(optimum, objective(F(), D(), p));
    EXPECT_EQ(optimum, 3402);
    EXPECT_EQ(depthFirstSearch(F(), D()).back().best, 3402);
}

// The expected pruned order is the unpruned walk minus every node that has a cut node as a proper
// prefix; the cut nodes themselves stay. Each of the 4 cut nodes has 2 complete children, so 40 -
// 8 = 32 nodes remain.
TEST(DepthFirstSearch, PruningSkipsTheSubtreesOfCutNodesOnly)
{
    const std::vector<SearchNode> all = depthFirstSearch(F(), D());
    const std::vector<SearchNode> pruned = depthFirstSearch(F(), D(), Pruning::SkipCutOff);
    std::vector<Permutation> expected;
    for (const SearchNode& n : all) {
        const bool underCut = std::any_of(all.begin(), all.end(),
                                          [&](const SearchNode& c) { return c.cutOff && isPrefixOf(c.prefix, n.prefix); });
        if (!underCut) expected.push_back(n.prefix);
    }
    std::vector<Permutation> visited;
    for (const SearchNode& n : pruned) visited.push_back(n.prefix);
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(visited.size(), 32u);
    EXPECT_EQ(pruned.back().best, 3402);
}

// On random instances of other sizes: the walk is depth-first and lexicographic, every
// permutation is met once, and with or without pruning the best is the brute-force optimum.
TEST(DepthFirstSearch, OrderAndOptimumOnRandomInstances)
{
    // The fixed seed gives the same 20 instances on every run: 4 sizes times 5 trials.
    std::mt19937 rng(4);
    for (int n : {1, 2, 3, 5}) {
        for (int trial = 0; trial < 5; ++trial) {
            SCOPED_TRACE("n = " + std::to_string(n));
            const Matrix f = randomSymmetric(n, rng), d = randomSymmetric(n, rng);
            const std::vector<SearchNode> nodes = depthFirstSearch(f, d);

            std::vector<Permutation> complete, order;
            for (const SearchNode& node : nodes) {
                order.push_back(node.prefix);
                // A node that is not complete has at most n-2 entries, so a prefix of length n-1
                // is never a node of its own. For n = 1 every node is complete.
                if (node.complete(n)) complete.push_back(node.prefix);
                else EXPECT_LE(int(node.prefix.size()), n - 2);
            }
            // Without pruning every permutation appears as a leaf exactly once, in the order
            // allPermutations gives.
            EXPECT_EQ(complete, allPermutations(n));
            // Depth first: a node comes right after its parent's earlier siblings' subtrees, so in
            // lexicographic order of the padded prefixes, parents before children.
            EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));

            // Starting from the first permutation's value avoids a sentinel in the minimum.
            long long optimum = objective(f, d, allPermutations(n).front());
            for (const Permutation& p : allPermutations(n)) optimum = std::min(optimum, objective(f, d, p));
            EXPECT_EQ(nodes.back().best, optimum);
            EXPECT_EQ(depthFirstSearch(f, d, Pruning::SkipCutOff).back().best, optimum);
        }
    }
    // Empty matrices mean n = 0 and give no nodes at all.
    EXPECT_TRUE(depthFirstSearch({}, {}).empty());
}

// A prefix's rank is its 1-based place among all prefixes of the same length in lexicographic
// order. For length two with n = 4, {2,1} is fourth after {1,2}, {1,3} and {1,4}, and {4,3} is
// twelfth. {2,4,1,3} is eleventh, after the 6 permutations that start with 1 and {2,1,3,4} to
// {2,3,4,1}.
TEST(LexicographicRank, NumbersEveryLevelOfTheTreeFromOne)
{
    struct Case {
        Permutation prefix;
        int rank;
    };
    for (const Case& c : {Case{{1}, 1}, Case{{4}, 4}, Case{{1, 2}, 1}, Case{{2, 1}, 4}, Case{{2, 4}, 6}, Case{{4, 3}, 12},
                          Case{{1, 4, 2}, 5}, Case{{1, 2, 3, 4}, 1}, Case{{2, 4, 1, 3}, 11}, Case{{4, 3, 2, 1}, 24}})
        EXPECT_EQ(lexicographicRank(c.prefix, 4), c.rank) << format(c.prefix);

    // Each level's prefixes, taken from the permutations in order, rank 1, 2, 3 ...
    for (std::size_t m = 1; m <= 4; ++m) {
        std::vector<Permutation> level;
        for (const Permutation& p : allPermutations(4)) {
            Permutation prefix(p.begin(), p.begin() + long(m));
            // allPermutations comes in lexicographic order, so equal prefixes of length m arrive
            // in a run. Keeping only a change from the previous prefix collects each distinct
            // prefix once, in rank order.
            if (level.empty() || level.back() != prefix) level.push_back(prefix);
        }
        for (std::size_t i = 0; i < level.size(); ++i) EXPECT_EQ(lexicographicRank(level[i], 4), int(i + 1));
    }
    // The empty prefix has no rank, and {2,2} is a prefix of no permutation; both throw.
    EXPECT_THROW(lexicographicRank({}, 4), std::invalid_argument);
    EXPECT_THROW(lexicographicRank({2, 2}, 4), std::invalid_argument);
}
