#include "qap/ants.h"

#include <algorithm>
#include <stdexcept>

namespace qap::ants {

Matrix initialTrails(int n, long long level)
{
    if (n < 1) throw std::invalid_argument("initialTrails: the size must be at least 1");
    return Matrix(std::size_t(n), std::vector<long long>(std::size_t(n), level));
}

std::vector<int> assignmentCells(const Permutation& p)
{
    if (!isPermutation(p)) throw std::invalid_argument("assignmentCells: not a permutation " + format(p));
    const int n = int(p.size());
    std::vector<int> cells;
    // Example with n = 3 and p = (2,3,1): the cells are 0*3+1 = 1, 3+2 = 5 and 6+0 = 6.
    for (int i = 1; i <= n; ++i) cells.push_back((i - 1) * n + p[std::size_t(i - 1)] - 1);
    return cells;
}

void deposit(Matrix& trails, const Permutation& p, long long amount)
{
    if (!isPermutation(p) || trails.size() != p.size())
        throw std::invalid_argument("deposit: " + format(p) + " is not a permutation of the trails' size");
    // Only the row count is checked against p. Row i receives the amount at column p[i] - 1.
    for (std::size_t i = 0; i < p.size(); ++i) trails[i][std::size_t(p[i] - 1)] += amount;
}

std::vector<long long> rankedAmounts(const std::vector<long long>& values)
{
    std::vector<long long> amounts;
    for (long long v : values)
        amounts.push_back(1 + std::count_if(values.begin(), values.end(), [v](long long w) { return w > v; }));
    return amounts;
}

} // namespace qap::ants
