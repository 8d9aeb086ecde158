// Slide 19: the traversal phase on the 3 x 3 example and the iteration phase on its
// representatives. The matrices, the sorted rows, the results table and the representatives are
// read off the slide and held against qap/spiral_algorithm; the rows' glides against their frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include <QImage>

#include "lecture_fixture.h"
#include "platform/screen.h"
#include "qap/kronecker.h"
#include "qap/spiral.h"
#include "qap/spiral_algorithm.h"
#include "slides/form_19.h"

using namespace platform;
using qap::CostConvention;
using slides::Form19;

namespace {

constexpr int kLast = 25;
constexpr OleColor kOrange = 0x000080FFu;
constexpr OleColor kRed = 0x000000FFu;

// The bar after each step 0 ... 25 going forward from the start. Step 17 reaches 5220.
constexpr std::array<int, 26> kForward = {15,   355,  805,  1495, 1765, 2050, 2185, 2320, 2500,
                                          2800, 3100, 3500, 3900, 4300, 4600, 4900, 5050, 5220,
                                          5895, 6085, 6175, 6265, 6355, 9055, 10111, 10111};

// The bar after one step back to k from the forward pass at k + 1: the forward width, except
// where the way back sets a width 15 wider (4, 7, 16, 18, 23) and at 17, where it sets 5235 and
// then narrows it by the nine cells of the random greedy grid.
int oneStepBackTo(int k)
{
    static const std::map<int, int> set = {{4, 1780}, {7, 2335}, {16, 5065}, {17, 5100}, {18, 5910}, {23, 9070}};
    const auto it = set.find(k);
    return it == set.end() ? kForward[std::size_t(k)] : it->second;
}

// The table as the slide prints it.
const std::array<QString, 9> kResultCaptions = {
    "(1,1)       p = (3,1,2)       58", "(1,2)       p = (3,2,1)       62", "(1,3)       p = (1,3,2)       62",
    "(2,1)       p = (1,3,2)       62", "(2,2)       p = (2,3,1)       64", "(2,3)       p = (3,1,2)       58",
    "(3,1)       p = (1,2,3)       58", "(3,2)       p = (2,1,3)       56", "(3,3)       p = (3,2,1)       62",
};

// A row of Fsi or Dsi: its three labels left to right, its places in the matrix and in the frame
// of the representative grid (a row of Fsi stands upright left of the grid, its first label on
// top; a row of Dsi above it).
struct Row {
    bool fsi;
    int row;  // 1..3
    friend bool operator<(const Row& a, const Row& b) { return std::pair(a.fsi, a.row) < std::pair(b.fsi, b.row); }
    friend bool operator==(const Row&, const Row&) = default;
    int label(int c) const { return (fsi ? 17 : 26) - 3 * (row - 1) - c; }
    std::pair<int, int> matrix(int c) const { return {(fsi ? 9030 : 11520) + 480 * c, 900 + 480 * (row - 1)}; }
    std::pair<int, int> frame(int c) const { return fsi ? std::pair(6660, 3450 + 480 * c) : std::pair(7230 + 480 * c, 2910); }
    // Label c at frame f of its glide: start - ((start - target) / 100) f, the start its matrix
    // place and the target its frame place, in whole twips (ties to even).
    std::pair<int, int> at(int c, int f) const
    {
        const auto [x0, y0] = matrix(c);
        const auto [x1, y1] = frame(c);
        const auto along = [f](double a, double b) { return int(std::nearbyint(a - ((a - b) / 100) * f)); };
        return {along(x0, x1), along(y0, y1)};
    }
};

const std::vector<Row> kRows = {{true, 1}, {true, 2}, {true, 3}, {false, 1}, {false, 2}, {false, 3}};

// The rows standing in the frame after step k.
std::set<Row> framedAfter(int k)
{
    switch (k) {
    case 9: return {{true, 1}};
    case 10:
    case 11: return {{true, 1}, {false, 1}};
    case 12: return {{true, 1}, {false, 2}};
    case 13: return {{true, 1}, {false, 3}};
    case 14: return {{true, 2}, {false, 1}};
    default: return {};
    }
}

} // namespace

namespace {

class Slide19 : public SlideTest {
protected:
    Slide19() : SlideTest(19) { open(); }
    Control& cell(int m) { return c("lbl_F", m); }
    void reopen()
    {
        closeSlide(19);
        open(19);
    }

