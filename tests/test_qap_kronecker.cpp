/*
 * Tests the Kronecker form of the QAP on the size-3 example. Cost matrix C has entry f_ij*d_kl at
 * row (i-1)n+j and column (k-1)n+l, X is the permutation matrix and Y = X⊗X. The objective must
 * equal the inner product of C and Y for every permutation. The n²×n² grid is also handled as
 * 1-based cells: split into block and in-block index, sorted into classes, paired with
 * complements, checked for what a choice excludes, and numbered block by block.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "qap/kronecker.h"

using namespace qap;

namespace {

// X for this permutation has its 1 in row i at column p_i: (1,3), (2,1) and (3,2).
const Permutation kSlide14 = {3, 1, 2};

// The rows of C for the size-3 example as the lecture writes them out.
const Matrix kC = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0},   {0, 6, 4, 6, 0, 5, 4, 5, 0},   {0, 12, 8, 12, 0, 10, 8, 10, 0},
    {0, 6, 4, 6, 0, 5, 4, 5, 0},   {0, 0, 0, 0, 0, 0, 0, 0, 0},   {0, 18, 12, 18, 0, 15, 12, 15, 0},
    {0, 12, 8, 12, 0, 10, 8, 10, 0}, {0, 18, 12, 18, 0, 15, 12, 15, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0},
};

std::set<Cell> asSet(const std::vector<Cell>& v)
{
    return {v.begin(), v.end()};
}

} // namespace

TEST(Kronecker, CostMatrixOfTheExampleAndItsRule)
{
    const Matrix C = costMatrix(example3::F(), example3::D());
    EXPECT_EQ(C, kC);
    // An asymmetric instance of size 2, where a transposed index would show.
    const Matrix F = {{1, 2}, {3, 4}}, D = {{5, 7}, {11, 13}};
    const Matrix C2 = costMatrix(F, D);
    ASSERT_EQ(C2.size(), 4u);
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j)
            for (int k = 1; k <= 2; ++k)
                for (int l = 1; l <= 2; ++l)
                    EXPECT_EQ(C2[std::size_t((i - 1) * 2 + j - 1)][std::size_t((k - 1) * 2 + l - 1)],
                              F[std::size_t(i - 1)][std::size_t(j - 1)] * D[std::size_t(k - 1)][std::size_t(l - 1)]);
}

TEST(Kronecker, ProductOfRectangularMatrices)
{
    // Each entry of A scales a copy of B, so 2×2 times 1×3 gives 2×6. A[0][1] = 2 gives 2, -2, 4.
    const Matrix A = {{1, 2}, {3, 0}}, B = {{1, -1, 2}};
    const Matrix expected = {{1, -1, 2, 2, -2, 4}, {3, -3, 6, 0, 0, 0}};
    EXPECT_EQ(kroneckerProduct(A, B), expected);
}

TEST(Kronecker, PermutationMatrixAndY)
{
    const Matrix X = permutationMatrix(kSlide14);
    EXPECT_EQ(X, (Matrix{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}));
    const Matrix Y = kroneckerProduct(X, X);
    // One 1 in each row, in the columns the slide shows.
    const int ones[9] = {9, 7, 8, 3, 1, 2, 6, 4, 5};
    for (std::size_t r = 0; r < 9; ++r)
        for (std::size_t c = 0; c < 9; ++c) EXPECT_EQ(Y[r][c], int(c) + 1 == ones[r] ? 1 : 0) << r << "," << c;
}

TEST(Kronecker, InnerProductWithYIsTheObjectiveOfEveryPermutation)
{
    const Matrix C = costMatrix(example3::F(), example3::D());
    EXPECT_EQ(innerProduct(C, kroneckerProduct(permutationMatrix(kSlide14), permutationMatrix(kSlide14))), 64);
    for (const Permutation& p : allPermutations(3)) {
        const Matrix X = permutationMatrix(p);
        EXPECT_EQ(innerProduct(C, kroneckerProduct(X, X)), objective(example3::F(), example3::D(), p)) << format(p);
        // The same as the values of the chosen cells.
        long long sum = 0;
        for (Cell c : chosenCells(p)) sum += C[std::size_t(c.row - 1)][std::size_t(c.column - 1)];
        EXPECT_EQ(sum, objective(example3::F(), example3::D(), p));
    }
    EXPECT_EQ(objective(example3::F(), example3::D(), {2, 3, 1}), 58);
}

TEST(Kronecker, ChosenCellsAreOneInEachRowAndColumn)
{
    // A permutation picks one cell in each of the 9 rows and each of the 9 columns. coordinates
    // splits a cell into xi, xj, ci and cj, and both xi→xj and ci→cj must be assignments of p.
    for (const Permutation& p : allPermutations(3)) {
        const std::vector<Cell> cells = chosenCells(p);
        ASSERT_EQ(cells.size(), 9u);
        std::set<int> rows, columns;
        for (Cell c : cells) {
            rows.insert(c.row);
            columns.insert(c.column);
            const Coordinates k = coordinates(c, 3);
            EXPECT_EQ(p[std::size_t(k.xi - 1)], k.xj);  // x_i -> x_j and c_i -> c_j are assignments of p
            EXPECT_EQ(p[std::size_t(k.ci - 1)], k.cj);
        }
        EXPECT_EQ(rows.size(), 9u);
        EXPECT_EQ(columns.size(), 9u);
    }
}

TEST(Kronecker, SplitAndJoinAreInverse)
{
    for (int n : {1, 2, 3, 5})
        for (int y = 1; y <= n * n; ++y) {
            // split(y, n) turns a 1-based index into x and c, both in 1..n, with y = (x-1)n + c:
            // split(7, 3) = {3,1} and split(6, 3) = {2,3}.
            const Split s = split(y, n);
            EXPECT_EQ(join(s, n), y);
            EXPECT_GE(s.x, 1);
            EXPECT_LE(s.x, n);
            EXPECT_GE(s.c, 1);
            EXPECT_LE(s.c, n);
        }
    EXPECT_EQ(split(7, 3), (Split{3, 1}));
    EXPECT_EQ(split(6, 3), (Split{2, 3}));
}

TEST(Kronecker, ElementClassesOfSizeThree)
{
    // Indices 1, 5 and 9 are the pairs whose two parts are equal. Linear terms have both row and
    // column in this set, 3*3 = 9 cells. Forbidden cells have exactly one of them in it, 2*3*6 =
    // 36 cells.
    const std::set<int> diagonal = {1, 5, 9};
    const auto lin = asSet(cellsOf(ElementClass::LinearTerm, 3));
    const auto forbidden = asSet(cellsOf(ElementClass::Forbidden, 3));
    EXPECT_EQ(lin.size(), 9u);
    EXPECT_EQ(forbidden.size(), 36u);
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c) {
            const bool dr = diagonal.contains(r), dc = diagonal.contains(c);
            EXPECT_EQ(lin.contains({r, c}), dr && dc);
            EXPECT_EQ(forbidden.contains({r, c}), dr != dc);
        }
    // The forbidden and the linear terms are the zeros of C: f_ii = d_kk = 0.
    const Matrix C = costMatrix(example3::F(), example3::D());
    for (const auto& cells : {lin, forbidden})
        for (Cell c : cells) EXPECT_EQ(C[std::size_t(c.row - 1)][std::size_t(c.column - 1)], 0);
}

TEST(Kronecker, ComplementIsAnInvolutionThatKeepsClassAndValue)
{
    const Matrix C = costMatrix(example3::F(), example3::D());  // F and D symmetric: complements agree
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c) {
            // A complement swaps the two parts of both row and column. Row 2 = (1,2) and column 6
            // = (2,3) become row 4 = (2,1) and column 8 = (3,2), so {2,6} goes to {4,8}. Only
            // linear terms map to themselves.
            const Cell cell{r, c}, other = complementary(cell, 3);
            EXPECT_EQ(complementary(other, 3), cell);
            EXPECT_EQ(classOf(other, 3), classOf(cell, 3));
            EXPECT_EQ(other == cell, classOf(cell, 3) == ElementClass::LinearTerm) << r << "," << c;
            EXPECT_EQ(C[std::size_t(r - 1)][std::size_t(c - 1)], C[std::size_t(other.row - 1)][std::size_t(other.column - 1)]);
        }
    EXPECT_EQ(complementary({2, 6}, 3), (Cell{4, 8}));
    EXPECT_EQ(complementary({3, 2}, 3), (Cell{7, 4}));
    const auto pairs = complementaryPairs(3);
    // 18 pairs cover 36 cells, as many as are left outside the 9 linear and 36 forbidden cells.
    EXPECT_EQ(pairs.size(), 18u);
    EXPECT_EQ(pairs.front(), std::make_pair(Cell{2, 2}, Cell{4, 4}));
}

TEST(Kronecker, WhatAChoiceExcludes)
{
    // The element (3, 7): assignments 1 -> 3 and 3 -> 1.
    EXPECT_EQ(excludedInsideBlock({3, 7}, 3), (std::vector<Cell>{{1, 7}, {2, 7}, {3, 8}, {3, 9}}));
    const std::vector<Cell> blocks = excludedBlocks({3, 7}, 3);
    EXPECT_EQ(blocks.size(), 36u);
    for (Cell c : blocks) {
        const Coordinates k = coordinates(c, 3);
        EXPECT_TRUE((k.xi == 1 && k.xj != 3) || (k.xj == 3 && k.xi != 1)) << c.row << "," << c.column;
    }
    // Block row 3 and block column 1 cover rows 7–9 and columns 1–3, from (7,1) to (9,3).
    EXPECT_EQ(blockCells(3, 1, 3).front(), (Cell{7, 1}));
    EXPECT_EQ(blockCells(3, 1, 3).back(), (Cell{9, 3}));
    // A permutation's chosen cells exclude none of each other.
    const std::set<Cell> chosen = asSet(chosenCells({2, 3, 1}));
    for (Cell c : chosen) {
        for (Cell e : excludedInsideBlock(c, 3)) EXPECT_FALSE(chosen.contains(e));
        for (Cell e : excludedBlocks(c, 3)) EXPECT_FALSE(chosen.contains(e));
    }
}

TEST(Kronecker, ElementNumbersGoBlockByBlock)
{
    // Element numbers are 0-based, 81 in all: 27 per block row, 9 per block, then 3 per row inside
    // the block. (3,7) gives 0 + 18 + 6 + 0 = 24, and (4,8) gives 27 + 18 + 0 + 1 = 46.
    std::set<int> seen;
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c) {
            const int k = elementNumber({r, c}, 3);
            EXPECT_EQ(k, 27 * ((r - 1) / 3) + 9 * ((c - 1) / 3) + 3 * ((r - 1) % 3) + (c - 1) % 3);
            EXPECT_EQ(cellOfElement(k, 3), (Cell{r, c}));
            seen.insert(k);
        }
    EXPECT_EQ(seen.size(), 81u);
    EXPECT_EQ(elementNumber({3, 7}, 3), 24);
    EXPECT_EQ(elementNumber({4, 8}, 3), 46);
    EXPECT_EQ(cellOfElement(8, 3), (Cell{3, 3}));  // the first nine fill the top-left block
    EXPECT_EQ(cellOfElement(9, 3), (Cell{1, 4}));
}

TEST(Kronecker, BadInputIsRefused)
{
    // Refused inputs: a cost matrix from differently sized or non-square matrices, a repeated or
    // empty permutation, ragged or empty Kronecker factors, an inner product of differently shaped
    // matrices, split outside 1..n² or with n = 0, a part above n, cells outside 1..9, element 81
    // when the range is 0..80, and block index 0.
    EXPECT_THROW(costMatrix({{1, 2}, {3, 4}}, {{1}}), std::invalid_argument);
    EXPECT_THROW(costMatrix({{1, 2}}, {{1, 2}}), std::invalid_argument);
    EXPECT_THROW(permutationMatrix({1, 1, 2}), std::invalid_argument);
    EXPECT_THROW(permutationMatrix({}), std::invalid_argument);
    EXPECT_THROW(kroneckerProduct({{1, 2}, {3}}, {{1}}), std::invalid_argument);
    EXPECT_THROW(kroneckerProduct({}, {{1}}), std::invalid_argument);
    EXPECT_THROW(innerProduct({{1, 2}}, {{1}, {2}}), std::invalid_argument);
    EXPECT_THROW(split(0, 3), std::invalid_argument);
    EXPECT_THROW(split(10, 3), std::invalid_argument);
    EXPECT_THROW(split(1, 0), std::invalid_argument);
    EXPECT_THROW(join({4, 1}, 3), std::invalid_argument);
    EXPECT_THROW(complementary({10, 1}, 3), std::invalid_argument);
    EXPECT_THROW(elementNumber({1, 0}, 3), std::invalid_argument);
    EXPECT_THROW(cellOfElement(81, 3), std::invalid_argument);
    EXPECT_THROW(blockCells(0, 1, 3), std::invalid_argument);
}
