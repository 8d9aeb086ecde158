#pragma once

#include <vector>

#include "qap/qap.h"

// The QAP seen as n² linear assignment problems, and greedy out on one of them.
namespace qap::lap {

// --- the blocks of C -----------------------------------------------------------------------------

// The n² × n² cost matrix C of the Kronecker form is qap::costMatrix, and the 3 × 3 instance the
// lecture splits into blocks is qap::example3 (both in qap/kronecker.h).

// Block (i, k) of C (both 1..n): the n × n matrix of f_ij · d_kl over j and l, the outer product
// of row i of F and row k of D (qap::outerProduct), a linear assignment problem of its own and
// of rank one. Throws std::invalid_argument for sizes that do not fit.
Matrix block(const Matrix& F, const Matrix& D, int i, int k);

// The 5 × 5 LAP on which the lecture plays greedy out, a_r · b_c with a = (3, 5, 2, 1, 4) and
// b = (7, 4, 6, 9, 8).
const Matrix& exampleLap();

// --- a LAP matrix --------------------------------------------------------------------------------

// A cell of a square matrix, row and column counted from 1.
struct Cell {
    int row = 0, col = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// A row or a column of a matrix (its lines), counted from 1.
struct Line {
    enum class Kind { Row, Column } kind = Kind::Row;
    int index = 0;
    friend bool operator==(const Line&, const Line&) = default;
};

// The smallest element of every row, and of every column.
std::vector<long long> rowMinima(const Matrix& A);
std::vector<long long> columnMinima(const Matrix& A);

// The maxmin element: the largest of the row and column minima, and where it stands: the first
// cell holding the minimum of the first line of rankedLines.
struct Maxmin {
    long long value = 0;
    Cell cell;
};
Maxmin maxmin(const Matrix& A);

// Every row sorted from small to large.
Matrix sortedRows(const Matrix& A);
// Every column sorted from small to large (row r holds the r-th smallest of each column).
Matrix sortedColumns(const Matrix& A);

// The 2n lines ranked by their minimum from the largest down; on equal minima a row comes before
// a column, and a lower index first.
std::vector<Line> rankedLines(const Matrix& A);
// The k-th smallest element of a line (k from 1).
long long kthSmallest(const Matrix& A, const Line& line, int k);

// --- greedy out ----------------------------------------------------------------------------------

// What greedy out does with the largest element left, in the order it does it.
struct Move {
    enum class Kind { Delete, Select } kind = Kind::Delete;
    Cell cell;
    long long value = 0;
    friend bool operator==(const Move&, const Move&) = default;
};

// When the largest element left is selected instead of deleted.
enum class Rule {
    // When deleting it would leave the problem without a complete assignment: greedy out as the
    // lecture states it. Every selection is then part of an assignment of what is left, so the
    // selections end as a complete assignment.
    KeepsCompleteAssignment,
    // Only when it is the last one left in its row or its column, the way the slide plays it.
    // The first selection is then the maxmin element, but deletions may empty a line and leave no
    // complete assignment.
    LastOfLine,
};

// Greedy out on the square matrix A: repeatedly take the largest element still in the problem
// (equal values in row-by-row order); select it, and its row and column leave the problem, or
// delete it, by the rule. Ends when nothing is left. Throws std::invalid_argument unless A is
// square.
std::vector<Move> greedyOut(const Matrix& A, Rule rule = Rule::KeepsCompleteAssignment);

// The assignment the selections of a run make: p[r − 1] is the column selected in row r, 0 where
// a row got none.
Permutation assignmentOf(const std::vector<Move>& moves, int n);

} // namespace qap::lap
