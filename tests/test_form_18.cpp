// Slide 18: the sorted submatrix, the spiral traversal and the pseudo-permutation built on it.
// The coloured cells, the numbers and the captions are held against qap/spiral and
// qap/sorted_submatrix, and the lecture's own tables of bar widths and cell orders.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include <QImage>

#include "lecture_fixture.h"
#include "platform/screen.h"
#include "qap/sorted_submatrix.h"
#include "qap/spiral.h"
#include "slides/form_18.h"

using namespace platform;
using qap::spiral::Cell;
using slides::Form18;
namespace spiral = qap::spiral;

namespace {

constexpr int kLast = 32;

constexpr OleColor kBlue = 0x00FF0000u;
constexpr OleColor kOrange = 0x0000A0FFu;
constexpr OleColor kBlack = 0x80000008u;  // the window-text colour of the struck-out cells
constexpr std::array<spiral::Position, 5> kE = {6, 3, 3, 2, 1};

int gridIndex(Cell c)
{
    return 35 + (c.row - 1) * 5 + (c.col - 1);
}

int permutationIndex(int grid, Cell c)
{
    const int k = (c.row - 1) * 5 + (c.col - 1);
    return grid == 0 ? 60 + k : 109 - k;
}

// What the cells lbl_LAP(0..24) and (35..109) show after step k: the opaque ones with their
// colours, and the numbers written into the pseudo-permutation grid. Built from the traversal
// and the builder of qap/spiral, independently of the slide's own passes.
struct Cells {
    std::map<int, OleColor> opaque;
    std::map<int, QString> numbers;
    std::set<int> visible;
};

Cells expectedCells(int k, bool forward)
{
    Cells x;
    if (k >= 1)
        for (int m = 0; m < 25; ++m) x.visible.insert(m);
    if (k >= 15)
        for (int m = 35; m < 60; ++m) x.visible.insert(m);
    for (int grid = 0; grid < 2; ++grid)
        if (k >= 28 + 2 * grid)
            for (int m = 0; m < 25; ++m) x.visible.insert(permutationIndex(grid, {m / 5 + 1, m % 5 + 1}));

    const auto sub = [](Cell c) { return (c.row - 1) * 5 + (c.col - 1); };
    if (k >= 10) x.opaque[sub(spiral::cellAt(5, 1))] = kBlue;
    if (k >= 11)
        for (spiral::Position e = 2; e <= 16; ++e) x.opaque[sub(spiral::cellAt(5, e))] = kBlue;

    spiral::PseudoPermutationBuilder b(5);
    for (int pass = 1; pass <= 5; ++pass) {
        const spiral::Position e = kE[std::size_t(pass - 1)];
        if (forward && k == 16 + 2 * pass) {
            std::vector<Cell> counted(static_cast<std::size_t>(e));
            b.freeTraversal(counted);
            for (std::size_t i = 0; i < counted.size(); ++i) x.numbers[gridIndex(counted[i])] = QString::number(i + 1);
        }
        const Cell chosen = b.freeCellAt(e);
        if (k >= 17 + 2 * pass) {
            x.opaque[gridIndex(chosen)] = kOrange;
            for (const int r : b.freeRows())
                for (const int c : b.freeCols())
                    if ((r == chosen.row) != (c == chosen.col)) x.opaque[gridIndex({r, c})] = kBlack;
        }
        b.assign(e);
    }
    const qap::Permutation pp(b.pp().begin(), b.pp().end());
    for (int grid = 0; grid < 2; ++grid)
        if (k >= 29 + 2 * grid)
            for (int r = 1; r <= 5; ++r)
                for (int c = 1; c <= 5; ++c)
                    x.opaque[permutationIndex(grid, {r, c})] = pp[std::size_t(r - 1)] == c ? kOrange : col::Black;
    return x;
}

class Slide18 : public SlideTest {
protected:
    Slide18() : SlideTest(18) { open(); }
    Control& cell(int m) { return c("lbl_LAP", m); }

