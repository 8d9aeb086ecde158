/*
 * Reads instance and solution files. The whole file becomes a string, which is split into
 * whole-number tokens that keep their line, and the first token is checked as the size.
 * parseInstance fills A and then B row by row from the tokens after the size. parseSolution takes
 * the stated value and the places and shifts 0-based places; given an instance, it compares the
 * value with the permutation and with its inverse. Every failure is a ReadError whose message
 * names the file and, where it is known, the line.
 */
#include "qap/qaplib.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace qap {

namespace {

std::string baseName(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    // Only '/' separates folders: "data/tai20a.dat" gives "tai20a", and a name without a dot is
    // kept whole.
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const auto dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string readWhole(const std::string& path)
{
    std::error_code ec;
    // A folder is rejected before opening, so the message says why instead of reporting a failed
    // read.
    if (std::filesystem::is_directory(path, ec)) throw ReadError(path + ": cannot be read (a folder, not a file)");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ReadError(path + ": cannot be read (" + std::strerror(errno) + ")");
    std::ostringstream s;
    s << in.rdbuf();
    if (in.bad()) throw ReadError(path + ": cannot be read");
    return s.str();
}

// The whole numbers of a text, in order, with the line each stands on.
struct Token {
    long long value;
    int line;
};

std::vector<Token> tokens(const std::string& text, const std::string& file)
{
    std::vector<Token> out;
    int line = 1;
    std::size_t i = 0;
    // Commas count as whitespace, so "1,2" and "1 2" give the same tokens; any other character
    // belongs to a word.
    const auto separator = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == ',' || c == '\n'; };
    while (i < text.size()) {
        // The newline is counted before it is skipped, so a word's line is the number of newlines
        // before it plus one.
        if (text[i] == '\n') ++line;
        if (separator(text[i])) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < text.size() && !separator(text[j])) ++j;
        const std::string word = text.substr(i, j - i);
        long long v = 0;
        const char* first = word.data();
        const char* last = word.data() + word.size();
        // from_chars takes a leading minus but no plus, and the whole word must be used, so "12x"
        // and "+3" are rejected.
        const auto [ptr, ec] = std::from_chars(first, last, v);
        if (ec == std::errc::result_out_of_range)
            throw ReadError(file + ": line " + std::to_string(line) + ": number out of range: " + word);
        if (ec != std::errc() || ptr != last)
            throw ReadError(file + ": line " + std::to_string(line) + ": not a whole number: " + word.substr(0, 40));
        out.push_back({v, line});
        i = j;
    }
    return out;
}

int readSize(const std::vector<Token>& t, const std::string& file)
{
    if (t.empty()) throw ReadError(file + ": empty file, no size");
    const long long n = t[0].value;
    if (n <= 0) throw ReadError(file + ": size " + std::to_string(n) + " is not positive");
    if (n > kMaxSize)
        throw ReadError(file + ": size " + std::to_string(n) + " is larger than " + std::to_string(kMaxSize));
    return int(n);
}

} // namespace

Instance parseInstance(const std::string& text, const std::string& file)
{
    std::vector<Token> t = tokens(text, file);
    const int n = readSize(t, file);
    const std::size_t nn = std::size_t(n) * std::size_t(n);
    std::size_t at = 1;
    // A second number on the size's line, as a few files have, is passed over.
    if (t.size() == 2 + 2 * nn && t[1].line == t[0].line) at = 2;
    Instance inst;
    inst.name = baseName(file);
    inst.n = n;
    // Shared by both matrices: at keeps advancing across the two calls, so B starts right after
    // A's last entry. Entry k goes to row k / n, column k % n (n = 3, k = 5 gives (1, 2)).
    const auto matrix = [&](Matrix& m, const char* which) {
        m.assign(std::size_t(n), std::vector<long long>(std::size_t(n)));
        for (std::size_t k = 0; k < nn; ++k, ++at) {
            if (at >= t.size())
                throw ReadError(file + ": matrix " + which + " has " + std::to_string(k) + " of its " + std::to_string(nn) +
                                " entries");
            const long long v = t[at].value;
            if (v > kMaxEntry || v < -kMaxEntry)
                throw ReadError(file + ": line " + std::to_string(t[at].line) + ": entry " + std::to_string(v) +
                                " is beyond +-" + std::to_string(kMaxEntry));
            m[k / std::size_t(n)][k % std::size_t(n)] = v;
        }
    };
    matrix(inst.a, "A");
    matrix(inst.b, "B");
    // Leftover numbers are an error rather than ignored; the line reported is that of the first
    // extra one.
    if (at != t.size())
        throw ReadError(file + ": line " + std::to_string(t[at].line) + ": " + std::to_string(t.size() - at) +
                        " numbers after the two matrices");
    return inst;
}

