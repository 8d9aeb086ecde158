/*
 * Builds a spanning tree of a weighted graph in two ways and reports the positions of the edges
 * involved. Both entry points first validate vertex numbers with check, then visit edges in the
 * order byWeight gives. greedyIn keeps one union-find Parts and keeps every edge that merges two
 * parts. greedyOut removes one edge at a time and calls connected, which rebuilds a Parts over the
 * surviving edges on every call. On a disconnected graph connected is always false, so greedyOut
 * deletes nothing.
 */
#include "qap/greedy.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace qap::greedy {

int exampleVertices()
{
    return 5;
}

const std::vector<Edge>& exampleEdges()
{
    static const std::vector<Edge> edges = {{1, 2, 1}, {2, 4, 2}, {2, 5, 3}, {4, 5, 4},
                                            {1, 5, 5}, {1, 3, 6}, {3, 5, 7}, {3, 4, 8}};
    return edges;
}

namespace {

// An empty edge list passes; only the endpoints are checked, not the weights or duplicates.
void check(int vertices, const std::vector<Edge>& edges)
{
    for (const Edge& e : edges)
        if (e.a < 1 || e.a > vertices || e.b < 1 || e.b > vertices)
            throw std::invalid_argument("greedy: an edge has a vertex outside the graph");
}

// The positions of the edges by weight, increasing or decreasing, equal weights in their order.
std::vector<std::size_t> byWeight(const std::vector<Edge>& edges, bool increasingWeight)
{
    std::vector<std::size_t> order(edges.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
        return increasingWeight ? edges[x].weight < edges[y].weight : edges[x].weight > edges[y].weight;
    });
    return order;
}

// The parts of the graph joined so far, by union of their representatives.
struct Parts {
    std::vector<int> up;
    // Sized n + 1 so that vertices 1..n index directly; slot 0 is unused.
    explicit Parts(int n) : up(std::size_t(n) + 1) { std::iota(up.begin(), up.end(), 0); }
    int find(int v)
    {
        while (up[std::size_t(v)] != v) v = up[std::size_t(v)] = up[std::size_t(up[std::size_t(v)])];
        return v;
    }
    bool join(int a, int b)
    {
        a = find(a), b = find(b);
        // Already in one part means the edge would close a cycle; greedyIn relies on this false.
        if (a == b) return false;
        up[std::size_t(a)] = b;
        return true;
    }
};

bool connected(int vertices, const std::vector<Edge>& edges, const std::vector<bool>& present)
{
    Parts parts(vertices);
    int joins = 0;
    for (std::size_t k = 0; k < edges.size(); ++k)
        if (present[k] && parts.join(edges[k].a, edges[k].b)) ++joins;
    // With V vertices, the graph is connected exactly when V - 1 merges happened; for the example
    // graph, 5 vertices need 4 joins.
    return joins == vertices - 1;
}

} // namespace

std::vector<std::size_t> greedyIn(int vertices, const std::vector<Edge>& edges)
{
    check(vertices, edges);
    Parts parts(vertices);
    std::vector<std::size_t> chosen;
    // Example graph: (1,2,1), (2,4,2) and (2,5,3) join; (4,5,4) and (1,5,5) close cycles; (1,3,6)
    // joins, giving positions 0, 1, 2, 5.
    for (std::size_t k : byWeight(edges, true))
        if (parts.join(edges[k].a, edges[k].b)) chosen.push_back(k);
    return chosen;
}

std::vector<std::size_t> greedyOut(int vertices, const std::vector<Edge>& edges)
{
    check(vertices, edges);
    std::vector<bool> present(edges.size(), true);
    std::vector<std::size_t> deleted;
    for (std::size_t k : byWeight(edges, false)) {
        present[k] = false;
        // Every test rebuilds the parts from scratch, so each edge costs a full pass over all
        // edges.
        if (connected(vertices, edges, present))
            deleted.push_back(k);
        else
            present[k] = true;
    }
    return deleted;
}

} // namespace qap::greedy