    // Checks every cell of the grids against what step k shows.
    void expectCells(int k, bool forward)
    {
        SCOPED_TRACE(testing::Message() << (forward ? "forward to " : "back to ") << k);
        const Cells x = expectedCells(k, forward);
        for (int m = 0; m < 110; ++m) {
            if (m >= 25 && m < 35) continue;  // the factors
            const Control& l = cell(m);
            ASSERT_EQ(l.visible(), x.visible.contains(m)) << "lbl_LAP(" << m << ")";
            if (!l.visible()) continue;
            const auto o = x.opaque.find(m);
            ASSERT_EQ(l.opaque(), o != x.opaque.end()) << "lbl_LAP(" << m << ")";
            if (o != x.opaque.end()) {
                ASSERT_EQ(l.backColor(), o->second) << "lbl_LAP(" << m << ")";
            }
            if (m >= 35 && m < 60) {
                const auto n = x.numbers.find(m);
                ASSERT_EQ(l.text(), n == x.numbers.end() ? QString() : n->second) << "lbl_LAP(" << m << ")";
            }
        }
    }

    // Runs one step forward and records, at each of its waits and at its end, the cells of
    // `cells` that have become opaque since the last look (in index order within one look).
    std::vector<std::vector<int>> opaqueByWait(const std::vector<int>& cells)
    {
        std::vector<std::vector<int>> groups;
        std::set<int> seen;
        for (const int m : cells)
            if (cell(m).opaque()) seen.insert(m);
        const auto look = [&] {
            std::vector<int> fresh;
            for (const int m : cells)
                if (cell(m).opaque() && seen.insert(m).second) fresh.push_back(m);
            if (!fresh.empty()) groups.push_back(fresh);
        };
        {
            const auto watcher = atEveryWait(look);
            nextStep();
        }
        look();
        return groups;
    }
};

std::array<int, 4> ends(const Control& l)
{
    return {l.x1(), l.y1(), l.x2(), l.y2()};
}

std::vector<int> range(int from, int to)
{
    std::vector<int> v;
    for (int m = from; m <= to; ++m) v.push_back(m);
    return v;
}

TEST_F(Slide18, OpensOnOrangeWithItsTitle)
{
    EXPECT_EQ(title(), QStringLiteral("Σπειροειδής διάσχιση"));
    EXPECT_EQ(form().backColor(), 0x0000A0FFu);
    EXPECT_EQ(c("txt_footer").backColor(), 0x0000A0FFu);
    EXPECT_EQ(bar(), 15);
}

// After a walk to the end and back past the floor, the step to 0 runs nothing.
TEST_F(Slide18, FromBelowTheStartTheStepToZeroRunsNothing)
{
    steps(kLast + 1);
    backSteps(kLast + 1);
    EXPECT_EQ(step(), -1);
    nextStep();
    EXPECT_EQ(step(), 0);
    EXPECT_EQ(bar(), 15) << "from -1 to 0 nothing runs";
}

// The documented widths of repeated steps: step 3 again is 100 wider; a numbering step of the
// first two passes again is 25 wider; a fixing step again is 25 narrower; a whole pass undone
// and redone comes back to its width.
TEST_F(Slide18, RepeatedStepsMoveTheBarAsTheLectureDoes)
{
    steps(3);
    previousStep();
    nextStep();
    EXPECT_EQ(bar(), 1140 + 100);
    previousStep();
    nextStep();
    EXPECT_EQ(bar(), 1140 + 200);

    struct Case {
        int step, growth;  // what running the step forward and back again does to the bar
    };
    for (const Case t : {Case{18, 25}, Case{20, 25}, Case{22, 0}, Case{19, -25}, Case{21, -25}, Case{23, 0},
                         Case{25, 0}, Case{27, 0}, Case{29, 0}, Case{31, 0}}) {
        SCOPED_TRACE(t.step);
        closeSlide(18);
        open(18);
        steps(t.step);
        const int w = bar();
        previousStep();
        nextStep();
        EXPECT_EQ(bar(), w + t.growth);
        EXPECT_EQ(step(), t.step);
    }

    // Both steps of a pass back and forward again: the same width.
    for (const int pass : {1, 2}) {
        closeSlide(18);
        open(18);
        steps(17 + 2 * pass);
        const int w = bar();
        backSteps(2);
        steps(2);
        EXPECT_EQ(bar(), w) << "pass " << pass;
    }
}

// Repeating a fixing step forward and back narrows the bar by 25 each time; after some 280
// repetitions that arithmetic would go below nothing, and the bar stays at its reset width.
TEST_F(Slide18, TheBarNeverGoesBelowItsResetWidthHoweverOftenAStepIsRepeated)
{
    steps(19);
    int expected = 7261;
    ASSERT_EQ(bar(), expected);
    bool floored = false;
    for (int i = 0; i < 320; ++i) {
        previousStep();
        expected = std::max(15, expected - 225);
        ASSERT_EQ(bar(), expected) << "repetition " << i;
        ASSERT_GE(bar(), 15);
        floored = floored || expected == 15;
        nextStep();
        expected += 200;
        ASSERT_EQ(bar(), expected) << "repetition " << i;
    }
    EXPECT_TRUE(floored);
    EXPECT_EQ(bar(), 215) << "from the floor, the fixing step adds its 200";
    // The other passes and their grids go on from there as usual.
    steps(12);
    EXPECT_EQ(bar(), 215 + (10126 - 7261));
    // And going back all the way never goes below the floor either.
    backSteps(40);
    EXPECT_EQ(bar(), 15);
    EXPECT_EQ(step(), -1);
}

TEST_F(Slide18, ColouredCellsAfterEveryStepForwardAndBack)
{
    expectCells(0, true);
    for (int k = 1; k <= kLast; ++k) {
        nextStep();
        expectCells(std::min(k, 31), true);
    }
    for (int k = kLast - 1; k >= 0; --k) {
        previousStep();
        expectCells(k, false);
    }
    // A second walk after the first: the same cells.
    previousStep();
    nextStep();
    for (int k = 1; k <= kLast; ++k) {
        nextStep();
        expectCells(std::min(k, 31), true);
    }
}

TEST_F(Slide18, TheOrdersOfTheLecturesTables)
{
    steps(10);
    // Step 11: positions 2 ... 16 of the traversal, one cell a wait.
    const auto region = opaqueByWait(range(0, 24));
    const std::vector<std::vector<int>> regionOrder = {{15}, {10}, {5}, {4}, {3}, {2}, {1}, {0},
                                                       {21}, {16}, {11}, {9}, {8}, {7}, {6}};
    EXPECT_EQ(region, regionOrder);
    // Blue after it: exactly rows 1 and 2 and columns 1 and 2, the first two passes.
    for (int m = 0; m < 25; ++m) EXPECT_EQ(cell(m).opaque(), m / 5 < 2 || m % 5 < 2) << m;

    steps(6);
    // The five passes: the cells numbered 1 ... e, then the chosen and struck-out cells in order.
    const std::vector<std::vector<int>> numbered = {
        {55, 50, 45, 40, 39, 38}, {55, 50, 45}, {56, 51, 44}, {56, 52}, {56}};
    const std::vector<std::vector<std::vector<int>>> fixed = {
        {{35, 38}, {36}, {37}, {39}, {43}, {48}, {53}, {58}},
        {{45, 46}, {47}, {49}, {40}, {50}, {55}},
        {{41, 44}, {42}, {54}, {59}},
        {{52}, {51}, {57}},
        {{56}},
    };
    const std::vector<int> chosen = {38, 45, 44, 52, 56};
    for (std::size_t pass = 0; pass < 5; ++pass) {
        SCOPED_TRACE(testing::Message() << "pass " << pass + 1);
        nextStep();
        EXPECT_TRUE(c("lbl_eequals", int(pass)).visible());
        EXPECT_EQ(c("lbl_eequals", int(pass)).text(), QStringLiteral("e = %1").arg(kE[pass]));
        for (std::size_t i = 0; i < numbered[pass].size(); ++i)
            EXPECT_EQ(cell(numbered[pass][i]).text(), QString::number(i + 1));
        EXPECT_EQ(opaqueByWait(range(35, 59)), fixed[pass]);
        EXPECT_EQ(cell(chosen[pass]).backColor(), kOrange);
        for (const int m : numbered[pass]) EXPECT_TRUE(cell(m).text().isEmpty()) << "numbers cleared";
    }
}

TEST_F(Slide18, PassesGiveThePseudoPermutationAndItsTwoReadings)
{
    const std::vector<QString> pp = {"p = (4,-,-,-,-)", "p = (4,-,1,-,-)", "p = (4,5,1,-,-)", "p = (4,5,1,3,-)",
                                     "p = (4,5,1,3,2)"};
    steps(17);
    EXPECT_FALSE(c("lbl_pp").visible());
    spiral::PseudoPermutationBuilder b(5);
    for (std::size_t pass = 0; pass < 5; ++pass) {
        steps(2);
        b.assign(kE[pass]);
        ASSERT_TRUE(c("lbl_pp").visible());
        EXPECT_EQ(c("lbl_pp").text(), pp[pass]);
        EXPECT_EQ(c("lbl_pp").text(), Form18::permutationCaption({b.pp().begin(), b.pp().end()}));
    }
    // One orange cell in every row and every column, every other cell black.
    EXPECT_EQ(spiral::pseudoPermutation(kE), (qap::Permutation{4, 5, 1, 3, 2}));
    for (int m = 35; m < 60; ++m) {
        const int r = (m - 35) / 5 + 1, col = (m - 35) % 5 + 1;
        EXPECT_EQ(cell(m).backColor(), b.pp()[std::size_t(r - 1)] == col ? kOrange : kBlack) << m;
    }

    // The two grids: their numbers, their orange cells, and the permutation read through them.
    const std::array<QString, 2> expected = {"p = (2,3,4,5,1)", "p = (3,5,1,2,4)"};
    const std::array<std::vector<int>, 2> orange = {std::vector<int>{63, 69, 70, 77, 81},
                                                    std::vector<int>{106, 100, 99, 92, 88}};
    const std::array<QStringList, 2> columnNumbers = {QStringList{"2", "3", "1", "5", "4"},
                                                      QStringList{"4", "2", "5", "1", "3"}};
    const std::array<QStringList, 2> rowNumbers = {QStringList{"4", "3", "1", "5", "2"},
                                                   QStringList{"3", "1", "5", "2", "4"}};
    for (int grid = 0; grid < 2; ++grid) {
        SCOPED_TRACE(grid);
        nextStep();
        EXPECT_EQ(c("lbl_permutation", grid).text(), "p = (-,-,-,-,-)");
        EXPECT_TRUE(c("lbl_permutation", grid).visible());
        nextStep();
        EXPECT_EQ(c("lbl_permutation", grid).text(), expected[std::size_t(grid)]);
        qap::Permutation rows, cols;
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(c("lbl_LAPindex", 10 + 10 * grid + k).text(), columnNumbers[std::size_t(grid)][k]);
            EXPECT_EQ(c("lbl_LAPindex", 15 + 10 * grid + k).text(), rowNumbers[std::size_t(grid)][k]);
            cols.push_back(c("lbl_LAPindex", 10 + 10 * grid + k).text().toInt());
            rows.push_back(c("lbl_LAPindex", 15 + 10 * grid + k).text().toInt());
        }
        const qap::Permutation p = spiral::readPermutation(spiral::pseudoPermutation(kE), rows, cols);
        EXPECT_EQ(c("lbl_permutation", grid).text(), QString::fromStdString("p = " + qap::format(p)));
        // Reading the orange cells through the numbers beside and above them gives the same.
        qap::Permutation read(5, 0);
        for (int m = 0; m < 25; ++m) {
            const int r = m / 5 + 1, col = m % 5 + 1;
            const int idx = permutationIndex(grid, {r, col});
            const bool isOrange = std::find(orange[std::size_t(grid)].begin(), orange[std::size_t(grid)].end(), idx) !=
                                  orange[std::size_t(grid)].end();
            EXPECT_EQ(cell(idx).backColor(), isOrange ? kOrange : col::Black) << idx;
            if (isOrange) read[std::size_t(rows[std::size_t(r - 1)] - 1)] = cols[std::size_t(col - 1)];
        }
        EXPECT_EQ(read, p);
    }
    // The first grid carries the numbers the sorting of the example's rows gave.
    EXPECT_EQ(qap::sortAscending(Form18::rowFactors()).numbers, (qap::Permutation{4, 3, 1, 5, 2}));
    EXPECT_EQ(qap::sortAscending(Form18::columnFactors()).numbers, (qap::Permutation{2, 3, 1, 5, 4}));
}

