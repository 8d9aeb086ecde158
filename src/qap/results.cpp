/*
 * Writes and reads the experiment's CSV rows and reduces them to the figures of the result charts.
 * line() writes a Row in the header's column order, and parse() reads such text back, checking
 * every field. The reducers group rows in std::map keyed by iteration count, a and instance name,
 * so their output comes out in ascending key order. summarize() reuses meanDeviationCurves() to
 * find the best a for each iteration count.
 */
#include "qap/results.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <set>

namespace qap::results {

namespace {

constexpr const char* kHeader = "instance,n,a,iterations,traversal_best,final_best,best_known,deviation,seconds";

// Splits on every comma, with no quoting: a trailing comma gives an empty last field, so the field
// count is the number of commas plus one.
std::vector<std::string> split(const std::string& s)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const auto comma = s.find(',', start);
        out.push_back(s.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return out;
        start = comma + 1;
    }
}

template <class T>
bool read(const std::string& s, T& v)
{
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The field must be non-empty and used up entirely, so "12 " fails. For a double, from_chars
    // also reads "inf" and "nan", which the isfinite checks below reject.
    return !s.empty() && ec == std::errc() && ptr == s.data() + s.size();
}

} // namespace

std::string header()
{
    return kHeader;
}

std::string line(const Row& r)
{
    char a[32];
    // Without a format, to_chars gives the shortest text that reads back to the same double, such
    // as 0.05 rather than 0.050000; to_string is the fallback.
    const auto [end, ec] = std::to_chars(a, a + sizeof a, r.a);
    const std::string aText = ec == std::errc() ? std::string(a, end) : std::to_string(r.a);
    char tail[96];
    // Fixed six decimals, so a reread deviation or time can differ from the Row past the sixth
    // place.
    std::snprintf(tail, sizeof tail, "%.6f,%.6f", r.deviation, r.seconds);
    return r.instance + ',' + std::to_string(r.n) + ',' + aText + ',' + std::to_string(r.iterations) + ',' +
           std::to_string(r.traversalBest) + ',' + std::to_string(r.finalBest) + ',' + std::to_string(r.bestKnown) + ',' + tail;
}

std::vector<Row> parse(const std::string& text, const std::string& fileName)
{
    std::vector<Row> rows;
    std::size_t pos = 0;
    int lineNo = 0;
    bool headerSeen = false;
    while (pos < text.size()) {
        auto end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string l = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        // Dropping a trailing carriage return lets lines ending in CRLF compare equal to kHeader.
        if (!l.empty() && l.back() == '\r') l.pop_back();
        const std::string where = fileName + ": line " + std::to_string(lineNo) + ": ";
        if (l == kHeader) {
            headerSeen = true;
            continue;
        }
        // Any line before the first header, blank lines included, is an error; blank lines after
        // it are skipped.
        if (!headerSeen) throw FormatError(fileName + ": the first line is not the header " + kHeader);
        if (l.empty()) continue;
        const auto f = split(l);
        if (f.size() != 9) throw FormatError(where + std::to_string(f.size()) + " fields, not 9");
        Row r;
        r.instance = f[0];
        if (r.instance.empty()) throw FormatError(where + "no instance name");
        // Fields are checked in column order and the first bad one is reported. n must be at least
        // 1 and iterations at least 0, while the three objective values may be any long long.
        if (!read(f[1], r.n) || r.n < 1) throw FormatError(where + "n is not a positive whole number: " + f[1]);
        if (!read(f[2], r.a) || !std::isfinite(r.a)) throw FormatError(where + "a is not a number: " + f[2]);
        if (!read(f[3], r.iterations) || r.iterations < 0) throw FormatError(where + "iterations is not a whole number: " + f[3]);
        if (!read(f[4], r.traversalBest)) throw FormatError(where + "traversal_best is not a whole number: " + f[4]);
        if (!read(f[5], r.finalBest)) throw FormatError(where + "final_best is not a whole number: " + f[5]);
        if (!read(f[6], r.bestKnown)) throw FormatError(where + "best_known is not a whole number: " + f[6]);
        if (!read(f[7], r.deviation) || !std::isfinite(r.deviation)) throw FormatError(where + "deviation is not a number: " + f[7]);
        if (!read(f[8], r.seconds) || !std::isfinite(r.seconds)) throw FormatError(where + "seconds is not a number: " + f[8]);
        rows.push_back(std::move(r));
    }
    // Reached for an empty text; a text holding only the header returns no rows.
    if (!headerSeen) throw FormatError(fileName + ": empty, not even the header");
    return rows;
}

