// qap-experiment: the lecture's algorithm over QAPLIB, one CSV row per instance, value of a and
// iteration count (see qap/results.h for the columns).
//
//     qap-experiment [--library DIR] [--out FILE.csv] [--max-n N] [--a-values LIST]
//                    [--iterations LIST] [--seed S] [--jobs J] [--shard K/N] [--instances LIST]
//     qap-experiment --summary FILE.csv
//
// Every instance of the library with a best known solution and n <= max-n is run once for every
// value of a, all with the same seed; one run of 32 iterations records the result after each
// count of the list. Runs are spread over J threads, largest first; the rows are written sorted
// (instance, a, iterations), so the file does not depend on J. --shard K/N keeps the K-th of N
// shares of the instances (dealt largest first), writing the header only in shard 1, so the
// files of an array job concatenate (cat shard-1 shard-2 ...) into one.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "cli/arguments.h"
#include "qap/qaplib.h"
#include "qap/results.h"
#include "qap/spiral_algorithm.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage: qap-experiment [--library DIR] [--out FILE.csv] [--max-n N] [--a-values LIST]\n"
    "                      [--iterations LIST] [--seed S] [--jobs J] [--shard K/N] [--instances LIST]\n"
    "       qap-experiment --summary FILE.csv\n"
    "  --library DIR      the QAPLIB folder (default data/qaplib)\n"
    "  --out FILE.csv     where the rows go (default data/results/spiral_qaplib.csv)\n"
    "  --max-n N          the largest instance size taken (default 150)\n"
    "  --a-values LIST    values of a, comma-separated (default 0.05,0.1,...,0.6)\n"
    "  --iterations LIST  iteration counts recorded, ascending (default 1,2,4,8,16,32)\n"
    "  --seed S           the seed of every run (default 1)\n"
    "  --jobs J           threads (default: the machine's cores)\n"
    "  --shard K/N        only the K-th of N shares of the instances (header in shard 1 only)\n"
    "  --instances LIST   only these instances, comma-separated names\n"
    "  --summary FILE     print the figures of a results file instead\n";

// Defaults apply to any option not given. A jobs value of 0 means the core count, filled in at the
// end of parse.
struct Options {
    std::string library = "data/qaplib";
    std::string out = "data/results/spiral_qaplib.csv";
    int maxN = 150;
    std::vector<double> as = {0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5, 0.55, 0.6};
    std::vector<int> iterations = {1, 2, 4, 8, 16, 32};
    std::uint64_t seed = 1;
    int jobs = 0;
    // shard is 1-based; 1 of 1 keeps every instance and writes the header.
    int shard = 1, shards = 1;
    // An empty list keeps every instance in the library.
    std::vector<std::string> only;
    // A non-empty value switches main to printing a summary instead of running.
    std::string summary;
};

// Carries the whole line to print; main prints it and exits with status 2.
struct Failure {
    std::string line;
};

// getline drops a trailing empty item, so it is added back for the validators to reject: "1,2,"
// gives {"1","2",""}. An empty string gives no items at all.
std::vector<std::string> splitList(const std::string& s)
{
    std::vector<std::string> out;
    std::stringstream in(s);
    std::string item;
    while (std::getline(in, item, ',')) out.push_back(item);
    if (!s.empty() && s.back() == ',') out.push_back("");
    return out;
}

