#pragma once

#include <optional>
#include <vector>

#include "qap/qap.h"

namespace qap {

// The size-4 instance on which the lecture shows branch and bound: symmetric, zero diagonal.
const Matrix& branchAndBoundFlows();
const Matrix& branchAndBoundDistances();

// The value of a partial assignment p(1) ... p(m): the objective summed over the ordered pairs
// (i, j), i != j, of assigned facilities only. With one facility assigned it is 0; with all n
// it is the objective. Since flows and distances are non-negative it never exceeds the value of
// any completion, which makes it a lower bound of the subtree below it.
long long partialValue(const Matrix& F, const Matrix& D, const Permutation& prefix);

// One node of the search tree as a depth-first search meets it. The tree has one level per
// assigned facility; a node with n - 1 facilities assigned has exactly one completion, so the
// search goes from n - 2 assigned facilities straight to the complete permutation.
struct SearchNode {
    Permutation prefix;              // p(1) ... p(m): m = 1 ... n - 2, or m = n when complete
    long long value = 0;             // partialValue of prefix
    std::optional<long long> best;   // the smallest complete value met so far, this node included
    bool cutOff = false;             // a partial node whose value exceeds the best met before it

    bool complete(int n) const { return int(prefix.size()) == n; }
};

// Depth-first search in lexicographic order. Without pruning every node is visited, those under
// a cut-off node too; with pruning the subtree under a cut-off node is skipped, as branch and
// bound proper does. The walk never cuts at a complete node.
enum class Pruning { VisitAll, SkipCutOff };
std::vector<SearchNode> depthFirstSearch(const Matrix& F, const Matrix& D, Pruning pruning = Pruning::VisitAll);

// The rank, from 1, of a partial permutation of {1 ... n} among all those of its length in
// lexicographic order: (1,2) is 1st, (1,3) 2nd ... (4,3) 12th for n = 4.
int lexicographicRank(const Permutation& prefix, int n);

} // namespace qap
