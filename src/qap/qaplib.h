#pragma once

#include <stdexcept>
#include <string>

#include "qap/qap.h"

namespace qap {

// A library instance: the size n, then the n x n matrices A and B; the objective of a
// permutation p is the sum over i, j of a_ij * b_p(i)p(j) (qap::objective(A, B, p)).
struct Instance {
    std::string name;  // the file's name without its folder and ending ("tai20a")
    int n = 0;
    Matrix a, b;
};

// The best known solution of an instance: its value and a permutation that reaches it.
struct Solution {
    int n = 0;
    long long value = 0;
    Permutation p;
};

// What went wrong reading a file, said in one line that names the file.
class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The largest size and entry the reader takes: past them a file is taken as malformed rather
// than risking an objective that overflows (n^2 products of entries must stay far inside 2^63).
inline constexpr int kMaxSize = 1000;
inline constexpr long long kMaxEntry = 100'000'000;

// Reads NAME.dat: whitespace- or comma-separated whole numbers, n then 2 n^2 entries. A second
// number on the size's line ("8 2", as a few files have) is passed over. Throws ReadError.
Instance readInstance(const std::string& path);
Instance parseInstance(const std::string& text, const std::string& fileName);

// Reads NAME.sln: n, the value, then the permutation, 1-based (whitespace or commas between
// numbers). Given the instance it belongs to, the permutation is checked against the value and
// brought to what reaches it: a 0-based permutation is shifted, one stored as its inverse is
// inverted, and where the permutation reaches a lower value than the file states, that value is
// the best known. Throws ReadError when the file is malformed or nothing reaches the value.
Solution readSolution(const std::string& path, const Instance* instance = nullptr);
Solution parseSolution(const std::string& text, const std::string& fileName, const Instance* instance = nullptr);

// The inverse permutation.
Permutation inverse(const Permutation& p);

} // namespace qap