double deviation(long long found, long long best)
{
    // Equal values return before the division, so found = best = 0 never divides. Found 110 and
    // best 100 give 10 / 110 ≈ 0.0909.
    if (found == best) return 0;
    return double(found - best) / double(found);
}

double improvement(const Row& r)
{
    if (r.traversalBest == r.finalBest) return 0;
    return double(r.traversalBest - r.finalBest) / double(r.traversalBest);
}

std::vector<Curve> meanDeviationCurves(const std::vector<Row>& rows)
{
    // Rows with the same iteration count and exactly the same double a share one point, the plain
    // mean of their deviations: 0.01 and 0.03 give 0.02.
    std::map<int, std::map<double, std::pair<double, int>>> sums;  // iterations -> a -> (sum, count)
    for (const Row& r : rows) {
        auto& s = sums[r.iterations][r.a];
        s.first += r.deviation;
        ++s.second;
    }
    std::vector<Curve> out;
    for (const auto& [iterations, byA] : sums) {
        Curve c;
        c.iterations = iterations;
        for (const auto& [a, s] : byA) c.points.emplace_back(a, s.first / s.second);
        out.push_back(std::move(c));
    }
    return out;
}

std::vector<Dot> improvementDots(const std::vector<Row>& rows, int iterations)
{
    std::map<std::string, std::pair<int, std::pair<double, int>>> byInstance;  // name -> (n, (sum, count))
    for (const Row& r : rows) {
        if (r.iterations != iterations) continue;
        auto& e = byInstance[r.instance];
        // n comes from the instance's last row. The improvement is averaged over all its rows at
        // this iteration count, whatever their a.
        e.first = r.n;
        e.second.first += improvement(r);
        ++e.second.second;
    }
    std::vector<Dot> out;
    for (const auto& [name, e] : byInstance) out.push_back({name, e.first, e.second.first / e.second.second});
    return out;
}

std::vector<Summary> summarize(const std::vector<Row>& rows)
{
    std::map<int, Summary> byIterations;
    std::map<int, std::set<std::string>> names, atBest;
    for (const Row& r : rows) {
        Summary& s = byIterations[r.iterations];
        s.iterations = r.iterations;
        ++s.runs;
        names[r.iterations].insert(r.instance);
        // Only exact equality counts, so a row below the best known is not at best.
        if (r.finalBest == r.bestKnown) {
            ++s.runsAtBest;
            atBest[r.iterations].insert(r.instance);
        }
        s.meanDeviation += r.deviation;
        s.meanImprovement += improvement(r);
        s.seconds += r.seconds;
    }
    std::vector<Summary> out;
    const auto curves = meanDeviationCurves(rows);
    for (auto& [iterations, s] : byIterations) {
        s.instances = int(names[iterations].size());
        s.instancesAtBest = int(atBest[iterations].size());
        s.meanDeviation /= s.runs;
        s.meanImprovement /= s.runs;
        for (const Curve& c : curves)
            if (c.iterations == iterations) {
                // min_element returns the first minimum and points run in ascending a, so a tie
                // keeps the smallest a.
                const auto best = std::min_element(c.points.begin(), c.points.end(),
                                                   [](const auto& p, const auto& q) { return p.second < q.second; });
                s.bestA = best->first;
                s.bestMeanDeviation = best->second;
            }
        out.push_back(s);
    }
    return out;
}

} // namespace qap::results
