#include "qap/genetic.h"

#include <map>
#include <set>
#include <stdexcept>

namespace qap::genetic {

namespace {

void checkPosition(int pos, std::size_t n, const char* what)
{
    // Positions are 1-based.
    if (pos < 1 || std::size_t(pos) > n) throw std::invalid_argument(std::string(what) + ": position outside 1..n");
}

} // namespace

Child crossover(const Permutation& self, const Permutation& other, const std::vector<int>& positions)
{
    const std::size_t n = self.size();
    if (other.size() != n || !isPermutation(self) || !isPermutation(other))
        throw std::invalid_argument("crossover: the parents are not permutations of one size");

    // An empty position list returns self unchanged with every position Kept.
    Child c{self, std::vector<Origin>(n, Origin::Kept)};
    std::map<int, int> partner;  // a received gene -> the gene of self it displaced
    for (int pos : positions) {
        checkPosition(pos, n, "crossover");
        const std::size_t k = std::size_t(pos - 1);
        // The Exchanged mark doubles as the check for a position given twice.
        if (c.origin[k] == Origin::Exchanged) throw std::invalid_argument("crossover: a position given twice");
        c.genes[k] = other[k];
        c.origin[k] = Origin::Exchanged;
        partner[other[k]] = self[k];
    }
    for (std::size_t k = 0; k < n; ++k) {
        if (c.origin[k] == Origin::Exchanged) continue;
        int g = c.genes[k];
        if (!partner.contains(g)) continue;
        // Received genes are distinct and so are the displaced ones, so the chain ends within
        // as many steps as there are pairs.
        while (partner.contains(g)) g = partner.at(g);
        c.genes[k] = g;
        c.origin[k] = Origin::Repaired;
    }
    return c;
}

Child mutate(const Child& c, int i, int j)
{
    const std::size_t n = c.genes.size();
    checkPosition(i, n, "mutate");
    checkPosition(j, n, "mutate");
    if (i == j) throw std::invalid_argument("mutate: the two positions are the same");
    Child m = c;
    std::swap(m.genes[std::size_t(i - 1)], m.genes[std::size_t(j - 1)]);
    // Both positions become Mutated, replacing any earlier Exchanged or Repaired mark.
    m.origin[std::size_t(i - 1)] = m.origin[std::size_t(j - 1)] = Origin::Mutated;
    return m;
}

} // namespace qap::genetic
