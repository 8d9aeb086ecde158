#include "qap/grasp.h"

#include <algorithm>
#include <stdexcept>

namespace qap::grasp {

const Matrix& F()
{
    static const Matrix f = {{0, 2, 6, 4}, {12, 0, 1, 5}, {7, 10, 0, 3}, {11, 9, 8, 0}};
    return f;
}

const Matrix& D()
{
    static const Matrix d = {{0, 7, 9, 13}, {12, 0, 11, 17}, {19, 21, 0, 23}, {5, 17, 4, 0}};
    return d;
}

namespace {

bool isSquare(const Matrix& m)
{
    // An empty matrix counts as square.
    return std::all_of(m.begin(), m.end(), [&](const auto& row) { return row.size() == m.size(); });
}

// Yields n(n-1) elements in row-major order with 1-based indices. This order is what the stable
// sorts keep among equal values.
std::vector<Element> offDiagonal(const Matrix& m)
{
    if (!isSquare(m)) throw std::invalid_argument("grasp: the matrix is not square");
    std::vector<Element> out;
    for (std::size_t i = 0; i < m.size(); ++i)
        for (std::size_t j = 0; j < m.size(); ++j)
            if (i != j) out.push_back({m[i][j], int(i + 1), int(j + 1)});
    return out;
}

} // namespace

std::vector<Element> decreasing(const Matrix& m)
{
    std::vector<Element> e = offDiagonal(m);
    std::stable_sort(e.begin(), e.end(), [](const Element& a, const Element& b) { return a.value > b.value; });
    return e;
}

std::vector<Element> increasing(const Matrix& m)
{
    std::vector<Element> e = offDiagonal(m);
    std::stable_sort(e.begin(), e.end(), [](const Element& a, const Element& b) { return a.value < b.value; });
    return e;
}

std::vector<Product> productsAtEqualRanks(const Matrix& F, const Matrix& D)
{
    if (F.size() != D.size()) throw std::invalid_argument("grasp: F and D differ in size");
    const std::vector<Element> flows = decreasing(F), distances = increasing(D);
    std::vector<Product> out;
    // Both matrices are square and of one size, so both lists have n(n-1) entries. Here rank 1
    // pairs flow 12 at (2,1) with distance 4 at (4,3), giving 48.
    for (std::size_t r = 0; r < flows.size(); ++r) out.push_back({flows[r], distances[r]});
    return out;
}

std::vector<Product> candidateList(const Matrix& F, const Matrix& D)
{
    std::vector<Product> list = productsAtEqualRanks(F, D);
    // The sort is stable, so equal products keep the order of their ranks.
    std::stable_sort(list.begin(), list.end(), [](const Product& a, const Product& b) { return a.value() < b.value(); });
    return list;
}

Permutation assignmentsOf(const Product& chosen, int n)
{
    const auto fits = [n](int v) { return v >= 1 && v <= n; };
    const Element& f = chosen.flow;
    const Element& d = chosen.distance;
    if (!fits(f.row) || !fits(f.col) || !fits(d.row) || !fits(d.col) || f.row == f.col || d.row == d.col)
        throw std::invalid_argument("grasp: the product's indices do not fit the size");
    // Zeros mark unassigned facilities. The rank-1 product above gives (3,4,0,0).
    Permutation p(std::size_t(n), 0);
    p[std::size_t(f.row - 1)] = d.row;
    p[std::size_t(f.col - 1)] = d.col;
    return p;
}

std::vector<Completion> completions(const Matrix& F, const Matrix& D, const Permutation& partial)
{
    const std::size_t n = partial.size();
    if (F.size() != n || D.size() != n) throw std::invalid_argument("grasp: the partial permutation does not fit F and D");
    // Indexed by location 1..n. Slot 0 is unused.
    std::vector<bool> taken(n + 1, false);
    std::vector<std::size_t> facilitiesLeft;
    for (std::size_t i = 0; i < n; ++i) {
        const int k = partial[i];
        if (k == 0) {
            facilitiesLeft.push_back(i);
            continue;
        }
        if (k < 0 || std::size_t(k) > n || taken[std::size_t(k)])
            throw std::invalid_argument("grasp: the partial permutation assigns a location twice or out of range");
        taken[std::size_t(k)] = true;
    }
    std::vector<int> locationsLeft;
    // locationsLeft is ascending, so next_permutation starts from the lowest order and visits each
    // order of the remaining locations once.
    for (std::size_t k = 1; k <= n; ++k)
        if (!taken[k]) locationsLeft.push_back(int(k));

    std::vector<Completion> out;
    // The do-while records one completion even when nothing is left to assign. Example: (3,4,0,0)
    // gives (3,4,1,2) and then (3,4,2,1).
    do {
        Permutation p = partial;
        for (std::size_t m = 0; m < facilitiesLeft.size(); ++m) p[facilitiesLeft[m]] = locationsLeft[m];
        out.push_back({p, objective(F, D, p)});
    } while (std::next_permutation(locationsLeft.begin(), locationsLeft.end()));
    return out;
}

} // namespace qap::grasp
