/*
 * Computes the spiral traversal of an n x n grid in closed form and builds pseudo-permutations
 * pass by pass. cellOf evaluates the coordinate equations with the exact isqrt, and the public
 * functions check their arguments before calling it. traversal and both freeTraversal versions
 * walk the same order with plain loops. PseudoPermutationBuilder keeps its free rows and columns
 * in ascending grid order and maps each position of the smaller free matrix to a grid cell through
 * them. It then strikes out the chosen row and column, so assign can succeed at most n times
 * between resets.
 */
#include "qap/spiral.h"

#include <cmath>
#include <numeric>
#include <stdexcept>
#include <string>

namespace qap::spiral {

std::int64_t isqrt(std::int64_t m)
{
    if (m < 0) throw std::invalid_argument("isqrt of a negative number");
    // The double estimate is within one of the truth for every m below 2^62; step it onto it.
    // Compared by division, so that no square overflows near 2^63.
    auto r = static_cast<std::int64_t>(std::sqrt(static_cast<double>(m)));
    while (r > 0 && r > m / r) --r;
    while (r + 1 <= m / (r + 1)) ++r;
    return r;
}

namespace {

void checkPosition(int n, Position e)
{
    if (n < 1) throw std::invalid_argument("spiral: size " + std::to_string(n) + " is not positive");
    const Position last = Position(n) * n;
    if (e < 1 || e > last)
        throw std::invalid_argument("spiral: position " + std::to_string(e) + " is outside 1.." + std::to_string(last));
}

// The equations, unchecked (1 <= e <= n^2).
Cell cellOf(Position nn, Position e)
{
    // For n = 5 and e = 6, sqrt(19) floors to 4, so c = 1. Since 6 is at least 5, e lies in the
    // row part, at (1, 10 - 1 + 1 - 6) = (1, 4).
    const Position c = nn - isqrt(nn * nn - e);
    if (e >= 2 * nn * c - c * c + c - nn) {
        const Position i = c;
        return {int(i), int(2 * nn * i - i * i + i - e)};
    }
    const Position j = c;
    // For n = 5 and e = 2, c = 1 and e lies before 5, so j = 1 and i = 10 - 1 + 2 - 5 - 2 = 4.
    return {int(2 * nn * j - j * j + 2 * j - nn - e), int(j)};
}

} // namespace

int passOf(int n, Position e)
{
    checkPosition(n, e);
    return int(Position(n) - isqrt(Position(n) * n - e));
}

Position passStart(int n, int c)
{
    // Pass k holds 2(n - k) + 1 cells, so passes 1..c-1 hold (c - 1)(2n - c + 1) cells: n = 5, c =
    // 2 gives 9 + 1 = 10.
    return Position(c - 1) * (2 * Position(n) - c + 1) + 1;
}

Position rowPartStart(int n, int c)
{
    const Position nn = n, cc = c;
    return 2 * nn * cc - cc * cc + cc - nn;
}

Cell cellAt(int n, Position e)
{
    checkPosition(n, e);
    return cellOf(n, e);
}

Position positionOf(int n, Cell cell)
{
    if (n < 1 || cell.row < 1 || cell.row > n || cell.col < 1 || cell.col > n)
        throw std::invalid_argument("spiral: cell (" + std::to_string(cell.row) + "," + std::to_string(cell.col) +
                                    ") is outside a grid of " + std::to_string(n));
    const Position nn = n, i = cell.row, j = cell.col;
    // Inverse of cellOf: the cell (1, 4) in a 5-grid gives 10 - 1 + 1 - 4 = 6.
    if (i <= j) return 2 * nn * i - i * i + i - j;
    return 2 * nn * j - j * j + 2 * j - nn - i;
}

std::vector<Cell> traversal(int n)
{
    std::vector<Cell> out;
    if (n < 1) return out;
    out.reserve(std::size_t(n) * std::size_t(n));
    for (int c = 1; c <= n; ++c) {
        // Pass c = n adds only the cell (n, n), because the column part is empty.
        for (int i = n; i > c; --i) out.push_back({i, c});
        for (int j = n; j >= c; --j) out.push_back({c, j});
    }
    return out;
}

PseudoPermutationBuilder::PseudoPermutationBuilder(int n)
{
    reset(n);
}

void PseudoPermutationBuilder::reset(int n)
{
    if (n < 0) throw std::invalid_argument("spiral: size " + std::to_string(n) + " is negative");
    n_ = n;
    freeRows_.resize(std::size_t(n));
    freeCols_.resize(std::size_t(n));
    std::iota(freeRows_.begin(), freeRows_.end(), 1);
    std::iota(freeCols_.begin(), freeCols_.end(), 1);
    pp_.assign(std::size_t(n), 0);
}

Cell PseudoPermutationBuilder::freeCellAt(Position e) const
{
    checkPosition(freeSize(), e);
    const Cell local = cellOf(freeSize(), e);
    // cellOf works on the free matrix's own 1-based indices, and the free lists map those to grid
    // rows and columns.
    return {freeRows_[std::size_t(local.row - 1)], freeCols_[std::size_t(local.col - 1)]};
}

void PseudoPermutationBuilder::freeTraversal(std::span<Cell> out) const
{
    const int m = freeSize();
    if (Position(out.size()) > Position(m) * m) throw std::invalid_argument("spiral: more cells asked than the free matrix has");
    // Walk the passes directly: no square roots needed when every position is wanted.
    std::size_t k = 0;
    // The same loops as traversal, stopping once out is full, so a prefix of the order costs only
    // its length.
    for (int c = 1; c <= m && k < out.size(); ++c) {
        for (int i = m; i > c && k < out.size(); --i) out[k++] = {freeRows_[std::size_t(i - 1)], freeCols_[std::size_t(c - 1)]};
        for (int j = m; j >= c && k < out.size(); --j) out[k++] = {freeRows_[std::size_t(c - 1)], freeCols_[std::size_t(j - 1)]};
    }
}

Cell PseudoPermutationBuilder::assign(Position e)
{
    checkPosition(freeSize(), e);
    const Cell local = cellOf(freeSize(), e);
    const auto r = std::size_t(local.row - 1), c = std::size_t(local.col - 1);
    const Cell cell{freeRows_[r], freeCols_[c]};
    // pp is set from the grid numbers before the lists shrink; freeSize then drops by one.
    pp_[std::size_t(cell.row - 1)] = cell.col;
    // Erasing keeps the others in their order and never allocates.
    freeRows_.erase(freeRows_.begin() + std::ptrdiff_t(r));
    freeCols_.erase(freeCols_.begin() + std::ptrdiff_t(c));
    return cell;
}

Permutation pseudoPermutation(std::span<const Position> positions)
{
    // The grid side equals the number of positions, so pass k's position must lie in 1..(n - k +
    // 1)^2, or assign throws.
    PseudoPermutationBuilder b(int(positions.size()));
    for (const Position e : positions) b.assign(e);
    return Permutation(b.pp().begin(), b.pp().end());
}

std::vector<Cell> freeTraversal(int n, std::span<const int> pp)
{
    if (n < 0 || pp.size() != std::size_t(n)) throw std::invalid_argument("spiral: pp does not fit the grid");
    // The free rows and columns, each in its order.
    std::vector<bool> colTaken(std::size_t(n) + 1, false);
    std::vector<int> rows, cols;
    for (int r = 1; r <= n; ++r) {
        const int c = pp[std::size_t(r - 1)];
        if (c == 0) {
            rows.push_back(r);
            continue;
        }
        // A non-zero value must be a column in 1..n that no earlier row has taken.
        if (c < 1 || c > n || colTaken[std::size_t(c)]) throw std::invalid_argument("spiral: pp assigns a column twice or outside the grid");
        colTaken[std::size_t(c)] = true;
    }
    for (int c = 1; c <= n; ++c)
        if (!colTaken[std::size_t(c)]) cols.push_back(c);
    // Each assigned row takes its own column, so there are as many free columns as free rows and
    // the free part is square.
    std::vector<Cell> out(rows.size() * rows.size());
    const int m = int(rows.size());
    std::size_t k = 0;
    for (int c = 1; c <= m; ++c) {
        for (int i = m; i > c; --i) out[k++] = {rows[std::size_t(i - 1)], cols[std::size_t(c - 1)]};
        for (int j = m; j >= c; --j) out[k++] = {rows[std::size_t(c - 1)], cols[std::size_t(j - 1)]};
    }
    return out;
}

Permutation readPermutation(const Permutation& pp, const Permutation& rows, const Permutation& cols)
{
    if (pp.size() != rows.size() || pp.size() != cols.size())
        throw std::invalid_argument("readPermutation: pp, row numbers and column numbers differ in size");
    if (!isPermutation(pp) || !isPermutation(rows) || !isPermutation(cols))
        throw std::invalid_argument("readPermutation: pp, row numbers and column numbers must be permutations");
    Permutation out(pp.size());
    readPermutation(std::span<const int>(pp), rows, cols, out);
    return out;
}

} // namespace qap::spiral
