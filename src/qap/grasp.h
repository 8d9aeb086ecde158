#pragma once

#include <vector>

#include "qap/qap.h"

// The construction phase of the greedy randomized adaptive search procedure (GRASP) on the
// instance of size 4 that the GRASP slide works: the flows sorted down, the distances sorted up,
// their products rank by rank, the restricted candidate list, the two assignments the chosen
// product makes and the ways to complete them.
namespace qap::grasp {

// The example's flows and distances (not symmetric, zero diagonal).
const Matrix& F();
const Matrix& D();

// An off-diagonal element of a matrix: its value, row and column (both from 1).
struct Element {
    long long value = 0;
    int row = 0, col = 0;
    friend bool operator==(const Element&, const Element&) = default;
};

// The off-diagonal elements of m in decreasing / increasing order; equal values keep the order
// in which they stand row by row. Throw std::invalid_argument unless m is square.
std::vector<Element> decreasing(const Matrix& m);
std::vector<Element> increasing(const Matrix& m);

// A product f_ij * d_kl. It stands for two assignments: facility i to location k and facility j
// to location l.
struct Product {
    Element flow, distance;
    long long value() const { return flow.value * distance.value; }
};

// The flows in decreasing order times the distances in increasing order, rank by rank (the
// largest flow with the shortest distance, ...). Throws std::invalid_argument unless F and D are
// square of one size.
std::vector<Product> productsAtEqualRanks(const Matrix& F, const Matrix& D);

// Those products in increasing order: the restricted candidate list (equal values keep their
// ranks' order).
std::vector<Product> candidateList(const Matrix& F, const Matrix& D);

// The partial permutation of size n a product makes: p(i) = k and p(j) = l, 0 everywhere else.
// Throws std::invalid_argument when the indices do not fit n.
Permutation assignmentsOf(const Product& chosen, int n);

// One way to complete a partial permutation, and the objective of the whole permutation.
struct Completion {
    Permutation p;
    long long cost = 0;
};

// Every completion of partial (0 where no location is assigned yet): the facilities left take
// the locations left in every order, the orders ranked as the sequences of locations they give
// the facilities left, lowest first. Throws std::invalid_argument when partial does not fit F and
// D or assigns a location twice.
std::vector<Completion> completions(const Matrix& F, const Matrix& D, const Permutation& partial);

} // namespace qap::grasp
