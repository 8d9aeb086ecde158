/*
 * Checks slide 14, where C is built from the 3 x 3 matrices F and D and Y from the permutation
 * matrix X of p. The Slide14 fixture reads each control's place and numeric text and rebuilds 9 x
 * 9 grids from where cells stand, using Form14's grid constants. Those grids are then compared
 * with the qap functions costMatrix, kroneckerProduct, innerProduct and objective. Tests drive the
 * slide with steps, nextStep and previousStep. They see in-between states through atEveryWait or
 * watch callbacks, whose returned object is kept in a block around the one step it should observe.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include <QImage>

#include "lecture_fixture.h"
#include "platform/screen.h"
#include "qap/kronecker.h"
#include "slides/form_14.h"

using namespace platform;
using slides::Form14;

namespace {

// Side of F, D and X and length of p; the grids C and Y are kN * kN = 9 on a side.
constexpr int kN = 3;

// Left and top of a control; the defaulted equality lets EXPECT_EQ compare places directly.
struct Place {
    int left, top;
    friend bool operator==(const Place&, const Place&) = default;
};

} // namespace

class Slide14 : public SlideTest {
protected:
    Slide14() : SlideTest(14) { open(); }
    Place at(const Control& x) { return {x.left(), x.top()}; }
    // Qt's toLongLong gives 0 for text that is not a number, so a blank cell reads as 0.
    long long value(const Control& x) { return x.text().toLongLong(); }

    // A 9 x 9 matrix read off its cells by where they stand on the slide (origin left, top).
    qap::Matrix readGrid(const char* cells, int left)
    {
        // Every entry starts at -1, so a grid position that no control fills keeps -1 rather than
        // a believable value.
        qap::Matrix m(9, std::vector<long long>(9, -1));
        for (const Control* x : form().array(QString::fromLatin1(cells))) {
            // Integer division alone would hide an offset; the two EXPECTs require exact
            // alignment. With top = kGridTop + 2 * kCellPitch + 5, r is 2 but the check fails.
            const int r = (x->top() - Form14::kGridTop) / Form14::kCellPitch;
            const int col = (x->left() - left) / Form14::kCellPitch;
            EXPECT_EQ(x->top(), Form14::kGridTop + Form14::kCellPitch * r);
            EXPECT_EQ(x->left(), left + Form14::kCellPitch * col);
            m[std::size_t(r)][std::size_t(col)] = value(*x);
        }
        return m;
    }
    // The F or D cells' home places, row by row from their matrix's top-left cell.
    static Place home(Place origin, int m) { return {origin.left + 480 * (m % 3), origin.top + 480 * (m / 3)}; }
    // Where element m of F (row by row) stands in front of C, and element m of D over it.
    static Place rowFactor(int m) { return {870, 5310 + 480 * m}; }
    // Lefts match the column numbers of C at 1740 + 480 * k.
    static Place columnFactor(int m) { return {1740 + 480 * m, 4410}; }
};

TEST_F(Slide14, OpensWithItsTitle)
{
    EXPECT_EQ(title(), QStringLiteral("Αναπαράσταση των δεδομένων του προβλήματος"));
}

// After a walk to the end and back past the floor, the next step from -1 reaches 0 and shows
// nothing; the one after starts again.
TEST_F(Slide14, FromBelowTheStartTheSecondStepStartsAgain)
{
    // Going back one step more than forward leaves the slide one below the start, at -1.
    steps(17);
    backSteps(18);
    EXPECT_EQ(step(), -1);
    nextStep();
    EXPECT_EQ(bar(), 15);
    EXPECT_FALSE(c("lbl_kronecker").visible());
    nextStep();
    EXPECT_EQ(bar(), 690);
    EXPECT_TRUE(c("ole_kronecker").visible());
}

TEST_F(Slide14, TheBarMovesFrameByFrameAndCellByCell)
{
    // Step 5: 7 a frame (6.75 stored as whole twips), 100 frames.
    steps(4);
    std::vector<int> seen;
    {
        const auto w = atEveryWait([&] { seen.push_back(bar()); });
        nextStep();
    }
    ASSERT_EQ(seen.size(), 100u);
    // Frame i is expected at 2715 + 7 * i: frame 1 at 2722, frame 100 at 3415.
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], 2715 + 7 * int(i + 1)) << "frame " << i + 1;

    // Step 11: 18 numbers at an unchanged bar, then 8 a cell (8.4375 stored whole).
    steps(5);
    seen.clear();
    {
        const auto w = atEveryWait([&] { seen.push_back(bar()); });
        nextStep();
    }
    // 18 waits for the index numbers, then one wait per cell of the 9 x 9 matrix.
    ASSERT_EQ(seen.size(), 18u + 81u);
    for (std::size_t i = 0; i < 18; ++i) EXPECT_EQ(seen[i], 6915);
    // Cell i is expected at 6915 + 8 * (i + 1): the last cell, i = 80, at 7563.
    for (std::size_t i = 0; i < 81; ++i) EXPECT_EQ(seen[18 + i], 6915 + 8 * int(i + 1)) << "cell " << i;
}

TEST_F(Slide14, RowsOfFAndDGlideToTheFactorsAndBackExactly)
{
    // Top-left cells of F and D before they move; home() spaces the other cells 480 apart.
    const Place fOrigin{1140, 2910}, dOrigin{4350, 2910};
    steps(4);
    for (int m = 0; m < 9; ++m) {
        EXPECT_EQ(at(c("lbl_F", m)), home(fOrigin, m));
        EXPECT_EQ(at(c("lbl_D", m)), home(dOrigin, m));
    }
    // Forward: f_ij in front of C's row (i - 1)n + j, d_kl over C's column (k - 1)n + l.
    for (int row = 0; row < 3; ++row) {
        // Each step glides one more row of F, elements 3 * row to 3 * row + 2; rows already moved
        // stay in front of C.
        nextStep();
        for (int m = 0; m < 9; ++m)
            EXPECT_EQ(at(c("lbl_F", m)), m / 3 <= row ? rowFactor(m) : home(fOrigin, m)) << row << " " << m;
    }
    for (int row = 0; row < 3; ++row) {
        nextStep();
        for (int m = 0; m < 9; ++m)
            EXPECT_EQ(at(c("lbl_D", m)), m / 3 <= row ? columnFactor(m) : home(dOrigin, m)) << row << " " << m;
    }
    // Back, row by row: every cell lands on its own place again.
    for (int row = 2; row >= 0; --row) {
        // After undoing row, only rows below it stay at the factors, hence < rather than <=.
        previousStep();
        for (int m = 0; m < 9; ++m)
            EXPECT_EQ(at(c("lbl_D", m)), m / 3 < row ? columnFactor(m) : home(dOrigin, m)) << row << " " << m;
    }
    for (int row = 2; row >= 0; --row) {
        previousStep();
        for (int m = 0; m < 9; ++m)
            EXPECT_EQ(at(c("lbl_F", m)), m / 3 < row ? rowFactor(m) : home(fOrigin, m)) << row << " " << m;
    }
    // Six steps forward and six back return to where the glides started.
    EXPECT_EQ(step(), 4);
}

TEST_F(Slide14, FactorsLeaveTheirNumbersBehindOnlyAfterTheLastGlide)
{
    struct Case {
        int step;
        const char *numbers, *equals;
    };
    for (const Case& t : {Case{7, "lbl_Findex", "lbl_Fequals"}, Case{10, "lbl_Dindex", "lbl_Dequals"}}) {
        SCOPED_TRACE(t.step);
        open(13);  // closing reloads slide 14
        open(14);
        // Stops one step before the glide, so the watched step is the glide itself.
        steps(t.step - 1);
        const auto shown = [&] {
            // One equals sign plus six numbers: 7 means all are shown, 0 means none.
            int n = c(t.equals).visible() ? 1 : 0;
            for (int k = 0; k < 6; ++k) n += c(t.numbers, k).visible() ? 1 : 0;
            return n;
        };
        std::set<int> during;
        {
            const auto w = watch([&] { during.insert(shown()); });
            nextStep();
        }
        EXPECT_EQ(during, std::set<int>{7}) << "the numbers stay while the row glides";
        EXPECT_EQ(shown(), 0);
        during.clear();
        {
            const auto w = watch([&] { during.insert(shown()); });
            previousStep();
        }
        EXPECT_EQ(during, std::set<int>{0}) << "they come back only after the row has returned";
        EXPECT_EQ(shown(), 7);
    }
}

TEST_F(Slide14, EveryCellOfCIsTheProductOfItsRowAndColumnFactors)
{
    steps(11);
    const qap::Matrix C = readGrid("lbl_C", Form14::kCLeft);
    // The factors as they stand on the slide, F's elements in front of the rows, D's over the columns.
    std::map<int, long long> rowFactor, columnFactor;
    for (int m = 0; m < 9; ++m) {
        const Control& f = c("lbl_F", m);
        const Control& d = c("lbl_D", m);
        ASSERT_EQ(f.left(), Form14::kRowFactorLeft);
        ASSERT_EQ(d.top(), Form14::kColumnFactorTop);
        // 480 is the cell pitch. Keying by row and column index means a size of 9 proves each row
        // and column got exactly one factor.
        rowFactor[(f.top() - Form14::kGridTop) / 480] = value(f);
        columnFactor[(d.left() - Form14::kCLeft) / 480] = value(d);
    }
    ASSERT_EQ(rowFactor.size(), 9u);
    ASSERT_EQ(columnFactor.size(), 9u);
    for (int r = 0; r < 9; ++r)
        for (int col = 0; col < 9; ++col)
            EXPECT_EQ(C[std::size_t(r)][std::size_t(col)], rowFactor[r] * columnFactor[col]) << r << "," << col;
    EXPECT_EQ(C, qap::costMatrix(qap::example3::F(), qap::example3::D()));
    // C's numbers: 1..9 beside the rows and over the columns.
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(c("lbl_Cindex", k).text(), QString::number(k + 1));
        EXPECT_EQ(at(c("lbl_Cindex", k)), (Place{1350, 5310 + 480 * k}));
        EXPECT_EQ(at(c("lbl_Cindex", 9 + k)), (Place{1740 + 480 * k, 4890}));
    }
}

TEST_F(Slide14, YIsTheKroneckerSquareOfTheMatrixOfP)
{
    steps(15);
    qap::Permutation p;
    // p is read from the three labels, left to right.
    for (int k = 0; k < kN; ++k) p.push_back(c("lbl_permutation", k).text().toInt());
    EXPECT_EQ(p, (qap::Permutation{3, 1, 2}));
    qap::Matrix X(3, std::vector<long long>(3));
    for (int m = 0; m < 9; ++m) {
        // X's cells keep their home places from {11160, 3420}.
        EXPECT_EQ(at(c("lbl_X", m)), home({11160, 3420}, m));
        X[std::size_t(m / 3)][std::size_t(m % 3)] = value(c("lbl_X", m));
    }
    EXPECT_EQ(X, qap::permutationMatrix(p));
    const qap::Matrix Y = readGrid("lbl_Y", Form14::kYLeft);
    EXPECT_EQ(Y, qap::kroneckerProduct(X, X));
    // The value of p that <C, Y> gives (the slide does not show it).
    const qap::Matrix C = readGrid("lbl_C", Form14::kCLeft);
    // The inner product of C and Y gives the objective of p; for p = (3, 1, 2) both are 64.
    EXPECT_EQ(qap::innerProduct(C, Y), qap::objective(qap::example3::F(), qap::example3::D(), p));
    EXPECT_EQ(qap::innerProduct(C, Y), 64);
}

TEST_F(Slide14, TheRevealsGoBlockByBlockAndDrawTheLinesLast)
{
    struct Case {
        int step;
        const char *cells, *numbers, *equals;
        int firstLine;
        int left;
    };
    for (const Case& t : {Case{11, "lbl_C", "lbl_Cindex", "lbl_Cequals", 8, Form14::kCLeft},
                          Case{15, "lbl_Y", "lbl_Yindex", "lbl_Yequals", 0, Form14::kYLeft}}) {
        SCOPED_TRACE(t.step);
        open(13);
        open(14);
        steps(t.step - 1);
        // insert().second is true only the first time a cell is seen, so each cell is recorded
        // once, at the place where it appeared.
        std::vector<Place> order;  // where each cell stood when it came
        std::set<int> shownCells;
        bool linesEarly = false, numbersLate = false;
        {
            const auto w = watch([&] {
                EXPECT_TRUE(c(t.equals).visible());
                for (int k = 0; k < 81; ++k)
                    if (c(t.cells, k).visible() && shownCells.insert(k).second) order.push_back(at(c(t.cells, k)));
                for (int k = t.firstLine; k < t.firstLine + 8; ++k) linesEarly |= c("lines", k).visible();
                // Once any cell is visible, all 18 index numbers must already be shown.
                if (!shownCells.empty())
                    for (int k = 0; k < 18; ++k) numbersLate |= !c(t.numbers, k).visible();
            });
            nextStep();
        }
        EXPECT_FALSE(linesEarly);
        EXPECT_FALSE(numbersLate);
        ASSERT_EQ(order.size(), 81u);
        for (std::size_t k = 0; k < 81; ++k) {
            // cellOfElement gives 1-based row and column for element k in reveal order, hence the
            // - 1 in the expected place.
            const qap::Cell cell = qap::cellOfElement(int(k), 3);
            EXPECT_EQ(order[k], (Place{t.left + 480 * (cell.column - 1), 5310 + 480 * (cell.row - 1)})) << k;
        }
        // The first nine fill the top-left block.
        for (std::size_t k = 0; k < 9; ++k) {
            EXPECT_LT(order[k].left, t.left + 3 * 480);
            EXPECT_LT(order[k].top, 5310 + 3 * 480);
        }
        for (int k = t.firstLine; k < t.firstLine + 8; ++k) EXPECT_TRUE(c("lines", k).visible());

        previousStep();  // hidden at once, all of it
        EXPECT_FALSE(c(t.equals).visible());
        for (int k = 0; k < 81; ++k) EXPECT_FALSE(c(t.cells, k).visible());
        for (int k = 0; k < 18; ++k) EXPECT_FALSE(c(t.numbers, k).visible());
        for (int k = t.firstLine; k < t.firstLine + 8; ++k) EXPECT_FALSE(c("lines", k).visible());
    }
}

TEST_F(Slide14, WhatTheStepsShow)
{
    const std::map<int, std::vector<const char*>> newlyShown = {
        {1, {"lbl_kronecker", "ole_kronecker"}},
        {2, {"ole_cfd"}},
        {3, {"lbl_row", "lbl_column"}},
        {12, {"ole_YXX"}},
        {13, {"lbl_p"}},
        {14, {"lbl_Xequals"}},
    };
    // Walks steps 1 to 15 and checks only the controls listed as appearing at a step.
    for (int k = 1; k <= 15; ++k) {
        nextStep();
        const auto it = newlyShown.find(k);
        if (it == newlyShown.end()) continue;
        for (const char* name : it->second) {
            EXPECT_TRUE(c(name).visible()) << name << " at " << k;
        }
    }
    // At step 15 these are expected still visible, and the F and D labels at 491 hidden.
    EXPECT_TRUE(c("ole_c", 0).visible());
    EXPECT_TRUE(c("ole_c", 1).visible());
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(c("lbl_pindex", k).visible());
        EXPECT_TRUE(c("lbl_Xindex", k).visible());
    }
    EXPECT_FALSE(c("lbl_Fequals").visible());
    EXPECT_FALSE(c("lbl_Dindex", 5).visible());
    // Back step by step: to 14 takes Y away, to 13 X, to 12 p, to 11 the block formula.
    previousStep();
    EXPECT_FALSE(c("lbl_Yequals").visible());
    EXPECT_TRUE(c("lbl_X", 8).visible());
    previousStep();
    EXPECT_FALSE(c("lbl_X", 8).visible());
    EXPECT_FALSE(c("lbl_Xequals").visible());
    previousStep();
    EXPECT_FALSE(c("lbl_p").visible());
    EXPECT_FALSE(c("lbl_permutation", 0).visible());
    previousStep();
    EXPECT_FALSE(c("ole_YXX").visible());
    EXPECT_TRUE(c("lbl_C", 80).visible());
}

TEST_F(Slide14, RendersTheGridLinesAndTheFormulas)
{
    steps(15);
    const Picture pic = picture(1024);
    // Sampled at a point outside the matrices and formulas.
    EXPECT_EQ(pic.at(12000, 600), QColor(0xFF, 0xB9, 0x4F)) << "background";
    EXPECT_LT(pic.at(3180, 5310 + 240).lightness(), 60) << "C's first block divider";
    EXPECT_LT(pic.at(8220 + 240, 6750).lightness(), 60) << "Y's first horizontal divider";
    // Needs more than 300 dark samples in the 5055 by 1245 area at 6750, 60 where the Kronecker
    // formula stands.
    EXPECT_GT(pic.count(6750, 60, 5055, 1245, 15, Picture::dark), 300) << "the Kronecker formula";
}
