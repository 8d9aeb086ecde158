/*
 * Holds a current permutation, its cost and a table of exchange gains, all set by start. Until
 * start runs, n_ is 0 and the table is empty. exchange applies a move and updates the cost and the
 * table incrementally. bestImprovement scans the table for the lowest negative gain, and descend
 * alternates these two calls until none is found.
 */
#include "qap/local_search.h"

#include <stdexcept>
#include <utility>

namespace qap {

PairExchangeSearch::PairExchangeSearch(const FlatMatrix& x, const FlatMatrix& y)
    : x_(x), y_(y)
{
    if (x.n != y.n) throw std::invalid_argument("PairExchangeSearch: the matrices differ in size");
}

void PairExchangeSearch::start(std::span<const int> p)
{
    if (int(p.size()) != x_.n) throw std::invalid_argument("PairExchangeSearch: the permutation does not fit the matrices");
    n_ = x_.n;
    p_.assign(p.begin(), p.end());
    // Only the entries with r < s are filled; the rest of the n × n storage is not read.
    gain_.resize(std::size_t(n_) * std::size_t(n_));
    cost_ = flatObjective(x_, y_, p_);
    for (int r = 0; r < n_; ++r)
        for (int s = r + 1; s < n_; ++s) at(r, s) = freshGain(r, s);
}

long long PairExchangeSearch::freshGain(int r, int s) const
{
    const int pr = p_[std::size_t(r)], ps = p_[std::size_t(s)];
    const long long* xr = x_.row(r);
    const long long* xs = x_.row(s);
    const long long* ypr = y_.row(pr);
    const long long* yps = y_.row(ps);
    // The first term gathers the cells (r,r), (s,s), (r,s) and (s,r). For example, (x_rr −
    // x_ss)(y_psps − y_prpr) is the change on the diagonal. Each k then adds the changes in row
    // and column k against r and s.
    long long d = (xr[r] - xs[s]) * (yps[ps] - ypr[pr]) + (xr[s] - xs[r]) * (yps[pr] - ypr[ps]);
    for (int k = 0; k < n_; ++k) {
        if (k == r || k == s) continue;
        const int pk = p_[std::size_t(k)];
        const long long* xk = x_.row(k);
        const long long* ypk = y_.row(pk);
        d += (xk[r] - xk[s]) * (ypk[ps] - ypk[pr]) + (xr[k] - xs[k]) * (yps[pk] - ypr[pk]);
    }
    return d;
}

void PairExchangeSearch::exchange(int u, int v)
{
    if (u == v) return;
    if (u > v) std::swap(u, v);
    // The cost is updated from the old gain before the table is overwritten, so this must come
    // before the swap and the updates.
    cost_ += at(u, v);
    std::swap(p_[std::size_t(u)], p_[std::size_t(v)]);
    const int pu = p_[std::size_t(u)], pv = p_[std::size_t(v)];
    const long long* xu = x_.row(u);
    const long long* xv = x_.row(v);
    const long long* ypu = y_.row(pu);
    const long long* ypv = y_.row(pv);
    for (int i = 0; i < n_; ++i) {
        if (i == u || i == v) continue;
        const int pi = p_[std::size_t(i)];
        const long long* xi = x_.row(i);
        const long long* ypi = y_.row(pi);
        for (int j = i + 1; j < n_; ++j) {
            if (j == u || j == v) continue;
            // The pair (i, j) touches neither u nor v: its gain changes only through the four
            // terms that mention u or v (p is already exchanged here).
            const int pj = p_[std::size_t(j)];
            const long long* xj = x_.row(j);
            const long long* ypj = y_.row(pj);
            at(i, j) += (xu[i] - xu[j] + xv[j] - xv[i]) * (ypv[pi] - ypv[pj] + ypu[pj] - ypu[pi]) +
                        (xi[u] - xj[u] + xj[v] - xi[v]) * (ypi[pv] - ypj[pv] + ypj[pu] - ypi[pu]);
        }
    }
    // The pairs that touch u or v, afresh.
    for (int k = 0; k < n_; ++k) {
        if (k != u) {
            if (k < u) at(k, u) = freshGain(k, u);
            else at(u, k) = freshGain(u, k);
        }
        if (k != v && k != u) {
            if (k < v) at(k, v) = freshGain(k, v);
            else at(v, k) = freshGain(v, k);
        }
    }
}

bool PairExchangeSearch::bestImprovement(int& r, int& s, long long& g) const
{
    // Starting at g = 0 with strict < means only negative gains count, and the first pair wins
    // ties. r and s are left untouched when nothing is found.
    g = 0;
    bool found = false;
    for (int i = 0; i < n_; ++i) {
        const long long* row = gain_.data() + std::size_t(i) * std::size_t(n_);
        for (int j = i + 1; j < n_; ++j)
            if (row[j] < g) {
                g = row[j];
                r = i;
                s = j;
                found = true;
            }
    }
    return found;
}

int PairExchangeSearch::descend()
{
    int moves = 0, r = 0, s = 0;
    long long g = 0;
    // Each move lowers the integer cost by at least 1 over finitely many permutations, so the loop
    // ends.
    while (bestImprovement(r, s, g)) {
        exchange(r, s);
        ++moves;
    }
    return moves;
}

} // namespace qap
