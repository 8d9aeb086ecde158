#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include <QImage>

#include "lecture_fixture.h"
#include "platform/screen.h"
#include "qap/kronecker.h"
#include "slides/form_15.h"

using namespace platform;
using qap::Cell;
using slides::Form15;

namespace {

constexpr int kN = 3;
constexpr OleColor kPurple = 0x00C000C0u;

std::set<Cell> asSet(const std::vector<Cell>& v)
{
    return {v.begin(), v.end()};
}

// What element (3, 7), chosen alone, excludes: in its block the other cells of its row and
// column (another c_j for c_i = 3, another c_i for c_j = 1), outside it the other blocks of its
// block row and block column (another x_j for x_i = 1, another x_i for x_j = 3).
std::set<Cell> excludedByTheExample(bool insideBlock, bool otherBlocks)
{
    std::set<Cell> out;
    const qap::Coordinates at = qap::coordinates(Form15::kChosenExample, kN);
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c) {
            const qap::Coordinates k = qap::coordinates({r, c}, kN);
            const bool sameBlock = k.xi == at.xi && k.xj == at.xj;
            if (insideBlock && sameBlock && (k.ci == at.ci) != (k.cj == at.cj)) out.insert({r, c});
            if (otherBlocks && !sameBlock && (k.xi == at.xi || k.xj == at.xj)) out.insert({r, c});
        }
    return out;
}

// The complete choice and the two assignments it starts from.
const qap::Permutation kChoice = {2, 3, 1};
const std::vector<std::pair<int, int>> kFirstAssignments = {{1, 2}, {2, 3}};

// Whether assignment s -> t clashes with one of the assignments a -> b given: the same facility
// to another place, or another facility to the same place.
bool clashes(int s, int t, const std::vector<std::pair<int, int>>& given)
{
    for (const auto& [a, b] : given)
        if ((a == s) != (b == t)) return true;
    return false;
}
bool among(int s, int t, const std::vector<std::pair<int, int>>& given)
{
    return std::find(given.begin(), given.end(), std::make_pair(s, t)) != given.end();
}

// What the complete choice has blanked after step 20, 21 and 22: the elements whose positions
// (c_i -> c_j) clash with 1->2, 2->3 in the blocks of those assignments; then every element of
// a block whose assignment (x_i -> x_j) clashes; then the positions in the block left over.
std::set<Cell> blankedByTheChoice(int step)
{
    std::set<Cell> out;
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c) {
            const qap::Coordinates k = qap::coordinates({r, c}, kN);
            const bool blockClash = clashes(k.xi, k.xj, kFirstAssignments);
            const bool positionClash = clashes(k.ci, k.cj, kFirstAssignments);
            const bool chosenBlock = among(k.xi, k.xj, kFirstAssignments);
            if ((chosenBlock && positionClash) || (step >= 21 && blockClash) || (step >= 22 && positionClash))
                out.insert({r, c});
        }
    return out;
}

// The colours the cells show after each step, from the classes of qap and the slide's pairs.
std::map<Cell, OleColor> colouredAfter(int step)
{
    std::map<Cell, OleColor> out;
    const auto paint = [&](const std::vector<Cell>& cells, OleColor c) {
        for (Cell x : cells) out[x] = c;
    };
    if (step >= 5 && step <= 7) out[{3, 7}] = kPurple;
    if (step >= 9 && step <= 17) out[{2, 6}] = 0x00FF8080u;
    if (step >= 12 && step <= 17) out[{4, 8}] = 0x00FF8080u;
    if (step >= 13 && step <= 17) {
        paint({{3, 2}, qap::complementary({3, 2}, kN)}, kPurple);
        paint({{3, 6}, qap::complementary({3, 6}, kN)}, col::Green);
        paint({{6, 2}, qap::complementary({6, 2}, kN)}, col::Yellow);
    }
    if (step >= 15 && step <= 17) paint(qap::cellsOf(qap::ElementClass::LinearTerm, kN), col::Orange);
    if (step == 17) paint(qap::cellsOf(qap::ElementClass::Forbidden, kN), col::Red);
    if (step >= 19) {
        for (Cell x : qap::chosenCells(kChoice)) {
            const qap::Coordinates k = qap::coordinates(x, kN);
            if (step == 23 || (among(k.xi, k.xj, kFirstAssignments) && among(k.ci, k.cj, kFirstAssignments)))
                out[x] = col::Blue;
        }
    }
    return out;
}

