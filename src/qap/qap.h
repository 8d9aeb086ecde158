#pragma once

#include <string>
#include <vector>

namespace qap {

// A square matrix of whole numbers, row by row.
using Matrix = std::vector<std::vector<long long>>;
// A permutation of 1..n: p[i - 1] is p(i).
using Permutation = std::vector<int>;

// The QAP objective sum over all ordered pairs (i, j) of f_ij * d_p(i)p(j).
long long objective(const Matrix& F, const Matrix& D, const Permutation& p);

// Whether p holds each of 1..n exactly once.
bool isPermutation(const Permutation& p);

// Every permutation of 1..n in lexicographic order.
std::vector<Permutation> allPermutations(int n);

// "(3,1,4,2)".
std::string format(const Permutation& p);

} // namespace qap
