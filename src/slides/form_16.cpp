/*
 * Builds and plays slide 16. buildControls lays out the 9 × 9 matrix C with its row and column
 * numbers and grid, the n⁴ note, the two complexity lines, the four sentences and the three
 * properties. script pairs each of eight steps with a forward and a backward action, and most
 * steps are plain reveals that widen the progress bar. Step 1 shows the numbers, then the 81
 * cells, then the grid. Step 7 runs placeBlock through 100 frames, using liftedLeft, liftedTop and
 * liftedSize to slide and grow the bottom-right block, elements 72 ... 80, into the lap frame, and
 * lowerSubmatrix plays those frames backwards.
 */
#include "slides/form_16.h"

#include <array>

#include "qap/kronecker.h"

namespace slides {

using namespace platform;

namespace {

// The grid of C: the frame and the block dividers, lines(8 ... 15).
struct GridLine {
    int index, x1, y1, x2, y2;
};
// C's cells start at 960 and 480 with a pitch of 480, so nine of them end at 960 + 9 × 480 = 5280
// and at 4800. The dividers at x 2400 and 3840 and at y 1920 and 3360 fall after every third cell.
constexpr std::array<GridLine, 8> kGrid = {{
    {8, 5280, 480, 5280, 4800},
    {9, 960, 480, 960, 4800},
    {10, 960, 4800, 5280, 4800},
    {11, 960, 480, 5280, 480},
    {12, 960, 3360, 5280, 3360},
    {13, 960, 1920, 5280, 1920},
    {14, 3840, 480, 3840, 4800},
    {15, 2400, 480, 2400, 4800},
}};
// The frame of the lifted block, line_lap(0 ... 3).
constexpr std::array<GridLine, 4> kLapFrame = {{
    {0, 6150, 2730, 8490, 2730},
    {1, 6150, 5070, 8490, 5070},
    {2, 6150, 2760, 6150, 5040},
    {3, 8490, 2760, 8490, 5070},
}};

const std::array<QString, 4> kTruth = {
    QStringLiteral("Αν ο πίνακας C  περιέχει όλη την \"αλήθεια\" ενός στιγμιότυπου του QAP, τότε κάθε ένας "
                   "υποπίνακάς του περιέχει ένα μέρος αυτής της \"αλήθειας\"."),
    QStringLiteral("Αρχικός στόχος της παρούσας μεθόδου είναι η ανίχνευση των υποπινάκων, που αντιπροσωπεύουν "
                   "όσο το δυνατόν καλύτερα τον πίνακα C  στο σύνολό του, ώστε ο αλγόριθμος απληστίας εξόδου να "
                   "εφαρμοστεί σε καθέναν από αυτούς και όχι σε ολόκληρο τον πίνακα  C."),
    QStringLiteral("Κάθε υποπίνακας αντιμετωπίζεται ξεχωριστά. Οι N υποπίνακες, που δίνουν τις καλύτερες τιμές, "
                   "επιλέγονται ως αντιπρόσωποι του C."),
    QStringLiteral("Επιτρέπουμε μια χαλάρωση στον τρόπο υπολογισμού της άπληστης λύσης του προβλήματος, για χάρη "
                   "του υπολογιστικού χρόνου και χώρου που απαιτεί η μέθοδος."),
};
constexpr std::array<Box, 4> kTruthBoxes = {{
    {60, 5190, 13035, 885},
    {60, 6090, 13035, 1605},
    {60, 7860, 13035, 885},
    {60, 8820, 13035, 855},
}};
const std::array<QString, 3> kCharacteristics = {
    QStringLiteral("απληστία εξόδου"),
    QStringLiteral("τυχαιότητα"),
    QStringLiteral("προσαρμοστικότητα"),
};

// What the steps add to the bar.
constexpr double kBarPerCell = 35;
constexpr double kBarPerSentence = 1000;
// 100 lift frames at 10 each add 1000, the same amount as one sentence step.
constexpr double kBarPerLiftFrame = 10;
constexpr double kBarCharacteristics = 1270;

// Numbers of C in the window-text colour, the row and column numbers white, the texts black.
const Look kCell{.size = 20.25, .bold = true, .colour = sys::WindowText, .align = Align::Center};
const Look kIndex{.size = 20.25, .bold = true, .colour = col::White, .align = Align::Center};
const Look kText{.size = 18, .bold = true, .colour = col::Black};
const Look kExponent{.size = 15.75, .bold = true, .colour = col::Black};

} // namespace

Form16::Form16(shell::Lecture& lecture) : SlideForm(lecture, slideSpec(16)) {}

double Form16::liftedLeft(int blockCol, int i)
{
    // The starts are cellLeft(7 ... 9). The rates differ by 3 per column, the same 3 per frame by
    // which liftedSize grows, so neighbouring cells stay 480 + 3i apart with a constant 15 of
    // overlap. At i = 100 the lefts are 6150, 6930 and 7710, and the first lies on the frame's
    // left line.
    constexpr double start[3] = {3840, 4320, 4800}, perFrame[3] = {23.1, 26.1, 29.1};
    return start[blockCol] + perFrame[blockCol] * i;
}

double Form16::liftedTop(int blockRow, int i)
{
    // The starts are cellTop(7 ... 9). Lower rows rise more slowly, with rates 3 apart, so at i =
    // 100 the tops are 2730, 3510 and 4290. The first lies on the frame's top line, and the last
    // cell, 795 high, ends near the frame's bottom at 5070.
    constexpr double start[3] = {3360, 3840, 4320}, perFrame[3] = {6.3, 3.3, 0.3};
    return start[blockRow] - perFrame[blockRow] * i;
}

void Form16::buildControls(Layout& L) const
{
    text(L.label("lbl_Cequals", 30, 2430, 645, 465, QStringLiteral("C =")), kText);
    // lbl_Cindex 0 ... 8 are the row numbers down the left and 9 ... 17 the column numbers across
    // the top, both showing 1 ... 9.
    for (int m = 0; m < 9; ++m)
        text(L.label({"lbl_Cindex", m}, 570, 480 + 480 * m, 495, 495, QString::number(m + 1)), kIndex);
    for (int m = 9; m < 18; ++m)
        text(L.label({"lbl_Cindex", m}, 960 + 480 * (m - 9), 30, 495, 495, QString::number(m - 8)), kIndex);

    // The 81 cells of C, the cost matrix of the instance of size 3, in element order, block by block.
    const qap::Matrix C = qap::costMatrix(qap::example3::F(), qap::example3::D());
    for (int e = 0; e < 81; ++e) {
        const int block = e / 9, inBlock = e % 9;
        // Element e lies in block e / 9, at place e % 9 inside it. For example, e = 41 is block 4,
        // place 5, which gives r = 3 + 1 + 1 = 5 and c = 3 + 2 + 1 = 6; element(5, 6) maps back to
        // 41.
        const int r = 3 * (block / 3) + inBlock / 3 + 1, c = 3 * (block % 3) + inBlock % 3 + 1;
        const long long value = C[std::size_t(r - 1)][std::size_t(c - 1)];
        text(L.label({"lbl_C", e}, cellLeft(c), cellTop(r), 495, 495, QString::number(value)), kCell)
            .setBorderStyle(border::Solid);
    }
    for (const GridLine& g : kGrid) L.line({"lines", g.index}, g.x1, g.y1, g.x2, g.y2).setBorderWidth(5);
    for (const GridLine& g : kLapFrame) L.line({"line_lap", g.index}, g.x1, g.y1, g.x2, g.y2).setBorderWidth(5);

    text(L.label("lbl_text", 6060, 330, 7035, 795,
                 QStringLiteral("σε κάθε στιγμιότυπο μεγέθους n το μέγεθος του πίνακα C είναι n")),
         kText);
    // The 4 is a smaller label of its own, set higher beside lbl_text, so that it stands as the
    // exponent of the sentence's closing n.
    text(L.label("lbl_exponent", 9120, 630, 255, 405, QStringLiteral("4")), kExponent);
    text(L.label({"lbl_complexity", 0}, 6060, 1440, 5025, 465, QStringLiteral("μεγάλη χρονική πολυπλοκότητα")), kText);
    text(L.label({"lbl_complexity", 1}, 6060, 1920, 5025, 465, QStringLiteral("μεγάλη χωρική πολυπλοκότητα")), kText);
    for (int k = 0; k < 4; ++k) {
        const Box& b = kTruthBoxes[std::size_t(k)];
        text(L.label({"lbl_truth", k}, b.left, b.top, b.width, b.height, kTruth[std::size_t(k)]), kText);
    }
    for (int k = 0; k < 3; ++k)
        text(L.label({"lbl_characteristics", k}, 9300, 2850 + 750 * k, 3495, 495, kCharacteristics[std::size_t(k)]),
             kText);
}

// 1: C revealed; 2: its n⁴ elements; 3: the two complexities; 4-6: the sentences on the truth of
// the blocks; 7: the bottom-right block lifted out as a LAP; 8: the three properties beside it.
Script Form16::script()
{
    return {
        {1, named(u"ο πίνακας C", {[this] { showMatrixC(); }, reset()})},
        {2, named(u"το μέγεθος του C, n⁴", reveal({"lbl_text", "lbl_exponent"}, widen(kBarPerSentence)))},
        {3, named(u"χρονική και χωρική πολυπλοκότητα",
                  reveal({{"lbl_complexity", 0}, {"lbl_complexity", 1}}, widen(kBarPerSentence)))},
        {4, named(u"κάθε υποπίνακας, μέρος της αλήθειας", reveal({{"lbl_truth", 0}}, widen(kBarPerSentence)))},
        {5, named(u"ο στόχος: οι καλύτεροι υποπίνακες", reveal({{"lbl_truth", 1}}, widen(kBarPerSentence)))},
        {6, named(u"N αντιπρόσωποι και χαλάρωση",
                  reveal({{"lbl_truth", 2}, {"lbl_truth", 3}}, widen(kBarPerSentence)))},
        {7, named(u"ο υποπίνακας ως LAP", {[this] { liftSubmatrix(); }, [this] { lowerSubmatrix(); }})},
        {8, named(u"απληστία εξόδου, τυχαιότητα, προσαρμοστικότητα",
                  reveal({{"lbl_characteristics", 0}, {"lbl_characteristics", 1}, {"lbl_characteristics", 2}},
                         widen(kBarCharacteristics)))},
    };
}

void Form16::showMatrixC()
{
    ctl("lbl_Cequals").show();
    for (int m = 0; m < 18; ++m) {
        ctl("lbl_Cindex", m).show();
        waitHundredths(0.5);
    }
    for (int e = 0; e < 81; ++e) {
        // Each cell is made transparent before it appears, and each adds 35 to the bar, 2835 over
        // all 81.
        ctl("lbl_C", e).setOpaque(false).show();
        widenBar(kBarPerCell);
        waitHundredths(0.5);
    }
    for (const GridLine& g : kGrid) ctl("lines", g.index).show();
}

void Form16::placeBlock(int i)
{
    for (int k = 0; k < 9; ++k) {
        const int blockRow = k / 3, blockCol = k % 3;
        // Item k of the lifted block is lbl_C(72 + k). Because elements are numbered row by row
        // inside a block, k / 3 is its row and k % 3 its column. For example, k = 5 is element 77,
        // at display row 8, column 9.
        ctl("lbl_C", kBlockFirst + k).move(liftedLeft(blockCol, i), liftedTop(blockRow, i), liftedSize(i), liftedSize(i));
    }
}

void Form16::liftSubmatrix()
{
    // Each frame moves and grows all nine cells together and adds 10 to the bar. The four
    // lap-frame lines appear only after the last frame.
    frames(100, 0.5, [this](int i) {
        placeBlock(i);
        widenBar(kBarPerLiftFrame);
    });
    for (const GridLine& g : kLapFrame) ctl("line_lap", g.index).show();
}

void Form16::lowerSubmatrix()
{
    // The lift's frames run backwards, i = 99 ... 0, so the cells land exactly on their places.
    frames(100, 0.5, [this](int f) {
        placeBlock(100 - f);
        // The bar shrinks by the same 10 per frame, which takes back exactly what the lift added.
        narrowBar(kBarPerLiftFrame);
    });
    for (const GridLine& g : kLapFrame) ctl("line_lap", g.index).hide();
}

} // namespace slides
