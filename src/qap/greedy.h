#pragma once

#include <vector>

// Greedy in and greedy out on a weighted graph, the two ways of building a minimum spanning tree
// that the greedy slide compares: greedy in takes the cheapest edges that close no cycle, greedy
// out deletes the dearest edges whose removal leaves the graph connected.
namespace qap::greedy {

// An undirected edge between vertices a and b (numbered from 1) and its weight.
struct Edge {
    int a = 0, b = 0;
    long long weight = 0;
    friend bool operator==(const Edge&, const Edge&) = default;
};

// The slide's graph: five vertices and eight edges, weights 1 to 8.
int exampleVertices();
const std::vector<Edge>& exampleEdges();

// Greedy in: the positions in `edges` of the edges chosen, in the order chosen. Edges are taken
// by increasing weight (equal weights in their order in `edges`); an edge is chosen when it joins
// two parts not yet joined. Throws std::invalid_argument for a vertex outside 1..vertices.
std::vector<std::size_t> greedyIn(int vertices, const std::vector<Edge>& edges);

// Greedy out: the positions in `edges` of the edges deleted, in the order deleted. Edges are
// looked at by decreasing weight (equal weights in their order in `edges`); an edge is deleted
// when the graph stays connected without it. Throws std::invalid_argument for a vertex outside
// 1..vertices.
std::vector<std::size_t> greedyOut(int vertices, const std::vector<Edge>& edges);

} // namespace qap::greedy