    // The frame of its glide at which a row stands (0 in its matrix, 100 in the frame), or none
    // when its labels are not together on one frame of it.
    std::optional<int> frameOf(const Row& r)
    {
        for (int f = 0; f <= 100; ++f) {
            bool all = true;
            for (int k = 0; k < 3 && all; ++k) {
                const Control& l = cell(r.label(k));
                all = std::pair(l.left(), l.top()) == r.at(k, f);
            }
            if (all) return f;
        }
        return std::nullopt;
    }

    // Every row of Fsi and Dsi at rest, in its frame exactly when step k put it there.
    void expectRowsInPlace(int k)
    {
        const std::set<Row> framed = framedAfter(k);
        for (const Row& r : kRows) {
            const std::optional<int> f = frameOf(r);
            ASSERT_TRUE(f.has_value()) << (r.fsi ? "Fsi" : "Dsi") << " row " << r.row << " off its way";
            EXPECT_EQ(*f, framed.contains(r) ? 100 : 0) << (r.fsi ? "Fsi" : "Dsi") << " row " << r.row;
        }
    }

    // The 3 x 3 matrix in cells first..first+8 (cell k of element m: m - first, or first + 8 - m
    // when numbered from the last cell), checking each cell stands at its place.
    qap::Matrix readMatrix(const char* name, int first, bool fromLast, int left, int top)
    {
        for (int m = first; m < first + 9; ++m) {
            const int k = fromLast ? first + 8 - m : m - first;
            const Control& l = c(name, m);
            EXPECT_EQ(l.left(), left + 480 * (k % 3)) << name << m;
            EXPECT_EQ(l.top(), top + 480 * (k / 3)) << name << m;
        }
        return numbersOf(name, 3, [&](int r, int col) {
            const int k = 3 * (r - 1) + col - 1;
            return fromLast ? first + 8 - k : first + k;
        });
    }

    // The pseudo-permutation a grid shows: the column of each row's orange cell; each row has
    // exactly one, the others are black.
    qap::Permutation readGrid(int first, bool fromLast)
    {
        qap::Permutation pp(3, 0);
        for (int m = first; m < first + 9; ++m) {
            const int k = fromLast ? first + 8 - m : m - first;
            const Control& l = cell(m);
            EXPECT_TRUE(l.opaque()) << m;
            if (l.backColor() == kOrange) {
                EXPECT_EQ(pp[std::size_t(k / 3)], 0) << "two orange cells in row " << k / 3 + 1;
                pp[std::size_t(k / 3)] = k % 3 + 1;
            } else {
                EXPECT_EQ(l.backColor(), col::Black) << m;
            }
        }
        return pp;
    }

    // The numbers standing in the frame of the representative grid: the Fsi labels in its column
    // top to bottom, the Dsi labels in its row left to right.
    std::pair<qap::Permutation, qap::Permutation> readFrame()
    {
        std::map<int, int> rows, cols;
        for (int m = 9; m < 18; ++m)
            if (cell(m).left() == 6660) rows[cell(m).top()] = cell(m).text().toInt();
        for (int m = 18; m < 27; ++m)
            if (cell(m).top() == 2910) cols[cell(m).left()] = cell(m).text().toInt();
        std::pair<qap::Permutation, qap::Permutation> out;
        for (const auto& [top, v] : rows) out.first.push_back(v);
        for (const auto& [left, v] : cols) out.second.push_back(v);
        return out;
    }