// Every option here takes a value. --help is looked for in main before parsing, so it never
// reaches the unknown-argument check.
Options parse(int argc, char** argv)
{
    Options o;
    const auto fail = [](const std::string& what) { throw Failure{"qap-experiment: " + what}; };
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        static const char* withValue[] = {"--library", "--out", "--max-n", "--a-values", "--iterations", "--seed",
                                          "--jobs", "--shard", "--instances", "--summary"};
        if (std::find_if(std::begin(withValue), std::end(withValue), [&](const char* w) { return arg == w; }) == std::end(withValue))
            fail("unknown argument '" + arg + "' (see --help)");
        // A value may start with "--"; only the end of the arguments counts as missing.
        if (k + 1 >= argc) fail(arg + " needs a value");
        const std::string v = argv[++k];
        if (arg == "--library") o.library = v;
        else if (arg == "--out") o.out = v;
        else if (arg == "--summary") o.summary = v;
        else if (arg == "--max-n") {
            const auto n = cli::wholeNumber(v, 1, qap::kMaxSize);
            if (!n) fail("--max-n takes a whole number from 1 to " + std::to_string(qap::kMaxSize) + ", not '" + v + "'");
            o.maxN = int(*n);
        } else if (arg == "--a-values") {
            o.as.clear();
            for (const std::string& item : splitList(v)) {
                // Bounds are (0, 1]: 0 is refused, while 1 is accepted.
                const auto a = cli::number(item, 0.0, 1.0);
                if (!a) fail("--a-values takes numbers above 0 and at most 1, comma-separated, not '" + item + "'");
                o.as.push_back(*a);
            }
            if (o.as.empty()) fail("--a-values needs at least one value");
            // Sorting first brings duplicates next to each other; a repeated value is reported
            // instead of giving rows twice.
            std::sort(o.as.begin(), o.as.end());
            if (std::adjacent_find(o.as.begin(), o.as.end()) != o.as.end()) fail("--a-values names a value twice");
        } else if (arg == "--iterations") {
            o.iterations.clear();
            for (const std::string& item : splitList(v)) {
                // Each count must exceed the one before, so "1,4,2" fails at 2 rather than being
                // sorted.
                const auto it = cli::wholeNumber(item, 0, 1000000);
                if (!it) fail("--iterations takes whole numbers from 0 to 1000000, comma-separated, not '" + item + "'");
                if (!o.iterations.empty() && int(*it) <= o.iterations.back()) fail("--iterations must ascend: '" + v + "'");
                o.iterations.push_back(int(*it));
            }
            if (o.iterations.empty()) fail("--iterations needs at least one count");
        } else if (arg == "--seed") {
            const auto s = cli::wholeNumber(v, 0, UINT64_MAX);
            if (!s) fail("--seed takes a whole number from 0 to 2^64-1, not '" + v + "'");
            o.seed = *s;
        } else if (arg == "--jobs") {
            const auto j = cli::wholeNumber(v, 1, 256);
            if (!j) fail("--jobs takes a whole number from 1 to 256, not '" + v + "'");
            o.jobs = int(*j);
        } else if (arg == "--shard") {
            const auto slash = v.find('/');
            // K and N must both parse and satisfy K <= N: "2/3" passes, while "3/2" and "2" fail.
            const auto k1 = slash == std::string::npos ? std::nullopt : cli::wholeNumber(v.substr(0, slash), 1, 100000);
            const auto n1 = slash == std::string::npos ? std::nullopt : cli::wholeNumber(v.substr(slash + 1), 1, 100000);
            if (!k1 || !n1 || *k1 > *n1) fail("--shard takes K/N with 1 <= K <= N, not '" + v + "'");
            o.shard = int(*k1);
            o.shards = int(*n1);
        } else if (arg == "--instances") {
            o.only = splitList(v);
            for (const auto& name : o.only)
                if (name.empty()) fail("--instances has an empty name: '" + v + "'");
        }
    }
    // hardware_concurrency may report 0; max turns that into one thread.
    if (o.jobs == 0) o.jobs = std::max(1, int(std::thread::hardware_concurrency()));
    return o;
}

// An instance with the objective value read from its .sln file.
struct Case {
    qap::Instance instance;
    long long best = 0;
};

// The library's instances with a solution and n <= maxN (all of `only` if given), by name.
std::vector<Case> loadCases(const Options& o)
{
    // The error_code overloads keep filesystem errors from throwing; an unreadable folder yields
    // no files, which ends in the "no instance" failure below.
    std::error_code ec;
    if (!fs::is_directory(o.library, ec)) throw Failure{o.library + ": not a folder of QAPLIB files"};
    std::vector<fs::path> dats;
    for (const auto& e : fs::directory_iterator(o.library, ec))
        if (e.path().extension() == ".dat") dats.push_back(e.path());
    // Sorting makes the order of cases independent of the directory listing.
    std::sort(dats.begin(), dats.end());
    std::vector<Case> cases;
    // Names in --instances are checked before anything is read, so a misspelt name fails at once.
    for (const std::string& name : o.only)
        if (!fs::exists(fs::path(o.library) / (name + ".dat")) || !fs::exists(fs::path(o.library) / (name + ".sln")))
            throw Failure{o.library + ": no instance '" + name + "' with a solution"};
    for (const fs::path& dat : dats) {
        const std::string name = dat.stem().string();
        if (!o.only.empty() && std::find(o.only.begin(), o.only.end(), name) == o.only.end()) continue;
        fs::path sln = dat;
        sln.replace_extension(".sln");
        if (!fs::exists(sln)) continue;
        Case c;
        c.instance = qap::readInstance(dat.string());
        // The size is known only after reading, so a large instance is parsed and then dropped.
        if (c.instance.n > o.maxN) continue;
        c.best = qap::readSolution(sln.string(), &c.instance).value;
        // Entries whose costs would not stay exact are refused for the whole run rather than
        // skipped.
        if (!qap::costsFitExactly(c.instance.a, c.instance.b))
            throw Failure{dat.string() + ": entries too large: costs would not stay exact"};
        cases.push_back(std::move(c));
    }
    if (cases.empty()) throw Failure{o.library + ": no instance with a solution and n <= " + std::to_string(o.maxN)};
    // The shard: deal the instances, largest first, round the N parts.
    if (o.shards > 1) {
        std::vector<std::size_t> order(cases.size());
        for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
        std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) { return cases[x].instance.n > cases[y].instance.n; });
        std::vector<Case> mine;
        for (std::size_t k = 0; k < order.size(); ++k)
            if (int(k % std::size_t(o.shards)) == o.shard - 1) mine.push_back(std::move(cases[order[k]]));
        // Back into name order, like an unsharded run.
        std::sort(mine.begin(), mine.end(), [](const Case& x, const Case& y) { return x.instance.name < y.instance.name; });
        cases = std::move(mine);
    }
    return cases;
}

