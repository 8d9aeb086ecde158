#pragma once

#include <vector>

#include "qap/qap.h"

// The genetic operators the lecture illustrates on permutations: crossover of two parents on a
// set of selected positions with the duplicates repaired, and mutation by an exchange.
namespace qap::genetic {

// What happened at each position of a child (positions 1..n, index position - 1).
enum class Origin {
    Kept,       // the parent's own gene
    Exchanged,  // the other parent's gene at a selected position
    Repaired,   // the parent's gene, which would have occurred twice, replaced by its partner
    Mutated,    // moved by a mutation
};

struct Child {
    Permutation genes;
    std::vector<Origin> origin;
};

// The child of `self` that receives the genes of `other` at the selected positions (1-based)
// and keeps its own genes elsewhere. A kept gene that the child has received from `other` would
// then occur twice; it is replaced by its partner in the exchanged pairs (other's gene at a
// selected position <-> self's gene there), followed from partner to partner until the gene is
// one the child has not received, so that the child is again a permutation.
// Throws std::invalid_argument when the parents are not permutations of the same size or a
// position lies outside 1..n or is given twice.
Child crossover(const Permutation& self, const Permutation& other, const std::vector<int>& positions);

// The child with the genes at positions i and j (1-based, distinct) exchanged; both marked
// Mutated. Throws std::invalid_argument for a position outside 1..n or i == j.
Child mutate(const Child& c, int i, int j);

} // namespace qap::genetic
