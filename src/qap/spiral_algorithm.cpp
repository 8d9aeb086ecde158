/*
 * Runs the traversal phase of the spiral algorithm. sortedRowIndices gives the column order of
 * each row of F and of D. SpiralSolver stores those orders once, flattened and 0-based, and stores
 * F and D as x_ and y_ in the order the cost convention picks. drawPseudoPermutation builds pp
 * through the spiral builder. pairPermutation maps pp through one Fsi row and one Dsi row. costOf
 * and traversalCosts price the result with flatObjective. p0_ is scratch shared by costOf and
 * traversalCosts, so concurrent calls on one solver would overwrite each other's buffer.
 */
#include "qap/spiral_algorithm.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace qap {

long long cost(const Matrix& F, const Matrix& D, const Permutation& p, CostConvention convention)
{
    // FlowsPermuted passes the matrices as (D, F), the same swap the solver makes for x_ and y_.
    return convention == CostConvention::DistancesPermuted ? objective(F, D, p) : objective(D, F, p);
}

std::vector<Permutation> sortedRowIndices(const Matrix& M)
{
    std::vector<Permutation> out;
    out.reserve(M.size());
    for (const auto& row : M) {
        // Every row is checked, so a ragged matrix throws before anything is returned; an empty
        // matrix gives an empty result.
        if (row.size() != M.size()) throw std::invalid_argument("sortedRowIndices: the matrix is not square");
        Permutation idx(row.size());
        std::iota(idx.begin(), idx.end(), 1);
        // The stable sort keeps equal values in column order: the row (5, 2, 5) gives (2, 1, 3).
        std::stable_sort(idx.begin(), idx.end(),
                         [&](int a, int b) { return row[std::size_t(a - 1)] < row[std::size_t(b - 1)]; });
        out.push_back(std::move(idx));
    }
    return out;
}

std::vector<TraversalEntry> traversalTable(const Matrix& F, const Matrix& D, const Permutation& pp,
                                           CostConvention convention)
{
    const int n = int(F.size());
    // Only the outer sizes are compared here; the solver's constructor rejects rows of the wrong
    // length.
    if (D.size() != F.size() || pp.size() != F.size() || !isPermutation(pp))
        throw std::invalid_argument("traversalTable: F, D and pp differ in size or pp is not a permutation");
    SpiralSolver solver(F, D, convention);
    std::vector<TraversalEntry> table;
    table.reserve(std::size_t(n) * std::size_t(n));
    // p is reused for every pair; each table entry gets its own copy through the aggregate
    // initialiser.
    Permutation p(std::size_t(n), 0);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            // Each Fsi row is a permutation of the positions, so every slot of p is overwritten
            // and p needs no reset between pairs.
            solver.pairPermutation(i, j, pp, p);
            table.push_back({i, j, p, solver.costOf(p)});
        }
    return table;
}

