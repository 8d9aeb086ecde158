#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include <QImage>

#include "lecture_fixture.h"
#include "platform/screen.h"
#include "qap/kronecker.h"
#include "render/render.h"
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

} // namespace

class Slide15 : public LectureTest {
protected:
    Slide15() { open(15); }
    slides::SlideForm& form() { return slide(15); }
    Control& c(const char* name, int index = -1) { return form().ctl(name, index); }
    Control& cell(Cell at) { return c("lbl_C", qap::elementNumber(at, kN)); }
    int bar() { return c("lbl_progress_bar").width(); }
    int step() { return form().step(); }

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
    // Runs look once at every wait of the running step (a long wait pumps the clock more than once).
    std::unique_ptr<PumpWatcher> atEveryWait(std::function<void()> look)
    {
        auto last = std::make_shared<long long>(-1);
        return watch([this, last, look = std::move(look)] {
            if (screen().frames() == *last) return;
            *last = screen().frames();
            look();
        });
    }
};

TEST_F(Slide15, OpensWithItsTitle)
{
    EXPECT_EQ(title(), QStringLiteral("Σημασία των στοιχείων του πίνακα C"));
}

TEST_F(Slide15, BarWidthAfterEveryStepForwardAndBack)
{
    // Step 1 adds 15 a cell, steps 2 to 4 500 each, steps 5 to 7 nothing.
    const std::map<int, int> widths = {{0, 15}, {1, 1230}, {2, 1730}, {3, 2230}, {4, 2730}, {5, 2730}, {6, 2730}, {7, 2730}};
    for (int k = 1; k <= 7; ++k) {
        nextStep();
        ASSERT_EQ(step(), k);
        EXPECT_EQ(bar(), widths.at(k)) << "forward to " << k;
    }
    for (int k = 6; k >= 0; --k) {
        previousStep();
        ASSERT_EQ(step(), k);
        EXPECT_EQ(bar(), widths.at(k)) << "back to " << k;
    }
    previousStep();
    EXPECT_EQ(step(), -1);
    EXPECT_EQ(bar(), 15);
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
