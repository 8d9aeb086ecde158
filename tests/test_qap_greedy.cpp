/*
 * Tests two spanning-tree builders that return edge indices in the order they act. greedyIn adds
 * edges by rising weight, skipping any edge that closes a cycle. greedyOut deletes edges by
 * falling weight, skipping any edge whose loss would disconnect the graph.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "qap/greedy.h"

using namespace qap::greedy;

namespace {

// Turns the picked indices into weights, so the choice and its order compare at once.
std::vector<long long> weights(const std::vector<Edge>& edges, const std::vector<std::size_t>& picked)
{
    std::vector<long long> out;
    for (std::size_t k : picked) out.push_back(edges[k].weight);
    return out;
}

} // namespace

TEST(Greedy, InChoosesOneTwoThreeSixAndOutDeletesEightSevenFiveFour)
{
    const auto& edges = exampleEdges();
    EXPECT_EQ(weights(edges, greedyIn(exampleVertices(), edges)), (std::vector<long long>{1, 2, 3, 6}));
    EXPECT_EQ(weights(edges, greedyOut(exampleVertices(), edges)), (std::vector<long long>{8, 7, 5, 4}));
}

TEST(Greedy, BothEndWithTheSameSpanningTree)
{
    // A second graph where the order of the edges differs from the order of their weights.
    const std::vector<Edge> edges = {{1, 2, 4}, {2, 3, 1}, {3, 4, 3}, {4, 1, 2}, {1, 3, 5}, {2, 4, 6}};
    // Rising weights take 1, 2 and 3, and the weight-4 edge (1,2) would close a cycle. Deleting 6,
    // 5 and 4 leaves the same three edges.
    std::vector<bool> kept(edges.size(), true);
    for (std::size_t k : greedyOut(4, edges)) kept[k] = false;
    std::vector<bool> chosen(edges.size(), false);
    for (std::size_t k : greedyIn(4, edges)) chosen[k] = true;
    EXPECT_EQ(chosen, kept);
    EXPECT_EQ(weights(edges, greedyIn(4, edges)), (std::vector<long long>{1, 2, 3}));
    EXPECT_EQ(weights(edges, greedyOut(4, edges)), (std::vector<long long>{6, 5, 4}));

    // Equal weights are taken in their order; a bridge is never deleted.
    const std::vector<Edge> ties = {{1, 2, 1}, {2, 3, 1}, {1, 3, 1}, {3, 4, 9}};
    // Edge 2 closes the triangle of edges 0 and 1, and edge 3 is the only link to vertex 4.
    // greedyOut skips the bridge of weight 9 and deletes edge 0, after which edges 1 and 2 are
    // bridges too.
    EXPECT_EQ(greedyIn(4, ties), (std::vector<std::size_t>{0, 1, 3}));
    EXPECT_EQ(greedyOut(4, ties), (std::vector<std::size_t>{0}));
}

TEST(Greedy, RejectsAVertexOutsideTheGraph)
{
    // Vertices are numbered from 1 to n, so 4 and 0 lie outside a three-vertex graph.
    EXPECT_THROW(greedyIn(3, {{1, 4, 1}}), std::invalid_argument);
    EXPECT_THROW(greedyOut(3, {{0, 2, 1}}), std::invalid_argument);
}