std::set<Cell> blankedAfter(int step)
{
    if (step == 6) return excludedByTheExample(true, false);
    if (step == 7) return excludedByTheExample(true, true);
    if (step >= 20) return blankedByTheChoice(step);
    return {};
}

} // namespace

class Slide15 : public SlideTest {
protected:
    Slide15() : SlideTest(15) { open(); }
    Control& cell(Cell at) { return c("lbl_C", qap::elementNumber(at, kN)); }

    // The cells showing a coloured background, with the colour they show.
    std::map<Cell, OleColor> coloured()
    {
        std::map<Cell, OleColor> out;
        for (int k = 0; k < 81; ++k) {
            const Control& x = c("lbl_C", k);
            if (x.visible() && x.opaque()) out[qap::cellOfElement(k, kN)] = x.backColor();
        }
        return out;
    }
    // The visible cells that show no number.
    std::set<Cell> blanked()
    {
        std::set<Cell> out;
        for (int k = 0; k < 81; ++k) {
            const Control& x = c("lbl_C", k);
            if (x.visible() && x.text().trimmed().isEmpty()) out.insert(qap::cellOfElement(k, kN));
        }
        return out;
    }
};

TEST_F(Slide15, OpensWithItsTitle)
{
    EXPECT_EQ(title(), QStringLiteral("Σημασία των στοιχείων του πίνακα C"));
}

TEST_F(Slide15, CShowsItsValuesTransparentlyAndCellByCell)
{
    std::vector<int> bars;
    std::vector<int> cellsShown;
    {
        const auto w = atEveryWait([&] {
            bars.push_back(bar());
            int n = 0;
            for (int k = 0; k < 81; ++k) n += c("lbl_C", k).visible() ? 1 : 0;
            cellsShown.push_back(n);
        });
        nextStep();
    }
    ASSERT_EQ(bars.size(), 18u + 81u);
    for (std::size_t i = 0; i < 18; ++i) EXPECT_EQ(cellsShown[i], 0);
    for (std::size_t i = 0; i < 81; ++i) {
        EXPECT_EQ(bars[18 + i], 15 + 15 * int(i + 1));
        EXPECT_EQ(cellsShown[18 + i], int(i + 1));
    }
    const qap::Matrix C = qap::costMatrix(qap::example3::F(), qap::example3::D());
    for (int r = 1; r <= 9; ++r)
        for (int col = 1; col <= 9; ++col) {
            const Control& x = cell({r, col});
            EXPECT_EQ(x.left(), Form15::kCLeft + 480 * (col - 1));
            EXPECT_EQ(x.top(), Form15::kCTop + 480 * (r - 1));
            EXPECT_EQ(x.text(), QString::number(C[std::size_t(r - 1)][std::size_t(col - 1)]));
            EXPECT_FALSE(x.opaque()) << "no coloured background after step 1";
        }
    EXPECT_TRUE(coloured().empty());
    // The dividers stand inside the matrix.
    EXPECT_EQ(c("lines", 12).x1(), 2520);
    EXPECT_EQ(c("lines", 13).x1(), 2520);
    EXPECT_EQ(c("lines", 14).y1(), 1470);
    EXPECT_EQ(c("lines", 15).y1(), 1470);
    for (int k = 8; k <= 15; ++k) EXPECT_TRUE(c("lines", k).visible());
}

TEST_F(Slide15, EveryCellHasTheDesignedColourOfItsClass)
{
    std::map<OleColor, std::set<Cell>> byColour;
    for (int k = 0; k < 81; ++k) byColour[c("lbl_C", k).backColor()].insert(qap::cellOfElement(k, kN));
    EXPECT_EQ(byColour[col::Orange], asSet(qap::cellsOf(qap::ElementClass::LinearTerm, kN)));
    EXPECT_EQ(byColour[col::Red], asSet(qap::cellsOf(qap::ElementClass::Forbidden, kN)));
    // The four coloured complementary pairs: each cell's complement has its colour.
    const std::map<OleColor, std::set<Cell>> pairs = {{0x00FF8080u, {{2, 6}, {4, 8}}},
                                                      {kPurple, {{3, 2}, {7, 4}}},
                                                      {col::Green, {{3, 6}, {7, 8}}},
                                                      {col::Yellow, {{6, 2}, {8, 4}}}};
    for (const auto& [colour, cells] : pairs) {
        EXPECT_EQ(byColour[colour], cells);
        for (Cell x : cells) {
            EXPECT_TRUE(cells.contains(qap::complementary(x, kN)));
            EXPECT_EQ(qap::classOf(x, kN), qap::ElementClass::Other);
        }
    }
    EXPECT_EQ(byColour[sys::Window].size(), 28u);
    EXPECT_EQ(byColour.size(), 7u);
}

