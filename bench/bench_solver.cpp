// The lecture's algorithm on three QAPLIB sizes (tai20a, tai50a, tai100a): a whole run (a = 0.2,
// 32 iterations), the traversal phase alone (n^2 permutations costed, O(n^4)), and one
// pair-exchange descent from a traversal result (the gain table filled, then kept up to date).
#include <benchmark/benchmark.h>

#include <map>
#include <numeric>
#include <random>
#include <string>

#include "qap/local_search.h"
#include "qap/qaplib.h"
#include "qap/spiral_algorithm.h"

namespace {

// Loads each QAPLIB instance once per process and keeps it in a function-local static map, so
// later benchmarks on the same name skip the file read. The reference it returns stays valid after
// later emplaces, because std::map does not move its elements. For example, "tai20a" reads
// LECTURE_SOURCE_DIR/data/qaplib/tai20a.dat.
const qap::Instance& instance(const std::string& name)
{
    static std::map<std::string, qap::Instance> cache;
    auto it = cache.find(name);
    if (it == cache.end()) it = cache.emplace(name, qap::readInstance(LECTURE_SOURCE_DIR "/data/qaplib/" + name + ".dat")).first;
    return it->second;
}

void wholeRun(benchmark::State& state, const std::string& name)
{
    const qap::Instance& inst = instance(name);
    // The solver is built before the loop, so only run() is timed; the cost kept is the best of
    // the last run.
    qap::SpiralSolver solver(inst.a, inst.b, qap::CostConvention::DistancesPermuted);
    qap::SpiralOptions options;
    options.a = 0.2;
    options.iterations = 32;
    long long cost = 0;
    for (auto _ : state) {
        cost = solver.run(options).final().best;
        benchmark::DoNotOptimize(cost);
    }
    state.counters["n"] = inst.n;
    state.counters["cost"] = double(cost);
}

void traversal(benchmark::State& state, const std::string& name)
{
    const qap::Instance& inst = instance(name);
    qap::SpiralSolver solver(inst.a, inst.b, qap::CostConvention::DistancesPermuted);
    // Seed 1 gives every run the same pseudo-permutation. The 0.2 matches the whole run's a.
    std::mt19937_64 rng(1);
    qap::Permutation pp(static_cast<std::size_t>(inst.n));
    solver.drawPseudoPermutation(0.2, rng, pp);
    // One cost for each of the n^2 permutations the traversal visits: 400 for tai20a, 10,000 for
    // tai100a.
    std::vector<long long> costs(std::size_t(inst.n) * std::size_t(inst.n));
    for (auto _ : state) {
        solver.traversalCosts(pp, costs);
        benchmark::DoNotOptimize(costs.data());
    }
    // A rate counter: n^2 costs times the iteration count, divided by the elapsed time.
    state.counters["permutations/s"] = benchmark::Counter(double(costs.size()) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void descent(benchmark::State& state, const std::string& name)
{
    const qap::Instance& inst = instance(name);
    const qap::FlatMatrix a(inst.a), b(inst.b);
    std::mt19937_64 rng(1);
    // A shuffled start from seed 1, fixed before timing. Each iteration descends from this same
    // start, so every timed descent does the same work.
    std::vector<int> start(static_cast<std::size_t>(inst.n));
    std::iota(start.begin(), start.end(), 0);
    std::shuffle(start.begin(), start.end(), rng);
    qap::PairExchangeSearch search(a, b);
    int moves = 0;
    for (auto _ : state) {
        search.start(start);
        moves = search.descend();
        benchmark::DoNotOptimize(search.cost());
    }
    // The moves counted by the last descent, which is the same in every iteration since the start
    // is fixed.
    state.counters["moves"] = moves;
}

} // namespace

BENCHMARK_CAPTURE(wholeRun, tai20a, std::string("tai20a"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholeRun, tai50a, std::string("tai50a"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholeRun, tai100a, std::string("tai100a"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(traversal, tai20a, std::string("tai20a"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(traversal, tai50a, std::string("tai50a"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(traversal, tai100a, std::string("tai100a"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(descent, tai20a, std::string("tai20a"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(descent, tai50a, std::string("tai50a"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(descent, tai100a, std::string("tai100a"))->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
