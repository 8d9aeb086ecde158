#pragma once

#include <string>
#include <vector>

#include "qap/qap.h"

// The symmetric instance of size 4 worked on the introductory slide, and the way the slide reads
// and writes out an assignment of it.
namespace qap::example4 {

// The flows between the four facilities and the distances between the four locations
// (symmetric, zero diagonal).
const Matrix& F();
const Matrix& D();

// The permutation an overlay of two drawings shows. Node k of the moving drawing stands on the
// place of node placeOf[k - 1] of the fixed one; node i of the fixed drawing then sits on node
// p(i) of the moving one. Throws std::invalid_argument unless placeOf is a permutation.
Permutation permutationFromPlaces(const std::vector<int>& placeOf);

// The objective of a symmetric instance with zero diagonal written out over the unordered pairs
// in the order 12, 13, ..., 1n, 23, ..., (n-1)n: "2(f12*d_p(1)p(2) + f13*d_p(1)p(3) + ...) = ".
// Throws std::invalid_argument when F or D is not symmetric with a zero diagonal, or p does not
// fit them.
std::string writtenSum(const Matrix& F, const Matrix& D, const Permutation& p);

// The written-out sum followed at once by its value: "2(2*7 + ... + 3*23) = 570".
std::string valueText(const Matrix& F, const Matrix& D, const Permutation& p);

} // namespace qap::example4