TEST_F(Slide15, TheCoordinatesSplitEveryNumber)
{
    steps(2);
    for (int y = 1; y <= 9; ++y) {
        const qap::Split s = qap::split(y, kN);
        const Control& rowC = c("lbl_Ccindex", y - 1);
        const Control& colC = c("lbl_Ccindex", 9 + y - 1);
        EXPECT_EQ(rowC.text(), QString::number(s.c));
        EXPECT_EQ(colC.text(), QString::number(s.c));
        EXPECT_EQ(rowC.top(), Form15::kCTop + 480 * (y - 1));
        EXPECT_EQ(colC.left(), Form15::kCLeft + 480 * (y - 1));
        EXPECT_EQ(rowC.left(), y <= 6 ? 1560 : 1530);
        EXPECT_EQ(colC.top(), 540);
        EXPECT_TRUE(rowC.visible());
        EXPECT_EQ(c("lbl_Cindex", y - 1).text(), QString::number(qap::join(s, kN)));
    }
    // Block numbers beside the middle row and over the middle column of each block.
    for (int x = 1; x <= 3; ++x) {
        const Control& bi = c("lbl_Cxindex", x - 1);
        const Control& bj = c("lbl_Cxindex", 3 + x - 1);
        EXPECT_EQ(bi.text(), QString::number(x));
        EXPECT_EQ(bj.text(), QString::number(x));
        EXPECT_EQ(qap::split((bi.top() - Form15::kCTop) / 480 + 1, kN), (qap::Split{x, 2}));
        EXPECT_EQ(qap::split((bj.left() - Form15::kCLeft) / 480 + 1, kN), (qap::Split{x, 2}));
        EXPECT_TRUE(bj.visible());
    }
    for (const char* h : {"lbl_xiequals", "lbl_ciequals", "lbl_xjequals", "lbl_cjequals"}) EXPECT_TRUE(c(h).visible());
    for (int k = 0; k < 2; ++k) {
        EXPECT_TRUE(c("lbl_i", k).visible());
        EXPECT_TRUE(c("lbl_j", k).visible());
    }
}

TEST_F(Slide15, TheDividersGrowOutOverTheCoordinatesAndGoBackAtOnce)
{
    nextStep();
    std::vector<std::pair<int, int>> ends;
    {
        const auto w = atEveryWait([&] { ends.emplace_back(c("lines", 12).x1(), c("lines", 15).y1()); });
        nextStep();
    }
    ASSERT_EQ(ends.size(), 100u);
    EXPECT_EQ(ends[0], std::make_pair(2502, 1457));  // 2520 - 17.7 and 1470 - 13.2, whole twips
    EXPECT_EQ(ends[49], std::make_pair(1635, 810));
    EXPECT_EQ(ends[99], std::make_pair(750, 150));
    EXPECT_EQ(c("lines", 13).x1(), 750);
    EXPECT_EQ(c("lines", 14).y1(), 150);

    const long long frames = screen().frames();
    previousStep();
    EXPECT_EQ(screen().frames(), frames) << "no animation on the way back";
    EXPECT_EQ(c("lines", 12).x1(), 2520);
    EXPECT_EQ(c("lines", 13).x1(), 2520);
    EXPECT_EQ(c("lines", 14).y1(), 1470);
    EXPECT_EQ(c("lines", 15).y1(), 1470);
    EXPECT_FALSE(c("lbl_Ccindex", 17).visible());
    EXPECT_FALSE(c("lbl_Cxindex", 0).visible());
    EXPECT_FALSE(c("lbl_j", 1).visible());
}