    // Runs one command and records, at each wait, the names among `names` that have become
    // visible since the last look.
    std::vector<std::vector<QString>> shownByWait(const std::vector<Name>& names, const std::function<void()>& command)
    {
        std::vector<std::vector<QString>> groups;
        std::set<QString> seen;
        const auto look = [&] {
            std::vector<QString> fresh;
            for (const Name& n : names) {
                const QString name = n.display();
                if (c(n.base.toUtf8().constData(), n.index).visible() && seen.insert(name).second) fresh.push_back(name);
            }
            if (!fresh.empty()) groups.push_back(fresh);
        };
        look();
        groups.clear();
        {
            const auto watcher = atEveryWait(look);
            command();
        }
        look();
        return groups;
    }
};

std::vector<Name> indexed(const char* base, int from, int to)
{
    std::vector<Name> out;
    for (int k = from; from <= to ? k <= to : k >= to; k += from <= to ? 1 : -1) out.emplace_back(base, k);
    return out;
}

std::vector<std::vector<QString>> oneByOne(const std::vector<Name>& names)
{
    std::vector<std::vector<QString>> out;
    for (const Name& n : names) out.push_back({n.display()});
    return out;
}

template <class T>
std::vector<T> operator+(std::vector<T> a, const std::vector<T>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(Slide19, OpensWithItsTitleOnItsBackground)
{
    EXPECT_EQ(title(), QStringLiteral("Περιγραφή του αλγορίθμου"));
    EXPECT_EQ(form().backColor(), 0x80000003u);
    EXPECT_EQ(c("txt_footer").backColor(), 0x80000003u);
    EXPECT_EQ(bar(), 15);
}

// After a walk to the end and back past the floor, the step to 0 runs nothing and the next one
// starts again.
TEST_F(Slide19, FromBelowTheStartTheSecondStepStartsAgain)
{
    steps(kLast + 1);
    backSteps(kLast + 1);
    EXPECT_EQ(step(), -1);
    nextStep();
    EXPECT_EQ(bar(), 15) << "from -1 to 0 nothing runs";
    nextStep();
    EXPECT_EQ(bar(), 355);
}

// One step back from the forward pass: the width the forward pass had there, but where a way back
// sets a width of its own. Step 17 reaches 5220; the way back from 18 sets 5235 and hides the nine
// cells of the random greedy grid, 15 each: 5100.
TEST_F(Slide19, OneStepBackFromEveryStep)
{
    for (int k = 1; k <= 24; ++k) {
        nextStep();
        ASSERT_EQ(bar(), kForward[std::size_t(k)]);
        previousStep();
        EXPECT_EQ(bar(), oneStepBackTo(k - 1)) << "back from " << k;
        reopen();
        steps(k);
    }
    EXPECT_EQ(kForward[17], 5220);
    EXPECT_EQ(oneStepBackTo(17), 5235 - 9 * 15);
    for (const int k : {4, 7, 16, 18, 23}) EXPECT_EQ(oneStepBackTo(k), kForward[std::size_t(k)] + 15) << k;
    EXPECT_EQ(oneStepBackTo(2), kForward[2]);
}

TEST_F(Slide19, TheInputMatricesAndTheirSortedRows)
{
    steps(4);
    const qap::Matrix F = readMatrix("lbl_F", 0, false, 990, 900);
    const qap::Matrix D = readMatrix("lbl_D", 0, false, 3510, 900);
    EXPECT_EQ(F, (qap::Matrix{{0, 1, 2}, {1, 0, 3}, {2, 3, 0}}));
    EXPECT_EQ(D, (qap::Matrix{{0, 6, 4}, {6, 0, 5}, {4, 5, 0}}));
    EXPECT_EQ(F, qap::example3::F()) << "slide 14's instance";
    EXPECT_EQ(D, qap::example3::D());

    // Fsi and Dsi: each row's column numbers in ascending order of value.
    const qap::Matrix Fsi = readMatrix("lbl_F", 9, true, 9030, 900);
    const qap::Matrix Dsi = readMatrix("lbl_F", 18, true, 11520, 900);
    EXPECT_EQ(Fsi, (qap::Matrix{{1, 2, 3}, {2, 1, 3}, {3, 1, 2}}));
    EXPECT_EQ(Dsi, (qap::Matrix{{1, 3, 2}, {2, 3, 1}, {3, 1, 2}}));
    const auto asMatrix = [](const std::vector<qap::Permutation>& rows) {
        qap::Matrix M;
        for (const auto& r : rows) M.emplace_back(r.begin(), r.end());
        return M;
    };
    EXPECT_EQ(Fsi, asMatrix(qap::sortedRowIndices(F)));
    EXPECT_EQ(Dsi, asMatrix(qap::sortedRowIndices(D)));

    // Numbered 1, 2, 3 beside and above F and D, in dark blue.
    for (const char* numbers : {"lbl_Findex", "lbl_Dindex"})
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(c(numbers, k).text(), QString::number(k % 3 + 1)) << numbers << k;
            EXPECT_EQ(c(numbers, k).foreColor(), 0x00C00000u);
        }
    EXPECT_EQ(c("lbl_Findex", 2).left(), 630);
    EXPECT_EQ(c("lbl_Findex", 2).top(), 1860);
    EXPECT_EQ(c("lbl_Dindex", 5).left(), 4470);
    EXPECT_EQ(c("lbl_Dindex", 5).top(), 480);
}

// The nine rows of the table are the traversal phase of qap/spiral_algorithm on F, D and the pp
// read off the slide's grid, under the convention the slide prints (sum f_p(i)p(j) d_ij); under
// the other one the two 3-cycles swap 58 and 64.
TEST_F(Slide19, TheResultsTableIsTheTraversalPhase)
{
    steps(16);
    const qap::Matrix F = readMatrix("lbl_F", 0, false, 990, 900);
    const qap::Matrix D = readMatrix("lbl_D", 0, false, 3510, 900);
    const qap::Permutation pp = readGrid(27, true);
    EXPECT_EQ(pp, (qap::Permutation{2, 1, 3}));
    EXPECT_EQ(readGrid(45, false), pp) << "the representative grid shows the same pseudo-permutation";

    const auto table = qap::traversalTable(F, D, pp, CostConvention::FlowsPermuted);
    const auto other = qap::traversalTable(F, D, pp, CostConvention::DistancesPermuted);
    ASSERT_EQ(table.size(), 9u);
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        const Control& row = c("lbl_result", k);
        EXPECT_TRUE(row.visible());
        EXPECT_EQ(row.text(), kResultCaptions[std::size_t(k)]);
        const auto& e = table[std::size_t(k)];
        const QString computed = QStringLiteral("(%1,%2)       p = %3       %4")
                                     .arg(e.i)
                                     .arg(e.j)
                                     .arg(QString::fromStdString(qap::format(e.p)))
                                     .arg(e.cost);
        EXPECT_EQ(row.text(), computed);
        EXPECT_EQ(e.i, k / 3 + 1);
        EXPECT_EQ(e.j, k % 3 + 1);
        const bool threeCycle = e.p == qap::Permutation{3, 1, 2} || e.p == qap::Permutation{2, 3, 1};
        EXPECT_EQ(other[std::size_t(k)].cost, threeCycle ? 122 - e.cost : e.cost);
        constexpr std::array<int, 9> tops = {2940, 3240, 3540, 3840, 4140, 4440, 4770, 5070, 5370};
        EXPECT_EQ(row.top(), tops[std::size_t(k)]);
        EXPECT_EQ(row.left(), 9330);
    }
    EXPECT_EQ(qap::cost(F, D, {3, 1, 2}, CostConvention::FlowsPermuted), 58);
    EXPECT_EQ(qap::cost(F, D, {3, 1, 2}, CostConvention::DistancesPermuted), 64);
}

