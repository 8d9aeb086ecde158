/*
 * Builds and plays slide 14, which writes the 3 x 3 example's costs in Kronecker form.
 * buildControls lays out F, D, the permutation p and its matrix X as small bordered matrices with
 * blue row and column numbers. It also lays out C and Y as 9 x 9 grids placed by
 * qap::cellOfElement, with sixteen frame and divider lines. The script's fifteen steps type these
 * in, glide F's rows beside C's grid and D's rows above it, and reveal C and Y cell by cell. Each
 * step moves the progress bar by a share of kShare, and each way back undoes what its step showed.
 */
#include "slides/form_14.h"

#include "qap/kronecker.h"

namespace slides {

using namespace platform;

namespace {

// The instance size: small matrices are kN x kN (9 cells, 6 numbers) and C and Y are kN² x kN² (81
// cells, 18 numbers).
constexpr int kN = 3;
constexpr int kCellSize = 495;
constexpr int kPitch = Form14::kCellPitch;

// Each of the fifteen steps is a share of 675 twips of the bar (15 x 675 = 10125).
constexpr double kShare = 675;
// A glide step runs 100 frames, so 6.75 a frame adds up to exactly one share, forward or back.
constexpr double kGlidePerFrame = kShare / 100;
constexpr double kCPerCell = kShare / 80;  // 8.4375: the bar stores 8 a cell, 648 for the 81
constexpr double kYPerCell = kShare / 90;  // 7.5: 8 a cell from an even width, 648 for the 81

// Black headings; matrix cells with a border and black numbers; the blue row and column numbers.
const Look kText{.size = 18, .bold = true, .colour = col::Black};
const Look kPermutationName{.size = 20.25, .bold = true, .colour = col::Black, .align = Align::Center};
const Look kCell{.size = 20.25, .bold = true, .colour = sys::WindowText, .align = Align::Center};
const Look kNumber{.size = 20.25, .bold = true, .colour = col::Blue, .align = Align::Center};

// Every caption of a cell or number label is built here from its value.
QString numeral(long long v)
{
    return QString::number(v);
}

// The places of a small matrix's cells (row by row) and of its numbers (rows top to bottom,
// then columns left to right) from the top-left cell.
struct SmallMatrix {
    // rowNumbersLeft is where the blue row numbers stand, a little left of the cells: 360 twips
    // for F and D, 390 for X.
    int left, top;
    int rowNumbersLeft;
    // Cell m counts row by row. For example m = 5 gives column 5 % 3 = 2 and row 5 / 3 = 1, so it
    // stands two pitches right of left and one pitch below top.
    int cellLeft(int m) const { return left + kPitch * (m % kN); }
    int cellTop(int m) const { return top + kPitch * (m / kN); }
};
constexpr SmallMatrix kF{1140, 2910, 780};
constexpr SmallMatrix kD{4350, 2910, 3990};
constexpr SmallMatrix kX{11160, 3420, 10770};
constexpr int kColumnNumberRise = 420;  // column numbers stand 420 above their matrix
constexpr int kBigRowNumbersGap = 390;  // C's and Y's row numbers stand 390 left of them

} // namespace

Form14::Form14(shell::Lecture& lecture) : SlideForm(lecture, slideSpec(14)) {}

// Built once, on the first call. p[k] is the value shown under position k + 1, and the same p
// gives X, so the two always agree.
const qap::Permutation& Form14::permutation()
{
    static const qap::Permutation p = {3, 1, 2};
    return p;
}

void Form14::buildControls(Layout& L) const
{
    text(L.label("lbl_kronecker", 1110, 150, 5445, 465, QStringLiteral("διατύπωση γινομένου Kronecker :")), kText);
    text(L.label("lbl_row", 2910, 1440, 1545, 465, QStringLiteral("γραμμή :")), kText);
    text(L.label("lbl_column", 3120, 1980, 1545, 465, QStringLiteral("στήλη :")), kText);
    text(L.label("lbl_Fequals", 300, 3450, 645, 465, QStringLiteral("F =")), kText);
    text(L.label("lbl_Dequals", 3450, 3450, 645, 465, QStringLiteral("D =")), kText);
    text(L.label("lbl_p", 7380, 3900, 885, 495, QStringLiteral("p =")), kPermutationName);
    text(L.label("lbl_Xequals", 10260, 3960, 645, 465, QStringLiteral("X =")), kText);
    text(L.label("lbl_Cequals", 150, 7260, 645, 465, QStringLiteral("C =")), kText);
    text(L.label("lbl_Yequals", 7200, 7260, 645, 465, QStringLiteral("Y =")), kText);

    // Matrix entries get a solid border and the cell look; numberLabel below makes the same-sized
    // label in blue with no border.
    const auto cell = [&L](const char* name, int index, int left, int top, const QString& caption) {
        text(L.label({name, index}, left, top, kCellSize, kCellSize, caption), kCell).setBorderStyle(border::Solid);
    };
    const auto numberLabel = [&L](const char* name, int index, int left, int top, const QString& caption) {
        text(L.label({name, index}, left, top, kCellSize, kCellSize, caption), kNumber);
    };
    // Index layout the typing and hiding rely on: cells 0..8 row by row, numbers 0..2 for the rows
    // and 3..5 for the columns.
    const auto smallMatrix = [&](const char* cells, const char* numbers, SmallMatrix at, const qap::Matrix& m) {
        for (int k = 0; k < kN * kN; ++k)
            cell(cells, k, at.cellLeft(k), at.cellTop(k), numeral(m[std::size_t(k / kN)][std::size_t(k % kN)]));
        for (int k = 0; k < kN; ++k) numberLabel(numbers, k, at.rowNumbersLeft, at.cellTop(k * kN), numeral(k + 1));
        for (int k = 0; k < kN; ++k)
            numberLabel(numbers, kN + k, at.cellLeft(k), at.top - kColumnNumberRise, numeral(k + 1));
    };

    smallMatrix("lbl_F", "lbl_Findex", kF, qap::example3::F());
    smallMatrix("lbl_D", "lbl_Dindex", kD, qap::example3::D());

    const qap::Permutation& p = permutation();
    for (int k = 0; k < kN; ++k) {
        numberLabel("lbl_pindex", k, 8250 + kPitch * k, 3480, numeral(k + 1));
        cell("lbl_permutation", k, 8250 + kPitch * k, 3900, numeral(p[std::size_t(k)]));
    }
    // X is computed from p rather than stored, so changing permutation() changes X and Y with it.
    const qap::Matrix X = qap::permutationMatrix(p);
    smallMatrix("lbl_X", "lbl_Xindex", kX, X);

    // C and Y, their cells numbered block by block.
    const auto bigMatrix = [&](const char* cells, const char* numbers, int left, const qap::Matrix& m) {
        // Element k goes wherever cellOfElement puts it, with 1-based row and column, so index
        // order, which revealGrid follows, is that function's order rather than plain row by row.
        for (int k = 0; k < kN * kN * kN * kN; ++k) {
            const qap::Cell at = qap::cellOfElement(k, kN);
            cell(cells, k, left + kPitch * (at.column - 1), kGridTop + kPitch * (at.row - 1),
                 numeral(m[std::size_t(at.row - 1)][std::size_t(at.column - 1)]));
        }
        // Numbers 0..8 are the row numbers, 390 left of the grid; 9..17 are the column numbers,
        // 420 above it. revealGrid shows all 2·kN² of them.
        for (int k = 0; k < kN * kN; ++k) numberLabel(numbers, k, left - kBigRowNumbersGap, kGridTop + kPitch * k, numeral(k + 1));
        for (int k = 0; k < kN * kN; ++k)
            numberLabel(numbers, kN * kN + k, left + kPitch * k, kGridTop - kColumnNumberRise, numeral(k + 1));
    };
    // C and Y share the same geometry and differ only in their left edge and their values: C from
    // costMatrix(F, D), Y from X ⊗ X.
    bigMatrix("lbl_C", "lbl_Cindex", kCLeft, qap::costMatrix(qap::example3::F(), qap::example3::D()));
    bigMatrix("lbl_Y", "lbl_Yindex", kYLeft, qap::kroneckerProduct(X, X));

    // The frames and block dividers, 5 pixels wide: lines(0..7) for Y, lines(8..15) for C.
    const int bottom = kGridTop + 9 * kPitch;
    // The index order here matters: revealGrid and hideGrid take eight consecutive indices from
    // firstLine, 0 for Y and 8 for C.
    const auto vertical = [&](int index, int x) { L.line({"lines", index}, x, kGridTop, x, bottom).setBorderWidth(5); };
    const auto horizontal = [&](int index, int y, int left) {
        L.line({"lines", index}, left, y, left + 9 * kPitch, y).setBorderWidth(5);
    };
    const int blockY1 = kGridTop + 3 * kPitch, blockY2 = kGridTop + 6 * kPitch;
    vertical(0, kYLeft + 3 * kPitch);
    vertical(1, kYLeft + 6 * kPitch);
    horizontal(2, blockY1, kYLeft);
    horizontal(3, blockY2, kYLeft);
    horizontal(4, kGridTop, kYLeft);
    horizontal(5, bottom, kYLeft);
    vertical(6, kYLeft);
    vertical(7, kYLeft + 9 * kPitch);
    vertical(8, kCLeft + 9 * kPitch);
    vertical(9, kCLeft);
    horizontal(10, bottom, kCLeft);
    horizontal(11, kGridTop, kCLeft);
    horizontal(12, blockY2, kCLeft);
    horizontal(13, blockY1, kCLeft);
    vertical(14, kCLeft + 6 * kPitch);
    vertical(15, kCLeft + 3 * kPitch);

    L.formula("ole_kronecker", 6750, 60, 5055, 1245);
    L.formula("ole_cfd", 90, 1500, 2595, 855);
    L.formula({"ole_c", 0}, 4470, 1380, 1905, 585);
    L.formula({"ole_c", 1}, 4470, 1920, 1905, 585);
    L.formula("ole_YXX", 7500, 1380, 5445, 1695);
}

// 1: the Kronecker form; 2: c_ijkl = f_ij d_kl; 3: where f_ij d_kl stands; 4: F and D typed;
// 5-7: F's rows glide into the row factors; 8-10: D's rows into the column factors; 11: C
// revealed cell by cell; 12: Y = X (x) X as blocks; 13: p; 14: X; 15: Y revealed.
Script Form14::script()
{
    return {
        {1, named(u"η διατύπωση Kronecker", reveal({"lbl_kronecker", "ole_kronecker"}, widen(kShare), reset()))},
        {2, named(u"c_ijkl = f_ij d_kl", reveal({"ole_cfd"}, widen(kShare)))},
        {3, named(u"γραμμή και στήλη του c_ijkl",
                  reveal({"lbl_row", {"ole_c", 0}, "lbl_column", {"ole_c", 1}}, widen(kShare)))},
        {4, named(u"οι πίνακες F και D", {[this] { typeFlowAndDistance(); }, [this] { hideFlowAndDistance(); }})},
        {5, named(u"η 1η γραμμή του F",
                  {[this] { moveFlowRow(0, Way::Forward); }, [this] { moveFlowRow(0, Way::Back); }})},
        {6, named(u"η 2η γραμμή του F",
                  {[this] { moveFlowRow(1, Way::Forward); }, [this] { moveFlowRow(1, Way::Back); }})},
        {7, named(u"η 3η γραμμή του F",
                  {[this] { moveFlowRow(2, Way::Forward); }, [this] { moveFlowRow(2, Way::Back); }})},
        {8, named(u"η 1η γραμμή του D",
                  {[this] { moveDistanceRow(0, Way::Forward); }, [this] { moveDistanceRow(0, Way::Back); }})},
        {9, named(u"η 2η γραμμή του D",
                  {[this] { moveDistanceRow(1, Way::Forward); }, [this] { moveDistanceRow(1, Way::Back); }})},
        {10, named(u"η 3η γραμμή του D",
                   {[this] { moveDistanceRow(2, Way::Forward); }, [this] { moveDistanceRow(2, Way::Back); }})},
        // The reveals widen the bar cell by cell and their ways back narrow it by a whole share:
        // 27 more than the whole twips the cells added, so the bar comes back narrower.
        {11, named(u"ο πίνακας C", {[this] { revealMatrixC(); }, [this] { hideMatrixC(); }})},
        {12, named(u"Y = X ⊗ X", reveal({"ole_YXX"}, widen(kShare)))},
        {13, named(u"η μετάθεση p", {[this] { typePermutation(); }, [this] { hidePermutation(); }})},
        {14, named(u"ο πίνακας X", {[this] { typeMatrixX(); }, [this] { hideMatrixX(); }})},
        {15, named(u"ο πίνακας Y", {[this] { revealMatrixY(); }, [this] { hideMatrixY(); }})},
    };
}

// --- typing the small matrices ---------------------------------------------------------------

void Form14::typeSmallMatrix(const char* equals, const char* numbers, const char* cells)
{
    // Typing order is the equals label, the six numbers, then the nine cells, with a wait of 5
    // hundredths after each of the 16 controls.
    ctl(equals).show();
    waitHundredths(5);
    for (int k = 0; k < 2 * kN; ++k) {
        ctl(numbers, k).show();
        waitHundredths(5);
    }
    for (int k = 0; k < kN * kN; ++k) {
        ctl(cells, k).show();
        waitHundredths(5);
    }
}

void Form14::hideSmallMatrix(const char* equals, const char* numbers, const char* cells)
{
    // Hiding is immediate, with no waits, and leaves the bar alone; callers narrow it.
    ctl(equals).hide();
    for (int k = 0; k < 2 * kN; ++k) ctl(numbers, k).hide();
    for (int k = 0; k < kN * kN; ++k) ctl(cells, k).hide();
}

void Form14::typeFlowAndDistance()
{
    typeSmallMatrix("lbl_Fequals", "lbl_Findex", "lbl_F");
    typeSmallMatrix("lbl_Dequals", "lbl_Dindex", "lbl_D");
    // One share for the whole of step 4, after both F and D are typed.
    widenBar(kShare);
}

void Form14::hideFlowAndDistance()
{
    hideSmallMatrix("lbl_Fequals", "lbl_Findex", "lbl_F");
    hideSmallMatrix("lbl_Dequals", "lbl_Dindex", "lbl_D");
    narrowBar(kShare);
}

// --- the glides of F's and D's rows ---------------------------------------------------------

void Form14::glideRow(const char* cells, int row, const std::vector<std::pair<int, int>>& targets, Way way)
{
    // The glides are set up before the frames start, one for each of the row's three cells kN·row
    // .. kN·row + 2, each heading for its target.
    std::vector<anim::Glide> glides;
    for (int k = 0; k < kN; ++k) {
        const auto [left, top] = targets[std::size_t(k)];
        glides.emplace_back(ctl(cells, kN * row + k), left, top);
    }
    // The sign makes the way back narrow the bar by the same 100 × 6.75 that going forward widened
    // it.
    const double barPerFrame = way == Way::Forward ? kGlidePerFrame : -kGlidePerFrame;
    frames(100, 0.5, [&](int i) {
        for (const anim::Glide& g : glides) g.frame(i);
        widenBar(barPerFrame);
    });
}

void Form14::moveFlowRow(int row, Way way)
{
    // Forward f_ij goes in front of C's row (i - 1)n + j; back to its place in F.
    std::vector<std::pair<int, int>> targets;
    for (int k = 0; k < kN; ++k) {
        const int m = kN * row + k;
        // Forward, entry m of F stands in front of C's row m + 1. For example row 1, k = 2 gives m
        // = 5, so top = kGridTop + 5 pitches, the sixth row. Back, it returns to F's cell m.
        targets.emplace_back(way == Way::Forward ? std::pair{kRowFactorLeft, kGridTop + kPitch * m}
                                                 : std::pair{kF.cellLeft(m), kF.cellTop(m)});
    }
    glideRow("lbl_F", row, targets, way);
    // Only the last row's glide touches F's numbers and "F =": they go once all three rows have
    // left, and come back when the last row is undone first.
    if (row == kN - 1) {
        for (int k = 0; k < 2 * kN; ++k) ctl("lbl_Findex", k).setVisible(way == Way::Back);
        ctl("lbl_Fequals").setVisible(way == Way::Back);
    }
}

void Form14::moveDistanceRow(int row, Way way)
{
    // Forward d_kl goes over C's column (k - 1)n + l; back to its place in D.
    std::vector<std::pair<int, int>> targets;
    for (int k = 0; k < kN; ++k) {
        const int m = kN * row + k;
        // Forward, entry m of D stands over C's column m + 1. For example row 0, k = 1 lands over
        // the second column. Back, it returns to D's cell m.
        targets.emplace_back(way == Way::Forward ? std::pair{kCLeft + kPitch * m, kColumnFactorTop}
                                                 : std::pair{kD.cellLeft(m), kD.cellTop(m)});
    }
    glideRow("lbl_D", row, targets, way);
    if (row == kN - 1) {
        for (int k = 0; k < 2 * kN; ++k) ctl("lbl_Dindex", k).setVisible(way == Way::Back);
        ctl("lbl_Dequals").setVisible(way == Way::Back);
    }
}

// --- C and Y ---------------------------------------------------------------------------------

void Form14::revealGrid(const char* equals, const char* numbers, const char* cells, int firstLine, double barPerCell)
{
    // Order: the equals label, the 18 numbers with waits of 5.5, then the 81 cells, each widening
    // the bar by barPerCell. The eight lines come last, all at once.
    ctl(equals).show();
    for (int k = 0; k < 2 * kN * kN; ++k) {
        ctl(numbers, k).show();
        waitHundredths(5.5);
    }
    for (int k = 0; k < kN * kN * kN * kN; ++k) {
        ctl(cells, k).show();
        widenBar(barPerCell);
        waitHundredths(5.5);
    }
    for (int k = firstLine; k < firstLine + 8; ++k) ctl("lines", k).show();
}

// Undoes revealGrid at once. The bar comes back by one whole share whatever barPerCell the reveal
// used.
void Form14::hideGrid(const char* equals, const char* numbers, const char* cells, int firstLine)
{
    ctl(equals).hide();
    for (int k = 0; k < 2 * kN * kN; ++k) ctl(numbers, k).hide();
    for (int k = 0; k < kN * kN * kN * kN; ++k) ctl(cells, k).hide();
    for (int k = firstLine; k < firstLine + 8; ++k) ctl("lines", k).hide();
    narrowBar(kShare);
}

void Form14::revealMatrixC()
{
    revealGrid("lbl_Cequals", "lbl_Cindex", "lbl_C", 8, kCPerCell);
}

void Form14::hideMatrixC()
{
    hideGrid("lbl_Cequals", "lbl_Cindex", "lbl_C", 8);
}

void Form14::revealMatrixY()
{
    revealGrid("lbl_Yequals", "lbl_Yindex", "lbl_Y", 0, kYPerCell);
}

void Form14::hideMatrixY()
{
    hideGrid("lbl_Yequals", "lbl_Yindex", "lbl_Y", 0);
}

// --- p and X ---------------------------------------------------------------------------------

void Form14::typePermutation()
{
    // "p =", the three positions, the three values: a wait of 5 between each two.
    std::vector<Control*> order{&ctl("lbl_p")};
    for (int k = 0; k < kN; ++k) order.push_back(&ctl("lbl_pindex", k));
    for (int k = 0; k < kN; ++k) order.push_back(&ctl("lbl_permutation", k));
    // Waits fall only between controls: seven controls, six waits, none after the last. The order
    // is "p =", then the positions, then the values.
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (k > 0) waitHundredths(5);
        order[k]->show();
    }
    widenBar(kShare);
}

void Form14::hidePermutation()
{
    // Position labels and value labels share the index k, so one loop hides both.
    ctl("lbl_p").hide();
    for (int k = 0; k < kN; ++k) {
        ctl("lbl_pindex", k).hide();
        ctl("lbl_permutation", k).hide();
    }
    narrowBar(kShare);
}

void Form14::typeMatrixX()
{
    // X is typed like F and D: equals label, numbers, cells. Steps 13 and 14 each add their own
    // share.
    typeSmallMatrix("lbl_Xequals", "lbl_Xindex", "lbl_X");
    widenBar(kShare);
}

void Form14::hideMatrixX()
{
    hideSmallMatrix("lbl_Xequals", "lbl_Xindex", "lbl_X");
    narrowBar(kShare);
}

} // namespace slides
