#include "qap/example4.h"

#include <stdexcept>

namespace qap::example4 {

const Matrix& F()
{
    static const Matrix f = {{0, 2, 6, 4}, {2, 0, 1, 5}, {6, 1, 0, 3}, {4, 5, 3, 0}};
    return f;
}

const Matrix& D()
{
    static const Matrix d = {{0, 7, 9, 13}, {7, 0, 11, 17}, {9, 11, 0, 23}, {13, 17, 23, 0}};
    return d;
}

Permutation permutationFromPlaces(const std::vector<int>& placeOf)
{
    if (!isPermutation(placeOf)) throw std::invalid_argument("permutationFromPlaces: not one node on each place");
    Permutation p(placeOf.size());
    // Inverts placeOf: placeOf[k-1] = j gives p(j) = k. For example, (3,1,4,2) becomes p =
    // (2,4,1,3).
    for (std::size_t k = 0; k < placeOf.size(); ++k) p[std::size_t(placeOf[k] - 1)] = int(k + 1);
    return p;
}

namespace {

// Requires n rows of length n, a zero diagonal, and each lower entry equal to its mirror above.
bool symmetricWithZeroDiagonal(const Matrix& m, std::size_t n)
{
    if (m.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (m[i].size() != n || m[i][i] != 0) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (m[i][j] != m[j][i]) return false;
    }
    return true;
}

} // namespace

std::string writtenSum(const Matrix& F, const Matrix& D, const Permutation& p)
{
    const std::size_t n = p.size();
    if (!isPermutation(p) || !symmetricWithZeroDiagonal(F, n) || !symmetricWithZeroDiagonal(D, n))
        throw std::invalid_argument("writtenSum: needs symmetric matrices with a zero diagonal and a fitting permutation");
    // Symmetry and the zero diagonal make each unordered pair appear twice in the objective, hence
    // the factor 2 and j > i only. With p the identity, the first term is "2*7".
    std::string s = "2(";
    bool first = true;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
            if (!first) s += " + ";
            first = false;
            s += std::to_string(F[i][j]) + '*' + std::to_string(D[std::size_t(p[i] - 1)][std::size_t(p[j] - 1)]);
        }
    return s + ") = ";
}

std::string valueText(const Matrix& F, const Matrix& D, const Permutation& p)
{
    // The value is computed separately by objective, not read from the written sum.
    return writtenSum(F, D, p) + std::to_string(objective(F, D, p));
}

} // namespace qap::example4
