#include "qap/spiral_algorithm.h"

#include "qap/local_search.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace qap {

long long cost(const Matrix& F, const Matrix& D, const Permutation& p, CostConvention convention)
{
    return convention == CostConvention::DistancesPermuted ? objective(F, D, p) : objective(D, F, p);
}

std::vector<Permutation> sortedRowIndices(const Matrix& M)
{
    std::vector<Permutation> out;
    out.reserve(M.size());
    for (const auto& row : M) {
        if (row.size() != M.size()) throw std::invalid_argument("sortedRowIndices: the matrix is not square");
        Permutation idx(row.size());
        std::iota(idx.begin(), idx.end(), 1);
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
    if (D.size() != F.size() || pp.size() != F.size() || !isPermutation(pp))
        throw std::invalid_argument("traversalTable: F, D and pp differ in size or pp is not a permutation");
    SpiralSolver solver(F, D, convention);
    std::vector<TraversalEntry> table;
    table.reserve(std::size_t(n) * std::size_t(n));
    Permutation p(std::size_t(n), 0);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            solver.pairPermutation(i, j, pp, p);
            table.push_back({i, j, p, solver.costOf(p)});
        }
    return table;
}

namespace {

// The representatives rule on costs in table order; same(a, b) says whether the pairs a and b
// give the same permutation.
template <class Same>
std::vector<int> chooseRepresentatives(std::span<const long long> costs, int count, Same same)
{
    std::vector<int> order(costs.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return costs[std::size_t(a)] < costs[std::size_t(b)]; });
    std::vector<int> chosen;
    for (int k : order) {
        if (int(chosen.size()) >= count) break;
        if (std::none_of(chosen.begin(), chosen.end(), [&](int c) { return same(c, k); })) chosen.push_back(k);
    }
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

long long maxAbs(const Matrix& m)
{
    long long top = 0;
    for (const auto& row : m)
        for (long long v : row) top = std::max(top, v < 0 ? -v : v);
    return top;
}

} // namespace

std::vector<int> representatives(const std::vector<TraversalEntry>& table, int count)
{
    std::vector<long long> costs;
    costs.reserve(table.size());
    for (const auto& e : table) costs.push_back(e.cost);
    return chooseRepresentatives(costs, count, [&](int a, int b) { return table[std::size_t(a)].p == table[std::size_t(b)].p; });
}

bool costsFitExactly(const Matrix& F, const Matrix& D)
{
    const double n = double(F.size());
    return n * n * double(maxAbs(F)) * double(maxAbs(D)) <= std::ldexp(1.0, 61);
}

std::int64_t maxPosition(double a, int m)
{
    const std::int64_t cells = std::int64_t(m) * m;
    const double scaled = std::ceil(a * double(cells) - 1e-9);
    if (!(scaled >= 1.0)) return std::min<std::int64_t>(1, cells);  // also a NaN
    return scaled >= double(cells) ? cells : std::int64_t(scaled);
}

SpiralSolver::SpiralSolver(const Matrix& F, const Matrix& D, CostConvention convention)
    : n_(int(F.size()))
{
    if (D.size() != F.size()) throw std::invalid_argument("SpiralSolver: F and D differ in size");
    for (std::size_t i = 0; i < F.size(); ++i)
        if (F[i].size() != F.size() || D[i].size() != F.size())
            throw std::invalid_argument("SpiralSolver: F or D is not square");
    if (!costsFitExactly(F, D))
        throw std::invalid_argument("entries too large: n^2 * max|f| * max|d| passes 2^61, costs would not stay exact");
    const bool distances = convention == CostConvention::DistancesPermuted;
    x_ = FlatMatrix(distances ? F : D);
    y_ = FlatMatrix(distances ? D : F);
    fsi_.reserve(std::size_t(n_) * std::size_t(n_));
    dsi_.reserve(std::size_t(n_) * std::size_t(n_));
    for (const auto& row : sortedRowIndices(F))
        for (int c : row) fsi_.push_back(c - 1);
    for (const auto& row : sortedRowIndices(D))
        for (int c : row) dsi_.push_back(c - 1);
    p0_.assign(std::size_t(n_), 0);
    builder_.reset(n_);
}

void SpiralSolver::drawPseudoPermutation(double a, std::mt19937_64& rng, std::span<int> pp)
{
    builder_.reset(n_);
    while (!builder_.complete()) {
        const auto range = std::uint64_t(maxPosition(a, builder_.freeSize()));
        builder_.assign(spiral::Position(1 + rng() % range));
    }
    std::copy(builder_.pp().begin(), builder_.pp().end(), pp.begin());
}

void SpiralSolver::pairPermutation(int i, int j, std::span<const int> pp, std::span<int> p) const
{
    const int* rows = fsi_.data() + std::size_t(i - 1) * std::size_t(n_);
    const int* cols = dsi_.data() + std::size_t(j - 1) * std::size_t(n_);
    for (int r = 0; r < n_; ++r) p[std::size_t(rows[r])] = cols[pp[std::size_t(r)] - 1] + 1;
}

