/*
 * Tests the four-facility example: the symmetric flow and distance entries, permutationFromPlaces
 * as the inverse of a placement, and writtenSum and valueText, which spell the objective out as
 * twice a sum of six flow*distance products. A small regex parser evaluates each printed sum again
 * for all 24 permutations. Both the doubled sum and the number printed after "=" must equal
 * objective.
 */
#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>

#include "qap/example4.h"

using namespace qap;
using namespace qap::example4;

namespace {

// Evaluates a written-out sum "2(a*b + c*d + ...) = v": the factors of each term, the doubled
// sum of the products and the value written after it.
struct Parsed {
    std::vector<std::pair<long long, long long>> terms;
    long long doubled = 0;
    // Stays -1 when the text does not match, so a failed parse cannot pass for a real value.
    long long value = -1;
};

// Matches the whole "2(...) = v" form first, then reads the terms one by one. consumed records
// where the last match ended, so any text between or after the terms fails a check. Worked case:
// "2(2*7 + 6*9) = 136" yields terms (2,7) and (6,9), doubled 2*(14+54) = 136, and value 136.
Parsed parse(const std::string& s)
{
    Parsed out;
    const std::regex whole(R"(^2\((.*)\) = (-?\d+)$)");
    std::smatch m;
    if (!std::regex_match(s, m, whole)) {
        ADD_FAILURE() << "not a written sum: " << s;
        return out;
    }
    const std::string body = m[1];
    out.value = std::stoll(m[2]);
    // The last group ties each term to a following " + " or to the end of the body, so consecutive
    // matches must touch.
    const std::regex term(R"((\d+)\*(\d+)( \+ |$))");
    long long sum = 0;
    std::size_t consumed = 0;
    for (auto it = std::sregex_iterator(body.begin(), body.end(), term); it != std::sregex_iterator(); ++it) {
        EXPECT_EQ(std::size_t(it->position()), consumed) << "stray text in " << s;
        consumed = std::size_t(it->position() + it->length());
        const long long a = std::stoll((*it)[1]), b = std::stoll((*it)[2]);
        out.terms.emplace_back(a, b);
        sum += a * b;
    }
    EXPECT_EQ(consumed, body.size()) << "stray text in " << s;
    out.doubled = 2 * sum;
    return out;
}

} // namespace

TEST(Example4, MatricesAreSymmetricWithTheLecturesEntries)
{
    // f12, f13, f14, f23, f24, f34 and the same for the distances.
    const long long flows[] = {2, 6, 4, 1, 5, 3}, distances[] = {7, 9, 13, 11, 17, 23};
    // The flows and distances are listed in upper-triangle order (1,2), (1,3), (1,4), (2,3),
    // (2,4), (3,4). k walks them in that order while both the upper cell and its mirror are
    // checked.
    int k = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(F()[i][i], 0);
        EXPECT_EQ(D()[i][i], 0);
        for (std::size_t j = i + 1; j < 4; ++j, ++k) {
            EXPECT_EQ(F()[i][j], flows[k]);
            EXPECT_EQ(F()[j][i], flows[k]);
            EXPECT_EQ(D()[i][j], distances[k]);
            EXPECT_EQ(D()[j][i], distances[k]);
        }
    }
}

TEST(Example4, PermutationIsTheInverseOfWhereTheNodesStand)
{
    struct Case {
        std::vector<int> placeOf, p;
    };
    // Entry i of placeOf is where node i stands, and p maps each place back to its node. For
    // placeOf {2,4,1,3}, place 1 holds node 3, so p starts with 3 and the whole result is
    // {3,1,4,2}.
    for (const Case& c : {Case{{1, 2, 3, 4}, {1, 2, 3, 4}}, Case{{4, 2, 3, 1}, {4, 2, 3, 1}},
                          Case{{2, 4, 1, 3}, {3, 1, 4, 2}}, Case{{4, 3, 1, 2}, {3, 4, 2, 1}}, Case{{}, {}}})
        EXPECT_EQ(permutationFromPlaces(c.placeOf), c.p) << format(c.placeOf);
    for (const std::vector<int>& bad : {std::vector<int>{1, 1, 3, 4}, {0, 1, 2, 3}, {1, 2, 5, 3}})
        EXPECT_THROW(permutationFromPlaces(bad), std::invalid_argument) << format(bad);
}

TEST(Example4, TheFourArrangementsOfTheLecture)
{
    struct Case {
        Permutation p;
        const char* text;
        long long value;
    };
    // The terms run over the pairs (i,j) in upper-triangle order as f_ij * d at (p_i, p_j). For
    // {4,2,3,1} the first term is f12*d42 = 2*17. For the identity the terms add to 285, which
    // doubles to 570.
    for (const Case& c : {Case{{1, 2, 3, 4}, "2(2*7 + 6*9 + 4*13 + 1*11 + 5*17 + 3*23) = ", 570},
                          Case{{4, 2, 3, 1}, "2(2*17 + 6*23 + 4*13 + 1*11 + 5*7 + 3*9) = ", 594},
                          Case{{3, 1, 4, 2}, "2(2*9 + 6*23 + 4*11 + 1*13 + 5*7 + 3*17) = ", 598},
                          Case{{3, 4, 2, 1}, "2(2*23 + 6*11 + 4*9 + 1*17 + 5*13 + 3*7) = ", 502}}) {
        EXPECT_EQ(writtenSum(F(), D(), c.p), c.text);
        EXPECT_EQ(valueText(F(), D(), c.p), c.text + std::to_string(c.value));
        EXPECT_EQ(objective(F(), D(), c.p), c.value);
    }
}

TEST(Example4, EveryWrittenSumAddsUpToTheObjective)
{
    for (const Permutation& p : allPermutations(4)) {
        const Parsed s = parse(valueText(F(), D(), p));
        ASSERT_EQ(s.terms.size(), 6u);
        EXPECT_EQ(s.doubled, objective(F(), D(), p)) << format(p);
        EXPECT_EQ(s.value, objective(F(), D(), p)) << format(p);
    }
}

TEST(Example4, WrittenSumNeedsSymmetricDataAndAFittingPermutation)
{
    // writtenSum wants symmetric matrices with a zero diagonal and a full permutation of 1..n.
    // Each case breaks one rule: f12 changed without f21, a nonzero d33, a short permutation, a
    // repeated entry. A size-1 instance has no pairs, so its body is empty.
    Matrix asymmetric = F();
    asymmetric[0][1] = 3;
    Matrix diagonal = D();
    diagonal[2][2] = 1;
    EXPECT_THROW(writtenSum(asymmetric, D(), {1, 2, 3, 4}), std::invalid_argument);
    EXPECT_THROW(writtenSum(F(), diagonal, {1, 2, 3, 4}), std::invalid_argument);
    EXPECT_THROW(writtenSum(F(), D(), {1, 2, 3}), std::invalid_argument);
    EXPECT_THROW(writtenSum(F(), D(), {1, 2, 2, 4}), std::invalid_argument);
    EXPECT_EQ(writtenSum({{0}}, {{0}}, {1}), "2() = ");
}