// The lecture's documented ways back: numbers not written again after undoing a fixing step,
// the finished permutation left in its label one step longer.
TEST_F(Slide18, WaysBackThatDoNotRestoreEverything)
{
    steps(19);
    previousStep();
    EXPECT_TRUE(c("lbl_eequals", 0).visible());
    for (const int m : {55, 50, 45, 40, 39, 38}) EXPECT_TRUE(cell(m).text().isEmpty()) << m;
    for (int k = 0; k < 27; ++k) {
        const Control& l = c("line_spiral", k);
        EXPECT_TRUE(l.visible());
        EXPECT_EQ(ends(l), ends(*form().design("line_spiral", k))) << "arrow line " << k << " at full length";
    }
    EXPECT_FALSE(c("lbl_pp").visible());

    steps(11);  // to 29
    previousStep();
    EXPECT_EQ(c("lbl_permutation", 0).text(), "p = (2,3,4,5,1)");
    EXPECT_TRUE(c("lbl_permutation", 0).visible());
    for (int m = 60; m < 85; ++m) EXPECT_FALSE(cell(m).opaque());
    previousStep();
    EXPECT_FALSE(c("lbl_permutation", 0).visible());
    EXPECT_EQ(c("lbl_permutation", 0).text(), "p = (-,-,-,-,-)");

    steps(4);  // to 31
    previousStep();
    EXPECT_EQ(c("lbl_permutation", 1).text(), "p = (3,5,1,2,4)");
    EXPECT_TRUE(c("lbl_permutation", 1).visible());
    previousStep();
    EXPECT_FALSE(c("lbl_permutation", 1).visible());
    EXPECT_EQ(c("lbl_permutation", 1).text(), "p = (3,5,1,2,4)") << "hidden with its caption";

    // From 32 one step back changes nothing; the next uncolours the second grid.
    steps(3);
    ASSERT_EQ(step(), 32);
    previousStep();
    EXPECT_TRUE(cell(109).opaque());
    previousStep();
    EXPECT_FALSE(cell(109).opaque());

    // Back to 10 clears the fifteen cells at once; the start cell stays blue one step more.
    backSteps(20);
    ASSERT_EQ(step(), 10);
    EXPECT_TRUE(cell(20).opaque());
    for (int m = 0; m < 25; ++m)
        if (m != 20) {
            EXPECT_FALSE(cell(m).opaque()) << m;
        }
    previousStep();
    EXPECT_FALSE(cell(20).opaque());
}