long long SpiralSolver::costOf(std::span<const int> p)
{
    for (int k = 0; k < n_; ++k) p0_[std::size_t(k)] = p[std::size_t(k)] - 1;
    return flatObjective(x_, y_, p0_);
}

void SpiralSolver::traversalCosts(std::span<const int> pp, std::span<long long> costs)
{
    for (int i = 1; i <= n_; ++i) traversalRow(i, pp, costs);
}

void SpiralSolver::traversalRow(int i, std::span<const int> pp, std::span<long long> costs)
{
    const auto n = std::size_t(n_);
    const int* rows = fsi_.data() + std::size_t(i - 1) * n;
    for (std::size_t j = 0; j < n; ++j) {
        const int* cols = dsi_.data() + j * n;
        for (std::size_t r = 0; r < n; ++r) p0_[std::size_t(rows[r])] = cols[pp[r] - 1];
        costs[std::size_t(i - 1) * n + j] = flatObjective(x_, y_, p0_);
    }
}

} // namespace qap

namespace qap {

SpiralRun SpiralSolver::run(const SpiralOptions& options)
{
    using Clock = std::chrono::steady_clock;
    const auto began = Clock::now();
    if (!(options.a >= 0)) throw std::invalid_argument("run: a must be a number from 0");
    if (options.iterations < 0) throw std::invalid_argument("run: iterations must not be negative");
    for (std::size_t k = 0; k < options.checkpoints.size(); ++k) {
        const int c = options.checkpoints[k];
        if (c < 0 || c > options.iterations || (k > 0 && c <= options.checkpoints[k - 1]))
            throw std::invalid_argument("run: checkpoints must ascend within 0..iterations");
    }
    const auto n = std::size_t(n_);
    std::mt19937_64 rng(options.seed);
    SpiralRun out;

    // Traversal phase.
    out.pp.assign(n, 0);
    drawPseudoPermutation(options.a, rng, out.pp);
    std::vector<long long> costs(n * n);
    for (int i = 1; i <= n_; ++i) {
        traversalRow(i, out.pp, costs);
        if (options.progress) options.progress(double(i) / double(n_));
    }
    Permutation a(n), b(n);
    out.representatives = chooseRepresentatives(costs, 3, [&](int k1, int k2) {
        pairPermutation(k1 / n_ + 1, k1 % n_ + 1, out.pp, a);
        pairPermutation(k2 / n_ + 1, k2 % n_ + 1, out.pp, b);
        return a == b;
    });
    const int first = out.representatives.empty() ? 0 : *std::min_element(out.representatives.begin(), out.representatives.end(), [&](int k1, int k2) {
        return costs[std::size_t(k1)] < costs[std::size_t(k2)] || (costs[std::size_t(k1)] == costs[std::size_t(k2)] && k1 < k2);
    });
    out.traversalBest = costs.empty() ? 0 : costs[std::size_t(first)];
    out.traversalP.assign(n, 0);
    if (n > 0) pairPermutation(first / n_ + 1, first % n_ + 1, out.pp, out.traversalP);

    // Iteration phase: each iteration reads a fresh pseudo-permutation through the
    // representatives, improves the best of the three by local search, and keeps the best
    // permutation met so far (the traversal table's best included).
    std::vector<int> wanted = options.checkpoints;
    if (wanted.empty() || wanted.back() != options.iterations) wanted.push_back(options.iterations);
    Permutation pp(n), p(n), start(n), best = out.traversalP;
    long long bestCost = out.traversalBest, foundCost = out.traversalBest;
    std::vector<int> start0(n);
    PairExchangeSearch search(x_, y_);
    int moves = 0;
    std::size_t next = 0;
    for (int it = 0; next < wanted.size(); ++it) {
        if (it > 0) {
            drawPseudoPermutation(options.a, rng, pp);
            long long startCost = 0;
            bool any = false;
            for (int k : out.representatives) {
                pairPermutation(k / n_ + 1, k % n_ + 1, pp, p);
                const long long c = costOf(p);
                if (!any || c < startCost) {
                    startCost = c;
                    start = p;
                    any = true;
                }
            }
            foundCost = std::min(foundCost, startCost);
            for (std::size_t k = 0; k < n; ++k) start0[k] = start[k] - 1;
            search.start(start0);
            moves += search.descend();
            if (search.cost() < bestCost) {
                bestCost = search.cost();
                for (std::size_t k = 0; k < n; ++k) best[k] = search.permutation()[k] + 1;
            }
        }
        for (; next < wanted.size() && wanted[next] == it; ++next) {
            SpiralCheckpoint cp;
            cp.iterations = it;
            cp.found = foundCost;
            cp.best = bestCost;
            cp.p = best;
            cp.moves = moves;
            cp.seconds = std::chrono::duration<double>(Clock::now() - began).count();
            out.checkpoints.push_back(std::move(cp));
        }
    }
    return out;
}

} // namespace qap
