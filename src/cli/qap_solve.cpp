// qap-solve: the lecture's algorithm (traversal phase, iteration phase, pair-exchange local
// search) on one QAPLIB instance.
//
//     qap-solve FILE.dat [--a A] [--iterations K] [--seed S] [--solution FILE.sln]
//
// Prints the permutation, its cost, the time taken and, given the best known solution, the
// deviation (found - best) / found. Bad input gives one line on standard error and status 2.
#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "cli/arguments.h"
#include "qap/qaplib.h"
#include "qap/spiral_algorithm.h"

namespace {

// The --help text. The ranges it states are the ones the parsing loop below enforces for each
// option.
constexpr const char* kUsage =
    "usage: qap-solve FILE.dat [--a A] [--iterations K] [--seed S] [--solution FILE.sln]\n"
    "  --a A           greediness of the pseudo-permutations, 0 < A <= 1 (default 0.1): each pass\n"
    "                  draws its position from the first ceil(A m^2) of the m x m free matrix\n"
    "  --iterations K  iterations of the iteration phase, 0..1000000 (default 32)\n"
    "  --seed S        seed of the random numbers, 0..2^64-1 (default 1)\n"
    "  --solution F    the best known solution (QAPLIB .sln), for the deviation\n";

// Defaults apply when an option is absent. Because the loop assigns each option as it meets it, a
// repeated option keeps its last value.
struct Options {
    std::string instance;
    std::optional<std::string> solution;
    double a = 0.1;  // the lowest mean deviation of the experiment at most iteration counts
    int iterations = 32;
    std::uint64_t seed = 1;
};

// Prints the message and returns exit status 2, so every error path can be written as `return
// fail(...)`.
int fail(const std::string& line)
{
    std::cerr << line << "\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    std::vector<std::string> files;
    // Arguments are read in order. A value option always takes the next argument as its value,
    // even one that starts with '-'. For example, "--seed --a" tries to read "--a" as a seed and
    // fails.
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        // --help exits with status 0 wherever it appears, unless an earlier argument has already
        // failed.
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        const bool takesValue = arg == "--a" || arg == "--iterations" || arg == "--seed" || arg == "--solution";
        if (takesValue) {
            if (k + 1 >= argc) return fail("qap-solve: " + arg + " needs a value");
            const std::string value = argv[++k];
            if (arg == "--a") {
                const auto v = cli::number(value, 0.0, 1.0);
                if (!v) return fail("qap-solve: --a takes a number above 0 and at most 1, not '" + value + "'");
                o.a = *v;
            } else if (arg == "--iterations") {
                const auto v = cli::wholeNumber(value, 0, 1000000);
                if (!v) return fail("qap-solve: --iterations takes a whole number from 0 to 1000000, not '" + value + "'");
                // The narrowing to int cannot lose anything, because wholeNumber has already
                // bounded the value to 1000000.
                o.iterations = int(*v);
            } else if (arg == "--seed") {
                const auto v = cli::wholeNumber(value, 0, UINT64_MAX);
                if (!v) return fail("qap-solve: --seed takes a whole number from 0 to 2^64-1, not '" + value + "'");
                o.seed = *v;
            } else {
                o.solution = value;
            }
        } else if (arg.size() > 1 && arg[0] == '-') {
            return fail("qap-solve: unknown option '" + arg + "' (see --help)");
        } else {
            files.push_back(arg);
        }
    }
    // Exactly one instance file is accepted. When there are extra files, only the first two are
    // named in the message.
    if (files.empty()) return fail("qap-solve: no instance file given (usage: qap-solve FILE.dat [--a A] [--iterations K] [--seed S] [--solution FILE.sln])");
    if (files.size() > 1) return fail("qap-solve: one instance file at a time, given '" + files[0] + "' and '" + files[1] + "'");
    o.instance = files[0];

    try {
        const qap::Instance inst = qap::readInstance(o.instance);
        std::optional<qap::Solution> best;
        if (o.solution) best = qap::readSolution(*o.solution, &inst);
        // This check runs before the timer starts, so a rejected instance costs no solving time.
        if (!qap::costsFitExactly(inst.a, inst.b))
            return fail(o.instance + ": entries too large: n^2 * max|a| * max|b| passes 2^61, costs would not stay exact");

        // The time reported covers only building the solver and running it, not reading the files.
        const auto began = std::chrono::steady_clock::now();
        qap::SpiralSolver solver(inst.a, inst.b, qap::CostConvention::DistancesPermuted);
        qap::SpiralOptions options;
        options.a = o.a;
        options.iterations = o.iterations;
        options.seed = o.seed;
        // A large instance's traversal phase takes seconds: say how far it is on a terminal.
        const bool terminal = isatty(STDERR_FILENO) != 0;
        // shown stays -1 unless progress was actually printed. The lambda captures it by reference
        // and redraws only when the whole percentage changes, so there are at most 101 writes.
        int shown = -1;
        if (terminal && inst.n >= 100)
            options.progress = [&](double f) {
                const int pct = int(f * 100);
                if (pct == shown) return;
                shown = pct;
                std::fprintf(stderr, "\rtraversal phase %3d %%", pct);
                std::fflush(stderr);
            };
        const qap::SpiralRun run = solver.run(options);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        // Erases the progress line. "traversal phase 100 %" is 16 + 3 + 2 = 21 characters, so 22
        // spaces cover it.
        if (shown >= 0) std::fprintf(stderr, "\r%*s\r", 22, "");

        const qap::SpiralCheckpoint& result = run.final();
        std::cout << "instance: " << inst.name << " (n = " << inst.n << ")\n"
                  << "a: " << cli::shortest(o.a) << ", iterations: " << o.iterations << ", seed: " << o.seed << "\n"
                  << "traversal best: " << run.traversalBest << "\n"
                  << "permutation: " << qap::format(result.p) << "\n"
                  << "cost: " << result.best << "\n";
        if (best) {
            std::cout << "best known: " << best->value << "\n";
            // An exact match prints 0 without dividing, and a found cost of 0 is reported rather
            // than divided by. For example, found 110 and best 100 give 10 / 110 = 0.090909.
            if (result.best == best->value)
                std::cout << "deviation: 0\n";
            else if (result.best == 0)
                std::cout << "deviation: undefined (the cost found is 0)\n";
            else {
                char dev[64];
                std::snprintf(dev, sizeof dev, "%.6f", double(result.best - best->value) / double(result.best));
                std::cout << "deviation: " << dev << "\n";
            }
        }
        char t[64];
        std::snprintf(t, sizeof t, "%.6f", seconds);
        std::cout << "time: " << t << " s\n";
        return 0;
    } catch (const qap::ReadError& e) {
        // A ReadError's text is printed as it is, while any other exception gets the instance path
        // put in front.
        return fail(e.what());
    } catch (const std::exception& e) {
        return fail(o.instance + ": " + e.what());
    }
}
