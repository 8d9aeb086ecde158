/*
 * Checks the slide that shows the 9 x 9 cost matrix C built from example3's F and D and lifts one
 * 3 x 3 block out of it. The SlideTest fixture opens slide 16, and the tests drive it with
 * nextStep, previousStep, steps and backSteps. c() reads controls by name and index. watch() runs
 * a callback at each wait of a step while the returned watcher is alive, so animations can be
 * checked wait by wait. After every step the progress bar width is compared with kBar.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include <QImage>

#include "lecture_fixture.h"
#include "platform/screen.h"
#include "qap/kronecker.h"
#include "qap/lap.h"
#include "slides/form_16.h"

using namespace platform;
using slides::Form16;

namespace {

// The bar after each step 0 ... 9, forward or back: 81 cells of 35, five sentences and the lift
// of 1000 each, the properties 1270, counted from the reset width 15.
constexpr int kBar[10] = {15, 2850, 3850, 4850, 5850, 6850, 7850, 8850, 10120, 10120};

// A control's place and size in twips, compared as a whole so that a failure prints all four
// numbers through operator<<.
struct Rect {
    int left, top, width, height;
    friend bool operator==(const Rect&, const Rect&) = default;
};
std::ostream& operator<<(std::ostream& os, const Rect& r)
{
    return os << r.left << "," << r.top << " " << r.width << "x" << r.height;
}
Rect rectOf(const Control& c) { return {c.left(), c.top(), c.width(), c.height()}; }

} // namespace

class Slide16 : public SlideTest {
protected:
    Slide16() : SlideTest(16) { open(); }

    // Element k (0..8) of the lifted block: its row and column within the block.
    Control& blockCell(int k) { return c("lbl_C", Form16::kBlockFirst + k); }
    // The block sits in rows and columns 7 to 9 of C. Element k = 4 is at column 7 + 1 = 8 and row
    // 7 + 1 = 8, as a 495 square on C's grid.
    Rect homeOf(int k) { return {Form16::cellLeft(7 + k % 3), Form16::cellTop(7 + k / 3), 495, 495}; }
    // Lifted cells use a pitch of 780 with 795 squares, overlapping by 15 as C's 480 pitch and 495
    // squares do. Element k = 4 lands at 6150 + 780 = 6930, 2730 + 780 = 3510.
    Rect liftedOf(int k) { return {6150 + 780 * (k % 3), 2730 + 780 * (k / 3), 795, 795}; }
};

TEST_F(Slide16, OpensWithItsTitleOnTheActiveTitleBarColour)
{
    EXPECT_EQ(title(), QStringLiteral("Το QAP ως n^2 LAP"));
    EXPECT_EQ(form().backColor(), sys::ActiveTitleBar);
    EXPECT_EQ(c("txt_footer").backColor(), sys::ActiveTitleBar);
}

// After a walk to the end and back past the floor, the step to 0 shows nothing and the next one
// starts again.
TEST_F(Slide16, FromBelowTheStartTheSecondStepStartsAgain)
{
    // Ten steps forward and ten back leave the counter at -1, below the opening step 0.
    steps(10);
    backSteps(10);
    EXPECT_EQ(step(), -1);
    nextStep();  // to 0: nothing
    EXPECT_EQ(step(), 0);
    EXPECT_TRUE(visibleOwn().empty());
    nextStep();
    EXPECT_EQ(bar(), kBar[1]);
}

TEST_F(Slide16, TheCellsOfCHoldItsKroneckerCostsAndTheLiftedBlockIsBlockThreeThree)
{
    // Each cell's text must equal C[r - 1][col - 1], and its place must lie on the 480 grid
    // starting at 960, 480. Element numbers must cover 0 to 80 with no repeat.
    const qap::Matrix C = qap::costMatrix(qap::example3::F(), qap::example3::D());
    std::set<int> elements;
    for (int r = 1; r <= 9; ++r)
        for (int col = 1; col <= 9; ++col) {
            const int e = Form16::element(r, col);
            elements.insert(e);
            const Control& cell = c("lbl_C", e);
            EXPECT_EQ(cell.text(), QString::number(C[std::size_t(r - 1)][std::size_t(col - 1)])) << r << "," << col;
            EXPECT_EQ(rectOf(cell), (Rect{960 + 480 * (col - 1), 480 + 480 * (r - 1), 495, 495}));
        }
    EXPECT_EQ(elements.size(), 81u);
    EXPECT_EQ(*elements.rbegin(), 80);
    // The lifted cells must show block (3, 3) of the same F and D, read row by row: k / 3 is the
    // row and k % 3 the column.
    const qap::Matrix B = qap::lap::block(qap::example3::F(), qap::example3::D(), 3, 3);
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(blockCell(k).text(), QString::number(B[std::size_t(k / 3)][std::size_t(k % 3)])) << k;
}

TEST_F(Slide16, StepOneRevealsTheNumbersThenTheCellsInElementOrderThenTheGrid)
{
    std::vector<int> indexShown, cellsShown;
    bool gridEarly = false;
    {
        // The braces end the watcher before the checks below, so it sees only the waits of step 1.
        const auto watcher = watch([&] {
            int indices = 0, cells = 0;
            for (int m = 0; m < 18; ++m) indices += c("lbl_Cindex", m).visible() ? 1 : 0;
            for (int e = 0; e < 81; ++e) cells += c("lbl_C", e).visible() ? 1 : 0;
            // Cells appear in element order: the visible ones are always 0 ... cells - 1.
            if (cells > 0) {
                EXPECT_TRUE(c("lbl_C", cells - 1).visible());
            }
            if (cells < 81) {
                EXPECT_FALSE(c("lbl_C", cells).visible());
            }
            for (int k = 8; k <= 15; ++k) gridEarly = gridEarly || c("lines", k).visible();
            indexShown.push_back(indices);
            cellsShown.push_back(cells);
        });
        nextStep();
    }
    // The 18 index labels come one per wait, then the 81 cells one per wait: 99 waits in all. At p
    // = 17 all indices and no cell are shown; at p = 18 the first cell appears.
    ASSERT_EQ(indexShown.size(), 18u + 81u);
    for (std::size_t p = 0; p < indexShown.size(); ++p) {
        EXPECT_EQ(indexShown[p], std::min<int>(int(p) + 1, 18)) << "wait " << p;
        EXPECT_EQ(cellsShown[p], std::max<int>(int(p) - 17, 0)) << "wait " << p;
    }
    EXPECT_FALSE(gridEarly) << "the grid comes after the last cell";
    for (int k = 8; k <= 15; ++k) EXPECT_TRUE(c("lines", k).visible());
    EXPECT_TRUE(c("lbl_Cequals").visible());
}

TEST_F(Slide16, WhatEachStepShows)
{
    struct Case {
        int step;
        std::vector<QString> added;
    };
    const std::vector<Case> table = {
        {2, {"lbl_text", "lbl_exponent"}},
        {3, {"lbl_complexity(0)", "lbl_complexity(1)"}},
        {4, {"lbl_truth(0)"}},
        {5, {"lbl_truth(1)"}},
        {6, {"lbl_truth(2)", "lbl_truth(3)"}},
        {7, {"line_lap(0)", "line_lap(1)", "line_lap(2)", "line_lap(3)"}},
        {8, {"lbl_characteristics(0)", "lbl_characteristics(1)", "lbl_characteristics(2)"}},
    };
    nextStep();
    std::set<QString> expected = visibleOwn();
    // After step 1 the visible controls are lbl_Cequals, the 18 index labels, the 81 cells and the
    // 8 grid lines: 108.
    EXPECT_EQ(expected.size(), 1u + 18u + 81u + 8u);
    for (const Case& t : table) {
        nextStep();
        ASSERT_EQ(step(), t.step);
        // Each later step only adds controls, so the expected set grows and is never trimmed.
        expected.insert(t.added.begin(), t.added.end());
        EXPECT_EQ(visibleOwn(), expected) << "after step " << t.step;
    }
    EXPECT_EQ(c("lbl_truth", 0).text(),
              QStringLiteral("Αν ο πίνακας C  περιέχει όλη την \"αλήθεια\" ενός στιγμιότυπου του QAP, τότε κάθε ένας "
                             "υποπίνακάς του περιέχει ένα μέρος αυτής της \"αλήθειας\"."));
    EXPECT_TRUE(c("lbl_truth", 1).text().endsWith(QStringLiteral("ολόκληρο τον πίνακα  C.")));
}

TEST_F(Slide16, TheLiftEndsExactlyInTheFrameAndTheWayBackExactlyInC)
{
    // Step 7 is the lift, so the slide is first brought to step 6.
    steps(6);
    int frames = 0;
    {
        const auto watcher = watch([&] {
            ++frames;
            // Frame 50 is half way: 645 wide, lefts 3840 + 1155, ... tops 3360 - 315, ...
            if (frames == 50) {
                EXPECT_EQ(rectOf(blockCell(0)), (Rect{4995, 3045, 645, 645}));
                EXPECT_EQ(rectOf(blockCell(8)), (Rect{6255, 4305, 645, 645}));
            }
            // The frame lines stay hidden for every frame of the lift and appear only after the
            // last one.
            EXPECT_FALSE(c("line_lap", 0).visible()) << "the frame appears after the last frame";
            for (int k = 0; k < 9; ++k) ASSERT_TRUE(blockCell(k).visible());
        });
        nextStep();
    }
    // A lift of exactly 100 frames, so frame 50 is the half-way point checked above.
    EXPECT_EQ(frames, 100);
    for (int k = 0; k < 9; ++k) EXPECT_EQ(rectOf(blockCell(k)), liftedOf(k)) << "element " << 72 + k;
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(c("line_lap", k).visible());
    // The frame lies on the block's outer borders.
    EXPECT_EQ(c("line_lap", 0).y1(), liftedOf(0).top);
    // The right border lies at the third column's left plus one 780 pitch.
    EXPECT_EQ(c("line_lap", 3).x1(), liftedOf(2).left + 780);

    frames = 0;
    {
        const auto watcher = watch([&] {
            ++frames;
            // On the way down the frame stays visible at every frame, including the 100th, when
            // the cells already sit home.
            EXPECT_TRUE(c("line_lap", 0).visible()) << "hidden only once the cells are home";
            if (frames == 100) {
                EXPECT_EQ(rectOf(blockCell(4)), homeOf(4));
            }
        });
        previousStep();
    }
    EXPECT_EQ(frames, 100);
    for (int k = 0; k < 9; ++k) EXPECT_EQ(rectOf(blockCell(k)), homeOf(k)) << "element " << 72 + k;
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(c("line_lap", k).visible());
    // Going back to step 6 must leave the bar at step 6's width, not at whatever the lift changed.
    EXPECT_EQ(bar(), kBar[6]);

    // Up and down again lands on the same twips every time.
    for (int round = 0; round < 3; ++round) {
        nextStep();
        for (int k = 0; k < 9; ++k) ASSERT_EQ(rectOf(blockCell(k)), liftedOf(k));
        previousStep();
        for (int k = 0; k < 9; ++k) ASSERT_EQ(rectOf(blockCell(k)), homeOf(k));
    }
    EXPECT_EQ(bar(), kBar[6]);
}

TEST_F(Slide16, RendersTheLiftedBlockOnTheActiveTitleBarBlue)
{
    // At step 8 the block is lifted and framed.
    steps(8);
    const Picture pic = picture(1024);
    const Rgb blue = rgbOf(sys::ActiveTitleBar);
    // Points are given in the slide's twips. 12000, 4800 lies clear of every control.
    EXPECT_EQ(pic.at(12000, 4800), QColor(blue.r, blue.g, blue.b)) << "background";
    // Element 0's home square at 3840, 3360 is empty once its cell is lifted, so the background
    // shows there.
    EXPECT_EQ(pic.at(3840 + 240, 3360 + 240), QColor(blue.r, blue.g, blue.b)) << "the block's home, empty";
    // The frame's left line runs along x = 6150, the lifted block's left edge.
    EXPECT_EQ(pic.at(6150 + 2, 3500), QColor(0, 0, 0)) << "the block's frame";
}