TEST_F(Slide18, SubmatrixFactorsGlideIntoSortedOrderExactlyBothWays)
{
    const qap::Matrix products = qap::outerProduct(Form18::rowFactors(), Form18::columnFactors());
    const QStringList design = {"21", "12", "18", "27", "24", "35", "20", "30", "45", "40", "14", "8", "12",
                                "18", "16", "7",  "4",  "6",  "9",  "8",  "28", "16", "24", "36", "32"};
    steps(4);
    for (int m = 0; m < 25; ++m) {
        ASSERT_EQ(cell(m).text(), design[m]);
        ASSERT_EQ(cell(m).text().toLongLong(), products[std::size_t(m / 5)][std::size_t(m % 5)]);
    }

    struct Glide {
        int step;
        bool columns;
        std::array<int, 5> from, to;
    };
    for (const Glide g : {Glide{5, true, {1140, 1620, 2100, 2580, 3060}, {2100, 1140, 1620, 3060, 2580}},
                          Glide{6, false, {1110, 1590, 2070, 2550, 3030}, {2070, 3030, 1590, 1110, 2550}}}) {
        SCOPED_TRACE(g.step);
        const int factor0 = g.columns ? 25 : 30, number0 = g.columns ? 0 : 5;
        const auto at = [&](const Control& l) { return g.columns ? l.left() : l.top(); };
        const std::vector<int> places = qap::sortedPlaces(g.columns ? Form18::columnFactors() : Form18::rowFactors());
        for (int k = 0; k < 5; ++k) EXPECT_EQ(g.to[std::size_t(k)], g.from[0] + 480 * places[std::size_t(k)]);
        // Frame by frame, forward and back: each factor on its straight line, its number with it.
        for (const bool forward : {true, false}) {
            int frame = forward ? 0 : 100;
            auto watcher = atEveryWait([&] {
                frame += forward ? 1 : -1;
                for (int k = 0; k < 5; ++k) {
                    const double a = g.from[std::size_t(k)], b = g.to[std::size_t(k)];
                    const int want = int(std::nearbyint(a - ((a - b) / 100) * frame));
                    ASSERT_EQ(at(cell(factor0 + k)), want) << "factor " << k << " frame " << frame;
                    ASSERT_EQ(at(c("lbl_LAPindex", number0 + k)), want) << "number " << k << " frame " << frame;
                }
            });
            if (forward)
                nextStep();
            else
                previousStep();
            watcher.reset();
            EXPECT_EQ(frame, forward ? 100 : 0);
            for (int k = 0; k < 5; ++k) {
                const int want = forward ? g.to[std::size_t(k)] : g.from[std::size_t(k)];
                EXPECT_EQ(at(cell(factor0 + k)), want);
                EXPECT_EQ(at(c("lbl_LAPindex", number0 + k)), want);
            }
            if (!forward) nextStep();
        }
        // After step 5 the cells are empty, and stay empty after step 6 and its way back.
        for (int m = 0; m < 25; ++m) EXPECT_TRUE(cell(m).text().isEmpty());
    }
    // The numbers above and beside read as the sorted rows carry them.
    const auto readAcross = [&](int first, bool columns) {
        std::map<int, QString> byPlace;
        for (int k = first; k < first + 5; ++k)
            byPlace[columns ? c("lbl_LAPindex", k).left() : c("lbl_LAPindex", k).top()] = c("lbl_LAPindex", k).text();
        QStringList out;
        for (const auto& [place, t] : byPlace) out << t;
        return out.join(u' ');
    };
    EXPECT_EQ(readAcross(0, true), "2 3 1 5 4");
    EXPECT_EQ(readAcross(5, false), "4 3 1 5 2");

    // Step 5 back restores the design captions.
    backSteps(2);
    for (int m = 0; m < 25; ++m) EXPECT_EQ(cell(m).text(), design[m]);
    steps(2);

    // Step 7: the sorted products row by row.
    const qap::Matrix sorted = qap::sortedSubmatrix(Form18::rowFactors(), Form18::columnFactors());
    nextStep();
    const QStringList sortedCaptions = {"4",  "6",  "7",  "8",  "9",  "8",  "12", "14", "16", "18", "12", "18", "21",
                                        "24", "27", "16", "24", "28", "32", "36", "20", "30", "35", "40", "45"};
    for (int m = 0; m < 25; ++m) {
        EXPECT_EQ(cell(m).text(), sortedCaptions[m]);
        EXPECT_EQ(cell(m).text().toLongLong(), sorted[std::size_t(m / 5)][std::size_t(m % 5)]);
    }
}

