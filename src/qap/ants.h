#pragma once

#include <vector>

#include "qap/qap.h"

// The pheromone trails of an ant system for the QAP: one trail on every assignment of a facility
// to a location, strengthened on the assignments of the solutions the ants find, the more the
// better the solution.
namespace qap::ants {

// The trails of an instance of size n, all at `level`: trails[i - 1][j - 1] lies on the
// assignment of facility i to location j. Throws std::invalid_argument for n < 1.
Matrix initialTrails(int n, long long level = 1);

// The assignments (i, p(i)) of a solution as cells of the n x n trail matrix read row by row:
// (i - 1) * n + p(i) - 1, in the order i = 1 ... n. Throws std::invalid_argument unless p is a
// permutation.
std::vector<int> assignmentCells(const Permutation& p);

// Adds `amount` to the trail of every assignment of p. Throws std::invalid_argument unless p is
// a permutation of the trails' size.
void deposit(Matrix& trails, const Permutation& p, long long amount);

// What each ant of one round deposits, ranked by the objective values of their solutions
// (smaller is better): one more than the number of solutions strictly worse than its own, so the
// worst deposits 1, the best of m different values m, and equal values deposit alike.
std::vector<long long> rankedAmounts(const std::vector<long long>& values);

} // namespace qap::ants
