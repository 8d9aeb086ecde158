/*
 * Sorts a row of F or D by value while keeping each value's 1-based number in the row, and forms
 * the products of two rows as a matrix. sortedSubmatrix chains the two steps: it sorts both factor
 * rows and then takes their outer product.
 */
#include "qap/sorted_submatrix.h"

#include <algorithm>
#include <numeric>

namespace qap {

SortedRow sortAscending(const std::vector<long long>& row)
{
    std::vector<int> order(row.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorting indices with stable_sort keeps equal values in row order: the row (5,2,5) gives the
    // order (1,0,2), the values (2,5,5) and the numbers (2,1,3).
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return row[std::size_t(a)] < row[std::size_t(b)]; });
    SortedRow out;
    out.values.reserve(row.size());
    out.numbers.reserve(row.size());
    for (const int k : order) {
        out.values.push_back(row[std::size_t(k)]);
        out.numbers.push_back(k + 1);
    }
    return out;
}

std::vector<int> sortedPlaces(const std::vector<long long>& row)
{
    const SortedRow sorted = sortAscending(row);
    std::vector<int> place(row.size());
    // Inverts numbers: the element numbered numbers[k] lands at place k, so (5,2,5) gives the
    // places (1,0,2).
    for (std::size_t k = 0; k < sorted.numbers.size(); ++k) place[std::size_t(sorted.numbers[k] - 1)] = int(k);
    return place;
}

Matrix outerProduct(const std::vector<long long>& rowFactors, const std::vector<long long>& columnFactors)
{
    Matrix m(rowFactors.size(), std::vector<long long>(columnFactors.size()));
    for (std::size_t r = 0; r < rowFactors.size(); ++r)
        for (std::size_t c = 0; c < columnFactors.size(); ++c) m[r][c] = rowFactors[r] * columnFactors[c];
    return m;
}

Matrix sortedSubmatrix(const std::vector<long long>& rowFactors, const std::vector<long long>& columnFactors)
{
    return outerProduct(sortAscending(rowFactors).values, sortAscending(columnFactors).values);
}

} // namespace qap
