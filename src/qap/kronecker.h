#pragma once

#include <vector>

#include "qap/qap.h"

// The Kronecker-product form of the QAP, min <C, Y> over Y = X (x) X, and what the elements of
// its n^2 x n^2 cost matrix C mean.
//
// Rows and columns of C are numbered 1 ... n^2. Row y_i = (i - 1)n + j holds the flow f_ij and
// column y_j = (k - 1)n + l the distance d_kl, so c at (y_i, y_j) is f_ij * d_kl. Splitting a
// number y = (x - 1)n + c into its block x and its position c inside the block (both 1 ... n),
// the element at (y_i, y_j) has the coordinates x_i, c_i, x_j, c_j and stands for the two
// assignments x_i -> x_j and c_i -> c_j.
namespace qap {

// The instance of size 3 of the lecture's own approach: F = (0 1 2 / 1 0 3 / 2 3 0),
// D = (0 6 4 / 6 0 5 / 4 5 0).
namespace example3 {
const Matrix& F();
const Matrix& D();
} // namespace example3

// C = (f_ij d_kl) at row (i - 1)n + j, column (k - 1)n + l. Throws std::invalid_argument unless
// F and D are square of the same size.
Matrix costMatrix(const Matrix& F, const Matrix& D);

// The permutation matrix of p: x_ij = 1 exactly when p(i) = j. Throws std::invalid_argument
// unless p is a permutation.
Matrix permutationMatrix(const Permutation& p);

// A (x) B: block (i, k) is a_ik * B. Any rectangular sizes; throws std::invalid_argument for a
// ragged or empty matrix.
Matrix kroneckerProduct(const Matrix& A, const Matrix& B);

// <A, B>, the sum of the products of the elements in the same place. Throws
// std::invalid_argument unless A and B have the same shape.
long long innerProduct(const Matrix& A, const Matrix& B);

// A row or column number y of C split into its block x and its position c in the block.
struct Split {
    int x = 0, c = 0;
    friend bool operator==(const Split&, const Split&) = default;
};
// y = (x - 1)n + c: x = floor((y - 1) / n) + 1, c = (y - 1) mod n + 1. Throws
// std::invalid_argument for y outside 1 ... n^2.
Split split(int y, int n);
// The inverse: (x - 1)n + c. Throws std::invalid_argument for x or c outside 1 ... n.
int join(Split s, int n);

// An element of C by its row and column, both 1 ... n^2.
struct Cell {
    int row = 0, column = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
    friend auto operator<=>(const Cell&, const Cell&) = default;
};

// The coordinates of an element: row (x_i - 1)n + c_i, column (x_j - 1)n + c_j.
struct Coordinates {
    int xi = 0, ci = 0, xj = 0, cj = 0;
};
Coordinates coordinates(Cell cell, int n);
Cell cellAt(const Coordinates& k, int n);

// The element that stands for the same two assignments with the roles of blocks and positions
// swapped: row (c_i - 1)n + x_i, column (c_j - 1)n + x_j. Taking it twice gives the cell back.
Cell complementary(Cell cell, int n);

// The classes of elements: linear terms (x_i = c_i and x_j = c_j, their own complement),
// forbidden elements (exactly one of x_i = c_i, x_j = c_j: a facility would go to two places, or
// two facilities to one), and the rest.
enum class ElementClass { LinearTerm, Forbidden, Other };
ElementClass classOf(Cell cell, int n);
// Every element of a class, row by row.
std::vector<Cell> cellsOf(ElementClass k, int n);
// The complementary pairs of distinct elements (the elements of class Other), each once, the
// one that comes first row by row first.
std::vector<std::pair<Cell, Cell>> complementaryPairs(int n);

// What choosing an element excludes. Inside its block: the other elements of its row and of its
// column (another position for c_i, or another c_i for c_j). Outside it: every element of the
// other blocks of its block row and its block column (another place for x_i, or another x_i for
// x_j). Both row by row.
std::vector<Cell> excludedInsideBlock(Cell cell, int n);
std::vector<Cell> excludedBlocks(Cell cell, int n);

// The elements of a block (x_i, x_j), row by row.
std::vector<Cell> blockCells(int xi, int xj, int n);

// The n^2 elements a permutation chooses: where Y = X (x) X holds a 1, row by row; one in each
// row and each column of C, their values adding up to the objective of p.
std::vector<Cell> chosenCells(const Permutation& p);

// Cells of an n^2 x n^2 matrix numbered block by block, the order in which the lecture draws
// them: the n^2 elements of the top-left block row by row, then the block to its right, and so
// on. elementNumber((r, c)) = n^3 ((r-1) div n) + n^2 ((c-1) div n) + n ((r-1) mod n) + (c-1) mod n.
int elementNumber(Cell cell, int n);
Cell cellOfElement(int k, int n);

} // namespace qap