// At steps 11 to 14 the rows in the frame and the grid's orange cells give the permutation under
// the grid, which is the table's for that pair and the last row shown.
TEST_F(Slide19, ThePermutationReadInTheFrameIsTheLastRowShown)
{
    steps(10);
    const auto table = qap::traversalTable(qap::example3::F(), qap::example3::D(), {2, 1, 3}, CostConvention::FlowsPermuted);
    const auto Fsi = qap::sortedRowIndices(qap::example3::F());
    const auto Dsi = qap::sortedRowIndices(qap::example3::D());
    const std::array<QString, 4> captions = {"p = (3,1,2)", "p = (3,2,1)", "p = (1,3,2)", "p = (1,3,2)"};
    for (int k = 0; k < 4; ++k) {
        nextStep();
        SCOPED_TRACE(testing::Message() << "step " << step());
        const auto [rows, cols] = readFrame();
        ASSERT_EQ(rows.size(), 3u);
        ASSERT_EQ(cols.size(), 3u);
        const auto& e = table[std::size_t(k)];
        EXPECT_EQ(rows, Fsi[std::size_t(e.i - 1)]);
        EXPECT_EQ(cols, Dsi[std::size_t(e.j - 1)]);
        const qap::Permutation p = qap::spiral::readPermutation(readGrid(45, false), rows, cols);
        EXPECT_EQ(p, e.p);
        EXPECT_TRUE(c("lbl_permutation").visible());
        EXPECT_EQ(c("lbl_permutation").text(), captions[std::size_t(k)]);
        EXPECT_EQ(c("lbl_permutation").text(), QString::fromStdString("p = " + qap::format(p)));
        for (int r = 0; r < 9; ++r) EXPECT_EQ(c("lbl_result", r).visible(), r <= k) << r;
    }
    // Step 15 empties the frame and takes the permutation away; back from it, (2,1) is again
    // framed with its permutation, and no row of the table is hidden.
    nextStep();
    EXPECT_FALSE(c("lbl_permutation").visible());
    EXPECT_TRUE(readFrame().first.empty());
    previousStep();
    EXPECT_EQ(c("lbl_permutation").text(), "p = (1,3,2)");
    EXPECT_TRUE(c("lbl_permutation").visible());
    EXPECT_EQ(readFrame().first, Fsi[1]);
    for (int r = 0; r < 4; ++r) EXPECT_TRUE(c("lbl_result", r).visible()) << r;
}

