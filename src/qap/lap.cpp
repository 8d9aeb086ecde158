/*
 * Treats a square matrix as a linear assignment problem. It provides line access, row and column
 * minima, lines ranked by their minimum, the maxmin element and sorted copies. greedyOut
 * repeatedly takes the largest open element still in the problem, and either selects it, removing
 * its row and column, or deletes it, as chosen by Rule. Under KeepsCompleteAssignment, each
 * deletion is tested with a bipartite matching in hasCompleteAssignment. assignmentOf turns the
 * Select moves of a run back into a permutation. A 0 × 0 matrix passes checkedSquare.
 */
#include "qap/lap.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "qap/sorted_submatrix.h"

namespace qap::lap {

namespace {

std::size_t checkedSquare(const Matrix& A, const char* what)
{
    const std::size_t n = A.size();
    for (const auto& row : A)
        if (row.size() != n) throw std::invalid_argument(std::string(what) + ": the matrix is not square");
    return n;
}

std::vector<long long> lineOf(const Matrix& A, const Line& line)
{
    const std::size_t n = checkedSquare(A, "lineOf");
    if (line.index < 1 || std::size_t(line.index) > n) throw std::invalid_argument("lineOf: no such line");
    const std::size_t k = std::size_t(line.index - 1);
    // Both branches return a copy, so callers may sort the result freely.
    if (line.kind == Line::Kind::Row) return A[k];
    std::vector<long long> col(n);
    for (std::size_t r = 0; r < n; ++r) col[r] = A[r][k];
    return col;
}

// Whether the cells still open (open[r][c]) among the rows and columns in the problem hold a
// complete assignment of those rows to those columns: one augmenting path per row.
bool hasCompleteAssignment(const std::vector<std::vector<bool>>& open, const std::vector<bool>& rowIn,
                           const std::vector<bool>& colIn)
{
    const std::size_t n = open.size();
    std::vector<int> rowOfCol(n, -1);
    std::vector<bool> seen;
    // Augmenting-path matching. A column is taken if it is free, or if the row holding it can be
    // moved to another column.
    std::function<bool(std::size_t)> augment = [&](std::size_t r) {
        for (std::size_t c = 0; c < n; ++c) {
            if (!colIn[c] || !open[r][c] || seen[c]) continue;
            seen[c] = true;
            if (rowOfCol[c] < 0 || augment(std::size_t(rowOfCol[c]))) {
                rowOfCol[c] = int(r);
                return true;
            }
        }
        return false;
    };
    for (std::size_t r = 0; r < n; ++r) {
        if (!rowIn[r]) continue;
        // seen is reset per row so that each search tries each column at most once. The first row
        // that cannot be matched ends the test with false.
        seen.assign(n, false);
        if (!augment(r)) return false;
    }
    return true;
}

} // namespace

const Matrix& exampleLap()
{
    static const Matrix A = outerProduct({3, 5, 2, 1, 4}, {7, 4, 6, 9, 8});
    return A;
}

Matrix block(const Matrix& F, const Matrix& D, int i, int k)
{
    const std::size_t n = checkedSquare(F, "block");
    if (checkedSquare(D, "block") != n) throw std::invalid_argument("block: F and D differ in size");
    if (i < 1 || k < 1 || std::size_t(i) > n || std::size_t(k) > n) throw std::invalid_argument("block: no such block");
    // Rank one: every entry is F[i-1][j] · D[k-1][l].
    return outerProduct(F[std::size_t(i - 1)], D[std::size_t(k - 1)]);
}

std::vector<long long> rowMinima(const Matrix& A)
{
    const std::size_t n = checkedSquare(A, "rowMinima");
    std::vector<long long> out;
    for (std::size_t r = 0; r < n; ++r) out.push_back(*std::min_element(A[r].begin(), A[r].end()));
    return out;
}

std::vector<long long> columnMinima(const Matrix& A)
{
    const std::size_t n = checkedSquare(A, "columnMinima");
    std::vector<long long> out;
    for (std::size_t c = 0; c < n; ++c) {
        const auto col = lineOf(A, {Line::Kind::Column, int(c + 1)});
        out.push_back(*std::min_element(col.begin(), col.end()));
    }
    return out;
}

std::vector<Line> rankedLines(const Matrix& A)
{
    const std::size_t n = checkedSquare(A, "rankedLines");
    std::vector<Line> lines;
    for (int r = 1; r <= int(n); ++r) lines.push_back({Line::Kind::Row, r});
    for (int c = 1; c <= int(n); ++c) lines.push_back({Line::Kind::Column, c});
    // Stable: rows stay before columns and lower indices first among equal minima.
    std::stable_sort(lines.begin(), lines.end(),
                     [&](const Line& a, const Line& b) { return kthSmallest(A, a, 1) > kthSmallest(A, b, 1); });
    return lines;
}

long long kthSmallest(const Matrix& A, const Line& line, int k)
{
    std::vector<long long> v = lineOf(A, line);
    if (k < 1 || std::size_t(k) > v.size()) throw std::invalid_argument("kthSmallest: no such rank");
    std::sort(v.begin(), v.end());
    return v[std::size_t(k - 1)];
}

Maxmin maxmin(const Matrix& A)
{
    const std::vector<Line> ranked = rankedLines(A);
    if (ranked.empty()) throw std::invalid_argument("maxmin: empty matrix");
    const Line top = ranked.front();
    const std::vector<long long> v = lineOf(A, top);
    const auto at = std::min_element(v.begin(), v.end());  // the first holding the minimum
    // k is the position inside the line: a column for a row line, a row for a column line; hence
    // the swap below.
    const int k = int(at - v.begin()) + 1;
    return {*at, top.kind == Line::Kind::Row ? Cell{top.index, k} : Cell{k, top.index}};
}

Matrix sortedRows(const Matrix& A)
{
    checkedSquare(A, "sortedRows");
    Matrix S = A;
    for (auto& row : S) std::sort(row.begin(), row.end());
    return S;
}

Matrix sortedColumns(const Matrix& A)
{
    const std::size_t n = checkedSquare(A, "sortedColumns");
    Matrix S = A;
    for (std::size_t c = 0; c < n; ++c) {
        std::vector<long long> col = lineOf(A, {Line::Kind::Column, int(c + 1)});
        std::sort(col.begin(), col.end());
        // Columns are sorted independently, so a row of S mixes values from different original
        // rows.
        for (std::size_t r = 0; r < n; ++r) S[r][c] = col[r];
    }
    return S;
}

std::vector<Move> greedyOut(const Matrix& A, Rule rule)
{
    const std::size_t n = checkedSquare(A, "greedyOut");
    std::vector<std::vector<bool>> open(n, std::vector<bool>(n, true));  // neither deleted nor gone
    std::vector<bool> rowIn(n, true), colIn(n, true);
    // A cell counts only while its row and its column are still in the problem and it is not
    // deleted.
    const auto openIn = [&](std::size_t r, std::size_t c) { return rowIn[r] && colIn[c] && open[r][c]; };
    std::vector<Move> moves;
    for (;;) {
        // The largest element left; equal values in row-by-row order.
        bool found = false;
        std::size_t br = 0, bc = 0;
        for (std::size_t r = 0; r < n; ++r)
            for (std::size_t c = 0; c < n; ++c)
                if (openIn(r, c) && (!found || A[r][c] > A[br][bc])) {
                    found = true;
                    br = r;
                    bc = c;
                }
        // Each pass either deletes an open cell or removes a row and a column, so the loop ends
        // after at most n² moves.
        if (!found) break;

        bool select = false;
        if (rule == Rule::LastOfLine) {
            int inRow = 0, inCol = 0;
            for (std::size_t k = 0; k < n; ++k) {
                inRow += openIn(br, k) ? 1 : 0;
                inCol += openIn(k, bc) ? 1 : 0;
            }
            select = inRow == 1 || inCol == 1;
        } else {
            // Tentative deletion for the matching test; the cell is restored because the real
            // decision is made below. For exampleLap, the first largest element is 5·9 = 45 at
            // (2,4). Without it a complete assignment still exists, so it is deleted.
            open[br][bc] = false;
            select = !hasCompleteAssignment(open, rowIn, colIn);
            open[br][bc] = true;
        }

        const Cell cell{int(br + 1), int(bc + 1)};
        if (select) {
            moves.push_back({Move::Kind::Select, cell, A[br][bc]});
            rowIn[br] = false;
            colIn[bc] = false;
        } else {
            moves.push_back({Move::Kind::Delete, cell, A[br][bc]});
            open[br][bc] = false;
        }
    }
    return moves;
}

Permutation assignmentOf(const std::vector<Move>& moves, int n)
{
    // A negative n gives an empty result, and selections in rows outside 1..n are ignored.
    Permutation p(std::size_t(std::max(n, 0)), 0);
    for (const Move& m : moves)
        if (m.kind == Move::Kind::Select && m.cell.row >= 1 && m.cell.row <= n) p[std::size_t(m.cell.row - 1)] = m.cell.col;
    return p;
}

} // namespace qap::lap