TEST_F(Slide15, OneChoiceExcludesOthers)
{
    steps(4);
    EXPECT_TRUE(coloured().empty());
    nextStep();
    EXPECT_TRUE(c("lbl_14").visible());
    EXPECT_EQ(coloured(), (std::map<Cell, OleColor>{{{3, 7}, kPurple}}));
    EXPECT_TRUE(blanked().empty());
    nextStep();
    EXPECT_EQ(blanked(), excludedByTheExample(true, false));
    EXPECT_EQ(blanked().size(), 4u);
    nextStep();
    EXPECT_EQ(blanked(), excludedByTheExample(true, true));
    EXPECT_EQ(blanked().size(), 40u);
    // The chosen element and the four cells of its block off its row and column keep numbers.
    for (Cell x : {Cell{3, 7}, Cell{1, 8}, Cell{1, 9}, Cell{2, 8}, Cell{2, 9}}) EXPECT_FALSE(blanked().contains(x));
    EXPECT_EQ(coloured(), (std::map<Cell, OleColor>{{{3, 7}, kPurple}}));

    // Back: the same numbers come back, step by step.
    previousStep();
    EXPECT_EQ(blanked(), excludedByTheExample(true, false));
    EXPECT_EQ(cell({1, 1}).text(), "0");
    EXPECT_EQ(cell({6, 8}).text(), "15");
    previousStep();
    EXPECT_TRUE(blanked().empty());
    EXPECT_EQ(cell({3, 8}).text(), "10");
    previousStep();
    EXPECT_TRUE(coloured().empty());
    EXPECT_FALSE(c("lbl_14").visible());
}

TEST_F(Slide15, EachStepColoursAndBlanksItsClassForwardAndBack)
{
    for (int k = 1; k <= 24; ++k) {
        nextStep();
        const int shown = std::min(k, 23);
        EXPECT_EQ(coloured(), colouredAfter(shown)) << "forward to " << k;
        EXPECT_EQ(blanked(), blankedAfter(shown)) << "forward to " << k;
    }
    for (int k = 23; k >= 1; --k) {
        previousStep();
        EXPECT_EQ(coloured(), colouredAfter(k)) << "back to " << k;
        EXPECT_EQ(blanked(), blankedAfter(k)) << "back to " << k;
    }
    // Every number blanked on the way came back as C's value.
    const qap::Matrix C = qap::costMatrix(qap::example3::F(), qap::example3::D());
    for (int r = 1; r <= 9; ++r)
        for (int col = 1; col <= 9; ++col)
            EXPECT_EQ(cell({r, col}).text(), QString::number(C[std::size_t(r - 1)][std::size_t(col - 1)]));
}

TEST_F(Slide15, TheCompleteChoiceIsOnePermutationAsNineElements)
{
    steps(22);
    std::set<Cell> numbers;
    for (int k = 0; k < 81; ++k)
        if (!c("lbl_C", k).text().isEmpty()) numbers.insert(qap::cellOfElement(k, kN));
    EXPECT_EQ(numbers, asSet(qap::chosenCells(kChoice)));
    nextStep();
    const auto blue = coloured();
    ASSERT_EQ(blue.size(), 9u);
    std::set<int> rows, columns;
    long long sum = 0;
    for (const auto& [x, colour] : blue) {
        EXPECT_EQ(colour, col::Blue);
        EXPECT_FALSE(cell(x).text().isEmpty());
        rows.insert(x.row);
        columns.insert(x.column);
        sum += cell(x).text().toLongLong();
    }
    EXPECT_EQ(rows.size(), 9u);
    EXPECT_EQ(columns.size(), 9u);
    EXPECT_EQ(sum, qap::objective(qap::example3::F(), qap::example3::D(), kChoice));
    EXPECT_EQ(sum, 58);

    // Back from 23 and from 19: the linear terms and the pair get their own colours again, so
    // that the way back to 17 shows every class in its colour.
    previousStep();
    EXPECT_EQ(cell({9, 1}).backColor(), col::Orange);
    backSteps(3);
    ASSERT_EQ(step(), 19);
    previousStep();
    EXPECT_EQ(cell({2, 6}).backColor(), 0x00FF8080u);
    EXPECT_EQ(cell({4, 8}).backColor(), 0x00FF8080u);
    EXPECT_EQ(cell({1, 5}).backColor(), col::Orange);
    EXPECT_EQ(cell({5, 9}).backColor(), col::Orange);
    previousStep();
    EXPECT_EQ(coloured().size(), 53u);
}

