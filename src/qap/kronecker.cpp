/*
 * Builds the n² × n² cost matrix C from F and D, the permutation matrix X of p and X ⊗ X, and maps
 * cells of C to their coordinates (block, position) and back. Every cell query goes through
 * checkCell and split, so a bad n or cell throws std::invalid_argument before any work is done.
 * cellsWhere scans all n⁴ cells row by row. Through it, the class, block and exclusion lists come
 * out in row order, each call costing n⁴ coordinate computations.
 */
#include "qap/kronecker.h"

#include <stdexcept>
#include <string>

namespace qap {

namespace example3 {

const Matrix& F()
{
    static const Matrix f = {{0, 1, 2}, {1, 0, 3}, {2, 3, 0}};
    return f;
}

const Matrix& D()
{
    static const Matrix d = {{0, 6, 4}, {6, 0, 5}, {4, 5, 0}};
    return d;
}

} // namespace example3

namespace {

// Rows and columns of a rectangular, non-empty matrix.
std::pair<std::size_t, std::size_t> shape(const Matrix& m, const char* who)
{
    // An empty outer vector, or an empty first row, is rejected. Every other row must then match
    // the length of the first row.
    if (m.empty() || m.front().empty()) throw std::invalid_argument(std::string(who) + ": empty matrix");
    for (const auto& row : m)
        if (row.size() != m.front().size()) throw std::invalid_argument(std::string(who) + ": ragged matrix");
    return {m.size(), m.front().size()};
}

void checkOrder(int n, const char* who)
{
    if (n < 1) throw std::invalid_argument(std::string(who) + ": size below 1");
}

void checkCell(Cell cell, int n, const char* who)
{
    checkOrder(n, who);
    if (cell.row < 1 || cell.row > n * n || cell.column < 1 || cell.column > n * n)
        throw std::invalid_argument(std::string(who) + ": no element (" + std::to_string(cell.row) + ", " +
                                    std::to_string(cell.column) + ") in a matrix of order " + std::to_string(n * n));
}

// Visits rows, then columns, from 1 to n², which is where the row-by-row order of every cell list
// comes from.
template <class Keep>
std::vector<Cell> cellsWhere(int n, Keep keep)
{
    std::vector<Cell> out;
    for (int r = 1; r <= n * n; ++r)
        for (int c = 1; c <= n * n; ++c)
            if (keep(Cell{r, c})) out.push_back({r, c});
    return out;
}

} // namespace

Matrix costMatrix(const Matrix& F, const Matrix& D)
{
    const auto [fr, fc] = shape(F, "costMatrix");
    const auto [dr, dc] = shape(D, "costMatrix");
    if (fr != fc || dr != dc || fr != dr) throw std::invalid_argument("costMatrix: F and D must be square of one size");
    const std::size_t n = fr;
    Matrix C(n * n, std::vector<long long>(n * n));
    // Example with example3 (0-based): i=0, j=1, k=2, l=0 gives C[1][6] = F[0][1]·D[2][0] = 1·4 =
    // 4.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            for (std::size_t k = 0; k < n; ++k)
                for (std::size_t l = 0; l < n; ++l) C[i * n + j][k * n + l] = F[i][j] * D[k][l];
    return C;
}

Matrix permutationMatrix(const Permutation& p)
{
    if (p.empty() || !isPermutation(p)) throw std::invalid_argument("permutationMatrix: not a permutation");
    const std::size_t n = p.size();
    Matrix X(n, std::vector<long long>(n, 0));
    // p holds values 1..n, hence the -1 for the column.
    for (std::size_t i = 0; i < n; ++i) X[i][std::size_t(p[i] - 1)] = 1;
    return X;
}

Matrix kroneckerProduct(const Matrix& A, const Matrix& B)
{
    const auto [ar, ac] = shape(A, "kroneckerProduct");
    const auto [br, bc] = shape(B, "kroneckerProduct");
    Matrix K(ar * br, std::vector<long long>(ac * bc));
    for (std::size_t i = 0; i < ar; ++i)
        for (std::size_t k = 0; k < ac; ++k)
            for (std::size_t j = 0; j < br; ++j)
                for (std::size_t l = 0; l < bc; ++l) K[i * br + j][k * bc + l] = A[i][k] * B[j][l];
    return K;
}

long long innerProduct(const Matrix& A, const Matrix& B)
{
    // shape validates both matrices first, so ragged input throws before the shapes are compared.
    if (shape(A, "innerProduct") != shape(B, "innerProduct"))
        throw std::invalid_argument("innerProduct: matrices of different shapes");
    long long sum = 0;
    for (std::size_t r = 0; r < A.size(); ++r)
        for (std::size_t c = 0; c < A[r].size(); ++c) sum += A[r][c] * B[r][c];
    return sum;
}

Split split(int y, int n)
{
    checkOrder(n, "split");
    if (y < 1 || y > n * n) throw std::invalid_argument("split: " + std::to_string(y) + " is not a row or column number");
    // Example n = 3, y = 5: x = 4/3 + 1 = 2, c = 4 mod 3 + 1 = 2; join gives back (2-1)·3 + 2 = 5.
    return {(y - 1) / n + 1, (y - 1) % n + 1};
}

int join(Split s, int n)
{
    checkOrder(n, "join");
    if (s.x < 1 || s.x > n || s.c < 1 || s.c > n) throw std::invalid_argument("join: block or position outside 1 ... n");
    return (s.x - 1) * n + s.c;
}

Coordinates coordinates(Cell cell, int n)
{
    checkCell(cell, n, "coordinates");
    const Split row = split(cell.row, n), column = split(cell.column, n);
    return {row.x, row.c, column.x, column.c};
}

Cell cellAt(const Coordinates& k, int n)
{
    return {join({k.xi, k.ci}, n), join({k.xj, k.cj}, n)};
}

Cell complementary(Cell cell, int n)
{
    const Coordinates k = coordinates(cell, n);
    // Example n = 3, cell (2,4): coordinates (1,2,2,1) swap to (2,1,1,2), which is cell (4,2).
    return cellAt({k.ci, k.xi, k.cj, k.xj}, n);
}

ElementClass classOf(Cell cell, int n)
{
    const Coordinates k = coordinates(cell, n);
    const bool rowOnDiagonal = k.xi == k.ci, columnOnDiagonal = k.xj == k.cj;
    if (rowOnDiagonal && columnOnDiagonal) return ElementClass::LinearTerm;
    // Exactly one of the row and the column lies on its diagonal.
    if (rowOnDiagonal != columnOnDiagonal) return ElementClass::Forbidden;
    return ElementClass::Other;
}

std::vector<Cell> cellsOf(ElementClass k, int n)
{
    checkOrder(n, "cellsOf");
    return cellsWhere(n, [&](Cell c) { return classOf(c, n) == k; });
}

std::vector<std::pair<Cell, Cell>> complementaryPairs(int n)
{
    std::vector<std::pair<Cell, Cell>> out;
    for (Cell c : cellsOf(ElementClass::Other, n)) {
        const Cell other = complementary(c, n);
        // A cell of class Other has x ≠ c in its row number, so its complement is a different
        // cell. The defaulted ordering compares row, then column, so the test keeps each pair
        // once.
        if (c < other) out.emplace_back(c, other);
    }
    return out;
}

std::vector<Cell> excludedInsideBlock(Cell cell, int n)
{
    const Coordinates at = coordinates(cell, n);
    return cellsWhere(n, [&](Cell c) {
        const Coordinates k = coordinates(c, n);
        const bool sameBlock = k.xi == at.xi && k.xj == at.xj;
        // Inside one block, sharing a row of C means the same c_i, and sharing a column means the
        // same c_j.
        return sameBlock && c != cell && (c.row == cell.row || c.column == cell.column);
    });
}

std::vector<Cell> excludedBlocks(Cell cell, int n)
{
    const Coordinates at = coordinates(cell, n);
    return cellsWhere(n, [&](Cell c) {
        const Coordinates k = coordinates(c, n);
        const bool sameBlock = k.xi == at.xi && k.xj == at.xj;
        // Other blocks in the same block row (x_i) or the same block column (x_j).
        return !sameBlock && (k.xi == at.xi || k.xj == at.xj);
    });
}

std::vector<Cell> blockCells(int xi, int xj, int n)
{
    checkOrder(n, "blockCells");
    // Checked before the scan, since cellsWhere would otherwise just return an empty list.
    if (xi < 1 || xi > n || xj < 1 || xj > n) throw std::invalid_argument("blockCells: no such block");
    return cellsWhere(n, [&](Cell c) {
        const Coordinates k = coordinates(c, n);
        return k.xi == xi && k.xj == xj;
    });
}

std::vector<Cell> chosenCells(const Permutation& p)
{
    const Matrix X = permutationMatrix(p);
    const Matrix Y = kroneckerProduct(X, X);
    std::vector<Cell> out;
    for (std::size_t r = 0; r < Y.size(); ++r)
        for (std::size_t c = 0; c < Y.size(); ++c)
            if (Y[r][c] == 1) out.push_back({int(r + 1), int(c + 1)});
    return out;
}

int elementNumber(Cell cell, int n)
{
    checkCell(cell, n, "elementNumber");
    const int r = cell.row - 1, c = cell.column - 1;
    // Example n = 2, cell (3,2): r=2, c=1 gives 8·1 + 4·0 + 2·0 + 1 = 9, counted from 0.
    return n * n * n * (r / n) + n * n * (c / n) + n * (r % n) + c % n;
}

Cell cellOfElement(int k, int n)
{
    checkOrder(n, "cellOfElement");
    if (k < 0 || k >= n * n * n * n) throw std::invalid_argument("cellOfElement: no element " + std::to_string(k));
    // Inverse of elementNumber; for k = 9, n = 2: blockRow 1, blockColumn 0, inside 1, giving cell
    // (3,2).
    const int blockRow = k / (n * n * n), blockColumn = k / (n * n) % n, inside = k % (n * n);
    return {blockRow * n + inside / n + 1, blockColumn * n + inside % n + 1};
}

} // namespace qap
