#pragma once

// Local search over the pair-exchange neighbourhood, with a table of exchange gains.
//
// The objective is sum over i, j of x_ij * y_p(i)p(j) (p 0-based, any square matrices: neither
// symmetry nor a zero diagonal is assumed). gain(r, s) is the change of the objective when the
// places of r and s are exchanged (negative: the exchange improves). The table holds it for every
// pair r < s. Filling it costs O(n^3) once; after an exchange (u, v) every pair disjoint from
// {u, v} is brought up to date in O(1) and the 2n pairs that touch u or v are recomputed in O(n),
// so a move costs O(n^2) and reading the gain of any exchange O(1).
//
// The search is best improvement: each move takes the exchange of the lowest gain (the first
// pair (r, s) in the order (0,1), (0,2), ..., (1,2), ... among equal gains) until no exchange
// has a negative gain, a local optimum of the neighbourhood.

#include <span>
#include <vector>

#include "qap/flat.h"

namespace qap {

class PairExchangeSearch {
public:
    // Keeps references to x and y: they must outlive the search.
    PairExchangeSearch(const FlatMatrix& x, const FlatMatrix& y);

    // Starts from the 0-based permutation p: its cost and the whole gain table. Storage is taken
    // on the first start (or a larger size) and reused after.
    void start(std::span<const int> p);

    int size() const { return n_; }
    long long cost() const { return cost_; }
    std::span<const int> permutation() const { return p_; }

    // The gain of exchanging r and s (r != s) read from the table.
    long long gain(int r, int s) const { return r < s ? at(r, s) : at(s, r); }
    // The same gain computed afresh from the matrices in O(n) (for checks).
    long long freshGain(int r, int s) const;

    // Exchanges the places of r and s and brings the cost and the table up to date.
    void exchange(int r, int s);

    // The best exchange (lowest gain, first pair among equals); false when no exchange improves.
    bool bestImprovement(int& r, int& s, long long& g) const;

    // Best-improvement moves until a local optimum; returns the number of moves.
    int descend();

private:
    long long& at(int r, int s) { return gain_[std::size_t(r) * std::size_t(n_) + std::size_t(s)]; }
    long long at(int r, int s) const { return gain_[std::size_t(r) * std::size_t(n_) + std::size_t(s)]; }

    const FlatMatrix& x_;
    const FlatMatrix& y_;
    int n_ = 0;
    long long cost_ = 0;
    std::vector<int> p_;
    std::vector<long long> gain_;  // n x n, entries r < s used
};

} // namespace qap
