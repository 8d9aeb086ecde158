/*
 * Tests the GRASP construction on the shared example. The flows are sorted falling and the
 * distances rising, each Element keeping its value and its row and column. Flows and distances of
 * equal rank are multiplied, and the candidate list is these products sorted ascending. A chosen
 * product fixes two assignments, and completions lists every way to fill the rest, with each one's
 * full cost.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "qap/grasp.h"

using namespace qap;
using namespace qap::grasp;

namespace {

// Both overloads reduce a list to its values so that a whole sequence compares in one EXPECT_EQ; a
// Product's value comes from its value() method.
std::vector<long long> values(const std::vector<Element>& es)
{
    std::vector<long long> out;
    for (const Element& e : es) out.push_back(e.value);
    return out;
}

std::vector<long long> values(const std::vector<Product>& ps)
{
    std::vector<long long> out;
    for (const Product& p : ps) out.push_back(p.value());
    return out;
}

} // namespace

TEST(Grasp, SortedListsProductsAndCandidateListOfTheExample)
{
    EXPECT_EQ(values(decreasing(F())), (std::vector<long long>{12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(values(increasing(D())), (std::vector<long long>{4, 5, 7, 9, 11, 12, 13, 17, 17, 19, 21, 23}));
    // The k-th largest flow times the k-th smallest distance over the 12 off-diagonal cells: 12*4
    // = 48, 11*5 = 55, 10*7 = 70, down to 1*23.
    EXPECT_EQ(values(productsAtEqualRanks(F(), D())),
              (std::vector<long long>{48, 55, 70, 81, 88, 84, 78, 85, 68, 57, 42, 23}));
    EXPECT_EQ(values(candidateList(F(), D())),
              (std::vector<long long>{23, 42, 48, 55, 57, 68, 70, 78, 81, 84, 85, 88}));

    // Each element remembers where it stands; the two distances 17 keep their row order.
    const std::vector<Element> d = increasing(D());
    EXPECT_EQ(d[7], (Element{17, 2, 4}));
    EXPECT_EQ(d[8], (Element{17, 4, 2}));
}

TEST(Grasp, TheThirdCandidateAssignsFacilityTwoToFourAndOneToThree)
{
    // Index 2 is the third cheapest, 48 = f_21 * d_43. It sends facility 2 to location 4 and
    // facility 1 to location 3, so assignmentsOf gives {3,4,0,0}, with 0 marking an unassigned
    // facility.
    const Product chosen = candidateList(F(), D())[2];
    EXPECT_EQ(chosen.value(), 48);
    EXPECT_EQ(chosen.flow, (Element{12, 2, 1}));     // f_21
    EXPECT_EQ(chosen.distance, (Element{4, 4, 3}));  // d_43
    EXPECT_EQ(assignmentsOf(chosen, 4), (Permutation{3, 4, 0, 0}));
}

TEST(Grasp, CompletionsAndTheirCosts)
{
    const std::vector<Completion> c = completions(F(), D(), Permutation{3, 4, 0, 0});
    ASSERT_EQ(c.size(), 2u);
    // Facilities 3 and 4 take locations 1 and 2 in both orders, listed with facility 3 at the
    // lower location first.
    EXPECT_EQ(c[0].p, (Permutation{3, 4, 1, 2}));
    EXPECT_EQ(c[1].p, (Permutation{3, 4, 2, 1}));
    EXPECT_EQ(c[0].cost, 966);
    EXPECT_EQ(c[1].cost, 893);
    // The figures 918 and 845 once shown for them leave out the chosen term f_21 * d_43 = 48.
    EXPECT_EQ(c[0].cost - 48, 918);
    EXPECT_EQ(c[1].cost - 48, 845);

    // With three facilities left there are six completions, lowest locations first.
    const std::vector<Completion> six = completions(F(), D(), Permutation{0, 0, 0, 2});
    ASSERT_EQ(six.size(), 6u);
    EXPECT_EQ(six.front().p, (Permutation{1, 3, 4, 2}));
    EXPECT_EQ(six.back().p, (Permutation{4, 3, 1, 2}));
}

TEST(Grasp, RejectsDataThatDoNotFit)
{
    // Refused inputs: a ragged matrix, matrices of different size, distance index 5 in a
    // four-location instance, a flow whose two indices coincide, a repeated location, a partial
    // assignment of the wrong length, and a location above n.
    EXPECT_THROW(decreasing(Matrix{{0, 1}, {2}}), std::invalid_argument);
    EXPECT_THROW(productsAtEqualRanks(F(), Matrix{{0, 1}, {1, 0}}), std::invalid_argument);
    EXPECT_THROW(assignmentsOf(Product{{12, 2, 1}, {4, 5, 3}}, 4), std::invalid_argument);
    EXPECT_THROW(assignmentsOf(Product{{12, 2, 2}, {4, 4, 3}}, 4), std::invalid_argument);
    EXPECT_THROW(completions(F(), D(), Permutation{3, 3, 0, 0}), std::invalid_argument);
    EXPECT_THROW(completions(F(), D(), Permutation{3, 0, 0}), std::invalid_argument);
    EXPECT_THROW(completions(F(), D(), Permutation{5, 0, 0, 0}), std::invalid_argument);
}