TEST_F(Slide18, TextsAreTypedLetterByLetter)
{
    struct Case {
        int step;
        const char* label;
        int index;
        int letters, perLetter;
    };
    const std::vector<Case> cases = {{2, "lbl_text", 0, 125, 4},      {4, "lbl_text", 1, 76, 5},
                                     {8, "lbl_text", 2, 18, 5},       {9, "lbl_text", 3, 47, 4},
                                     {12, "lbl_text", 4, 52, 4},      {13, "lbl_equations", 0, 25, 5},
                                     {13, "lbl_equations", 1, 50, 5}};
    for (const Case& t : cases) {
        SCOPED_TRACE(t.step);
        while (step() < t.step - 1) nextStep();
        if (step() == t.step) continue;  // the second heading of step 13
        const int before = bar();
        std::vector<int> lengths;
        {
            const auto watcher = watch([&] {
                if (c(t.label, t.index).visible()) lengths.push_back(int(c(t.label, t.index).text().size()));
            });
            nextStep();
        }
        EXPECT_EQ(c(t.label, t.index).text().size(), t.letters);
        ASSERT_FALSE(lengths.empty());
        EXPECT_EQ(lengths.front(), 1) << "typed from an empty caption";
        if (t.label == std::string("lbl_text")) {
            EXPECT_TRUE(c("dot", t.index).visible());
        }
        const int headings = t.step == 13 ? 75 : t.letters;
        EXPECT_EQ(bar() - before, headings * t.perLetter);
    }
    EXPECT_EQ(c("lbl_text", 4).text(), "σπειροειδής διάσχιση. e ανήκει στο διάστημα [0,an^2]");
    EXPECT_EQ(c("lbl_equations", 0).text(), "Εξισώσεις συντεταγμένων :");
    EXPECT_TRUE(c("lbl_equations", 0).font().underline);
}