std::string clock(double seconds)
{
    // Rounded to whole seconds: 125.4 s prints as "2:05".
    const long s = std::lround(seconds);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%ld:%02ld", s / 60, s % 60);
    return buf;
}

int summary(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Failure{file + ": cannot be read"};
    std::stringstream text;
    text << in.rdbuf();
    // Parsing the whole file before any output means a malformed file prints nothing but the
    // error.
    const auto rows = qap::results::parse(text.str(), file);
    std::printf("%-10s %5s %9s %11s %9s %12s %9s %12s %9s\n", "iterations", "runs", "instances", "runs@best", "inst@best",
                "mean dev", "best a", "dev at a", "improve");
    for (const auto& s : qap::results::summarize(rows))
        std::printf("%-10d %5d %9d %11d %9d %12.6f %9s %12.6f %9.6f\n", s.iterations, s.runs, s.instances, s.runsAtBest,
                    s.instancesAtBest, s.meanDeviation, cli::shortest(s.bestA).c_str(), s.bestMeanDeviation, s.meanImprovement);
    std::printf("\nmean deviation by a (rows: iterations)\n%-10s", "a");
    const auto curves = qap::results::meanDeviationCurves(rows);
    // The column labels come from the first curve's a values; an empty file prints only the
    // headings.
    if (!curves.empty())
        for (const auto& p : curves.front().points) std::printf(" %7s", cli::shortest(p.first).c_str());
    std::printf("\n");
    for (const auto& c : curves) {
        std::printf("%-10d", c.iterations);
        for (const auto& p : c.points) std::printf(" %7.4f", p.second);
        std::printf("\n");
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Scanned before parsing, so --help wins even when other arguments are wrong.
    for (int k = 1; k < argc; ++k)
        if (std::string(argv[k]) == "--help" || std::string(argv[k]) == "-h") {
            std::cout << kUsage;
            return 0;
        }
    try {
        const Options o = parse(argc, argv);
        if (!o.summary.empty()) return summary(o.summary);
        const std::vector<Case> cases = loadCases(o);

        // Can the output be written? Find out before the work, not after.
        const std::string temp = o.out + ".part";
        {
            // Creates the .part file to prove the folder is writable, then removes it; the rows go
            // there only after all runs finish.
            std::ofstream probe(temp, std::ios::binary);
            if (!probe) throw Failure{o.out + ": cannot be written"};
        }
        fs::remove(temp);

        struct Unit {
            std::size_t c, a;
            double work;
        };
        std::vector<Unit> units;
        double totalWork = 0;
        for (std::size_t c = 0; c < cases.size(); ++c)
            for (std::size_t a = 0; a < o.as.size(); ++a) {
                const double n = cases[c].instance.n;
                // The cost estimate used only for ordering and progress: n = 10 gives 10000 +
                // 40000 = 50000, while n = 100 gives 1.4e8.
                units.push_back({c, a, n * n * n * n + 40.0 * n * n * n});  // traversal n^4, the rest about n^3
                totalWork += units.back().work;
            }
        // Largest first so that the longest runs do not start last and leave threads idle at the
        // end.
        std::stable_sort(units.begin(), units.end(), [](const Unit& x, const Unit& y) { return x.work > y.work; });

        // One slot per unit, so rows keep their unit and the final sort alone fixes the order.
        std::vector<std::vector<qap::results::Row>> rows(units.size());
        std::atomic<std::size_t> next{0};
        std::mutex m;
        std::condition_variable cv;
        std::size_t done = 0;
        double doneWork = 0;
        std::string error;
        const auto began = std::chrono::steady_clock::now();

        const auto worker = [&] {
            for (;;) {
                // Each index is handed out once; the counter passing the end tells the worker to
                // stop.
                const std::size_t u = next.fetch_add(1);
                if (u >= units.size()) return;
                const Unit& unit = units[u];
                const Case& c = cases[unit.c];
                std::vector<qap::results::Row> out;
                try {
                    qap::SpiralSolver solver(c.instance.a, c.instance.b, qap::CostConvention::DistancesPermuted);
                    qap::SpiralOptions options;
                    options.a = o.as[unit.a];
                    // One run to the last, largest count records a checkpoint at each listed
                    // count, so the earlier counts cost nothing extra.
                    options.iterations = o.iterations.back();
                    options.checkpoints = o.iterations;
                    options.seed = o.seed;
                    const qap::SpiralRun run = solver.run(options);
                    for (const auto& cp : run.checkpoints) {
                        qap::results::Row r;
                        r.instance = c.instance.name;
                        r.n = c.instance.n;
                        r.a = options.a;
                        r.iterations = cp.iterations;
                        r.traversalBest = run.traversalBest;
                        r.finalBest = cp.best;
                        r.bestKnown = c.best;
                        r.deviation = qap::results::deviation(cp.best, c.best);
                        r.seconds = cp.seconds;
                        out.push_back(r);
                    }
                } catch (const std::exception& e) {
                    std::lock_guard lock(m);
                    if (error.empty()) error = c.instance.name + ": " + e.what();
                }
                std::lock_guard lock(m);
                rows[u] = std::move(out);
                ++done;
                doneWork += unit.work;
                // Wakes the main thread early to refresh the progress line; it also wakes every
                // 500 ms on its own.
                cv.notify_one();
            }
        };
        std::vector<std::thread> threads;
        for (int j = 0; j < o.jobs; ++j) threads.emplace_back(worker);

        // The progress line: runs done, share of the work, time so far and left.
        const bool terminal = isatty(STDERR_FILENO) != 0;
        int lastTenth = -1;
        {
            std::unique_lock lock(m);
            for (bool finished = false; !finished;) {
                // The mutex is released while waiting, which lets workers record their results.
                cv.wait_for(lock, std::chrono::milliseconds(500), [&] { return done == units.size(); });
                finished = done == units.size();
                const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
                const double share = doneWork / totalWork;
                // The remaining time is extrapolated from the share done, shown after 2 %: 60 s
                // elapsed at a share of 0.25 gives 60 x 0.75 / 0.25 = 180 s, "3:00".
                const std::string left = share > 0.02 ? ", about " + clock(elapsed * (1 - share) / share) + " left" : "";
                char line[200];
                std::snprintf(line, sizeof line, "qap-experiment: %zu/%zu runs, %3d %% of the work, %s elapsed%s", done, units.size(),
                              int(share * 100), clock(elapsed).c_str(), left.c_str());
                // A terminal gets one line rewritten in place, padded to 90 columns to cover a
                // longer earlier line; a log gets a new line only when the share reaches another
                // tenth.
                if (terminal) {
                    std::fprintf(stderr, "\r%-90s", line);
                    std::fflush(stderr);
                } else if (int(share * 10) != lastTenth) {
                    lastTenth = int(share * 10);
                    std::fprintf(stderr, "%s\n", line);
                }
            }
        }
        for (auto& t : threads) t.join();
        if (terminal) std::fprintf(stderr, "\n");
        // Checked after all threads are joined, so nothing is written when any run failed.
        if (!error.empty()) throw Failure{"qap-experiment: " + error};

        std::vector<qap::results::Row> all;
        for (auto& r : rows) all.insert(all.end(), r.begin(), r.end());
        // The rows are sorted by (instance, a, iterations), so the file is the same whatever the
        // job count or the finishing order.
        std::sort(all.begin(), all.end(), [](const auto& x, const auto& y) {
            return std::tie(x.instance, x.a, x.iterations) < std::tie(y.instance, y.a, y.iterations);
        });
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            // Only shard 1 writes the header, so shards concatenated in order make one file with
            // one header.
            if (o.shard == 1) out << qap::results::header() << "\n";
            for (const auto& r : all) out << qap::results::line(r) << "\n";
            out.close();
            if (!out) throw Failure{o.out + ": cannot be written"};
        }
        std::error_code ec;
        // The results replace o.out only when complete; a failed run leaves any earlier file in
        // place.
        fs::rename(temp, o.out, ec);
        if (ec) throw Failure{o.out + ": cannot be written (" + ec.message() + ")"};
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        std::fprintf(stderr, "qap-experiment: %zu instances x %zu values of a, %zu rows written to %s in %s with %d jobs\n",
                     cases.size(), o.as.size(), all.size(), o.out.c_str(), clock(elapsed).c_str(), o.jobs);
        return 0;
    } catch (const Failure& f) {
        std::cerr << f.line << "\n";
        return 2;
    } catch (const qap::ReadError& e) {
        std::cerr << e.what() << "\n";
        return 2;
    } catch (const qap::results::FormatError& e) {
        std::cerr << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "qap-experiment: " << e.what() << "\n";
        return 2;
    }
}
