#include "slides/form_18.h"

#include <QStringList>

#include "platform/animation.h"
#include "qap/sorted_submatrix.h"

namespace slides {

using namespace platform;
namespace spiral = qap::spiral;
using spiral::Cell;

namespace {

// --- the layout ----------------------------------------------------------------------------------

constexpr int kN = 5;         // the grids are 5 x 5
constexpr int kPitch = 480;   // cells stand 480 apart, their borders overlapping by a pixel
constexpr int kCellSize = 495;

// Top-left cells of the grids.
struct Origin {
    int left, top;
};
constexpr Origin kSubmatrix{1140, 1110};
constexpr Origin kGrid{300, 7200};
constexpr std::array<Origin, 2> kPermutationGrids = {{{6060, 6900}, {9840, 6900}}};

// Frames of the four grids, four lines each (border width 5): line_lap(0..3) the submatrix,
// (4..7) the pseudo-permutation grid, (8..11) and (12..15) the permutation grids.
constexpr std::array<Segment, 16> kFrames = {{
    {1110, 1110, 1110, 3510}, {3570, 1110, 3570, 3510}, {1140, 1080, 3540, 1080}, {1140, 3540, 3540, 3540},
    {270, 7200, 270, 9600}, {2700, 7200, 2700, 9600}, {300, 7170, 2700, 7170}, {300, 9600, 2700, 9600},
    {6030, 6900, 6030, 9300}, {8490, 6900, 8490, 9300}, {6060, 6870, 8460, 6870}, {6060, 9330, 8460, 9330},
    {9810, 6900, 9810, 9300}, {12270, 6900, 12270, 9300}, {9840, 6870, 12240, 6870}, {9840, 9330, 12240, 9330},
}};

// The spiral drawn on the grid: line_spiral(0..26), nine arrows of a shaft (head first, tail
// second) and two head lines. Shafts 0, 3, 6, 9, 12 climb columns 1-5; 15, 18, 21, 24 run left
// along rows 1-4.
constexpr std::array<Segment, 27> kSpiral = {{
    {540, 7680, 540, 9570},   {540, 7680, 450, 7770},   {630, 7770, 540, 7680},
    {1020, 8160, 1020, 9570}, {1020, 8160, 930, 8250},  {1110, 8250, 1020, 8160},
    {1500, 8640, 1500, 9600}, {1500, 8640, 1410, 8730}, {1590, 8730, 1500, 8640},
    {1980, 9120, 1980, 9600}, {1980, 9120, 1890, 9210}, {2070, 9210, 1980, 9120},
    {2460, 9120, 2460, 9600}, {2460, 9120, 2370, 9210}, {2550, 9210, 2460, 9120},
    {330, 7440, 2670, 7440},  {330, 7440, 420, 7350},   {420, 7530, 330, 7440},
    {780, 7920, 2670, 7920},  {780, 7920, 870, 7830},   {870, 8010, 780, 7920},
    {1290, 8400, 2670, 8400}, {1260, 8400, 1350, 8310}, {1350, 8490, 1260, 8400},
    {1740, 8880, 2670, 8880}, {1740, 8880, 1830, 8790}, {1830, 8970, 1740, 8880},
}};
// The order the arrows grow in, the order of the traversal: column 1 up, row 1 left, column 2 up, ...
constexpr std::array<int, 9> kArrowOrder = {0, 15, 3, 18, 6, 21, 9, 24, 12};

// The bullet texts: bullet top, label box, text.
struct BulletText {
    int dotTop;
    int left, top, width, height;
    const char* text;
};
const std::array<BulletText, 5> kBulletTexts = {{
    {210, 4770, 90, 8325, 1185,
     "τα στοιχεία κάθε υποπίνακα προέρχονται από τα γινόμενα των στοιχείων μιας γραμμής του πίνακα F "
     "και μιας γραμμής του πίνακα D."},
    {1470, 4770, 1350, 8325, 855, "αρκεί η ταξινόμηση των γραμμών των πινάκων πριν την κατασκευή του υποπίνακα."},
    {2310, 4770, 2190, 8325, 465, "δομή του υποπίνακα"},
    {2790, 4770, 2670, 8325, 465, "υλοποίηση της διαδικασίας maxmin. Παράμετρος a."},
    {3270, 4770, 3150, 8325, 465, "σπειροειδής διάσχιση. e ανήκει στο διάστημα [0,an^2]"},
}};
constexpr int kDotLeft = 4440;

const std::array<QString, 2> kEquationHeadings = {
    QStringLiteral("Εξισώσεις συντεταγμένων :"),
    QStringLiteral("οι συντεταγμένες κάθε στοιχείου ως συνάρτηση του e"),
};

// The coordinate equations, three lines: the words lbl(0..8) and the formulas ole(0..7).
const std::array<std::pair<Box, const char*>, 9> kEquationWords = {{
    {{120, 4650, 1935, 465}, "θέτουμε"},
    {{3450, 4650, 735, 465}, "και"},
    {{6090, 4650, 735, 465}, "έτσι"},
    {{120, 5250, 495, 465}, "αν"},
    {{4140, 5250, 795, 465}, "τότε"},
    {{7890, 5250, 735, 465}, "και"},
    {{120, 5850, 495, 465}, "αν"},
    {{4140, 5850, 795, 465}, "τότε"},
    {{7890, 5850, 735, 465}, "και"},
}};
constexpr std::array<Box, 8> kEquationFormulas = {{
    {1470, 4530, 2055, 585},
    {4080, 4590, 2055, 585},
    {630, 5100, 2985, 585},
    {5520, 5190, 2055, 585},
    {8910, 5100, 2985, 585},
    {630, 5700, 2985, 585},
    {5520, 5790, 2055, 585},
    {8910, 5700, 2985, 585},
}};

// The colours of the traversal and of the construction.
constexpr OleColor kSpiralBlue = col::Blue;
constexpr OleColor kChosen = 0x0000A0FFu;       // orange, the slide's own background
constexpr OleColor kStruck = sys::WindowText;  // black

// Bar widths that the ways back set (the widths the forward pass reached there).
constexpr int kBarAfterSubmatrix = 390;
constexpr int kBarAfterFactors = 1140;
constexpr int kBarAfterSortedSubmatrix = 2695;
constexpr int kBarAfterStructureText = 2785;
constexpr int kBarAfterSpiralRegion = 3318;
constexpr int kBarAfterSpiralText = 3526;
constexpr int kBarAfterGridBackground = 5236;

// The looks: grid cells and their numbers in Times New Roman 20.25 bold, the texts in 18 bold.
const Look kCellLook{.size = 20.25, .bold = true, .colour = col::Black, .align = Align::Center};
const Look kNumberLook{.size = 20.25, .bold = true, .colour = col::White, .align = Align::Center};
const Look kTextLook{.size = 18, .bold = true, .colour = col::Black};

// A grid cell: bordered, transparent (back colour the window colour), its number centred.
Control& asGridCell(Control& c)
{
    return text(c, kCellLook).setBorderStyle(border::Solid).setBackColor(sys::Window);
}

QString numeral(long long v)
{
    return QString::number(v);
}

// The construction on the grid, pass by pass, as the builder makes it.
std::array<Form18::Pass, 5> buildPasses()
{
    std::array<Form18::Pass, 5> out;
    spiral::PseudoPermutationBuilder b(kN);
    for (std::size_t k = 0; k < out.size(); ++k) {
        Form18::Pass& p = out[k];
        p.e = Form18::passPositions()[k];
        p.counted.resize(std::size_t(p.e));
        b.freeTraversal(p.counted);
        p.chosen = b.freeCellAt(p.e);
        for (const int c : b.freeCols())
            if (c != p.chosen.col) p.struck.push_back({p.chosen.row, c});
        for (const int r : b.freeRows())
            if (r != p.chosen.row) p.struck.push_back({r, p.chosen.col});
        b.assign(p.e);
        p.ppAfter.assign(b.pp().begin(), b.pp().end());
    }
    return out;
}

// How each pass paces itself: the waits after its numbers, what its numbering adds to the bar,
// and where the bar grows in its fixing step.
struct PassLook {
    int numberWaits;      // a wait of 25 after each of the first numberWaits numbers
    int numberingBar;     // added after the numbers (the way back takes nothing off)
    bool hidesArrows;     // the first fixing step takes the arrows away
    int afterChosen;      // added once the chosen cell is orange
    bool barBeforeStruck; // bar and wait before each struck cell (else after it, no wait after the last)
    int atEnd;            // added at the end of the fixing step
};
constexpr std::array<PassLook, 5> kPassLooks = {{
    {5, 25, true, 0, false, 0},
    {3, 25, false, 0, false, 0},
    {2, 0, false, 25, false, 0},
    {0, 0, false, 0, true, 25},
    {0, 0, false, 120, false, 0},
}};
constexpr int kPerStruckCell = 25;

} // namespace

// --- the data --------------------------------------------------------------------------------------

const std::vector<long long>& Form18::rowFactors()
{
    static const std::vector<long long> f = {3, 5, 2, 1, 4};
    return f;
}

const std::vector<long long>& Form18::columnFactors()
{
    static const std::vector<long long> d = {7, 4, 6, 9, 8};
    return d;
}

const std::array<spiral::Position, 5>& Form18::passPositions()
{
    static const std::array<spiral::Position, 5> e = {6, 3, 3, 2, 1};
    return e;
}

const std::array<Form18::Pass, 5>& Form18::passes()
{
    static const std::array<Pass, 5> p = buildPasses();
    return p;
}

const std::array<Form18::NumberedGrid, 2>& Form18::numberedGrids()
{
    // The first grid carries the numbers the sorting of the example's rows gave; the second
    // stands for another pair of rows.
    static const std::array<NumberedGrid, 2> g = {{
        {qap::sortAscending(rowFactors()).numbers, qap::sortAscending(columnFactors()).numbers},
        {{3, 1, 5, 2, 4}, {4, 2, 5, 1, 3}},
    }};
    return g;
}

QString Form18::permutationCaption(const qap::Permutation& p)
{
    QStringList parts;
    for (const int v : p) parts << (v == 0 ? QStringLiteral("-") : QString::number(v));
    return QStringLiteral("p = (%1)").arg(parts.join(u','));
}

namespace {

// The permutation grid g's design colours: the cells of the pseudo-permutation orange, the rest black.
bool inPseudoPermutation(Cell c)
{
    return Form18::passes().back().ppAfter[std::size_t(c.row - 1)] == c.col;
}

qap::Permutation permutationOf(int grid)
{
    const Form18::NumberedGrid& g = Form18::numberedGrids()[std::size_t(grid)];
    return spiral::readPermutation(Form18::passes().back().ppAfter, g.rowNumbers, g.columnNumbers);
}

const QString kNothingAssigned = QStringLiteral("p = (-,-,-,-,-)");

} // namespace

Form18::Form18(shell::Lecture& lecture) : SlideForm(lecture, slideSpec(18)) {}

// --- the layout table ----------------------------------------------------------------------------

void Form18::buildControls(Layout& L) const
{
    // Bottom first: the gradient under the grid, the cells over it, the arrows over them.
    L.picture("image_design", kGrid.left, kGrid.top, 2385, 2385);

    const qap::Matrix products = qap::outerProduct(rowFactors(), columnFactors());
    for (int m = 0; m < 25; ++m)
        asGridCell(L.label({"lbl_LAP", m}, kSubmatrix.left + kPitch * (m % 5), kSubmatrix.top + kPitch * (m / 5), kCellSize,
                         kCellSize, numeral(products[std::size_t(m / 5)][std::size_t(m % 5)])));
    for (int k = 0; k < 5; ++k)
        asGridCell(L.label({"lbl_LAP", 25 + k}, kSubmatrix.left + kPitch * k, 480, kCellSize, kCellSize,
                         numeral(columnFactors()[std::size_t(k)])));
    for (int k = 0; k < 5; ++k)
        asGridCell(L.label({"lbl_LAP", 30 + k}, 480, kSubmatrix.top + kPitch * k, kCellSize, kCellSize,
                         numeral(rowFactors()[std::size_t(k)])));
    for (int m = 35; m < 60; ++m)
        asGridCell(L.label({"lbl_LAP", m}, kGrid.left + kPitch * ((m - 35) % 5), kGrid.top + kPitch * ((m - 35) / 5),
                         kCellSize, kCellSize));
    // The permutation grids: opaque black at design, the pseudo-permutation's cells orange.
    for (int m = 60; m < 110; ++m) {
        const int grid = m < 85 ? 0 : 1;
        const int k = grid == 0 ? m - 60 : 109 - m;
        const Origin o = kPermutationGrids[std::size_t(grid)];
        const bool chosen = inPseudoPermutation({k / 5 + 1, k % 5 + 1});
        asGridCell(L.label({"lbl_LAP", m}, o.left + kPitch * (k % 5), o.top + kPitch * (k / 5), kCellSize, kCellSize))
            .setOpaque(true)
            .setBackColor(chosen ? kChosen : col::Black);
    }

    // Row and column numbers: (0..4) above the submatrix, (5..9) beside it; (10..14), (15..19)
    // of the first permutation grid, (20..24), (25..29) of the second.
    for (int k = 0; k < 5; ++k)
        text(L.label({"lbl_LAPindex", k}, kSubmatrix.left + kPitch * k, 60, kCellSize, kCellSize, numeral(k + 1)),
             kNumberLook);
    for (int k = 0; k < 5; ++k)
        text(L.label({"lbl_LAPindex", 5 + k}, 60, kSubmatrix.top + kPitch * k, kCellSize, kCellSize, numeral(k + 1)),
             kNumberLook);
    for (int grid = 0; grid < 2; ++grid) {
        const Origin o = kPermutationGrids[std::size_t(grid)];
        const NumberedGrid& g = numberedGrids()[std::size_t(grid)];
        const int first = 10 + 10 * grid;
        for (int k = 0; k < 5; ++k)
            text(L.label({"lbl_LAPindex", first + k}, o.left + kPitch * k, 6390, kCellSize, kCellSize,
                         numeral(g.columnNumbers[std::size_t(k)])),
                 kNumberLook);
        for (int k = 0; k < 5; ++k)
            text(L.label({"lbl_LAPindex", first + 5 + k}, o.left - 540, o.top + kPitch * k, kCellSize, kCellSize,
                         numeral(g.rowNumbers[std::size_t(k)])),
                 kNumberLook);
    }

    for (int k = 0; k < 16; ++k) {
        const Segment& s = kFrames[std::size_t(k)];
        L.line({"line_lap", k}, s.x1, s.y1, s.x2, s.y2).setBorderWidth(5);
    }
    for (int k = 0; k < 27; ++k) {
        const Segment& s = kSpiral[std::size_t(k)];
        L.line({"line_spiral", k}, s.x1, s.y1, s.x2, s.y2).setBorderWidth(3);
    }

    for (int k = 0; k < 5; ++k) {
        const BulletText& t = kBulletTexts[std::size_t(k)];
        bullet(L.shape({"dot", k}, ShapeType::Circle, kDotLeft, t.dotTop, 255, 255), Bullet{col::Black});
        text(L.label({"lbl_text", k}, t.left, t.top, t.width, t.height, QString::fromUtf8(t.text)), kTextLook);
    }

    text(L.label({"lbl_equations", 0}, 150, 4050, 4335, 465, kEquationHeadings[0]), kTextLook).setUnderline(true);
    text(L.label({"lbl_equations", 1}, 4410, 4050, 8685, 465, kEquationHeadings[1]), kTextLook);
    for (int k = 0; k < 9; ++k) {
        const auto& [b, word] = kEquationWords[std::size_t(k)];
        text(L.label({"lbl", k}, b.left, b.top, b.width, b.height, QString::fromUtf8(word)), kTextLook);
    }
    for (int k = 0; k < 8; ++k) {
        const Box& b = kEquationFormulas[std::size_t(k)];
        L.formula({"ole", k}, b.left, b.top, b.width, b.height);
    }

    text(L.label("lbl_pseudoPermutation", 90, 6540, 3075, 465, QStringLiteral("Ψευδο - μετάθεση :")), kTextLook)
        .setUnderline(true);
    for (int k = 0; k < 5; ++k)
        text(L.label({"lbl_eequals", k}, 3750, 7200 + 360 * k, 825, 465,
                     QStringLiteral("e = %1").arg(passPositions()[std::size_t(k)])),
             kTextLook);
    text(L.label("lbl_pp", 3030, 9360, 2535, 465, QStringLiteral("pp = (1,2,3,4,5)")), kTextLook);
    text(L.label({"lbl_permutation", 0}, 6000, 9360, 2535, 465), kTextLook);
    text(L.label({"lbl_permutation", 1}, 9780, 9360, 2535, 465), kTextLook);
}

// --- the step table --------------------------------------------------------------------------------

// 1-9: the submatrix, its factors sorted, the sorted submatrix and four bullet texts.
// 10-17: the spiral traversal coloured, its interval, the coordinate equations, the empty grid
// over its gradient and the traversal drawn on it as arrows.
// 18-27: five passes, each numbering e cells of the free matrix's traversal and then fixing the
// e-th. 28-31: the two permutation grids shown and coloured.
Script Form18::script()
{
    Script rows = {
        {1, named(u"ο υποπίνακας", {[this] { showSubmatrix(); }, reset()})},
        {2, named(u"γινόμενα γραμμών των F και D",
                  {[this] { typeLabel(0, 4); },
                   [this] {
                       hideLabel(0);
                       setBarWidth(kBarAfterSubmatrix);
                   }})},
        {3, named(u"οι γραμμές του F και του D", {[this] { showFactors(); }, [this] { hideFactors(); }})},
        {4, named(u"αρκεί η ταξινόμηση των γραμμών",
                  {[this] { typeLabel(1, 5); },
                   [this] {
                       hideLabel(1);
                       setBarWidth(kBarAfterFactors);
                   }})},
        {5, named(u"ταξινόμηση της γραμμής του D",
                  {[this] { sortColumnFactors(); }, [this] { unsortColumnFactors(); }})},
        {6, named(u"ταξινόμηση της γραμμής του F", {[this] { sortRowFactors(); }, [this] { unsortRowFactors(); }})},
        {7, named(u"ο ταξινομημένος υποπίνακας",
                  {[this] { fillSortedSubmatrix(); }, [this] { clearSortedSubmatrix(); }})},
        {8, named(u"δομή του υποπίνακα",
                  {[this] { typeLabel(2, 5); },
                   [this] {
                       hideLabel(2);
                       setBarWidth(kBarAfterSortedSubmatrix);
                   }})},
        {9, named(u"η διαδικασία maxmin, παράμετρος a",
                  {[this] { typeLabel(3, 4); },
                   [this] {
                       hideLabel(3);
                       setBarWidth(kBarAfterStructureText);
                   }})},
        {10, named(u"η αρχή της διάσχισης, e = 1", {[this] { markSpiralStart(); }, [this] { unmarkSpiralStart(); }})},
        {11, named(u"η διάσχιση ως τη θέση 16", {[this] { markSpiralRegion(); }, [this] { unmarkSpiralRegion(); }})},
        {12, named(u"σπειροειδής διάσχιση, e στο [0,an²]",
                   {[this] { typeLabel(4, 4); },
                    [this] {
                        hideLabel(4);
                        setBarWidth(kBarAfterSpiralRegion);
                    }})},
        {13, named(u"εξισώσεις συντεταγμένων",
                   {[this] { typeEquationHeadings(); },
                    [this] {
                        hideAll({&ctl("lbl_equations", 0), &ctl("lbl_equations", 1)});
                        setBarWidth(kBarAfterSpiralText);
                    }})},
        {14, named(u"οι συντεταγμένες ως συνάρτηση του e",
                   {[this] { showCoordinateEquations(); }, [this] { hideCoordinateEquations(); }})},
        {15, named(u"η κενή ψευδο-μετάθεση",
                   {[this] { showPseudoPermutationGrid(); }, [this] { hidePseudoPermutationGrid(); }})},
        {16, named(u"το φόντο της ψευδο-μετάθεσης", reveal({"image_design"}, widen(500)))},
        {17, named(u"τα βέλη της διάσχισης", {[this] { drawSpiralArrows(); }, [this] { hideSpiralArrows(); }})},
    };
    for (int pass = 1; pass <= 5; ++pass) {
        const Pass& p = passes()[std::size_t(pass - 1)];
        const int side = kN + 1 - pass;  // the free matrix the pass counts on
        rows[16 + 2 * pass] = named(QStringLiteral("e = %1 στον πίνακα %2 × %2").arg(p.e).arg(side),
                                    {[this, pass] { countSpiralPositions(pass); },
                                     [this, pass] { clearSpiralPositions(pass); }});
        rows[17 + 2 * pass] = named(QStringLiteral("ανάθεση %1→%2").arg(p.chosen.row).arg(p.chosen.col),
                                    {[this, pass] { fixAssignment(pass); }, [this, pass] { releaseAssignment(pass); }});
    }
    // The grids' numbers: those the sorting of the example's rows gave, then another pair's.
    const std::array<const char16_t*, 2> numbers = {u"οι δείκτες των ταξινομημένων γραμμών",
                                                    u"οι δείκτες άλλου ζεύγους γραμμών"};
    for (int grid = 0; grid < 2; ++grid) {
        rows[28 + 2 * grid] = named(numbers[std::size_t(grid)],
                                    {[this, grid] { showPermutationGrid(grid); },
                                     [this, grid] { hidePermutationGrid(grid); }});
        rows[29 + 2 * grid] = named(QStringLiteral("η μετάθεση %1").arg(permutationCaption(permutationOf(grid))),
                                    {[this, grid] { colourPermutationGrid(grid); },
                                     [this, grid] { clearPermutationGrid(grid); }});
    }
    return rows;
}

// --- texts -------------------------------------------------------------------------------------------

void Form18::typeLabel(int k, double barPerLetter)
{
    typeBullet(ctl("dot", k), ctl("lbl_text", k), QString::fromUtf8(kBulletTexts[std::size_t(k)].text), barPerLetter);
}

void Form18::hideLabel(int k)
{
    hideAll({&ctl("dot", k), &ctl("lbl_text", k)});
}

// --- steps 1-9: the sorted submatrix ---------------------------------------------------------------

void Form18::showSubmatrix()
{
    for (int m = 0; m < 25; ++m) {
        cell(m).show();
        widenBar(15);
        waitHundredths(4.5);
    }
    for (int k = 0; k < 4; ++k) ctl("line_lap", k).show();
}

void Form18::showFactors()
{
    // The column numbers with the column factors first, then the row numbers with the row factors.
    for (int k = 0; k < 10; ++k) {
        showAll({&ctl("lbl_LAPindex", k), &cell(25 + k)});
        widenBar(25);
        waitHundredths(4.5);
    }
}

void Form18::hideFactors()
{
    // Narrows by 15 a pair where showing them widened by 25: the bar stays 100 wider.
    for (int k = 0; k < 10; ++k) {
        hideAll({&ctl("lbl_LAPindex", k), &cell(25 + k)});
        narrowBar(15);
    }
}

void Form18::glideFactors(bool columns, Way way)
{
    // Factor k (lbl_LAP(25 + k) above the columns, (30 + k) beside the rows) goes from its place to
    // the place of its rank in the sorted row; its number follows it, read back from the factor.
    const std::vector<int> places = qap::sortedPlaces(columns ? columnFactors() : rowFactors());
    const int firstFactor = columns ? 25 : 30;
    const int firstNumber = columns ? 0 : 5;
    const int base = columns ? kSubmatrix.left : kSubmatrix.top;
    const auto frame = [&](int i) {
        for (int k = 0; k < 5; ++k) {
            const double at = anim::lerp(base + kPitch * k, base + kPitch * places[std::size_t(k)], 100, i);
            Control& factor = cell(firstFactor + k);
            Control& numberLabel = ctl("lbl_LAPindex", firstNumber + k);
            if (columns) {
                factor.setLeft(at);
                numberLabel.setLeft(factor.left());
            } else {
                factor.setTop(at);
                numberLabel.setTop(factor.top());
            }
        }
    };
    // Forward frames 1 ... 100, back 99 ... 0 of the same formula: both ends are exact.
    if (way == Way::Forward)
        frames(100, 2.5, [&](int i) {
            frame(i);
            widenBar(4);
        });
    else
        frames(100, 2.5, [&](int i) {
            frame(100 - i);
            narrowBar(4);
        });
}

void Form18::sortColumnFactors()
{
    for (int m = 0; m < 25; ++m) cell(m).setText({});
    glideFactors(true, Way::Forward);
}

void Form18::unsortColumnFactors()
{
    glideFactors(true, Way::Back);
    const qap::Matrix products = qap::outerProduct(rowFactors(), columnFactors());
    for (int m = 0; m < 25; ++m) cell(m).setText(numeral(products[std::size_t(m / 5)][std::size_t(m % 5)]));
}

void Form18::sortRowFactors()
{
    glideFactors(false, Way::Forward);
}

void Form18::unsortRowFactors()
{
    glideFactors(false, Way::Back);
}

void Form18::fillSortedSubmatrix()
{
    const qap::Matrix sorted = qap::sortedSubmatrix(rowFactors(), columnFactors());
    for (int m = 0; m < 25; ++m) {
        cell(m).setText(numeral(sorted[std::size_t(m / 5)][std::size_t(m % 5)]));
        widenBar(15);
        if (m < 24) waitHundredths(10);
    }
}

void Form18::clearSortedSubmatrix()
{
    for (int m = 0; m < 25; ++m) {
        cell(m).setText({});
        narrowBar(15);
    }
}

// --- steps 10-17: the spiral and its equations ---------------------------------------------------------

void Form18::markSpiralStart()
{
    cell(submatrixCell(spiral::cellAt(kN, 1))).setOpaque(true).setBackColor(kSpiralBlue);
    widenBar(120);
}

void Form18::unmarkSpiralStart()
{
    // Transparent again; it keeps its blue, unseen.
    cell(submatrixCell(spiral::cellAt(kN, 1))).setOpaque(false);
    narrowBar(120);
}

namespace {
// The blue region: the first two passes of the traversal, positions 1 ... 16.
spiral::Position regionEnd()
{
    return spiral::passStart(kN, 3) - 1;
}
} // namespace

void Form18::markSpiralRegion()
{
    for (spiral::Position e = 2; e <= regionEnd(); ++e) {
        cell(submatrixCell(spiral::cellAt(kN, e))).setOpaque(true).setBackColor(kSpiralBlue);
        widenBar(15);
        waitHundredths(25);
    }
}

void Form18::unmarkSpiralRegion()
{
    // All at once; the start cell stays blue until one more step back.
    for (spiral::Position e = 2; e <= regionEnd(); ++e) cell(submatrixCell(spiral::cellAt(kN, e))).setOpaque(false);
    narrowBar(15 * double(regionEnd() - 1));
}

void Form18::typeEquationHeadings()
{
    for (int k = 0; k < 2; ++k)
        typeText(ctl("lbl_equations", k), kEquationHeadings[std::size_t(k)], 0.5, [this](int) { widenBar(5); });
}

void Form18::showCoordinateEquations()
{
    for (int k = 0; k < 8; ++k) {
        showAll({&ctl("lbl", k), &ctl("ole", k)});
        widenBar(50);
    }
    ctl("lbl", 8).show();
}

void Form18::hideCoordinateEquations()
{
    for (int k = 0; k < 8; ++k) {
        hideAll({&ctl("lbl", k), &ctl("ole", k)});
        narrowBar(50);
    }
    ctl("lbl", 8).hide();
}

void Form18::showPseudoPermutationGrid()
{
    ctl("lbl_pseudoPermutation").show();
    for (int m = 35; m < 60; ++m) {
        cell(m).show();
        widenBar(15);
        waitHundredths(4.5);
    }
    for (int k = 4; k < 8; ++k) {
        ctl("line_lap", k).show();
        widenBar(15);
    }
}

void Form18::hidePseudoPermutationGrid()
{
    ctl("lbl_pseudoPermutation").hide();
    for (int m = 35; m < 60; ++m) {
        cell(m).hide();
        narrowBar(15);
    }
    for (int k = 4; k < 8; ++k) {
        ctl("line_lap", k).hide();
        narrowBar(15);
    }
}

void Form18::growArrow(int shaft)
{
    // The head (X1, Y1) runs out from the tail (X2, Y2) to where it stood: Y1 on a column, X1 on a
    // row. After frame 100 the shaft is at its full length again, ready for the next time.
    Control& s = ctl("line_spiral", shaft);
    const bool vertical = s.x1() == s.x2();
    const double h = vertical ? s.y1() : s.x1();
    const double t = vertical ? s.y2() : s.x2();
    s.show();
    frames(100, 0.5, [&](int f) {
        const double head = t - (t - h) * f / 100;
        if (vertical)
            s.setY1(head);
        else
            s.setX1(head);
        widenBar(2);
    });
    showAll({&ctl("line_spiral", shaft + 1), &ctl("line_spiral", shaft + 2)});
}

void Form18::drawSpiralArrows()
{
    for (const int shaft : kArrowOrder) growArrow(shaft);
}

void Form18::hideSpiralArrows()
{
    for (int k = 0; k < 27; ++k) ctl("line_spiral", k).hide();
    setBarWidth(kBarAfterGridBackground);
}

// --- steps 18-27: the five passes -------------------------------------------------------------------------

void Form18::countSpiralPositions(int pass)
{
    const Pass& p = passes()[std::size_t(pass - 1)];
    const PassLook& look = kPassLooks[std::size_t(pass - 1)];
    ctl("lbl_eequals", pass - 1).show();
    for (std::size_t k = 0; k < p.counted.size(); ++k) {
        cell(gridCell(p.counted[k])).setText(numeral(int(k + 1)));
        if (int(k) < look.numberWaits) waitHundredths(25);
    }
    widenBar(look.numberingBar);
}

void Form18::clearSpiralPositions(int pass)
{
    // Takes nothing off the bar, though the first two passes' numbering widened it.
    ctl("lbl_eequals", pass - 1).hide();
    for (const Cell c : passes()[std::size_t(pass - 1)].counted) cell(gridCell(c)).setText({});
}

void Form18::fixAssignment(int pass)
{
    const Pass& p = passes()[std::size_t(pass - 1)];
    const PassLook& look = kPassLooks[std::size_t(pass - 1)];
    for (const Cell c : p.counted) cell(gridCell(c)).setText({});
    cell(gridCell(p.chosen)).setOpaque(true).setBackColor(kChosen);
    widenBar(look.afterChosen);
    if (look.hidesArrows)
        for (int k = 0; k < 27; ++k) ctl("line_spiral", k).hide();
    for (std::size_t k = 0; k < p.struck.size(); ++k) {
        if (look.barBeforeStruck) {
            widenBar(kPerStruckCell);
            waitHundredths(25);
        }
        cell(gridCell(p.struck[k])).setOpaque(true).setBackColor(kStruck);
        if (!look.barBeforeStruck) {
            widenBar(kPerStruckCell);
            if (k + 1 < p.struck.size()) waitHundredths(25);
        }
    }
    widenBar(look.atEnd);
    ctl("lbl_pp").setText(permutationCaption(p.ppAfter)).show();
}

void Form18::releaseAssignment(int pass)
{
    const Pass& p = passes()[std::size_t(pass - 1)];
    const PassLook& look = kPassLooks[std::size_t(pass - 1)];
    // Transparent again, keeping their colours unseen; the numbers of the numbering step are not
    // written again.
    cell(gridCell(p.chosen)).setOpaque(false);
    for (const Cell c : p.struck) cell(gridCell(c)).setOpaque(false);
    if (look.hidesArrows)
        for (int k = 0; k < 27; ++k) ctl("line_spiral", k).show();
    if (pass == 1)
        ctl("lbl_pp").hide();
    else
        ctl("lbl_pp").setText(permutationCaption(passes()[std::size_t(pass - 2)].ppAfter));
    // Takes off what this step and its numbering step added: in the first two passes 25 more than
    // this step added, so a fixing step run forward and back again leaves the bar 25 narrower
    // each time. It never goes below its reset width (the bar keeps at least 15 twips).
    const double added = look.afterChosen + kPerStruckCell * double(p.struck.size()) + look.atEnd;
    narrowBar(added + look.numberingBar);
}

// --- steps 28-31: the two permutation grids ---------------------------------------------------------------

void Form18::showPermutationGrid(int grid)
{
    const int numbers = 10 + 10 * grid;
    for (int k = numbers; k < numbers + 10; ++k) {
        ctl("lbl_LAPindex", k).show();
        widenBar(15);
    }
    for (int k = 8 + 4 * grid; k < 12 + 4 * grid; ++k) {
        ctl("line_lap", k).show();
        widenBar(15);
    }
    for (int r = 1; r <= kN; ++r)
        for (int c = 1; c <= kN; ++c) {
            cell(permutationCell(grid, {r, c})).setOpaque(false).show();
            widenBar(15);
        }
    ctl("lbl_permutation", grid).setText(kNothingAssigned).show();
}

void Form18::hidePermutationGrid(int grid)
{
    const int numbers = 10 + 10 * grid;
    for (int k = numbers; k < numbers + 10; ++k) {
        ctl("lbl_LAPindex", k).hide();
        narrowBar(15);
    }
    for (int k = 8 + 4 * grid; k < 12 + 4 * grid; ++k) {
        ctl("line_lap", k).hide();
        narrowBar(15);
    }
    for (int m = 0; m < 25; ++m) {
        cell(permutationCell(grid, {m / 5 + 1, m % 5 + 1})).hide();
        narrowBar(15);
    }
    // The first grid's label is reset as well; the second's keeps its permutation, hidden.
    if (grid == 0) ctl("lbl_permutation", grid).setText(kNothingAssigned);
    ctl("lbl_permutation", grid).hide();
}

void Form18::colourPermutationGrid(int grid)
{
    // Opaque, each shows its design colour: orange on the pseudo-permutation, black elsewhere.
    for (int r = 1; r <= kN; ++r)
        for (int c = 1; c <= kN; ++c) {
            cell(permutationCell(grid, {r, c})).setOpaque(true);
            widenBar(24);
            waitHundredths(2.5);
        }
    ctl("lbl_permutation", grid).setText(permutationCaption(permutationOf(grid)));
}

void Form18::clearPermutationGrid(int grid)
{
    // The label keeps the finished permutation until one more step back.
    for (int m = 0; m < 25; ++m) cell(permutationCell(grid, {m / 5 + 1, m % 5 + 1})).setOpaque(false);
    narrowBar(600);
}

} // namespace slides
