/*
 * Evaluates the QAP objective of a permutation, checks that a vector is a permutation of 1..n,
 * lists every permutation of 1..n and prints one as text.
 */
#include "qap/qap.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace qap {

long long objective(const Matrix& F, const Matrix& D, const Permutation& p)
{
    const std::size_t n = p.size();
    if (F.size() != n || D.size() != n || !isPermutation(p)) throw std::invalid_argument("objective: sizes differ or p is not a permutation");
    long long sum = 0;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            sum += F[i][j] * D[std::size_t(p[i] - 1)][std::size_t(p[j] - 1)];
    return sum;
}

bool isPermutation(const Permutation& p)
{
    std::vector<bool> seen(p.size() + 1, false);
    for (int v : p) {
        if (v < 1 || std::size_t(v) > p.size() || seen[std::size_t(v)]) return false;
        seen[std::size_t(v)] = true;
    }
    return true;
}

std::vector<Permutation> allPermutations(int n)
{
    std::vector<Permutation> out;
    if (n < 0) return out;
    Permutation p(static_cast<std::size_t>(n));
    std::iota(p.begin(), p.end(), 1);
    // The do-while makes n = 0 yield the one empty permutation. Starting from 1..n sorted,
    // next_permutation then visits all n! orderings.
    do out.push_back(p);
    while (std::next_permutation(p.begin(), p.end()));
    return out;
}

std::string format(const Permutation& p)
{
    std::string s = "(";
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (i) s += ',';
        s += std::to_string(p[i]);
    }
    return s + ")";
}

} // namespace qap