TEST_F(Slide18, ArrowsGrowFromTheirTailsInTraversalOrder)
{
    steps(16);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        std::vector<int> shafts;
        int firstHead = 0;
        {
            const auto watcher = watch([&] {
                for (int k = 0; k < 27; k += 3) {
                    const Control& shaft = c("line_spiral", k);
                    if (shaft.visible() && std::find(shafts.begin(), shafts.end(), k) == shafts.end()) {
                        shafts.push_back(k);
                        if (k == 0) firstHead = shaft.y1();
                    }
                    // The head lines come only when the shaft has reached its head.
                    if (shaft.visible() && ends(shaft) != ends(*form().design("line_spiral", k))) {
                        ASSERT_FALSE(c("line_spiral", k + 1).visible()) << k;
                        ASSERT_FALSE(c("line_spiral", k + 2).visible()) << k;
                    }
                }
            });
            nextStep();
        }
        EXPECT_EQ(shafts, (std::vector<int>{0, 15, 3, 18, 6, 21, 9, 24, 12}));
        EXPECT_EQ(firstHead, 9551) << "the first frame starts at the tail: 9570 - 1890 / 100";
        for (int k = 0; k < 27; ++k) {
            const Control& l = c("line_spiral", k);
            EXPECT_TRUE(l.visible()) << k;
            EXPECT_EQ(ends(l), ends(*form().design("line_spiral", k))) << k;
        }
        previousStep();
        for (int k = 0; k < 27; ++k) EXPECT_FALSE(c("line_spiral", k).visible());
    }
}

