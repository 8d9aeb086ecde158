/*
 * Provides the size-4 instance of the branch-and-bound slide, a depth-first enumeration of its
 * assignment tree, and the rank of a partial permutation. Search assigns facilities in order,
 * trying locations in increasing order, so nodes are recorded in lexicographic order. best_
 * persists across the whole walk, so each partial node is compared with the best complete value
 * met before it.
 */
#include "qap/branch_and_bound.h"

#include <algorithm>
#include <stdexcept>

namespace qap {

const Matrix& branchAndBoundFlows()
{
    static const Matrix F = {{0, 116, 12, 9}, {116, 0, 7, 4}, {12, 7, 0, 1}, {9, 4, 1, 0}};
    return F;
}

const Matrix& branchAndBoundDistances()
{
    static const Matrix D = {{0, 7, 9, 11}, {7, 0, 13, 117}, {9, 13, 0, 123}, {11, 117, 123, 0}};
    return D;
}

namespace {

// Accepts distinct values in 1..n, and the empty prefix.
bool isPartialPermutation(const Permutation& prefix, int n)
{
    std::vector<bool> seen(std::size_t(n) + 1, false);
    for (int v : prefix) {
        if (v < 1 || v > n || seen[std::size_t(v)]) return false;
        seen[std::size_t(v)] = true;
    }
    return prefix.size() <= std::size_t(n);
}

class Search {
public:
    // Holds references to F and D, so a Search must not outlive them. depthFirstSearch uses it
    // only as a temporary. n_ comes from F, and the caller checks D's size.
    Search(const Matrix& F, const Matrix& D, Pruning pruning) : F_(F), D_(D), n_(int(F.size())), pruning_(pruning) {}

    std::vector<SearchNode> run()
    {
        Permutation prefix;
        // An empty instance yields no nodes.
        if (n_ > 0) descend(prefix);
        return std::move(nodes_);
    }

private:
    void descend(Permutation& prefix)
    {
        for (int v = 1; v <= n_; ++v) {
            if (std::find(prefix.begin(), prefix.end(), v) != prefix.end()) continue;
            prefix.push_back(v);
            // For n = 4, prefixes of length 1 and 2 are partial nodes and length 3 completes. For
            // n <= 2, every first prefix already reaches n - 1, so no partial node is recorded.
            if (int(prefix.size()) >= n_ - 1) {
                visitComplete(prefix);
            } else if (!visitPartial(prefix) || pruning_ == Pruning::VisitAll) {
                descend(prefix);
            }
            prefix.pop_back();
        }
    }

    // Returns whether the node is cut off.
    bool visitPartial(const Permutation& prefix)
    {
        SearchNode node{prefix, partialValue(F_, D_, prefix), best_, false};
        // The comparison is strict: a partial value equal to the best is not cut.
        node.cutOff = best_ && node.value > *best_;
        nodes_.push_back(node);
        return node.cutOff;
    }

    // n - 1 facilities assigned: the last one takes the one location left.
    void visitComplete(const Permutation& prefix)
    {
        Permutation p = prefix;
        // Appends the one unused location. For n = 1 the prefix is already complete.
        for (int v = 1; v <= n_ && int(p.size()) < n_; ++v)
            if (std::find(p.begin(), p.end(), v) == p.end()) p.push_back(v);
        const long long value = objective(F_, D_, p);
        // best_ is updated before the node is stored, so its best includes its own value.
        if (!best_ || value < *best_) best_ = value;
        nodes_.push_back({p, value, best_, false});
    }

    const Matrix& F_;
    const Matrix& D_;
    const int n_;
    const Pruning pruning_;
    std::optional<long long> best_;
    std::vector<SearchNode> nodes_;
};

} // namespace

long long partialValue(const Matrix& F, const Matrix& D, const Permutation& prefix)
{
    const std::size_t n = F.size();
    if (D.size() != n || !isPartialPermutation(prefix, int(n)))
        throw std::invalid_argument("partialValue: sizes differ or prefix is not a partial permutation");
    long long sum = 0;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        for (std::size_t j = 0; j < prefix.size(); ++j)
            if (i != j) sum += F[i][j] * D[std::size_t(prefix[i] - 1)][std::size_t(prefix[j] - 1)];
    return sum;
}

std::vector<SearchNode> depthFirstSearch(const Matrix& F, const Matrix& D, Pruning pruning)
{
    if (D.size() != F.size()) throw std::invalid_argument("depthFirstSearch: sizes differ");
    return Search(F, D, pruning).run();
}

int lexicographicRank(const Permutation& prefix, int n)
{
    if (!isPartialPermutation(prefix, n) || prefix.empty())
        throw std::invalid_argument("lexicographicRank: not a non-empty partial permutation");
    // Each unused value smaller than prefix[i] heads (n - i - 1)! / (n - m)! partial
    // permutations: the ways to fill positions i + 1 ... m - 1 from what is left.
    const int m = int(prefix.size());
    int rank = 0;
    // Example with n = 4 and prefix (2,3). At i = 0 there are 3 continuations, and 1 unused value
    // (1) lies below 2, adding 3. At i = 1 there is 1 continuation, and 1 is the only unused value
    // below 3, adding 1. The rank is 3 + 1 + 1 = 5.
    for (int i = 0; i < m; ++i) {
        int continuations = 1;
        for (int k = n - i - 1; k > n - m; --k) continuations *= k;
        int smaller = 0;
        for (int v = 1; v < prefix[std::size_t(i)]; ++v)
            if (std::find(prefix.begin(), prefix.begin() + i, v) == prefix.begin() + i) ++smaller;
        rank += smaller * continuations;
    }
    return rank + 1;
}

} // namespace qap