std::vector<int> representatives(const std::vector<TraversalEntry>& table, int count)
{
    std::vector<int> order(table.size());
    std::iota(order.begin(), order.end(), 0);
    // Equal costs keep table order, so the earlier pair wins a tie.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return table[std::size_t(a)].cost < table[std::size_t(b)].cost; });
    std::vector<int> chosen;
    for (int k : order) {
        if (int(chosen.size()) == count) break;
        // Whole permutations are compared, so two pairs that yield the same p count once.
        const bool repeated = std::any_of(chosen.begin(), chosen.end(),
                                          [&](int c) { return table[std::size_t(c)].p == table[std::size_t(k)].p; });
        if (!repeated) chosen.push_back(k);
    }
    // Sorting back into table order drops the cost ranking.
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

std::int64_t maxPosition(double a, int m)
{
    const std::int64_t cells = std::int64_t(m) * m;
    // Subtracting 1e-9 before ceil keeps a product that lands a hair above an integer from
    // rounding up. For a = 0.5 and m = 3, 4.5 still rounds up to 5.
    const double scaled = std::ceil(a * double(cells) - 1e-9);
    // A value below 1, a negative a, or NaN (whose comparison is false) gives 1, or 0 when m is 0.
    if (!(scaled >= 1.0)) return std::min<std::int64_t>(1, cells);  // also a NaN
    // A value of a above 1 is clamped to all m^2 cells.
    return scaled >= double(cells) ? cells : std::int64_t(scaled);
}

SpiralSolver::SpiralSolver(const Matrix& F, const Matrix& D, CostConvention convention)
    : n_(int(F.size()))
{
    if (D.size() != F.size()) throw std::invalid_argument("SpiralSolver: F and D differ in size");
    for (std::size_t i = 0; i < F.size(); ++i)
        if (F[i].size() != F.size() || D[i].size() != F.size())
            throw std::invalid_argument("SpiralSolver: F or D is not square");
    const bool distances = convention == CostConvention::DistancesPermuted;
    x_ = FlatMatrix(distances ? F : D);
    y_ = FlatMatrix(distances ? D : F);
    fsi_.reserve(std::size_t(n_) * std::size_t(n_));
    dsi_.reserve(std::size_t(n_) * std::size_t(n_));
    // Fsi always comes from F and Dsi from D, whatever the convention. Row i of Fsi starts at
    // fsi_[(i - 1) n].
    for (const auto& row : sortedRowIndices(F))
        for (int c : row) fsi_.push_back(c - 1);
    for (const auto& row : sortedRowIndices(D))
        for (int c : row) dsi_.push_back(c - 1);
    p0_.assign(std::size_t(n_), 0);
    builder_.reset(n_);
}

void SpiralSolver::drawPseudoPermutation(double a, std::mt19937_64& rng, std::span<int> pp)
{
    // The builder is reset on each call, so nothing from a previous draw carries over.
    builder_.reset(n_);
    while (!builder_.complete()) {
        const auto range = std::uint64_t(maxPosition(a, builder_.freeSize()));
        // rng() % range lies in 0..range-1, and adding 1 shifts it to positions 1..range.
        builder_.assign(spiral::Position(1 + rng() % range));
    }
    // pp must hold at least n elements.
    std::copy(builder_.pp().begin(), builder_.pp().end(), pp.begin());
}

void SpiralSolver::pairPermutation(int i, int j, std::span<const int> pp, std::span<int> p) const
{
    const int* rows = fsi_.data() + std::size_t(i - 1) * std::size_t(n_);
    const int* cols = dsi_.data() + std::size_t(j - 1) * std::size_t(n_);
    // Both lookups are 0-based, and the +1 returns the value to 1-based. For example, with Fsi row
    // (2,1), Dsi row (1,2) and pp = (2,1), r = 0 sets p(2) = 2 and r = 1 sets p(1) = 1, giving p =
    // (1,2).
    for (int r = 0; r < n_; ++r) p[std::size_t(rows[r])] = cols[pp[std::size_t(r)] - 1] + 1;
}

long long SpiralSolver::costOf(std::span<const int> p)
{
    // flatObjective takes a 0-based permutation, so p is converted into the scratch buffer first.
    for (int k = 0; k < n_; ++k) p0_[std::size_t(k)] = p[std::size_t(k)] - 1;
    return flatObjective(x_, y_, p0_);
}

void SpiralSolver::traversalCosts(std::span<const int> pp, std::span<long long> costs)
{
    const auto n = std::size_t(n_);
    for (std::size_t i = 0; i < n; ++i) {
        const int* rows = fsi_.data() + i * n;
        for (std::size_t j = 0; j < n; ++j) {
            const int* cols = dsi_.data() + j * n;
            // This is the same mapping as pairPermutation, but it writes 0-based values straight
            // into p0_. costs[i n + j] matches traversalTable's order.
            for (std::size_t r = 0; r < n; ++r) p0_[std::size_t(rows[r])] = cols[pp[r] - 1];
            costs[i * n + j] = flatObjective(x_, y_, p0_);
        }
    }
}

} // namespace qap