TEST_F(Slide18, EquationsAndTheirFormulas)
{
    steps(14);
    for (int k = 0; k < 9; ++k) EXPECT_TRUE(c("lbl", k).visible());
    for (int k = 0; k < 8; ++k) EXPECT_TRUE(c("ole", k).visible());
    EXPECT_EQ(c("lbl", 0).text(), "θέτουμε");
    EXPECT_EQ(c("lbl", 2).text(), "έτσι");
    EXPECT_EQ(c("ole", 4).left(), 8910);
    previousStep();
    for (int k = 0; k < 9; ++k) EXPECT_FALSE(c("lbl", k).visible());
    for (int k = 0; k < 8; ++k) EXPECT_FALSE(c("ole", k).visible());
}

TEST_F(Slide18, RendersTheGradientTheSpiralAndTheColouredGrid)
{
    steps(16);
    Picture pic = picture(2048);
    const QColor light = pic.at(400, 7300), deep = pic.at(2600, 9500);
    EXPECT_GT(light.lightness(), deep.lightness() + 60) << "light blue top left, deep blue bottom right";
    EXPECT_GT(light.blue(), light.red());
    EXPECT_GT(deep.blue(), deep.red() + 80);
    EXPECT_EQ(pic.at(1140 + 60, 1110 + 480 * 4 + 60), QColor(0, 0, 255)) << "the spiral's start, blue";
    EXPECT_EQ(pic.at(1140 + 480 * 4 + 60, 1110 + 480 * 4 + 60), QColor(0xFF, 0xA0, 0x00))
        << "not on the spiral: the slide's orange";

    steps(11);  // to 27
    pic = picture(2048);
    EXPECT_EQ(pic.at(300 + 480 * 3 + 60, 7200 + 60), QColor(0xFF, 0xA0, 0x00)) << "(1,4) chosen";
    EXPECT_EQ(pic.at(300 + 60, 7200 + 60), QColor(0, 0, 0)) << "(1,1) struck out";
    steps(2);
    pic = picture(2048);
    EXPECT_EQ(pic.at(6060 + 480 * 3 + 60, 6900 + 60), QColor(0xFF, 0xA0, 0x00)) << "first grid (1,4)";
    EXPECT_EQ(pic.at(6060 + 60, 6900 + 60), QColor(0, 0, 0)) << "first grid (1,1)";
}

} // namespace
