/*
 * Tests slide 12 against the GRASP computation in qap::grasp: the progress bar at each step
 * forward and back, the group of controls each step reveals, the construction captions, the
 * numbers written in the formulas' TeX sources, and that the red 48 image covers the list's black
 * 48. Most expectations are derived from the computation (F, D, the candidate list, the
 * completions) rather than typed in, so the slide and the computation must agree. The formula test
 * reads .tex files from the source tree and uses no fixture; the others open the slide first.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QStringList>

#include "lecture_fixture.h"
#include "pictures/form_12.h"
#include "platform/screen.h"
#include "qap/grasp.h"

using platform::Control;
namespace g = qap::grasp;

namespace {

// The bar after each step 0 ... 13, forward or back.
constexpr int kBar[14] = {15, 1015, 2015, 3015, 4015, 5015, 6015, 7015, 8015, 9015, 10015, 10057, 10099, 10141};

// What each step shows.
const std::map<int, QStringList> kShows = {
    {1, {"lbl_grasp"}},
    {2, {"ole_F", "ole_D"}},
    {3, {"lbl_decreasing", "ole_decreasing"}},
    {4, {"lbl_increasing", "ole_increasing"}},
    {5, {"lbl_products", "ole_products"}},
    {6, {"lbl_RLC", "ole_productsSorted"}},
    {7, {"ole_fd", "lbl_corespond1", "lbl_corespond2"}},
    {8, {"lbl_a"}},
    {9, {"image_48red", "ole_f12d43", "lbl_anathesi", "ole_24", "lbl_and", "ole_13", "lbl_p", "lbl_permutation(0)",
         "lbl_permutation(1)", "lbl_permutation(2)", "lbl_permutation(3)", "lbl_remain", "ole_31", "ole_42",
         "lbl_cost1", "lbl_or", "ole_32", "ole_41", "lbl_cost2"}},
    {10, {"lbl_localSearch"}},
    {11, {"lbl_greedy"}},
    {12, {"lbl_random"}},
    {13, {"lbl_adaptive"}},
};

// Step 0 gives the furniture alone; each later step adds the groups of every kShows entry up to
// and including it.
std::set<QString> expectedVisible(int step)
{
    // The furniture, expected at every step.
    std::set<QString> names = {"lbl_progress_back", "lbl_progress_bar", "lbl_progress_front", "txt_footer", "Line1", "Line2"};
    for (const auto& [s, group] : kShows)
        if (s <= step)
            for (const QString& n : group) names.insert(n);
    return names;
}

// The TeX source of one of the slide's formulas, without its comment lines.
QString formulaSource(const QString& control)
{
    QFile f(QStringLiteral(LECTURE_SOURCE_DIR "/assets/formulas/form_12/%1.tex").arg(control));
    // A missing source is recorded as a failure but returns an empty string, so the test goes on
    // and its comparisons fail too.
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no source for " << control.toStdString();
        return {};
    }
    QStringList kept;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n'))
        if (!line.trimmed().startsWith(u'%')) kept << line;
    return kept.join(u'\n').trimmed();
}

// The whole numbers a formula shows, left to right (spacing arguments such as {0.8em} left out).
std::vector<long long> numbersShown(const QString& control)
{
    QString tex = formulaSource(control);
    // Without this, a spacing argument such as {0.8em} would add the numbers 0 and 8, since a
    // decimal is split at its point.
    tex.remove(QRegularExpression(QStringLiteral(R"(\{[\d.]+em\})")));
    std::vector<long long> out;
    // Each maximal digit run is one number, so f_{12} reads as 12, not 1 and 2.
    for (const auto& m : QRegularExpression(QStringLiteral(R"(\d+)")).globalMatch(tex)) out.push_back(m.captured().toLongLong());
    return out;
}

std::vector<long long> values(const std::vector<g::Element>& es)
{
    std::vector<long long> out;
    for (const auto& e : es) out.push_back(e.value);
    return out;
}

std::vector<long long> values(const std::vector<g::Product>& ps)
{
    std::vector<long long> out;
    for (const auto& p : ps) out.push_back(p.value());
    return out;
}

// Row-major order, matching the order a matrix's numbers are read from its TeX source.
std::vector<long long> entries(const qap::Matrix& m)
{
    std::vector<long long> out;
    for (const auto& row : m) out.insert(out.end(), row.begin(), row.end());
    return out;
}

QString arrow(int facility, int location)
{
    // arrow(2, 4) gives "2\rightarrow 4"; the space after the command has to match the .tex text
    // character for character.
    return QStringLiteral("%1\\rightarrow %2").arg(facility).arg(location);
}

} // namespace

class Slide12 : public SlideTest {
protected:
    Slide12() : SlideTest(12) { open(); }
    std::set<QString> visibleNames()
    {
        const std::vector<QString> names = SlideTest::visibleNames();
        // A set, so the comparisons ignore the order the fixture lists names in.
        return {names.begin(), names.end()};
    }
};

TEST_F(Slide12, OpensWithItsTitle)
{
    EXPECT_EQ(title(), QStringLiteral("Ευρετικές μέθοδοι (heuristics) - GRASP"));
    EXPECT_EQ(step(), 0);
}

// Over the three words the widths come back exactly, however often one goes over them, and the
// way back from there gives every width again.
TEST_F(Slide12, OverTheThreeWordsTheBarComesBackExactlyHoweverOftenOneGoesOverThem)
{
    steps(15);       // to the idle end 14, and once more
    previousStep();  // back to 13 runs nothing
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(testing::Message() << "pass " << pass);
        // Steps 10 to 13 are where kBar grows by 42 rather than 1000; repeating the walk twice
        // shows the bar returns to the same widths.
        ASSERT_NO_FATAL_FAILURE(walkBack(12, 10, kBar));
        ASSERT_NO_FATAL_FAILURE(walkForward(11, 13, kBar));
    }
    ASSERT_NO_FATAL_FAILURE(walkBack(12, 0, kBar));
    previousStep();
    // Going back from step 0 leaves step -1 with the bar at 15, the same width as step 0.
    EXPECT_EQ(step(), -1);
    EXPECT_EQ(bar(), 15);
}

TEST_F(Slide12, EachStepShowsItsGroup)
{
    EXPECT_EQ(visibleNames(), expectedVisible(0)) << "after step 0";
    ASSERT_NO_FATAL_FAILURE(
        forwardThrough(1, 13, [&](int k) { EXPECT_EQ(visibleNames(), expectedVisible(k)) << "after step " << k; }));
}

// The construction's numbers are the computation's: the chosen third candidate assigns facility
// 2 to location 4 and 1 to 3, and the two completions cost 966 and 893.
TEST_F(Slide12, ConstructionCaptionsAreTheComputedOnes)
{
    // Index 2 is the third candidate of the sorted list; assignmentsOf fills a length-4
    // permutation in which 0 marks an unassigned facility, shown as an empty box.
    const g::Product chosen = g::candidateList(g::F(), g::D())[2];
    const qap::Permutation partial = g::assignmentsOf(chosen, 4);
    const std::vector<g::Completion> done = g::completions(g::F(), g::D(), partial);
    ASSERT_EQ(done.size(), 2u);

    EXPECT_EQ(c("lbl_cost1").text(), QStringLiteral("με κόστος 966"));
    EXPECT_EQ(c("lbl_cost2").text(), QStringLiteral("με κόστος 893"));
    // Checking both the literal and the computed cost catches a change to either the captions or
    // the data.
    EXPECT_EQ(c("lbl_cost1").text(), QStringLiteral("με κόστος %1").arg(done[0].cost));
    EXPECT_EQ(c("lbl_cost2").text(), QStringLiteral("με κόστος %1").arg(done[1].cost));
    for (int k = 0; k < 4; ++k) {
        const int location = partial[std::size_t(k)];
        EXPECT_EQ(c("lbl_permutation", k).text(), location ? QString::number(location) : QString()) << k;
    }
    EXPECT_EQ(c("lbl_permutation", 0).text(), "3");
    EXPECT_EQ(c("lbl_permutation", 1).text(), "4");

    steps(9);
    for (const char* name : {"lbl_cost1", "lbl_cost2", "lbl_p"}) EXPECT_TRUE(c(name).visible()) << name;
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(c("lbl_permutation", k).visible());
        EXPECT_EQ(c("lbl_permutation", k).borderStyle(), platform::border::Solid);
        // The four boxes sit 480 twips apart: 8970, 9450, 9930 and 10410.
        EXPECT_EQ(c("lbl_permutation", k).left(), 8970 + 480 * k);
    }
}

// The typeset formulas show exactly the computation's numbers.
TEST(Slide12Formulas, ShowTheComputedListsAndAssignments)
{
    EXPECT_EQ(numbersShown("ole_F"), entries(g::F()));
    EXPECT_EQ(numbersShown("ole_D"), entries(g::D()));
    EXPECT_EQ(numbersShown("ole_decreasing"), values(g::decreasing(g::F())));
    EXPECT_EQ(numbersShown("ole_increasing"), values(g::increasing(g::D())));
    EXPECT_EQ(numbersShown("ole_products"), values(g::productsAtEqualRanks(g::F(), g::D())));
    EXPECT_EQ(numbersShown("ole_productsSorted"), values(g::candidateList(g::F(), g::D())));
    // The relations between the numbers.
    EXPECT_EQ(formulaSource("ole_decreasing").count(QStringLiteral("\\geq")), 11);
    EXPECT_EQ(formulaSource("ole_increasing").count(QStringLiteral("\\leq")), 11);
    EXPECT_EQ(formulaSource("ole_productsSorted").count(QStringLiteral("\\leq")), 11);

    // The chosen product, the assignments it makes and the two completions.
    const g::Product chosen = g::candidateList(g::F(), g::D())[2];
    // The subscripts come from the flow entry's row and column and the distance entry's row and
    // column; ole_24 and ole_13 then pair flow.row with distance.row and flow.col with
    // distance.col.
    EXPECT_EQ(formulaSource("ole_f12d43"), QStringLiteral("f_{%1%2}\\cdot d_{%3%4}")
                                                .arg(chosen.flow.row)
                                                .arg(chosen.flow.col)
                                                .arg(chosen.distance.row)
                                                .arg(chosen.distance.col));
    EXPECT_EQ(formulaSource("ole_24"), arrow(chosen.flow.row, chosen.distance.row));
    EXPECT_EQ(formulaSource("ole_13"), arrow(chosen.flow.col, chosen.distance.col));
    const std::vector<g::Completion> done = g::completions(g::F(), g::D(), g::assignmentsOf(chosen, 4));
    ASSERT_EQ(done.size(), 2u);
    // The completions fill the two facilities left open, 3 and 4, which are p[2] and p[3].
    EXPECT_EQ(formulaSource("ole_31"), arrow(3, done[0].p[2]));
    EXPECT_EQ(formulaSource("ole_42"), arrow(4, done[0].p[3]));
    EXPECT_EQ(formulaSource("ole_32"), arrow(3, done[1].p[2]));
    EXPECT_EQ(formulaSource("ole_41"), arrow(4, done[1].p[3]));
}

// The red 48 lies exactly over the black 48 of the list: what step 9 changes in the list's row
// is the 48 turned red, and nothing else; going back shows the black 48 again.
TEST_F(Slide12, TheRed48CoversTheListsBlack48Exactly)
{
    const Control* design = form().design("image_48red");
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(QPoint(design->left(), design->top()), pictures::form12::kRed48At);

    steps(8);
    // The picture before step 9 is kept whole because its pixelOf maps twips to the pixels of both
    // renders.
    const Picture beforePicture = picture(3072);
    const QImage& before = beforePicture.image();
    nextStep();
    const QImage after = picture(3072).image();
    previousStep();
    // Going back from step 9 must restore the picture pixel for pixel.
    EXPECT_EQ(picture(3072).image(), before);

    // The list's row, in pixels (0.2 a twip).
    const Control& red = c("image_48red");
    const QRect box(beforePicture.pixelOf(red.left(), red.top()), beforePicture.pixelOf(red.right(), red.bottom()));
    const QRect row(beforePicture.pixelOf(5100, 4740), beforePicture.pixelOf(5100 + 7785, 4740 + 525));
    const auto isRed = [](QColor q) { return q.red() > 150 && q.green() < 110 && q.blue() < 110; };
    const auto isDark = [](QColor q) { return q.lightness() < 80; };
    QRect blackInk, redInk;
    int changedOutside = 0, darkLeft = 0;
    for (int y = row.top(); y < row.bottom(); ++y)
        for (int x = row.left(); x < row.right(); ++x) {
            const QColor b = before.pixelColor(x, y), a = after.pixelColor(x, y);
            // Outside the red image's box, widened by one pixel, nothing may change; inside it,
            // the black ink before and the red ink after are gathered as bounding rectangles.
            if (!box.adjusted(-1, -1, 1, 1).contains(x, y)) {
                if (b != a) ++changedOutside;
                continue;
            }
            if (isDark(b)) blackInk |= QRect(x, y, 1, 1);
            if (isRed(a)) redInk |= QRect(x, y, 1, 1);
            if (isDark(a)) ++darkLeft;
        }
    EXPECT_EQ(changedOutside, 0) << "the red 48 reaches past the 48";
    ASSERT_FALSE(blackInk.isEmpty());
    // The red and black bounding rectangles may differ by at most one pixel on each side.
    EXPECT_LE(std::abs(redInk.left() - blackInk.left()), 1);
    EXPECT_LE(std::abs(redInk.right() - blackInk.right()), 1);
    EXPECT_LE(std::abs(redInk.top() - blackInk.top()), 1);
    EXPECT_LE(std::abs(redInk.bottom() - blackInk.bottom()), 1);
    // No dark pixel may remain inside the box after step 9, so the red 48 hides every part of the
    // black one.
    EXPECT_EQ(darkLeft, 0) << "black left uncovered";
}