Instance readInstance(const std::string& path)
{
    return parseInstance(readWhole(path), path);
}

Permutation inverse(const Permutation& p)
{
    Permutation q(p.size());
    // Each place p[i] receives i + 1: p = (3,1,2) gives q = (2,3,1). p must already be a
    // permutation of 1..n.
    for (std::size_t i = 0; i < p.size(); ++i) q[std::size_t(p[i] - 1)] = int(i + 1);
    return q;
}

Solution parseSolution(const std::string& text, const std::string& file, const Instance* instance)
{
    const std::vector<Token> t = tokens(text, file);
    const int n = readSize(t, file);
    if (instance && instance->n != n)
        throw ReadError(file + ": size " + std::to_string(n) + " but the instance has size " + std::to_string(instance->n));
    if (t.size() < 2) throw ReadError(file + ": no value after the size");
    // Only the count matters, so the size and the value may share a line or not.
    if (t.size() != 2 + std::size_t(n))
        throw ReadError(file + ": " + std::to_string(t.size() - 2) + " numbers where the permutation has " +
                        std::to_string(n));
    Solution s;
    s.n = n;
    s.value = t[1].value;
    for (std::size_t k = 2; k < t.size(); ++k) {
        // 0..n is accepted here because a 0-based file uses 0..n-1; which reading applies is
        // decided below.
        if (t[k].value < 0 || t[k].value > n)
            throw ReadError(file + ": line " + std::to_string(t[k].line) + ": " + std::to_string(t[k].value) +
                            " is not a place of 1.." + std::to_string(n));
        s.p.push_back(int(t[k].value));
    }
    // Written 0-based: every place one lower.
    if (std::find(s.p.begin(), s.p.end(), 0) != s.p.end())
        for (int& v : s.p) ++v;
    // A single 0 shifts every place, so the list must then have been a permutation of 0..n-1 to
    // pass.
    if (!isPermutation(s.p)) throw ReadError(file + ": the places are not a permutation of 1.." + std::to_string(n));
    if (!instance) return s;

    const long long asWritten = objective(instance->a, instance->b, s.p);
    const Permutation inv = inverse(s.p);
    const long long asInverse = objective(instance->a, instance->b, inv);
    // A match as written wins even when the inverse matches too.
    if (asWritten == s.value) return s;
    if (asInverse == s.value) {
        s.p = inv;
        return s;
    }
    // Better than the file says: the permutation's value is the best known.
    if (asWritten < s.value || asInverse < s.value) {
        // When both readings beat the stated value, the lower one is kept and replaces the stated
        // value.
        if (asInverse < asWritten) s.p = inv;
        s.value = std::min(asWritten, asInverse);
        return s;
    }
    throw ReadError(file + ": the permutation costs " + std::to_string(asWritten) + " (its inverse " +
                    std::to_string(asInverse) + "), not the stated " + std::to_string(s.value));
}

Solution readSolution(const std::string& path, const Instance* instance)
{
    return parseSolution(readWhole(path), path, instance);
}

} // namespace qap