// Every frame of the glides of steps 9 to 15, forward and back: each row on its straight line, the
// rows that move together in step, the moves one after the other as the steps give them, and the
// bar moving by its amount a frame.
TEST_F(Slide19, GlidesFrameByFrame)
{
    struct Move {
        std::vector<Row> rows;
        bool in;
    };
    struct Case {
        int step;
        bool forward;
        std::vector<Move> moves;
        int barPerFrame;
    };
    const Row F1{true, 1}, F2{true, 2}, D1{false, 1}, D2{false, 2}, D3{false, 3};
    const std::vector<Case> cases = {
        {9, true, {{{F1}, true}}, 3},
        {9, false, {{{F1}, false}}, -3},
        {10, true, {{{D1}, true}}, 3},
        {10, false, {{{D1}, false}}, -3},
        {12, true, {{{D1}, false}, {{D2}, true}}, 2},
        {12, false, {{{D2}, false}, {{D1}, true}}, -2},
        {13, true, {{{D2}, false}, {{D3}, true}}, 2},
        {13, false, {{{D3}, false}, {{D2}, true}}, -2},
        {14, true, {{{F1, D3}, false}, {{F2}, true}, {{D1}, true}}, 1},
        {14, false, {{{F2, D1}, false}, {{F1}, true}, {{D3}, true}}, -1},
        {15, true, {{{F2, D1}, false}}, 3},
        {15, false, {{{F2, D1}, true}}, -3},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(testing::Message() << "step " << t.step << (t.forward ? " forward" : " back"));
        reopen();
        steps(t.forward ? t.step - 1 : t.step);
        const std::set<Row> before = framedAfter(t.forward ? t.step - 1 : t.step);
        const int barBefore = bar();
        int frame = 0;
        {
            const auto watcher = atEveryWait([&] {
                ++frame;
                const std::size_t move = std::size_t((frame - 1) / 100);
                ASSERT_LT(move, t.moves.size()) << "frame " << frame;
                const int i = (frame - 1) % 100 + 1;
                // Where every row stands: the moving ones at frame i of their glide (1 ... 100 in,
                // 99 ... 0 out), the others where the moves before this one left them.
                std::set<Row> framed = before;
                for (std::size_t m = 0; m < move; ++m)
                    for (const Row& r : t.moves[m].rows) {
                        if (t.moves[m].in)
                            framed.insert(r);
                        else
                            framed.erase(r);
                    }
                for (const Row& r : kRows) {
                    const auto& moving = t.moves[move].rows;
                    const bool moves = std::find(moving.begin(), moving.end(), r) != moving.end();
                    const int want = moves ? (t.moves[move].in ? i : 100 - i) : framed.contains(r) ? 100 : 0;
                    for (int k = 0; k < 3; ++k) {
                        const Control& l = cell(r.label(k));
                        ASSERT_EQ(std::pair(l.left(), l.top()), r.at(k, want))
                            << (r.fsi ? "Fsi" : "Dsi") << " row " << r.row << " label " << k << " frame " << frame;
                    }
                }
                ASSERT_EQ(bar(), barBefore + t.barPerFrame * frame) << "frame " << frame;
            });
            if (t.forward)
                nextStep();
            else
                previousStep();
        }
        EXPECT_EQ(frame, 100 * int(t.moves.size()));
        expectRowsInPlace(step());
    }
}

// From any step back to any earlier one, and forward again: every row of Fsi and Dsi stands exactly
// in its matrix or exactly in the frame, as the step reached shows it.
TEST_F(Slide19, WalkingBackFromAnyStepLeavesNoRowOutOfPlace)
{
    for (int from = 1; from <= kLast; ++from)
        for (int to = 0; to < from; ++to) {
            SCOPED_TRACE(testing::Message() << "from " << from << " to " << to);
            reopen();
            steps(from);
            backSteps(from - to);
            ASSERT_EQ(step(), to);
            expectRowsInPlace(to);
            steps(from - to);
            expectRowsInPlace(from);
            if (HasFatalFailure()) return;
        }
    // The rules stand where they were drawn.
    steps(kLast);
    const std::array<std::array<int, 4>, 3> rules = {{{10200, 2460, 10200, 5760}, {11970, 2460, 11970, 5760},
                                                      {9240, 2910, 13080, 2910}}};
    for (int k = 0; k < 3; ++k) {
        const Control& rule = c("lines", k);
        EXPECT_TRUE(rule.visible());
        EXPECT_EQ((std::array<int, 4>{rule.x1(), rule.y1(), rule.x2(), rule.y2()}), rules[std::size_t(k)]);
    }
}

