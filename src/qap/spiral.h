#pragma once

// The spiral traversal of a sorted submatrix and the pseudo-permutations built on it.
//
// Rows and columns are numbered 1..n, as on the slides. The traversal of an n x n matrix runs in
// n passes c = 1..n: pass c climbs column c from row n up to row c + 1, then runs along row c from
// column n leftward to column c. Position e = 1 is the bottom-left cell (n, 1), position n^2 the
// cell (n, n). For n = 5 the first positions are (5,1) (4,1) (3,1) (2,1) (1,5) (1,4) ... (1,1) (5,2).
//
// The coordinate equations give the cell of a position directly:
//     d = sqrt(n^2 - e),  c = ceil(n - d)                         (the pass holding e)
//     e >= 2nc - c^2 + c - n:  i = c,  j = 2ni - i^2 + i - e      (the row part of pass c)
//     otherwise:               j = c,  i = 2nj - j^2 + 2j - n - e (the column part)
// Here they are evaluated in whole numbers only: ceil(n - sqrt(m)) = n - floor(sqrt(m)), with
// floor(sqrt(m)) an exact integer square root, so perfect squares and their neighbours never
// fall on the wrong side of a pass boundary.
//
// A pseudo-permutation pp of size n assigns every row r of the grid the column pp(r); it is built
// in n passes, pass k taking the cell at a given position of the traversal of the still-free
// rows and columns (an (n - k + 1)-square matrix, rows and columns kept in their order), so that
// the traversal restarts on the smaller matrix at every pass. Read through a pair of sorted rows
// (row numbers R beside the grid, column numbers C above it) it becomes the real permutation
// p(R(r)) = C(pp(r)).
//
// Nothing here allocates inside its loops: the builder keeps its free lists and reuses them.

#include <cstdint>
#include <span>
#include <vector>

#include "qap/qap.h"

namespace qap::spiral {

// Positions along the traversal: 1..n^2 (n^2 passes int range from n = 46341 on).
using Position = std::int64_t;

// A cell of the grid, 1-based.
struct Cell {
    int row = 0;
    int col = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// The largest whole number whose square is at most m (m >= 0), exactly.
std::int64_t isqrt(std::int64_t m);

// The pass c (1..n) that holds position e (1..n^2): ceil(n - sqrt(n^2 - e)).
int passOf(int n, Position e);

// The first position of pass c: (c - 1)(2n - c + 1) + 1.
Position passStart(int n, int c);

// The first position of the row part of pass c (the cell (c, n)): 2nc - c^2 + c - n.
Position rowPartStart(int n, int c);

// The cell at position e (1 <= e <= n^2) by the coordinate equations. Throws
// std::invalid_argument for n < 1 or e outside 1..n^2.
Cell cellAt(int n, Position e);

// The inverse: the position of a cell: 2ni - i^2 + i - j when i <= j (row part of pass i),
// 2nj - j^2 + 2j - n - i when i > j (column part of pass j). Throws std::invalid_argument for a
// cell outside the grid.
Position positionOf(int n, Cell cell);

// The traversal of an n x n grid walked pass by pass (climb the column, then run along the row),
// without the equations: the order they are checked against.
std::vector<Cell> traversal(int n);

// Builds a pseudo-permutation pass by pass on a grid of a fixed size. Storage is taken once
// (by the constructor or reset) and reused; assign() costs O(free size) and allocates nothing.
class PseudoPermutationBuilder {
public:
    explicit PseudoPermutationBuilder(int n = 0);

    // Starts again with every row and column of an n x n grid free (reuses storage when it can).
    void reset(int n);

    int size() const { return n_; }
    // The side of the free matrix: n - (passes done).
    int freeSize() const { return int(freeRows_.size()); }
    bool complete() const { return freeRows_.empty(); }

    // The free rows and columns in their order (grid numbers).
    std::span<const int> freeRows() const { return freeRows_; }
    std::span<const int> freeCols() const { return freeCols_; }

    // The grid cell at position e (1 <= e <= freeSize()^2) of the traversal of the free matrix.
    Cell freeCellAt(Position e) const;

    // The free matrix's traversal in grid cells, positions 1..count (count <= freeSize()^2),
    // written into out (which must hold count cells).
    void freeTraversal(std::span<Cell> out) const;

    // One pass: takes the cell at position e of the free matrix's traversal, sets pp(row) = col,
    // and strikes out its row and column. Returns the cell. Throws std::invalid_argument when e
    // is outside 1..freeSize()^2 (or the grid is complete).
    Cell assign(Position e);

    // pp(r) for r = 1..n as pp()[r - 1]; 0 for a row not yet assigned.
    std::span<const int> pp() const { return pp_; }

private:
    int n_ = 0;
    std::vector<int> freeRows_, freeCols_, pp_;
};

// The pseudo-permutation of size positions.size() built from the positions e_1, e_2, ... of its
// passes (pass k on a free matrix of side n - k + 1). Throws std::invalid_argument for a position
// outside its pass's range.
Permutation pseudoPermutation(std::span<const Position> positions);

// The traversal of the free part of an n x n grid in grid cells, where pp assigns rows already
// (pp[r - 1] = column, 0 for a free row): all (n - assigned)^2 cells, in order.
std::vector<Cell> freeTraversal(int n, std::span<const int> pp);

// Reads a pseudo-permutation through the row numbers R (beside the grid, rows[r - 1]) and the
// column numbers C (above it, cols[c - 1]): out[R(r) - 1] = C(pp(r)). All values 1-based; the
// three inputs and out have the same size. No checks, no allocation: the inner-loop form.
inline void readPermutation(std::span<const int> pp, std::span<const int> rows, std::span<const int> cols,
                            std::span<int> out)
{
    for (std::size_t r = 0; r < pp.size(); ++r) out[std::size_t(rows[r] - 1)] = cols[std::size_t(pp[r] - 1)];
}

// The same with checks (sizes equal, each a permutation of 1..n). Throws std::invalid_argument.
Permutation readPermutation(const Permutation& pp, const Permutation& rows, const Permutation& cols);

} // namespace qap::spiral