TEST_F(Slide15, TheExampleAssignmentsExchangePlacesAndJumpBack)
{
    steps(10);
    EXPECT_TRUE(c("OLE11").visible());
    EXPECT_EQ(c("OLE11").left(), 1830);
    EXPECT_EQ(c("OLE12").left(), 4020);
    std::vector<std::pair<int, int>> lefts;
    {
        const auto w = atEveryWait([&] { lefts.emplace_back(c("OLE11").left(), c("OLE12").left()); });
        nextStep();
    }
    ASSERT_EQ(lefts.size(), 100u);
    EXPECT_EQ(lefts[0], std::make_pair(1852, 3998));  // 21.9 a frame, whole twips
    EXPECT_EQ(lefts[49], std::make_pair(2925, 2925));
    EXPECT_EQ(lefts[99], std::make_pair(4020, 1830));

    const long long frames = screen().frames();
    previousStep();  // at once
    EXPECT_EQ(screen().frames(), frames);
    EXPECT_EQ(c("OLE11").left(), 1830);
    EXPECT_EQ(c("OLE12").left(), 4020);

    steps(3);  // to 13: the formulas go; back to 12 they are there again, still exchanged
    EXPECT_FALSE(c("OLE11").visible());
    previousStep();
    EXPECT_TRUE(c("OLE11").visible());
    EXPECT_EQ(c("OLE11").left(), 4020);
    EXPECT_EQ(c("OLE12").left(), 1830);
}

TEST_F(Slide15, TheCoordinatesOfTheWorkedPairAreMarked)
{
    // Which coordinate labels show a coloured background, and in which colour.
    const auto marked = [&] {
        std::map<QString, OleColor> out;
        for (const char* array : {"lbl_Cxindex", "lbl_Ccindex"})
            for (const Control* x : form().array(QString::fromLatin1(array)))
                if (x->visible() && x->opaque()) out[x->displayName()] = x->backColor();
        return out;
    };
    // The block numbers of an element's row and column in red, its positions in yellow.
    const auto of = [](Cell x) {
        const qap::Coordinates k = qap::coordinates(x, kN);
        return std::map<QString, OleColor>{
            {QStringLiteral("lbl_Cxindex(%1)").arg(k.xi - 1), col::Red},
            {QStringLiteral("lbl_Cxindex(%1)").arg(3 + k.xj - 1), col::Red},
            {QStringLiteral("lbl_Ccindex(%1)").arg(x.row - 1), col::Yellow},
            {QStringLiteral("lbl_Ccindex(%1)").arg(9 + x.column - 1), col::Yellow},
        };
    };
    const Cell worked{2, 6}, other = qap::complementary(worked, kN);
    ASSERT_EQ(other, (Cell{4, 8}));
    const std::map<int, std::map<QString, OleColor>> expected = {
        {9, {}}, {10, of(worked)}, {11, of(worked)}, {12, of(other)}, {13, {}}};
    steps(9);
    EXPECT_EQ(marked(), expected.at(9));
    for (int k = 10; k <= 13; ++k) {
        nextStep();
        EXPECT_EQ(marked(), expected.at(k)) << "forward to " << k;
    }
    EXPECT_EQ(of(worked).count(QStringLiteral("lbl_Ccindex(14)")), 1u);
    for (int k = 12; k >= 9; --k) {
        previousStep();
        EXPECT_EQ(marked(), expected.at(k)) << "back to " << k;
    }
}

TEST_F(Slide15, RendersColouredCellsAndBlankCells)
{
    steps(20);
    const Picture pic = picture(2048);
    const auto left = [](Cell x) { return Form15::kCLeft + 480 * (x.column - 1); };
    const auto top = [](Cell x) { return Form15::kCTop + 480 * (x.row - 1); };
    EXPECT_EQ(pic.at(left({1, 5}) + 60, top({1, 5}) + 60), QColor(0, 0, 0xFF)) << "a chosen element on blue";
    EXPECT_EQ(pic.at(left({1, 4}) + 60, top({1, 4}) + 60), QColor(0x80, 0xFF, 0x80))
        << "a blanked cell on the slide's green";
    // No ink inside a blanked cell, some inside one with a number.
    const auto ink = [&](Cell x) { return pic.count(left(x) + 60, top(x) + 60, 380, 380, 8, Picture::dark); };
    EXPECT_EQ(ink({1, 4}), 0);
    EXPECT_GT(ink({3, 2}), 20);
}