TEST_F(Slide19, TextsAreTypedLetterByLetterFromTheirCaptions)
{
    struct Case {
        int step;
        const char* label;
        int index;
        const char* text;
        int perLetter;
    };
    const std::vector<Case> cases = {
        {1, "lbl_traversePhase", -1, "Φάση διάσχισης :", 5},
        {1, "lbl_text", 0, "εύρεση των αντιπροσωπευτικών υποπινάκων του πίνακα C", 5},
        {3, "lbl_text", 1, "ταξινόμηση δεικτών πινάκων εισόδου κατά γραμμή", 15},
        {5, "lbl_text", 2, "παραγωγή ψευδο - μετάθεσης με τις εξισώσεις συντεταγμένων", 5},
        {8, "lbl_text", 3, "επιλογή υποπινάκων", 10},
        {17, "lbl_iterationPhase", -1, "Φάση επανάληψης :", 10},
        {18, "lbl_text", 4, "παραγωγή  τυχαίας, άπληστης (εξόδου) ψευδο - μετάθεσης", 10},
        {19, "lbl_text", 5, "εφαρμογή στους πίνακες - αντιπροσώπους", 5},
        {24, "lbl_text", 6,
         "τοπική αναζήτηση με δομή γειτονίας που προκύπτει από την αμοιβαία ανταλλαγή ζευγών της μετάθεσης", 11},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.step);
        const QString text = QString::fromUtf8(t.text);
        reopen();
        steps(t.step - 1);
        for (int pass = 0; pass < 2; ++pass) {
            if (pass == 1) previousStep();  // typed again, from empty, after a step back
            std::vector<std::pair<int, int>> seen;  // the caption's length and the bar, at each wait
            const int before = bar();
            int typedBefore = 0;  // the letters of the other heading typed first in step 1
            {
                const auto watcher = watch([&] {
                    const Control& l = c(t.label, t.index);
                    if (!l.visible()) return;
                    if (seen.empty()) typedBefore = (bar() - before) / t.perLetter - 1;
                    if (seen.empty() || int(l.text().size()) != seen.back().first)
                        seen.emplace_back(int(l.text().size()), bar());
                });
                nextStep();
            }
            ASSERT_EQ(int(seen.size()), int(text.size()));
            for (std::size_t k = 0; k < seen.size(); ++k) {
                ASSERT_EQ(seen[k].first, int(k + 1));
                ASSERT_EQ(seen[k].second, before + t.perLetter * (typedBefore + int(k + 1))) << "letter " << k + 1;
            }
            EXPECT_EQ(c(t.label, t.index).text(), text);
        }
    }
    EXPECT_TRUE(c("lbl_traversePhase").font().underline);
    EXPECT_TRUE(c("lbl_iterationPhase").font().underline);
    EXPECT_FALSE(c("lbl_text", 6).font().underline);
}

