#pragma once

// The experiment's results: one CSV row per instance, value of a and iteration count, and the
// figures the results slide draws from them.
//
//     instance,n,a,iterations,traversal_best,final_best,best_known,deviation,seconds
//     bur26a,26,0.05,1,5513944,5432676,5426670,0.001106,0.002113
//
// deviation = (final best - best known) / final best; improvement = (traversal best - final
// best) / traversal best, what the iteration phase (with its local search) gained over the
// traversal phase.

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace qap::results {

struct Row {
    std::string instance;
    int n = 0;
    double a = 0;
    int iterations = 0;
    long long traversalBest = 0;
    long long finalBest = 0;
    long long bestKnown = 0;
    double deviation = 0;
    double seconds = 0;
};

// What is wrong with a results file, in one line naming it.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The header line (without its line break).
std::string header();
// One row as a line (without its line break): a in its shortest form, deviation to 6 decimals,
// seconds to 6.
std::string line(const Row& row);
// The rows of a results text; the header must be its first line, and repeated headers (shard
// files concatenated) are passed over. Throws FormatError naming the file, the line and the fault.
std::vector<Row> parse(const std::string& text, const std::string& fileName);

// (found - best) / found; 0 when they are equal (a best of 0 found).
double deviation(long long found, long long best);
// (traversal best - final best) / traversal best; 0 when they are equal.
double improvement(const Row& row);

// Chart 1: for every iteration count, the mean deviation over the instances at every value of a
// (a ascending).
struct Curve {
    int iterations = 0;
    std::vector<std::pair<double, double>> points;  // (a, mean deviation)
};
std::vector<Curve> meanDeviationCurves(const std::vector<Row>& rows);

// Charts 2 and 3: for one iteration count, one dot per instance: its size and its improvement,
// the mean over the values of a.
struct Dot {
    std::string instance;
    int n = 0;
    double improvement = 0;
};
std::vector<Dot> improvementDots(const std::vector<Row>& rows, int iterations);

// Summary figures for one iteration count, over every (instance, a) row of it.
struct Summary {
    int iterations = 0;
    int runs = 0;             // rows
    int instances = 0;
    int runsAtBest = 0;       // rows whose final best is the best known
    int instancesAtBest = 0;  // instances where some value of a reached the best known
    double meanDeviation = 0;
    double bestA = 0;         // the a of the lowest mean deviation
    double bestMeanDeviation = 0;
    double meanImprovement = 0;
    double seconds = 0;       // summed over the rows
};
std::vector<Summary> summarize(const std::vector<Row>& rows);

} // namespace qap::results
