#include "slides/form_19.h"

#include <QStringList>

#include "platform/animation.h"
#include "qap/kronecker.h"

namespace slides {

using namespace platform;

namespace {

// --- the layout ----------------------------------------------------------------------------------

constexpr int kN = 3;
constexpr int kPitch = 480;  // cells stand 480 apart, their borders overlapping by a pixel
constexpr int kCellSize = 495;

// The top-left cell of a 3 x 3 block; cell k stands in row k / 3 + 1, column k % 3 + 1.
struct Origin {
    int left, top;
    int cellLeft(int k) const { return left + kPitch * (k % kN); }
    int cellTop(int k) const { return top + kPitch * (k / kN); }
};
constexpr Origin kF{990, 900};
constexpr Origin kD{3510, 900};
constexpr Origin kFsi{9030, 900};
constexpr Origin kDsi{11520, 900};
constexpr Origin kPseudoPermutationGrid{2670, 3300};
constexpr Origin kRandomGreedyGrid{3270, 6990};
constexpr Origin kRepresentativeGrid{7230, 3450};
constexpr std::array<Origin, 3> kAtRepresentatives = {{{7980, 6960}, {9840, 6960}, {11610, 6960}}};

// The row numbers of F and D stand to the left of their matrices, the column numbers above.
constexpr int kFRowNumbersLeft = 630;
constexpr int kDRowNumbersLeft = 3150;
constexpr int kColumnNumbersTop = 480;

// The frame of the representative grid: a row of Fsi stands in the column left of it (its first
// label on top), a row of Dsi in the row above it.
constexpr int kFsiFrameLeft = 6660;
constexpr int kDsiFrameTop = 2910;

// The numbers of the three representatives, lbl_Dindex(6 + 6r ...): column numbers above each
// grid (as they stand, 30 left of the second and third grids), row numbers to its left.
constexpr int kRepresentativeColumnsTop = 6540;
constexpr std::array<int, 3> kRepresentativeColumnsLeft = {7980, 9810, 11580};
constexpr std::array<int, 3> kRepresentativeRowsLeft = {7620, 9450, 11220};
// Under each grid "μετάθεση" and, 180 further right, "κόστος".
constexpr std::array<int, 3> kCaptionsLeft = {7980, 9810, 11610};

// The results table: its rows' tops, and its three rules.
constexpr std::array<int, 9> kResultTops = {2940, 3240, 3540, 3840, 4140, 4440, 4770, 5070, 5370};
constexpr std::array<Segment, 3> kRules = {{
    {10200, 2460, 10200, 5760},
    {11970, 2460, 11970, 5760},
    {9240, 2910, 13080, 2910},
}};

// The typed texts and their boxes.
struct TypedText {
    int index;  // of lbl_text
    Box box;
    const char* caption;
};
constexpr std::array<TypedText, 7> kTexts = {{
    {0, {2880, 0, 10005, 465}, "εύρεση των αντιπροσωπευτικών υποπινάκων του πίνακα C"},
    {1, {5310, 780, 3285, 1575}, "ταξινόμηση δεικτών πινάκων εισόδου κατά γραμμή"},
    {2, {60, 3120, 2445, 2055}, "παραγωγή ψευδο - μετάθεσης με τις εξισώσεις συντεταγμένων"},
    {3, {4680, 3510, 1935, 855}, "επιλογή υποπινάκων"},
    {4, {60, 7080, 3135, 1305}, "παραγωγή  τυχαίας, άπληστης (εξόδου) ψευδο - μετάθεσης"},
    {5, {5070, 7080, 2655, 1275}, "εφαρμογή στους πίνακες - αντιπροσώπους"},
    {6, {60, 8520, 6555, 1215},
     "τοπική αναζήτηση με δομή γειτονίας που προκύπτει από την αμοιβαία ανταλλαγή ζευγών της μετάθεσης"},
}};

// The colours.
constexpr OleColor kDarkBlue = 0x00C00000u;
constexpr OleColor kOrange = col::Orange;
constexpr OleColor kRed = col::Red;

// Bar widths that the ways back set: the forward width there (805), or 15 more than it.
constexpr int kBarBackToInputMatrices = 805;
constexpr int kBarBackToSortedIndices = 1780;
constexpr int kBarBackToPseudoPermutation = 2335;
constexpr int kBarBackToAllResults = 5065;
constexpr int kBarBackToIterationHeading = 5235;  // then the random greedy grid comes off: 5100
constexpr int kBarBackToRandomGreedyGrid = 5910;
constexpr int kBarBackToAppliedGrid = 9070;

// The looks: texts in Times New Roman 18 bold, the table's rows and subscripts in 15.75 bold,
// matrix cells and numbers in 20.25 bold.
const Look kText{.size = 18, .bold = true, .colour = col::Black};
const Look kSmallText{.size = 15.75, .bold = true, .colour = col::Black};
const Look kInputCell{.size = 20.25, .bold = true, .colour = sys::WindowText, .align = Align::Center};
const Look kSortedCell{.size = 20.25, .bold = true, .colour = kDarkBlue, .align = Align::Center};
const Look kNumber{.size = 20.25, .bold = true, .colour = kDarkBlue, .align = Align::Center};

QString numeral(long long v)
{
    return QString::number(v);
}

} // namespace

// --- the data --------------------------------------------------------------------------------------

const std::array<qap::Permutation, 3>& Form19::fsi()
{
    static const std::array<qap::Permutation, 3> rows = {{{1, 2, 3}, {2, 1, 3}, {3, 1, 2}}};
    return rows;
}

const std::array<qap::Permutation, 3>& Form19::dsi()
{
    static const std::array<qap::Permutation, 3> rows = {{{1, 3, 2}, {2, 3, 1}, {3, 1, 2}}};
    return rows;
}

const qap::Permutation& Form19::traversalPseudoPermutation()
{
    static const qap::Permutation pp = {2, 1, 3};
    return pp;
}

const qap::Permutation& Form19::iterationPseudoPermutation()
{
    static const qap::Permutation pp = {3, 1, 2};
    return pp;
}

// The costs are those of sum f_p(i)p(j) d_ij.
const std::array<Form19::Result, 9>& Form19::results()
{
    static const std::array<Result, 9> table = {{
        {1, 1, {3, 1, 2}, 58},
        {1, 2, {3, 2, 1}, 62},
        {1, 3, {1, 3, 2}, 62},
        {2, 1, {1, 3, 2}, 62},
        {2, 2, {2, 3, 1}, 64},
        {2, 3, {3, 1, 2}, 58},
        {3, 1, {1, 2, 3}, 58},
        {3, 2, {2, 1, 3}, 56},
        {3, 3, {3, 2, 1}, 62},
    }};
    return table;
}

const std::array<int, 3>& Form19::representatives()
{
    static const std::array<int, 3> rows = {0, 6, 7};  // pairs (1,1), (3,1), (3,2)
    return rows;
}

QString Form19::permutationCaption(const qap::Permutation& p)
{
    QStringList parts;
    for (const int v : p) parts << numeral(v);
    return QStringLiteral("p = (%1)").arg(parts.join(u','));
}

QString Form19::resultCaption(const Result& r)
{
    const QString gap(7, u' ');
    return QStringLiteral("(%1,%2)").arg(r.i).arg(r.j) + gap + permutationCaption(r.p) + gap + numeral(r.cost);
}

Form19::Form19(shell::Lecture& lecture) : SlideForm(lecture, slideSpec(19)) {}


// --- the layout table ----------------------------------------------------------------------------

void Form19::buildControls(Layout& L) const
{
    const auto label = [&L](Name name, Box b, const QString& caption, const Look& look) -> Control& {
        return text(L.label(std::move(name), b.left, b.top, b.width, b.height, caption), look);
    };
    const auto cellLabel = [&L](Name name, Origin at, int k, const QString& caption, const Look& look) {
        text(L.label(std::move(name), at.cellLeft(k), at.cellTop(k), kCellSize, kCellSize, caption), look)
            .setBorderStyle(border::Solid);
    };
    const auto numberLabel = [&L](const char* name, int index, int left, int top, const QString& caption) {
        text(L.label({name, index}, left, top, kCellSize, kCellSize, caption), kNumber);
    };
    const auto typedText = [&](int index) {
        for (const TypedText& t : kTexts)
            if (t.index == index) label({"lbl_text", index}, t.box, QString::fromUtf8(t.caption), kText);
    };

    // Bottom first. The traversal phase's heading and texts.
    label("lbl_traversePhase", {60, 0, 2835, 465}, QStringLiteral("Φάση διάσχισης :"), kText).setUnderline(true);
    for (int k = 0; k <= 3; ++k) typedText(k);
    label({"lbl_Fequals", 0}, {150, 1440, 645, 465}, QStringLiteral("F ="), kText);
    label({"lbl_Dequals", 0}, {2610, 1440, 645, 465}, QStringLiteral("D ="), kText);
    label({"lbl_Fequals", 1}, {8160, 1440, 915, 465}, QStringLiteral("Fsi ="), kText);
    label({"lbl_Dequals", 1}, {10650, 1440, 915, 465}, QStringLiteral("Dsi ="), kText);

    // F and D with their row numbers (0..2, left of them) and column numbers (3..5, above).
    const auto inputMatrix = [&](const char* cells, const char* numbers, Origin at, int rowNumbersLeft,
                                 const qap::Matrix& M) {
        for (int m = 0; m < kN * kN; ++m)
            cellLabel({cells, m}, at, m, numeral(M[std::size_t(m / kN)][std::size_t(m % kN)]), kInputCell);
        for (int k = 0; k < kN; ++k) numberLabel(numbers, k, rowNumbersLeft, at.cellTop(k * kN), numeral(k + 1));
        for (int k = 0; k < kN; ++k) numberLabel(numbers, kN + k, at.cellLeft(k), kColumnNumbersTop, numeral(k + 1));
    };
    inputMatrix("lbl_F", "lbl_Findex", kF, kFRowNumbersLeft, qap::example3::F());
    inputMatrix("lbl_D", "lbl_Dindex", kD, kDRowNumbersLeft, qap::example3::D());

    // The grids of the two pseudo-permutations: opaque, the cells (r, pp(r)) orange, the rest
    // black. The two of the traversal phase (27..35 numbered from its last cell, 45..53 from its
    // first), the random greedy one (36..44, from its last) and its three copies at the
    // representatives (54..80).
    const auto grid = [&](int first, bool fromLast, Origin at, const qap::Permutation& pp) {
        for (int m = first; m < first + kN * kN; ++m) {
            const int k = fromLast ? first + kN * kN - 1 - m : m - first;
            const bool orange = pp[std::size_t(k / kN)] == k % kN + 1;
            text(L.label({"lbl_F", m}, at.cellLeft(k), at.cellTop(k), kCellSize, kCellSize), kInputCell)
                .setBorderStyle(border::Solid)
                .setOpaque(true)
                .setBackColor(orange ? kOrange : col::Black);
        }
    };
    grid(27, true, kPseudoPermutationGrid, traversalPseudoPermutation());
    grid(45, false, kRepresentativeGrid, traversalPseudoPermutation());
    label("lbl_permutation", {7200, 5040, 1665, 465}, QStringLiteral("p = (1,2,3)"), kText);

    // The results table: its headings (x_i, x_j with i and j as subscripts), its rules and rows.
    label({"lbl_text", 7}, {9210, 2370, 975, 435}, QStringLiteral("(x ,x )"), kText);
    label({"lbl_text", 8}, {9510, 2520, 225, 345}, QStringLiteral("i"), kSmallText);
    label({"lbl_text", 9}, {9870, 2520, 225, 345}, QStringLiteral("j"), kSmallText);
    label({"lbl_text", 10}, {10380, 2370, 1635, 435}, QStringLiteral("μετάθεση"), kText);
    label({"lbl_text", 11}, {12030, 2370, 1155, 435}, QStringLiteral("κόστος"), kText);
    for (int k = 0; k < 3; ++k) {
        const Segment& s = kRules[std::size_t(k)];
        L.line({"lines", k}, s.x1, s.y1, s.x2, s.y2).setBorderWidth(5);
    }
    for (int k = 0; k < 9; ++k)
        label({"lbl_result", k}, {9330, kResultTops[std::size_t(k)], 3765, 465}, resultCaption(results()[std::size_t(k)]),
              kSmallText);

    // The iteration phase: heading, texts, the random greedy grid and its copies at the three
    // representatives with their numbers, the captions under them.
    label("lbl_iterationPhase", {60, 6030, 3345, 465}, QStringLiteral("Φάση επανάληψης :"), kText).setUnderline(true);
    for (int k = 4; k <= 6; ++k) typedText(k);
    grid(36, true, kRandomGreedyGrid, iterationPseudoPermutation());
    for (int r = 0; r < 3; ++r) grid(54 + 9 * r, false, kAtRepresentatives[std::size_t(r)], iterationPseudoPermutation());
    // Representative r's pair (i, j): the column numbers are Dsi row j, lbl_Dindex(8 + 6r) at the
    // left down to (6 + 6r) at the right; the row numbers Fsi row i, (11 + 6r) at the top down to
    // (9 + 6r) at the bottom.
    for (int r = 0; r < 3; ++r) {
        const Result& pair = results()[std::size_t(representatives()[std::size_t(r)])];
        const qap::Permutation& columns = dsi()[std::size_t(pair.j - 1)];
        const qap::Permutation& rows = fsi()[std::size_t(pair.i - 1)];
        const Origin at = kAtRepresentatives[std::size_t(r)];
        for (int c = kN - 1; c >= 0; --c)
            numberLabel("lbl_Dindex", 6 + 6 * r + (kN - 1 - c), kRepresentativeColumnsLeft[std::size_t(r)] + kPitch * c,
                        kRepresentativeColumnsTop, numeral(columns[std::size_t(c)]));
        for (int k = kN - 1; k >= 0; --k)
            numberLabel("lbl_Dindex", 9 + 6 * r + (kN - 1 - k), kRepresentativeRowsLeft[std::size_t(r)], at.cellTop(k * kN),
                        numeral(rows[std::size_t(k)]));
    }
    for (int r = 0; r < 3; ++r) {
        const int left = kCaptionsLeft[std::size_t(r)];
        label({"lbl_text", 12 + 2 * r}, {left, 8670, 1635, 435}, QStringLiteral("μετάθεση"), kText);
        label({"lbl_text", 13 + 2 * r}, {left + 180, 9150, 1155, 435}, QStringLiteral("κόστος"), kText);
    }

    // Fsi and Dsi last, on top: their rows glide over the slide. Each is numbered from its last
    // cell (k = 17 - m and 26 - m).
    for (int m = 9; m < 18; ++m) {
        const int k = 17 - m;
        cellLabel({"lbl_F", m}, kFsi, k, numeral(fsi()[std::size_t(k / kN)][std::size_t(k % kN)]), kSortedCell);
    }
    for (int m = 18; m < 27; ++m) {
        const int k = 26 - m;
        cellLabel({"lbl_F", m}, kDsi, k, numeral(dsi()[std::size_t(k / kN)][std::size_t(k % kN)]), kSortedCell);
    }
}

// --- the step table --------------------------------------------------------------------------------

// 1-8: the heading, F and D, Fsi and Dsi, the pseudo-permutation grid, with their texts.
// 9-16: the pairs of sorted rows around the representative grid and the results table.
// 17-24: the iteration phase.
Script Form19::script()
{
    // The pair (i, j) of a row of the results table, and the permutation it reads.
    const auto pairName = [](const Result& r) { return QStringLiteral("(%1,%2)").arg(r.i).arg(r.j); };
    const auto resultName = [&](int k) {
        const Result& r = results()[std::size_t(k)];
        return QStringLiteral("υποπίνακας %1: %2").arg(pairName(r), permutationCaption(r.p));
    };
    Script rows = {
        {1, named(u"φάση διάσχισης",
                  {[this] {
                       typeCaption("lbl_traversePhase", 5);
                       typeCaption({"lbl_text", 0}, 5);
                   },
                   reset()})},
        {2, named(u"οι πίνακες εισόδου F και D", {[this] { showInputMatrices(); }, [this] { hideInputMatrices(); }})},
        {3, named(u"ταξινόμηση δεικτών κατά γραμμή", typedStep({"lbl_text", 1}, 15, kBarBackToInputMatrices))},
        {4, named(u"οι πίνακες Fsi και Dsi", {[this] { showSortedIndices(); }, [this] { hideSortedIndices(); }})},
        {5, named(u"ψευδο-μετάθεση με τις εξισώσεις", typedStep({"lbl_text", 2}, 5, kBarBackToSortedIndices))},
        {6, named(u"η κενή ψευδο-μετάθεση",
                  {[this] { showPseudoPermutationFrame(); }, [this] { hidePseudoPermutationFrame(); }})},
        {7, named(QStringLiteral("η ψευδο-μετάθεση %1").arg(permutationCaption(traversalPseudoPermutation())),
                  {[this] { colourPseudoPermutation(); }, [this] { clearPseudoPermutation(); }})},
        {8, named(u"επιλογή υποπινάκων", typedStep({"lbl_text", 3}, 10, kBarBackToPseudoPermutation))},
        {9, named(u"η 1η γραμμή του Fsi",
                  {[this] { glide({{true, 1}}, Way::In, 3); }, [this] { glide({{true, 1}}, Way::Out, -3); }})},
        {10, named(u"η 1η γραμμή του Dsi",
                   {[this] { glide({{false, 1}}, Way::In, 3); }, [this] { glide({{false, 1}}, Way::Out, -3); }})},
        {11, named(resultName(0), {[this] { showFirstResult(); }, [this] { hideFirstResult(); }})},
        {12, named(resultName(1), {[this] { showResult(1, 2); }, [this] { backToResult(0, 2); }})},
        {13, named(resultName(2), {[this] { showResult(2, 2); }, [this] { backToResult(1, 2); }})},
        {14, named(resultName(3), {[this] { showResult(3, 1); }, [this] { backToResult(2, 1); }})},
        {15, named(u"οι γραμμές πίσω στους Fsi και Dsi",
                   {[this] { emptyRepresentative(); }, [this] { restoreResult21(); }})},
        {16, named(u"οι υπόλοιποι υποπίνακες",
                   {[this] { showRemainingResults(); }, [this] { hideRemainingResults(); }})},
        {17, named(u"φάση επανάληψης", typedStep("lbl_iterationPhase", 10, kBarBackToAllResults))},
        {18, named(u"τυχαία, άπληστη (εξόδου) ψευδο-μετάθεση",
                   {[this] {
                        typeCaption({"lbl_text", 4}, 10);
                        showRandomGreedyGrid();
                    },
                    [this] {
                        ctl("lbl_text", 4).hide();
                        setBarWidth(kBarBackToIterationHeading);
                        for (int m = 44; m >= 36; --m) {
                            cell(m).hide();
                            narrowBar(15);
                        }
                    }})},
        {19, named(u"εφαρμογή στους πίνακες-αντιπροσώπους",
                   typedStep({"lbl_text", 5}, 5, kBarBackToRandomGreedyGrid))},
        {23, named(u"μετάθεση και κόστος σε κάθε αντιπρόσωπο",
                   {[this] { applyToRepresentatives(); },
                    [this] {
                        for (int k = 12; k <= 17; ++k) ctl("lbl_text", k).hide();
                        narrowBar(2700);
                    }})},
        {24, named(u"τοπική αναζήτηση, ανταλλαγή ζευγών", typedStep({"lbl_text", 6}, 11, kBarBackToAppliedGrid))},
    };
    for (int r = 0; r < 3; ++r) {
        const Result& pair = results()[std::size_t(representatives()[std::size_t(r)])];
        rows[20 + r] = named(QStringLiteral("ο αντιπρόσωπος %1").arg(pairName(pair)),
                             {[this, r] { markRepresentative(r); }, [this, r] { unmarkRepresentative(r); }});
    }
    return rows;
}

// --- texts -------------------------------------------------------------------------------------------

void Form19::typeCaption(const Name& label, double barPerLetter)
{
    // The designed caption: the label's own may have been left half typed.
    const QString caption = design(label.base, label.index)->text();
    typeText(ctl(label.base, label.index), caption, 0.5, [this, barPerLetter](int) { widenBar(barPerLetter); });
}

Step Form19::typedStep(const Name& label, double barPerLetter, int barBack)
{
    return {[this, label, barPerLetter] { typeCaption(label, barPerLetter); },
            [this, label, barBack] {
                ctl(label.base, label.index).hide();
                setBarWidth(barBack);
            }};
}

// --- steps 2-7: the matrices and the pseudo-permutation grid ------------------------------------------

void Form19::showInputMatrices()
{
    showAll({&ctl("lbl_Fequals", 0), &ctl("lbl_Dequals", 0)});
    const auto one = [this](Control& c) {
        c.show();
        widenBar(15);
        waitHundredths(4.5);
    };
    for (int m = 0; m < 9; ++m) one(cell(m));
    for (int k = 0; k < 6; ++k) one(ctl("lbl_Findex", k));
    for (int m = 0; m < 9; ++m) one(ctl("lbl_D", m));
    for (int k = 0; k < 6; ++k) one(ctl("lbl_Dindex", k));
}

void Form19::hideInputMatrices()
{
    hideAll({&ctl("lbl_Fequals", 0), &ctl("lbl_Dequals", 0)});
    const auto one = [this](Control& c) {
        c.hide();
        narrowBar(15);
    };
    for (int m = 0; m < 9; ++m) one(cell(m));
    for (int k = 0; k < 6; ++k) one(ctl("lbl_Findex", k));
    for (int m = 0; m < 9; ++m) one(ctl("lbl_D", m));
    for (int k = 0; k < 6; ++k) one(ctl("lbl_Dindex", k));
}

void Form19::showSortedIndices()
{
    // Row by row from the top left: lbl_F(17) down to (9), then (26) down to (18).
    for (const int last : {17, 26}) {
        ctl(last == 17 ? "lbl_Fequals" : "lbl_Dequals", 1).show();
        for (int m = last; m > last - 9; --m) {
            cell(m).show();
            widenBar(15);
            waitHundredths(4.5);
        }
    }
}

void Form19::hideSortedIndices()
{
    hideAll({&ctl("lbl_Fequals", 1), &ctl("lbl_Dequals", 1)});
    for (int m = 9; m < 27; ++m) {
        cell(m).hide();
        narrowBar(15);
    }
}

void Form19::showPseudoPermutationFrame()
{
    for (int m = 35; m >= 27; --m) {
        cell(m).setOpaque(false).show();
        widenBar(15);
    }
}

void Form19::hidePseudoPermutationFrame()
{
    for (int m = 35; m >= 27; --m) {
        cell(m).hide();
        narrowBar(15);
    }
}

void Form19::colourPseudoPermutation()
{
    // Opaque again: each cell shows its designed orange or black.
    for (int m = 35; m >= 27; --m) {
        cell(m).setOpaque(true);
        widenBar(15);
    }
}

void Form19::clearPseudoPermutation()
{
    for (int m = 35; m >= 27; --m) {
        cell(m).setOpaque(false);
        narrowBar(15);
    }
}

// --- steps 9-16: the pairs and the results table --------------------------------------------------------

namespace {

struct Place {
    double left, top;
};

// Label c (0..2, left to right) of row `row` of Fsi or Dsi: its place in its matrix, and its place
// in the frame of the representative grid.
Place matrixPlace(bool ofFsi, int row, int c)
{
    const Origin at = ofFsi ? kFsi : kDsi;
    return {double(at.cellLeft(c)), double(at.top + kPitch * (row - 1))};
}

Place framePlace(bool ofFsi, int c)
{
    if (ofFsi) return {double(kFsiFrameLeft), double(kRepresentativeGrid.cellTop(c * kN))};
    return {double(kRepresentativeGrid.cellLeft(c)), double(kDsiFrameTop)};
}

} // namespace

Control& Form19::sortedLabel(SortedRow r, int c) const
{
    return cell((r.ofFsi ? 17 : 26) - kN * (r.row - 1) - c);
}

void Form19::glide(const std::vector<SortedRow>& rows, Way way, double barPerFrame)
{
    // Frame f puts every label at start - ((start - target) / 100) f, the start its matrix place
    // and the target its frame place: f = 1 ... 100 moving in, 99 ... 0 moving out, so both ends
    // are exact. Rows that move together share the frames.
    frames(100, 0.5, [&](int i) {
        const int f = way == Way::In ? i : 100 - i;
        for (const SortedRow r : rows)
            for (int c = 0; c < kN; ++c) {
                const Place from = matrixPlace(r.ofFsi, r.row, c), to = framePlace(r.ofFsi, c);
                sortedLabel(r, c).move(anim::lerp(from.left, to.left, 100, f), anim::lerp(from.top, to.top, 100, f));
            }
        widenBar(barPerFrame);
    });
}

void Form19::changePair(int fromResult, int toResult, double barPerFrame)
{
    const Result& from = results()[std::size_t(fromResult)];
    const Result& to = results()[std::size_t(toResult)];
    std::vector<SortedRow> leaving;
    if (from.i != to.i) leaving.push_back({true, from.i});
    if (from.j != to.j) leaving.push_back({false, from.j});
    glide(leaving, Way::Out, barPerFrame);
    if (from.i != to.i) glide({{true, to.i}}, Way::In, barPerFrame);
    if (from.j != to.j) glide({{false, to.j}}, Way::In, barPerFrame);
}

void Form19::redrawRules()
{
    // Hidden and at once shown again, after the rows have glided across the table.
    for (int k = 0; k < 3; ++k) ctl("lines", k).hide();
    for (int k = 0; k < 3; ++k) ctl("lines", k).show();
}

void Form19::showFirstResult()
{
    for (int m = 45; m < 54; ++m) cell(m).show();
    ctl("lbl_permutation").setText(permutationCaption(results()[0].p)).show();
    for (int k = 7; k <= 11; ++k) ctl("lbl_text", k).show();
    for (int k = 0; k < 3; ++k) ctl("lines", k).show();
    ctl("lbl_result", 0).show();
    widenBar(400);
}

void Form19::hideFirstResult()
{
    for (int m = 45; m < 54; ++m) cell(m).hide();
    ctl("lbl_permutation").hide();
    for (int k = 7; k <= 11; ++k) ctl("lbl_text", k).hide();
    for (int k = 0; k < 3; ++k) ctl("lines", k).hide();
    ctl("lbl_result", 0).hide();
    narrowBar(400);
}

void Form19::showResult(int k, double barPerFrame)
{
    changePair(k - 1, k, barPerFrame);
    redrawRules();
    ctl("lbl_permutation").setText(permutationCaption(results()[std::size_t(k)].p));
    ctl("lbl_result", k).show();
}

void Form19::backToResult(int k, double barPerFrame)
{
    changePair(k + 1, k, -barPerFrame);
    redrawRules();
    ctl("lbl_permutation").setText(permutationCaption(results()[std::size_t(k)].p));
    ctl("lbl_result", k + 1).hide();
}

void Form19::emptyRepresentative()
{
    const Result& last = results()[3];
    glide({{true, last.i}, {false, last.j}}, Way::Out, 3);
    redrawRules();
    ctl("lbl_permutation").hide();
}

void Form19::restoreResult21()
{
    // The rules are not redrawn on this way back.
    const Result& last = results()[3];
    glide({{true, last.i}, {false, last.j}}, Way::In, -3);
    ctl("lbl_permutation").show();
}

void Form19::showRemainingResults()
{
    for (int k = 4; k < 9; ++k) {
        ctl("lbl_result", k).show();
        widenBar(30);
        waitHundredths(25);
    }
}

void Form19::hideRemainingResults()
{
    for (int k = 4; k < 9; ++k) {
        ctl("lbl_result", k).hide();
        narrowBar(30);
    }
}

// --- steps 17-24: the iteration phase -----------------------------------------------------------------

void Form19::showRandomGreedyGrid()
{
    for (int m = 44; m >= 36; --m) {
        cell(m).show();
        widenBar(15);
        waitHundredths(4.5);
    }
}

void Form19::markRepresentative(int r)
{
    // Its row of the table turns red; then its numbers, the column numbers from right to left and
    // the row numbers from bottom to top.
    ctl("lbl_result", representatives()[std::size_t(r)]).setForeColor(kRed);
    for (int k = 6 + 6 * r; k < 12 + 6 * r; ++k) {
        ctl("lbl_Dindex", k).show();
        widenBar(15);
        waitHundredths(25);
    }
}

void Form19::unmarkRepresentative(int r)
{
    ctl("lbl_result", representatives()[std::size_t(r)]).setForeColor(col::Black);
    for (int k = 6 + 6 * r; k < 12 + 6 * r; ++k) {
        ctl("lbl_Dindex", k).hide();
        narrowBar(15);
    }
}

void Form19::applyToRepresentatives()
{
    const auto pause = [this] {
        widenBar(300);
        waitHundredths(100);
    };
    const auto captions = [&](int r) {
        ctl("lbl_text", 12 + 2 * r).show();
        pause();
        ctl("lbl_text", 13 + 2 * r).show();
        pause();
    };
    for (int m = 54; m < 63; ++m) cell(m).show();
    pause();
    captions(0);
    // The grid moves on cell by cell, with no wait: it leaves one representative and stands at
    // the next at once.
    for (int r = 1; r < 3; ++r) {
        for (int m = 54 + 9 * r; m < 63 + 9 * r; ++m) {
            cell(m - 9).hide();
            cell(m).show();
        }
        pause();
        captions(r);
    }
    for (int m = 72; m < 81; ++m) cell(m).hide();
}

} // namespace slides