// The controls that come one at a time, a wait after each, in the order the steps give; the
// pseudo-permutation grid comes and is coloured at once.
TEST_F(Slide19, WhatComesOneAtATime)
{
    // Step 2: "F =" and "D =" with the first cell, then F, its numbers, D and its numbers.
    auto seen = shownByWait(std::vector<Name>{{"lbl_Fequals", 0}, {"lbl_Dequals", 0}} + indexed("lbl_F", 0, 8) +
                                indexed("lbl_Findex", 0, 5) + indexed("lbl_D", 0, 8) + indexed("lbl_Dindex", 0, 5),
                            [this] { steps(2); });
    auto expected = oneByOne(indexed("lbl_F", 0, 8) + indexed("lbl_Findex", 0, 5) + indexed("lbl_D", 0, 8) +
                             indexed("lbl_Dindex", 0, 5));
    expected.front().insert(expected.front().begin(), {"lbl_Fequals(0)", "lbl_Dequals(0)"});
    EXPECT_EQ(seen, expected);

    // Step 4: Fsi from its top-left cell lbl_F(17) to (9), then Dsi from (26) to (18).
    seen = shownByWait(std::vector<Name>{{"lbl_Fequals", 1}, {"lbl_Dequals", 1}} + indexed("lbl_F", 9, 26),
                       [this] { steps(2); });
    expected = oneByOne(indexed("lbl_F", 17, 9) + indexed("lbl_F", 26, 18));
    expected[0].insert(expected[0].begin(), "lbl_Fequals(1)");
    expected[9].insert(expected[9].begin(), "lbl_Dequals(1)");
    EXPECT_EQ(seen, expected);

    // Step 6: the nine cells transparent, then step 7 opaque, with no wait.
    steps(1);
    const long long frames = screen().frames();
    nextStep();
    for (int m = 27; m <= 35; ++m) EXPECT_FALSE(cell(m).opaque()) << m;
    nextStep();
    EXPECT_EQ(screen().frames(), frames);
    EXPECT_EQ(readGrid(27, true), (qap::Permutation{2, 1, 3}));
    previousStep();
    for (int m = 27; m <= 35; ++m) EXPECT_FALSE(cell(m).opaque()) << m;
    nextStep();

    // Step 16: the five remaining rows of the table, a wait of 25 after each.
    steps(8);
    seen = shownByWait(indexed("lbl_result", 0, 8), [this] { nextStep(); });
    EXPECT_EQ(seen, oneByOne(indexed("lbl_result", 4, 8)));

    // Step 18: the random greedy grid from its top-left cell lbl_F(44) to (36), after its text.
    steps(1);
    seen = shownByWait(indexed("lbl_F", 36, 44), [this] { nextStep(); });
    EXPECT_EQ(seen, oneByOne(indexed("lbl_F", 44, 36)));
    EXPECT_EQ(readGrid(36, true), (qap::Permutation{3, 1, 2}));
}

// Steps 20 to 22: the representatives (1,1), (3,1), (3,2), the rows of the best distinct
// permutations of the table, turn red and get their numbers: the pair's Dsi row above the grid
// and its Fsi row beside it, shown from the right and from the bottom.
TEST_F(Slide19, TheRepresentativesAreMarkedAndNumbered)
{
    const auto table = qap::traversalTable(qap::example3::F(), qap::example3::D(), {2, 1, 3}, CostConvention::FlowsPermuted);
    const std::vector<int> chosen = qap::representatives(table);
    ASSERT_EQ(chosen, (std::vector<int>{0, 6, 7}));
    const auto Fsi = qap::sortedRowIndices(qap::example3::F());
    const auto Dsi = qap::sortedRowIndices(qap::example3::D());
    const std::array<int, 3> gridLeft = {7980, 9840, 11610};

    steps(19);
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        const auto seen = shownByWait(indexed("lbl_Dindex", 6, 23), [this] { nextStep(); });
        EXPECT_EQ(seen, oneByOne(indexed("lbl_Dindex", 6 + 6 * r, 11 + 6 * r)));
        for (int k = 0; k < 9; ++k) {
            const bool red = std::find(chosen.begin(), chosen.begin() + r + 1, k) != chosen.begin() + r + 1;
            EXPECT_EQ(c("lbl_result", k).foreColor(), red ? kRed : col::Black) << "row " << k;
        }
        // The numbers read left to right above the grid and top to bottom beside it.
        std::map<int, int> columns, rows;
        for (int k = 6 + 6 * r; k < 12 + 6 * r; ++k) {
            const Control& l = c("lbl_Dindex", k);
            EXPECT_EQ(l.foreColor(), 0x00C00000u);
            if (l.top() == 6540)
                columns[l.left()] = l.text().toInt();
            else
                rows[l.top()] = l.text().toInt();
        }
        qap::Permutation readColumns, readRows;
        for (const auto& [left, v] : columns) readColumns.push_back(v);
        for (const auto& [top, v] : rows) readRows.push_back(v);
        const auto& e = table[std::size_t(chosen[std::size_t(r)])];
        EXPECT_EQ(readColumns, Dsi[std::size_t(e.j - 1)]);
        EXPECT_EQ(readRows, Fsi[std::size_t(e.i - 1)]);
        EXPECT_EQ(std::vector<int>({rows.begin()->first, std::next(rows.begin())->first, rows.rbegin()->first}),
                  (std::vector<int>{6960, 7440, 7920}));
        EXPECT_NEAR(columns.begin()->first, gridLeft[std::size_t(r)], 30) << "above its grid";
        EXPECT_EQ(bar(), kForward[std::size_t(20 + r)]);
    }
    // Undone one by one: black again, numbers hidden.
    for (int r = 2; r >= 0; --r) {
        previousStep();
        EXPECT_EQ(c("lbl_result", chosen[std::size_t(r)]).foreColor(), col::Black);
        for (int k = 6 + 6 * r; k < 12 + 6 * r; ++k) EXPECT_FALSE(c("lbl_Dindex", k).visible()) << k;
        EXPECT_EQ(bar(), kForward[std::size_t(19 + r)]);
    }
}

