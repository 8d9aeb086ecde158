#pragma once

// Square matrices stored in one block, and the objective evaluated over them with 0-based
// places (p[i] in 0..n-1): the form the solver's inner loops work on.

#include <cstdint>
#include <span>
#include <vector>

#include "qap/qap.h"

namespace qap {

struct FlatMatrix {
    int n = 0;
    std::vector<long long> v;  // row by row

    FlatMatrix() = default;
    explicit FlatMatrix(const Matrix& m)
        : n(int(m.size()))
    {
        v.reserve(m.size() * m.size());
        for (const auto& row : m) v.insert(v.end(), row.begin(), row.end());
    }
    const long long* row(int i) const { return v.data() + std::size_t(i) * std::size_t(n); }
    long long at(int i, int j) const { return v[std::size_t(i) * std::size_t(n) + std::size_t(j)]; }
};

// Sum over i, j of x_ij * y_p(i)p(j), p 0-based (p[i] in 0..n-1). O(n^2), no allocation.
inline long long flatObjective(const FlatMatrix& x, const FlatMatrix& y, std::span<const int> p)
{
    const int n = x.n;
    long long sum = 0;
    for (int i = 0; i < n; ++i) {
        const long long* xi = x.row(i);
        const long long* yi = y.row(p[std::size_t(i)]);
        long long s = 0;
        for (int j = 0; j < n; ++j) s += xi[j] * yi[p[std::size_t(j)]];
        sum += s;
    }
    return sum;
}

} // namespace qap
