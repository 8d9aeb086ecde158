/*
 * Checks the slide that plays greedy out on the example LAP. It shows five 5 x 5 copies of the
 * matrix, row and column minima, the maxmin, deletions, a selection and eliminations on the first
 * copy, and ranked smallest and second-smallest candidates on two sorted copies. Every number is a
 * control lbl_LAP(k) for k from 0 to 135. Form17's index functions map a copy's row and column to
 * k, and the tests compare those cells with the qap::lap computations. Steps are taken forward and
 * back, animations are watched wait by wait, the bar is compared with kBar, and rendered icons are
 * checked pixel by pixel.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include <QImage>

#include "lecture_fixture.h"
#include "platform/screen.h"
#include "qap/lap.h"
#include "slides/form_17.h"

using namespace platform;
using slides::Form17;
namespace lap = qap::lap;

namespace {

// The bar after each step 0 ... 22, forward or back. Step 21 adds 156.66 three times, each sum
// stored as whole twips: 9815, 9972, 10129.
constexpr int kBar[23] = {15,   515,  1435, 2395, 2795, 3431, 3581, 3671, 4071, 4591, 5133, 5633,
                          5833, 5953, 6553, 7808, 8308, 8933, 9558, 9608, 9658, 10129, 10129};

// What a cell of the first copy shows: its number untouched, deleted (orange), selected (on blue)
// or eliminated (a solid box).
enum Mark : char { Untouched = 'u', Deleted = 'd', Selected = 's', Eliminated = 'x' };

// The marks on the first copy after each step, from the lecture's script: rows 1-5 of five cells.
std::string marksAfter(int step)
{
    // Steps 4 and 5 show eight deletions. Step 6 adds three more: (1, 1), (1, 5) and (5, 3). Step
    // 7 selects (2, 2). From step 8 on, the rest of row 2 and column 2 are blacked out.
    if (step < 4) return "uuuuu uuuuu uuuuu uuuuu uuuuu";
    if (step < 6) return "uuudu duddd uuuuu uuuuu duudd";
    if (step < 7) return "duudd duddd uuuuu uuuuu duddd";
    if (step < 8) return "duudd dsddd uuuuu uuuuu duddd";
    return "dxudd xsxxx uxuuu uxuuu dxddd";
}

} // namespace

class Slide17 : public SlideTest {
protected:
    Slide17() : SlideTest(17) { open(); }
    Control& cell(int k) { return c("lbl_LAP", k); }

    // The order of the checks matters. A solid box is opaque with fore and back both WindowText
    // and must be caught before the blue test. Any other opaque look, or an unexpected fore
    // colour, yields '?', which no marksAfter string contains, so the comparison fails and shows
    // where.
    Mark markOf(const Control& x)
    {
        if (x.opaque() && x.backColor() == sys::WindowText && x.foreColor() == sys::WindowText) return Eliminated;
        if (x.opaque() && x.backColor() == col::Blue) return Selected;
        if (x.opaque()) return Mark('?');
        if (x.foreColor() == col::Orange) return Deleted;
        // lbl_LAP(0) is designed black and every other cell WindowText, so "untouched" means back
        // to the designed colour.
        const OleColor designed = x.index() == 0 ? col::Black : sys::WindowText;
        return x.foreColor() == designed ? Untouched : Mark('?');
    }
    // Builds the same layout as marksAfter: rows 1 to 5 of the first copy, separated by spaces.
    std::string marks()
    {
        std::string s;
        for (int r = 1; r <= 5; ++r) {
            if (r > 1) s += ' ';
            for (int col = 1; col <= 5; ++col) s += char(markOf(cell(Form17::firstCopy(r, col))));
        }
        return s;
    }
    // Indices 61 to 135 are the third copy and the two sorted copies, the only cells that steps 19
    // and 20 mark blue.
    std::set<int> blueCells()
    {
        std::set<int> out;
        for (int k = 61; k < 136; ++k)
            if (cell(k).opaque() && cell(k).backColor() == col::Blue) out.insert(k);
        return out;
    }
    // The numbers of one of the 5 x 5 grids, whose cell (r, c) is lbl_LAP(index(r, c)).
    qap::Matrix grid(const std::function<int(int, int)>& index) { return numbersOf("lbl_LAP", 5, index); }
};

TEST_F(Slide17, OpensWithItsTitle)
{
    EXPECT_EQ(title(), QStringLiteral("Η απληστία εξόδου ως μια maxmin μέθοδος"));
}

TEST_F(Slide17, TheWidthsSetOnTheWayBackHoldWhateverTheBarHad)
{
    // Going back to 1, 2, 4, 8, 9, 14 and 20 sets the width; the others move it by an amount.
    for (int k : {1, 2, 4, 8, 9, 14, 20}) {
        SCOPED_TRACE(k);
        // Moves to step k + 1. The list ascends, so after the previous back step the count is
        // never negative.
        steps(k + 1 - step());
        // Spoiling the width means only a back step that sets an absolute width can restore
        // kBar[k]. A step that moves the bar by an amount would carry the 333 along.
        c("lbl_progress_bar").setWidth(333);
        previousStep();
        ASSERT_EQ(step(), k);
        EXPECT_EQ(bar(), kBar[k]);
    }
}

TEST_F(Slide17, TheCopiesMinimaAndSortedCopiesHoldTheComputation)
{
    const qap::Matrix& A = lap::exampleLap();
    EXPECT_EQ(grid([](int r, int col) { return Form17::firstCopy(r, col); }), A);
    EXPECT_EQ(grid([](int r, int col) { return Form17::secondCopy(r, col); }), A);
    EXPECT_EQ(grid([](int r, int col) { return Form17::thirdCopy(r, col); }), A);
    EXPECT_EQ(grid([](int r, int j) { return Form17::rowSorted(r, j); }), lap::sortedRows(A));
    EXPECT_EQ(grid([](int m, int col) { return Form17::columnSorted(m, col); }), lap::sortedColumns(A));
    const auto rows = lap::rowMinima(A), cols = lap::columnMinima(A);
    for (int k = 1; k <= 5; ++k) {
        // Each minimum must match the lap computation, read from the cell's text as a number.
        EXPECT_EQ(cell(Form17::rowMinimum(k)).text().toLongLong(), rows[std::size_t(k - 1)]) << "row " << k;
        EXPECT_EQ(cell(Form17::columnMinimum(k)).text().toLongLong(), cols[std::size_t(k - 1)]) << "column " << k;
        // Beside its row and below its column.
        EXPECT_EQ(cell(Form17::rowMinimum(k)).top(), cell(Form17::secondCopy(k, 1)).top());
        EXPECT_EQ(cell(Form17::columnMinimum(k)).left(), cell(Form17::secondCopy(1, k)).left());
    }
    // The maxmin cell must show the computed value, which for this matrix is 20.
    EXPECT_EQ(cell(Form17::kMaxmin).text(), QString::number(lap::maxmin(A).value));
    EXPECT_EQ(cell(Form17::kMaxmin).text(), "20");

    // Every index from 0 to 135 is used once, and no two cells stand on one place.
    std::set<int> indices;
    std::set<std::pair<int, int>> places;
    for (int r = 1; r <= 5; ++r)
        for (int col = 1; col <= 5; ++col)
            for (int k : {Form17::firstCopy(r, col), Form17::secondCopy(r, col), Form17::thirdCopy(r, col),
                          Form17::rowSorted(r, col), Form17::columnSorted(r, col)}) {
                indices.insert(k);
                places.insert({cell(k).left(), cell(k).top()});
            }
    for (int k = 1; k <= 5; ++k)
        for (int x : {Form17::rowMinimum(k), Form17::columnMinimum(k)}) {
            indices.insert(x);
            places.insert({cell(x).left(), cell(x).top()});
        }
    indices.insert(Form17::kMaxmin);
    places.insert({cell(Form17::kMaxmin).left(), cell(Form17::kMaxmin).top()});
    // Five copies of 25, five row minima, five column minima and the maxmin make 136, so indices 0
    // to 135 are each used once.
    EXPECT_EQ(indices.size(), 136u);
    EXPECT_EQ(places.size(), 136u);
    EXPECT_EQ(*indices.rbegin(), 135);
}

// The slide plays greedy out as a fixed script: the deletions of steps 4 and 6 and the selection
// of step 7 are the slide's rule (select the last of a line) computed, whose first selection is
// the maxmin. The rule as the lecture states it agrees for the first nine deletions and parts at
// the tenth (see test_qap_lap).
TEST_F(Slide17, TheScriptedDeletionsAndSelectionAreGreedyOutComputed)
{
    const qap::Matrix& A = lap::exampleLap();
    // The script is the eight deletions of step 4, then the three of step 6, then the one
    // selection of step 7.
    std::vector<int> scripted = Form17::deletedAtStep4();
    for (int k : Form17::deletedAtStep6()) scripted.push_back(k);
    scripted.push_back(Form17::kSelected);

    const auto slideWay = lap::greedyOut(A, lap::Rule::LastOfLine);
    ASSERT_GE(slideWay.size(), scripted.size());
    for (std::size_t i = 0; i < scripted.size(); ++i) {
        const lap::Move& m = slideWay[i];
        // Every scripted move but the last must be a deletion, and the last a selection. Each must
        // hit the same first-copy cell and show the same value as the computed move.
        EXPECT_EQ(m.kind, i + 1 < scripted.size() ? lap::Move::Kind::Delete : lap::Move::Kind::Select) << i;
        EXPECT_EQ(scripted[i], Form17::firstCopy(m.cell.row, m.cell.col)) << "move " << i + 1;
        EXPECT_EQ(cell(scripted[i]).text().toLongLong(), m.value);
    }
    const lap::Maxmin mm = lap::maxmin(A);
    EXPECT_EQ(Form17::kSelected, Form17::firstCopy(mm.cell.row, mm.cell.col));

    // greedyOut with its default rule, compared with the LastOfLine run move by move.
    const auto stated = lap::greedyOut(A);
    for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(stated[i], slideWay[i]) << "move " << i + 1;
    EXPECT_NE(stated[9], slideWay[9]) << "the tenth move is where the slide parts from the stated rule";

    // Step 8 blacks out the rest of the selected cell's row and column.
    std::set<int> line;
    for (int k = 1; k <= 5; ++k) {
        if (k != mm.cell.col) line.insert(Form17::firstCopy(mm.cell.row, k));
        if (k != mm.cell.row) line.insert(Form17::firstCopy(k, mm.cell.col));
    }
    // With the selection at (2, 2), as marksAfter shows, the line is the four other cells of row 2
    // and the four of column 2: eight cells.
    const auto& eliminated = Form17::eliminatedAtStep8();
    EXPECT_EQ(std::set<int>(eliminated.begin(), eliminated.end()), line);
}

TEST_F(Slide17, DeletedSelectedAndUntouchedCellsAfterEveryStepForwardAndBack)
{
    for (int k = 1; k <= 22; ++k) {
        nextStep();
        // marksAfter holds the same marks for steps 8 to 22, so each later step must leave the
        // first copy as step 8 left it.
        EXPECT_EQ(marks(), marksAfter(k)) << "forward to " << k;
    }
    for (int k = 21; k >= 0; --k) {
        previousStep();
        EXPECT_EQ(marks(), marksAfter(k)) << "back to " << k;
    }
    // lbl_LAP(0) is black by design, and black again after its deletion is undone.
    EXPECT_EQ(cell(0).foreColor(), col::Black);
    EXPECT_EQ(cell(4).foreColor(), sys::WindowText);
}

TEST_F(Slide17, DeletionsComeOneAtATimeInTheScriptsOrder)
{
    // Brings the slide to step 3, so the watched steps are 4, 5 and 6.
    steps(3);
    std::vector<int> seen;
    // Collects first-copy cells as they turn orange, in first-seen order, ignoring cells already
    // recorded. Two deletions in one wait would show up as a wrong order.
    const auto record = [&] {
        for (int r = 1; r <= 5; ++r)
            for (int col = 1; col <= 5; ++col) {
                const int k = Form17::firstCopy(r, col);
                if (cell(k).foreColor() == col::Orange && std::find(seen.begin(), seen.end(), k) == seen.end())
                    seen.push_back(k);
            }
    };
    {
        const auto watcher = watch(record);
        nextStep();  // 4
        nextStep();  // 5, typed
        nextStep();  // 6
    }
    record();  // the last of each step comes without a wait after it
    std::vector<int> expected = Form17::deletedAtStep4();
    for (int k : Form17::deletedAtStep6()) expected.push_back(k);
    EXPECT_EQ(seen, expected);
}

TEST_F(Slide17, WhatEachStepShows)
{
    struct Case {
        int step;
        std::vector<QString> added;
    };
    // Control names lbl_LAP(from) to lbl_LAP(to), inclusive, in the form visibleOwn reports.
    const auto cells = [](int from, int to) {
        std::vector<QString> out;
        for (int k = from; k <= to; ++k) out.push_back(QStringLiteral("lbl_LAP(%1)").arg(k));
        return out;
    };
    // Joins two name lists. a is taken by value, so the caller's list is not changed.
    const auto with = [](std::vector<QString> a, const std::vector<QString>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<Case> table = {
        {1, with(cells(0, 24), {"line_lap(0)", "line_lap(1)", "line_lap(2)", "line_lap(3)"})},
        {2, {"dot(0)", "lbl_text(0)"}},
        {3, {"dot(1)", "lbl_text(1)"}},
        {4, {}},
        {5, {"dot(2)", "lbl_text(2)"}},
        {6, {}},
        {7, {}},
        {8, {}},
        {9, {"dot(3)", "lbl_text(3)"}},
        {10, {"lbl_equivalent"}},
        {11, with(cells(25, 49), {"line_lap(4)", "line_lap(5)", "line_lap(6)", "line_lap(7)"})},
        {12, cells(50, 59)},
        {13, {"lbl_LAP(60)"}},
        {14, {"lbl_greedy(0)", "lbl_adaptive(0)", "lbl_randomized(0)", "Image1", "Image2", "Image3"}},
        {15, {"lbl_noZeroProbability(0)", "lbl_noZeroProbability(1)", "lbl_noZeroProbability(2)"}},
        {16, with(cells(61, 85), {"line_lap(8)", "line_lap(9)", "line_lap(10)", "line_lap(11)"})},
        {17, cells(86, 110)},
        {18, cells(111, 135)},
        {19, {}},
        {20, {}},
        {21, {"lbl_greedy(1)", "lbl_adaptive(1)", "lbl_randomized(1)", "Image4", "Image5", "Image6"}},
    };
    // Starts empty: before step 1 none of the slide's own controls may be visible.
    std::set<QString> expected;
    for (const Case& t : table) {
        nextStep();
        ASSERT_EQ(step(), t.step);
        expected.insert(t.added.begin(), t.added.end());
        EXPECT_EQ(visibleOwn(), expected) << "after step " << t.step;
    }
    EXPECT_EQ(c("lbl_text", 2).text(),
              QStringLiteral("αν το μεγαλύτερο στοιχείο,που έχει απομείνει, είναι το τελευταίο μιας γραμμής ή μιας "
                             "στήλης τότε δε διαγράφεται αλλά επιλέγεται να συμμετέχει στην άπληστη λύση"));
}

TEST_F(Slide17, CellsAppearInTheirOrder)
{
    struct Case {
        int step;
        std::vector<int> order;
    };
    std::vector<int> second, third, rowsSorted, columnsSorted;
    for (int r = 1; r <= 5; ++r)
        for (int col = 1; col <= 5; ++col) {
            second.push_back(Form17::secondCopy(r, col));
            third.push_back(Form17::thirdCopy(r, col));
            rowsSorted.push_back(Form17::rowSorted(r, col));
            // columnSorted takes the rank first and the column second, so fixing r and running col
            // walks column r from top to bottom.
            columnsSorted.push_back(Form17::columnSorted(col, r));  // column by column, top down
        }
    std::vector<int> first;
    for (int k = 0; k < 25; ++k) first.push_back(k);
    const std::vector<Case> table = {{1, first}, {11, second}, {16, third}, {17, rowsSorted}, {18, columnsSorted}};
    for (const Case& t : table) {
        SCOPED_TRACE(t.step);
        // Moves to one step before the case. The table's steps ascend, so the count is never
        // negative.
        steps(t.step - 1 - step());
        std::vector<int> seen;
        {
            const auto watcher = watch([&] {
                for (int k : t.order)
                    if (cell(k).visible() && std::find(seen.begin(), seen.end(), k) == seen.end()) seen.push_back(k);
            });
            nextStep();
        }
        // seen lists cells in the order they first became visible, so it must equal the order
        // built above.
        EXPECT_EQ(seen, t.order);
    }
}

// Steps 19 and 20 mark, line by line in the ranked order, the smallest and then the second
// smallest of each line: a row's in the rows-sorted copy, a column's in the columns-sorted one.
TEST_F(Slide17, TheCandidatesAreTheRankedLinesSmallestAndSecondSmallest)
{
    const qap::Matrix& A = lap::exampleLap();
    const std::vector<lap::Line> ranked = lap::rankedLines(A);
    // Maps a ranked line and a rank to its cell: a row's rank-th entry in the rows-sorted copy, a
    // column's in the columns-sorted one.
    const auto cellOf = [](const lap::Line& line, int rank) {
        return line.kind == lap::Line::Kind::Row ? Form17::rowSorted(line.index, rank)
                                                 : Form17::columnSorted(rank, line.index);
    };
    for (int rank : {1, 2}) {
        const std::vector<int>& marked = rank == 1 ? Form17::smallestOfLines() : Form17::secondSmallestOfLines();
        ASSERT_EQ(marked.size(), ranked.size());
        for (std::size_t i = 0; i < ranked.size(); ++i) {
            EXPECT_EQ(marked[i], cellOf(ranked[i], rank)) << "rank " << rank << ", line " << i + 1;
            // The marked cell must also show the line's rank-th smallest value of A.
            EXPECT_EQ(cell(marked[i]).text().toLongLong(), lap::kthSmallest(A, ranked[i], rank));
        }
    }

    // Step 19 marks the smallest of each line, so the slide is first brought to step 18.
    steps(18);
    std::vector<int> seen;
    {
        const auto watcher = watch([&] {
            for (int k : blueCells())
                if (std::find(seen.begin(), seen.end(), k) == seen.end()) seen.push_back(k);
        });
        nextStep();
    }
    // The last marking of the step comes without a wait after it, so blue cells are collected once
    // more after the watcher ends.
    for (int k : blueCells())
        if (std::find(seen.begin(), seen.end(), k) == seen.end()) seen.push_back(k);
    EXPECT_EQ(seen, Form17::smallestOfLines());
    // The first column of the rows-sorted copy and the top row of the columns-sorted one.
    std::set<int> firsts;
    for (int k = 1; k <= 5; ++k) {
        firsts.insert(Form17::rowSorted(k, 1));
        firsts.insert(Form17::columnSorted(1, k));
    }
    EXPECT_EQ(blueCells(), firsts);
    // Step 20 adds each line's second smallest: the second column and second row of the sorted
    // copies, 20 blue cells in all.
    nextStep();
    for (int k = 1; k <= 5; ++k) {
        firsts.insert(Form17::rowSorted(k, 2));
        firsts.insert(Form17::columnSorted(2, k));
    }
    EXPECT_EQ(blueCells(), firsts);
    previousStep();
    // Each back step must remove exactly the marks of the step it undoes.
    EXPECT_EQ(blueCells().size(), 10u);
    previousStep();
    EXPECT_TRUE(blueCells().empty());
}

TEST_F(Slide17, SentencesAreTypedLetterByLetterAndAgainFromEmpty)
{
    struct Case {
        int step;
        const char* label;
        // index is -1 for lbl_equivalent, which is read with that index. perLetter is the bar's
        // growth in twips per typed letter.
        int index, perLetter, letters;
    };
    for (const Case& t : {Case{2, "lbl_text", 0, 20, 46}, Case{3, "lbl_text", 1, 20, 48}, Case{5, "lbl_text", 2, 4, 159},
                          Case{9, "lbl_text", 3, 5, 104}, Case{10, "lbl_equivalent", -1, 2, 271},
                          Case{15, "lbl_noZeroProbability", 0, 5, 89}}) {
        SCOPED_TRACE(t.step);
        steps(t.step - 1 - step());
        // The full sentence is read before its step runs, while it is not yet shown.
        const QString full = c(t.label, t.index).text();
        ASSERT_EQ(full.size(), t.letters);
        for (int pass = 0; pass < 2; ++pass) {
            const int before = bar();
            const auto seen = typingOf([&] { return c(t.label, t.index).text(); });
            ASSERT_GE(seen.size(), std::size_t(t.letters));
            for (int j = 0; j < t.letters; ++j) {
                ASSERT_EQ(seen[std::size_t(j)].first, full.left(j + 1)) << "pass " << pass << ", letter " << j + 1;
                // The bar grows by perLetter with each letter. For step 2 this gives 20 × 46 =
                // 920, and kBar[2] - kBar[1] = 1435 - 515 = 920.
                ASSERT_EQ(seen[std::size_t(j)].second, before + t.perLetter * (j + 1));
            }
            // The second pass steps back first, so the sentence must be typed again from empty
            // with the same bar growth.
            if (pass == 0) previousStep();
        }
    }
}

TEST_F(Slide17, RendersTicksAndACrossCrispAtAnySize)
{
    // Step 21 shows Image4 to Image6, so every icon checked here is on screen.
    steps(21);
    for (const int width : {1024, 3072}) {
        SCOPED_TRACE(width);
        // Output pixels per twip, for a slide 15360 twips wide. At 1024 pixels this is 1/15.
        const double px = width / 15360.0;
        const QImage img = picture(width).image();
        const auto icon = [&](const char* name) {
            const Control& p = c(name);
            int green = 0, red = 0, white = 0, background = 0;
            // Scans the icon's rectangle, offset by the form's place, in output pixels.
            for (int y = int((form().top() + p.top()) * px); y < int((form().top() + p.bottom()) * px); ++y)
                for (int x = int((form().left() + p.left()) * px); x < int((form().left() + p.right()) * px); ++x) {
                    const QColor q = img.pixelColor(x, y);
                    // Pixels of exactly pure red are counted as background. A classified pixel
                    // falls into one class only, checked in this order.
                    if (q == QColor(255, 0, 0)) ++background;
                    else if (q.green() > 100 && q.red() < 60) ++green;
                    else if (q.red() > 150 && q.green() < 40 && q.red() < 240) ++red;
                    else if (q.lightness() > 230) ++white;
                }
            return std::array<int, 4>{green, red, white, background};
        };
        // A 17 × 17 icon at 15 twips per pixel, in output pixels. At 1024 pixels that is 289; at
        // 3072, where px × 15 = 3, it is 2601.
        const double area = 17 * 17 * (px * 15) * (px * 15);
        for (const char* tick : {"Image1", "Image2", "Image4", "Image5", "Image6"}) {
            const auto [green, red, white, background] = icon(tick);
            EXPECT_GT(green, area / 12) << tick;
            EXPECT_EQ(red, 0) << tick;
            // At least a third of each tick's rectangle must be background, not filled.
            EXPECT_GT(background, area / 3) << tick << ": the slide shows around it";
        }
        const auto [green, red, white, background] = icon("Image3");
        EXPECT_EQ(green, 0);
        EXPECT_GT(red, area / 12);
        // The white rim is required only at the larger width.
        if (width > 1024) {
            EXPECT_GT(white, area / 20) << "the rim";
        }
    }
}