// Step 23: the grid of (3,1,2) stands at one representative at a time, a pause of 100 and 300 of
// the bar after it and after each caption; the move to the next one has no wait. Nothing of the
// grids is left after the step or after its way back.
TEST_F(Slide19, TheGridIsAppliedToEachRepresentativeInTurn)
{
    steps(22);
    std::vector<std::pair<int, std::set<QString>>> waits;  // at each wait: the grid shown, the captions
    const int before = bar();
    {
        const auto watcher = atEveryWait([&] {
            int at = -1;
            for (int r = 0; r < 3; ++r) {
                int shown = 0;
                for (int m = 54 + 9 * r; m < 63 + 9 * r; ++m) shown += cell(m).visible() ? 1 : 0;
                ASSERT_TRUE(shown == 0 || shown == 9) << "a whole grid or none, at representative " << r;
                if (shown == 9) {
                    ASSERT_EQ(at, -1) << "one grid at a time";
                    at = r;
                }
            }
            std::set<QString> captions;
            for (int k = 12; k <= 17; ++k)
                if (c("lbl_text", k).visible()) captions.insert(c("lbl_text", k).text() + QString::number(k));
            ASSERT_EQ(bar(), before + 300 * int(waits.size() + 1));
            waits.emplace_back(at, captions);
        });
        nextStep();
    }
    ASSERT_EQ(waits.size(), 9u);
    const std::array<int, 9> grid = {0, 0, 0, 1, 1, 1, 2, 2, 2};
    const std::array<int, 9> captions = {0, 1, 2, 2, 3, 4, 4, 5, 6};
    for (std::size_t w = 0; w < 9; ++w) {
        EXPECT_EQ(waits[w].first, grid[w]) << "wait " << w;
        EXPECT_EQ(int(waits[w].second.size()), captions[w]) << "wait " << w;
    }
    EXPECT_EQ(waits.back().second, (std::set<QString>{"μετάθεση12", "κόστος13", "μετάθεση14", "κόστος15",
                                                       "μετάθεση16", "κόστος17"}));
    for (int r = 0; r < 3; ++r) EXPECT_EQ(readGrid(54 + 9 * r, false), (qap::Permutation{3, 1, 2})) << r;
    for (int m = 54; m < 81; ++m) EXPECT_FALSE(cell(m).visible()) << m;
    EXPECT_EQ(bar(), 9055);
    EXPECT_EQ(c("lbl_text", 14).left(), 9810);
    EXPECT_EQ(c("lbl_text", 17).left(), 11790);

    previousStep();
    for (int m = 54; m < 81; ++m) EXPECT_FALSE(cell(m).visible()) << m;
    for (int k = 12; k <= 17; ++k) EXPECT_FALSE(c("lbl_text", k).visible()) << k;
    for (int k = 6; k <= 23; ++k) EXPECT_TRUE(c("lbl_Dindex", k).visible()) << k;
    EXPECT_EQ(bar(), 6355);
}

TEST_F(Slide19, RendersTheGridsTheTableAndTheRedRows)
{
    steps(22);
    const Picture pic = picture(2048);
    // The pseudo-permutation grid: (1,2) orange, (1,1) black.
    EXPECT_EQ(pic.at(2670 + 480 + 120, 3300 + 120), QColor(0xFF, 0x80, 0x00));
    EXPECT_EQ(pic.at(2670 + 120, 3300 + 120), QColor(0, 0, 0));
    // The random greedy grid: (1,3) orange.
    EXPECT_EQ(pic.at(3270 + 960 + 120, 6990 + 120), QColor(0xFF, 0x80, 0x00));
    // Red text in the row of (3,2), none in the row of (3,3).
    const auto redPixels = [&](int top) {
        // Clear of the rows above and below.
        return pic.count(9330, top + 120, 3765, 180, 8,
                         [](const QColor& p) { return p.red() > 200 && p.green() < 80 && p.blue() < 80; });
    };
    EXPECT_GT(redPixels(5070), 20);
    EXPECT_EQ(redPixels(5370), 0);
}

} // namespace
