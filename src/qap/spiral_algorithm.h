#pragma once

// The lecture's algorithm on any instance (F, D of size n).
//
// Traversal phase. Fsi and Dsi list, row by row, the column numbers of F and of D in ascending
// order of their values. A pseudo-permutation pp is built by the spiral traversal (qap/spiral.h).
// Every pair (row i of Fsi, row j of Dsi) is a representative submatrix of C: read through its
// row numbers R = Fsi row i and column numbers C = Dsi row j, pp becomes the permutation
// p(R(r)) = C(pp(r)), which is costed. The n^2 rows (i, j, p, cost) form the results table.
//
// Which sum a permutation's cost is, is a parameter (CostConvention): QAPLIB and slides 14-15
// write sum f_ij d_p(i)p(j); slide 19's table prints sum f_p(i)p(j) d_ij. They agree on
// involutions and differ otherwise (on the 3 x 3 example they swap 58 and 64 for the two
// 3-cycles).

#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "qap/flat.h"
#include "qap/qap.h"
#include "qap/spiral.h"

namespace qap {

enum class CostConvention {
    DistancesPermuted,  // sum over i, j of f_ij * d_p(i)p(j) (QAPLIB's objective)
    FlowsPermuted,      // sum over i, j of f_p(i)p(j) * d_ij (the cost slide 19 prints)
};

// The cost of p under a convention. Throws std::invalid_argument as objective() does.
long long cost(const Matrix& F, const Matrix& D, const Permutation& p, CostConvention convention);

// Row i lists the column numbers 1..n of row i of M in ascending order of value; equal values
// keep their column order.
std::vector<Permutation> sortedRowIndices(const Matrix& M);

// One row of the results table.
struct TraversalEntry {
    int i = 0, j = 0;  // the pair: row i of Fsi, row j of Dsi (1-based)
    Permutation p;
    long long cost = 0;
};

// The results table of the traversal phase for the pseudo-permutation pp: one entry per pair,
// in the order (1,1), (1,2), ..., (n,n). Throws std::invalid_argument when the sizes differ or
// pp is not a permutation.
std::vector<TraversalEntry> traversalTable(const Matrix& F, const Matrix& D, const Permutation& pp,
                                           CostConvention convention);

// The representatives chosen from a results table: the pairs of the `count` lowest costs among
// distinct permutations (a pair whose permutation an earlier choice already has is passed over;
// among equal costs the earlier pair in table order wins). Returned as table indices
// k = (i - 1) n + (j - 1), in table order.
std::vector<int> representatives(const std::vector<TraversalEntry>& table, int count = 3);

// The largest position a pass may draw on a free matrix of side m with parameter a: ceil(a m^2),
// at least 1 and at most m^2 (a tolerance of 1e-9 keeps a = 0.05 on 400 cells at 20, not 21).
std::int64_t maxPosition(double a, int m);

// The solver: the data laid out once, buffers reused by every phase.
class SpiralSolver {
public:
    SpiralSolver(const Matrix& F, const Matrix& D, CostConvention convention);

    int size() const { return n_; }

    // A pseudo-permutation drawn as the algorithm draws one: pass k on a free matrix of side
    // m = n - k + 1 takes a position e uniform in 1..maxPosition(a, m). Written into pp (size n).
    void drawPseudoPermutation(double a, std::mt19937_64& rng, std::span<int> pp);

    // The traversal phase's costs for pp, one per pair in table order, into costs (size n^2).
    // O(n^4) time, no allocation.
    void traversalCosts(std::span<const int> pp, std::span<long long> costs);

    // The permutation of the pair (i, j) (1-based) under pp, 1-based, into p (size n).
    void pairPermutation(int i, int j, std::span<const int> pp, std::span<int> p) const;

    // The cost of a 1-based permutation under the solver's convention.
    long long costOf(std::span<const int> p);

private:
    int n_;
    FlatMatrix x_, y_;           // cost = sum x_ij y_p(i)p(j): (F, D) or (D, F) by the convention
    std::vector<int> fsi_, dsi_;  // 0-based column numbers, row by row
    std::vector<int> p0_;        // scratch: a 0-based permutation
    spiral::PseudoPermutationBuilder builder_;
};

} // namespace qap
