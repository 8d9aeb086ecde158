#pragma once

#include <vector>

#include "qap/qap.h"

// A block of the cost matrix C: the products of one row of F and one row of D, and the same block
// after both rows are sorted ascending, which makes it grow to the right along every row and
// downward along every column.
namespace qap {

// One row of F or D sorted ascending: its values, and for each of them the number (1-based
// position) it had in the row. Equal values keep their order.
struct SortedRow {
    std::vector<long long> values;
    std::vector<int> numbers;
};

SortedRow sortAscending(const std::vector<long long>& row);

// Where each element of the row stands once the row is sorted: element k (0-based) goes to the
// 0-based place sortedPlaces(row)[k].
std::vector<int> sortedPlaces(const std::vector<long long>& row);

// The submatrix of products: element (r, c) = rowFactors[r] * columnFactors[c].
Matrix outerProduct(const std::vector<long long>& rowFactors, const std::vector<long long>& columnFactors);

// The submatrix of the two rows after sorting both ascending.
Matrix sortedSubmatrix(const std::vector<long long>& rowFactors, const std::vector<long long>& columnFactors);

} // namespace qap
