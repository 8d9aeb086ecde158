/*
 * Builds and scripts slide 15, which explains the 9 x 9 cost matrix C of a three-facility QAP: its
 * cells and the block and position coordinates around them, then complementary, linear-term and
 * forbidden elements, then the permutation 1→2, 2→3, 3→1 picked as nine cells. buildControls lays
 * out every label, formula and line. computeSets derives from qap the lists of cells the steps
 * touch, and script reads them from sets_. script pairs each of 23 steps with a forward and a back
 * action. A cell's background colour stays stored while the cell is transparent, so colouring and
 * uncolouring mostly flip opacity, and each back action narrows the bar by the share its forward
 * action widened it.
 */
#include "slides/form_15.h"

#include <array>
#include <set>

#include <QStringList>

namespace slides {

using namespace platform;

namespace {

constexpr int kN = 3;
constexpr int kOrder = kN * kN;  // C is 9 x 9
constexpr int kCellSize = 495;
// Cells are kCellSize wide but placed kPitch apart, so neighbouring cells touch or overlap by the
// difference.
constexpr int kPitch = Form15::kCellPitch;

// Shares by which the progress bar widens: one share per ordinary step, kPerCell per cell while C
// is revealed, and kLastShare for the final step.
constexpr double kStepShare = 500;
constexpr double kPerCell = 15;  // step 1: 81 x 15 = 1215
constexpr double kLastShare = 895;

constexpr OleColor kPurple = 0x00C000C0u;
constexpr OleColor kLightBlue = 0x00FF8080u;

// Black headings and texts; C's cells; its blue numbers; the black coordinates.
const Look kText{.size = 18, .bold = true, .colour = col::Black};
const Look kSubscript{.size = 15.75, .bold = true, .colour = col::Black};
const Look kCell{.size = 20.25, .bold = true, .colour = sys::WindowText, .align = Align::Center};
const Look kNumber{.size = 20.25, .bold = true, .colour = col::Blue, .align = Align::Center};
const Look kCoordinate{.size = 20.25, .bold = true, .colour = col::Black, .align = Align::Center};

// Built from example 3's F and D on first use and kept in a function-local static; every cell
// label and unblank reads its numbers from here.
const qap::Matrix& C()
{
    static const qap::Matrix c = qap::costMatrix(qap::example3::F(), qap::example3::D());
    return c;
}

QString valueText(qap::Cell at)
{
    // Cells are 1-based, so (1, 1) reads C[0][0].
    return QString::number(C()[std::size_t(at.row - 1)][std::size_t(at.column - 1)]);
}

// An element by its coordinates, as the lecture writes it: c_1223 for x_i c_i x_j c_j = 1 2 2 3.
QString elementName(qap::Cell at)
{
    const qap::Coordinates k = qap::coordinates(at, kN);
    // Prints the four coordinates in the order x_i c_i x_j c_j, so coordinates 1, 2, 2, 3 give
    // c_1223.
    return QStringLiteral("c_%1%2%3%4").arg(k.xi).arg(k.ci).arg(k.xj).arg(k.cj);
}

// "1→2 και 2→3": the two assignments an element stands for.
QString assignmentsOf(qap::Cell at)
{
    const qap::Coordinates k = qap::coordinates(at, kN);
    // Pairs x_i with x_j and c_i with c_j, not the order in which elementName prints them: c_1223
    // gives "1→2 και 2→3".
    return QStringLiteral("%1→%2 και %3→%4").arg(k.xi).arg(k.xj).arg(k.ci).arg(k.cj);
}

// "1→2, 2→3": the first `count` assignments of a permutation.
QString assignmentsOf(const qap::Permutation& p, std::size_t count)
{
    QStringList parts;
    // Stops at the shorter of count and the permutation, printing 1-based positions: {2, 3, 1}
    // with count 2 gives "1→2, 2→3".
    for (std::size_t i = 0; i < count && i < p.size(); ++i) parts << QStringLiteral("%1→%2").arg(i + 1).arg(p[i]);
    return parts.join(QStringLiteral(", "));
}

// The texts and formulas of steps 5 to 23: name, place, caption (empty for a formula), underlined.
struct Item {
    const char* name;
    int left, top, width, height;
    // A null caption makes buildControls create a formula control instead of a label, and the
    // underline flag is then ignored.
    const char* caption;
    bool underlined = false;
};
// Each entry is created hidden by buildControls; the steps reveal them by name, and OLE11 and
// OLE12 are moved by swapExampleAssignments.
const std::array<Item, 30> kItems = {{
    {"lbl_14", 60, 5880, 11925, 465, "Η επιλογή ενός στοιχείου οδηγεί στην απαγόρευση επιλογής άλλων στοιχείων.", true},
    {"lbl_0", 60, 6360, 4455, 465, "Συμπληρωματικά στοιχεία :", true},
    {"lbl_1", 30, 6750, 3735, 465, "η επιλογή του στοιχείου"},
    {"OLE1", 3690, 6510, 1965, 885, nullptr},
    {"lbl_2", 5490, 6750, 4065, 465, "αντιστοιχεί στις αναθέσεις"},
    {"OLE2", 9570, 6660, 1575, 585, nullptr},
    {"lbl_3", 11130, 6750, 645, 465, "και"},
    {"OLE3", 11670, 6660, 1575, 585, nullptr},
    {"lbl_4", 30, 7290, 7695, 465, "σε αυτές τις αναθέσεις αντιστοιχεί και το στοιχείο"},
    {"OLE4", 7590, 7050, 1965, 885, nullptr},
    {"OLE11", 1830, 7890, 1575, 585, nullptr},
    {"OLE12", 4020, 7890, 1575, 585, nullptr},
    {"lbl_5", 60, 7860, 4305, 465, "Στοιχεία γραμμικών όρων :", true},
    {"lbl_6", 4560, 7860, 6615, 465, "έχουν ως συμπληρωματικό τον εαυτό τους"},
    {"lbl_7", 60, 8370, 5565, 435, "είναι τα στοιχεία για τα οποία ισχύει"},
    {"OLE5", 5700, 8280, 1575, 585, nullptr},
    {"lbl_8", 7470, 8370, 675, 435, "και"},
    {"OLE6", 8310, 8280, 1575, 585, nullptr},
    {"lbl_9", 60, 8850, 3945, 465, "Απαγορευμένα στοιχεία :", true},
    {"lbl_10", 3990, 8850, 7095, 435, "η επιλογή τους είναι εξ' αρχής απαγορευμένη"},
    {"lbl_11", 90, 9300, 5565, 435, "είναι τα στοιχεία για τα οποία ισχύει"},
    {"OLE7", 5610, 9210, 1575, 585, nullptr},
    {"lbl_12", 7140, 9300, 675, 435, "και"},
    {"OLE8", 7770, 9210, 1575, 585, nullptr},
    {"lbl_13", 9300, 9300, 675, 435, "ή"},
    {"OLE9", 9540, 9210, 1575, 585, nullptr},
    {"lbl_15", 11070, 9300, 675, 435, "και"},
    {"OLE10", 11700, 9210, 1575, 585, nullptr},
    {"ole_bounds", 8550, 270, 3705, 675, nullptr},
    {"ole_equations", 8490, 1260, 4335, 4545, nullptr},
}};

// The coordinate headings: x_i =, c_i = over the row coordinates, x_j =, c_j = before the column
// coordinates; each a letter label and a smaller subscript set lower.
struct Heading {
    const char* letterName;
    int left, top;
    const char* letter;
    const char* subscriptName;
    // The two x headings share index 0 of their subscript control array, the two c headings index
    // 1.
    int subscriptIndex;
    int subscriptLeft, subscriptTop;
    const char* subscript;
};
// Rows get x_i and c_i to their left; columns get x_j and c_j above.
const std::array<Heading, 4> kHeadings = {{
    {"lbl_xiequals", 630, 1080, "x =", "lbl_i", 0, 810, 1200, "i"},
    {"lbl_ciequals", 1440, 1080, "c =", "lbl_i", 1, 1620, 1200, "i"},
    {"lbl_xjequals", 2040, 60, "x =", "lbl_j", 0, 2220, 180, "j"},
    {"lbl_cjequals", 2010, 600, "c =", "lbl_j", 1, 2190, 720, "j"},
}};

} // namespace

Form15::Form15(shell::Lecture& lecture) : SlideForm(lecture, slideSpec(15)) {}

const qap::Permutation& Form15::choice()
{
    // 1-based: facility 1 goes to location 2, 2 to 3, and 3 to 1.
    static const qap::Permutation p = {2, 3, 1};
    return p;
}

const std::vector<Form15::ColouredPair>& Form15::colouredPairs()
{
    // Each entry colours an element and its complementary. The first entry is the worked element;
    // steps 9 and 12 colour it, so computeSets leaves it out of otherPairs.
    static const std::vector<ColouredPair> pairs = {
        {kWorkedElement, kLightBlue},
        {{3, 2}, kPurple},
        {{3, 6}, col::Green},
        {{6, 2}, col::Yellow},
    };
    return pairs;
}

OleColor Form15::designedColour(qap::Cell at)
{
    // The class decides first, so a linear-term or forbidden cell keeps orange or red even if it
    // belongs to a coloured pair.
    switch (qap::classOf(at, kN)) {
    case qap::ElementClass::LinearTerm: return col::Orange;
    case qap::ElementClass::Forbidden: return col::Red;
    case qap::ElementClass::Other: break;
    }
    for (const ColouredPair& p : colouredPairs())
        if (at == p.first || at == qap::complementary(p.first, kN)) return p.colour;
    // Cells of no class and no pair get the plain window colour, which computeSets treats as
    // uncoloured.
    return sys::Window;
}

void Form15::buildControls(Layout& L) const
{
    text(L.label("lbl_Cequals", 0, 3240, 645, 465, QStringLiteral("C =")), kText);
    for (const Heading& h : kHeadings) {
        text(L.label(h.letterName, h.left, h.top, 645, 465, QString::fromUtf8(h.letter)), kText);
        text(L.label({h.subscriptName, h.subscriptIndex}, h.subscriptLeft, h.subscriptTop, 645, 465,
                     QString::fromUtf8(h.subscript)),
             kSubscript);
    }

    // Each number label is a square of kCellSize at the given place.
    const auto numberLabel = [&L](const char* name, int index, int left, int top, int value, const Look& look) {
        text(L.label({name, index}, left, top, kCellSize, kCellSize, QString::number(value)), look);
    };
    // The numbers y of C's rows and columns, their positions c and the block numbers x.
    for (int m = 0; m < kOrder; ++m) {
        // Indices 0 to 8 are the row numbers in a column to C's left; 9 to 17 are the column
        // numbers in a row above C.
        numberLabel("lbl_Cindex", m, 2130, kCTop + kPitch * m, m + 1, kNumber);
        numberLabel("lbl_Cindex", kOrder + m, kCLeft + kPitch * m, 1050, m + 1, kNumber);
    }
    for (int m = 0; m < kOrder; ++m) {
        // The position of number m + 1 inside its block; under the slide's equation y = (x − 1)n +
        // c with n = 3, y = 5 gives c = 2.
        const int c = qap::split(m + 1, kN).c;
        numberLabel("lbl_Ccindex", m, m < 6 ? 1560 : 1530, kCTop + kPitch * m, c, kCoordinate);
        numberLabel("lbl_Ccindex", kOrder + m, kCLeft + kPitch * m, 540, c, kCoordinate);
    }
    for (int x = 1; x <= kN; ++x) {
        // For x = 2: 480 x (3 x 1 + 1) = 4 pitches down, the 5th row, the middle of rows 4 to 6.
        const int middle = kPitch * (kN * (x - 1) + 1);  // the middle row or column of block x
        // Indices 0 to 2 label the row blocks and 3 to 5 the column blocks; markCoordinates relies
        // on this split.
        numberLabel("lbl_Cxindex", x - 1, 780, kCTop + middle, x, kCoordinate);
        numberLabel("lbl_Cxindex", kN + x - 1, kCLeft + middle, 30, x, kCoordinate);
    }

    // The cells, numbered block by block, each with its designed background (opaque by design,
    // made transparent as C is revealed).
    for (int k = 0; k < kOrder * kOrder; ++k) {
        // Label k is the k-th element counted block by block, not row by row; cell() maps back
        // with elementNumber.
        const qap::Cell at = qap::cellOfElement(k, kN);
        // Opaque with the designed colour as built; revealNumberedC turns opacity off, so the
        // colour stays stored and colour(at) alone can bring it back.
        text(L.label({"lbl_C", k}, kCLeft + kPitch * (at.column - 1), kCTop + kPitch * (at.row - 1), kCellSize,
                     kCellSize, valueText(at)),
             kCell)
            .setBorderStyle(border::Solid)
            .setBackColor(designedColour(at))
            .setOpaque(true);
    }

    // C's frame and dividers; the dividers as designed reach out over the coordinates.
    const int right = kCLeft + kOrder * kPitch, bottom = kCTop + kOrder * kPitch;
    const auto line = [&L](int index, int x1, int y1, int x2, int y2) {
        L.line({"lines", index}, x1, y1, x2, y2).setBorderWidth(5);
    };
    line(8, right, kCTop, right, bottom);
    line(9, kCLeft, kCTop, kCLeft, bottom);
    line(10, kCLeft, bottom, right, bottom);
    line(11, kCLeft, kCTop, right, kCTop);
    line(12, kDividerLeftOutside, kCTop + 6 * kPitch, right, kCTop + 6 * kPitch);
    line(13, kDividerLeftOutside, kCTop + 3 * kPitch, right, kCTop + 3 * kPitch);
    line(14, kCLeft + 6 * kPitch, kDividerTopOutside, kCLeft + 6 * kPitch, bottom);
    line(15, kCLeft + 3 * kPitch, kDividerTopOutside, kCLeft + 3 * kPitch, bottom);

    for (const Item& it : kItems) {
        // A formula has no caption to set; it is only placed.
        if (!it.caption) {
            L.formula(it.name, it.left, it.top, it.width, it.height);
            continue;
        }
        text(L.label(it.name, it.left, it.top, it.width, it.height, QString::fromUtf8(it.caption)), kText)
            .setUnderline(it.underlined);
    }
}

Form15::Sets Form15::computeSets()
{
    Sets s;
    s.excludedInsideBlock = qap::excludedInsideBlock(kChosenExample, kN);
    s.excludedBlocks = qap::excludedBlocks(kChosenExample, kN);
    // Starts at 1 to skip the worked element's pair, which steps 9 and 12 colour on their own.
    for (std::size_t k = 1; k < colouredPairs().size(); ++k) {
        s.otherPairs.push_back(colouredPairs()[k].first);
        s.otherPairs.push_back(qap::complementary(colouredPairs()[k].first, kN));
    }
    s.linearTerms = qap::cellsOf(qap::ElementClass::LinearTerm, kN);
    s.forbidden = qap::cellsOf(qap::ElementClass::Forbidden, kN);
    // Every cell with a colour other than the window's; step 18's back action makes exactly these
    // opaque again.
    for (int k = 0; k < kOrder * kOrder; ++k) {
        const qap::Cell at = qap::cellOfElement(k, kN);
        // Compared against sys::Window, so a class or pair colour equal to it would not count.
        if (designedColour(at) != sys::Window) s.classColoured.push_back(at);
    }

    // The choice 1->2, 2->3, 3->1: first the four elements made of the assignments of facilities
    // 1 and 2 alone (x_i and c_i both 1 or 2), then the five that facility 3 completes.
    const std::vector<qap::Cell> chosen = qap::chosenCells(choice());
    // Sorts each chosen cell by whether both x_i and c_i are below kN, i.e. whether facility 3 is
    // absent from it.
    for (qap::Cell at : chosen) {
        const qap::Coordinates k = qap::coordinates(at, kN);
        (k.xi < kN && k.ci < kN ? s.firstChosen : s.remainingChosen).push_back(at);
    }
    // What the first four exclude inside their blocks, then the blocks they exclude; in the last
    // block (facility 3's) what is left besides the choice.
    std::set<qap::Cell> inside, blocks;
    for (qap::Cell at : s.firstChosen) {
        for (qap::Cell x : qap::excludedInsideBlock(at, kN)) inside.insert(x);
        for (qap::Cell x : qap::excludedBlocks(at, kN)) blocks.insert(x);
    }
    s.insideChosenBlocks.assign(inside.begin(), inside.end());
    s.excludedByChoice.assign(blocks.begin(), blocks.end());
    const std::set<qap::Cell> chosenSet(chosen.begin(), chosen.end());
    // Keeps the cells of the block picked by kN and choice()[kN - 1] that are not chosen; these
    // are blanked in step 22.
    for (qap::Cell at : qap::blockCells(kN, choice()[kN - 1], kN))
        if (!chosenSet.contains(at)) s.insideLastBlock.push_back(at);
    return s;
}

// 1: C with its numbers; 2: the split of the numbers into blocks and positions; 3, 4: their
// bounds and equations; 5-7: one element chosen and what it excludes; 8-13: complementary
// elements, worked on (2, 6) and (4, 8); 14, 15: the elements of the linear terms; 16, 17: the
// forbidden elements; 18-23: the permutation 1->2, 2->3, 3->1 chosen as nine elements.
Script Form15::script()
{
    // A reference into the member, so lambdas that capture lists by reference stay valid while the
    // form lives.
    const Sets& s = sets_;
    const auto colourAll = [this](const std::vector<qap::Cell>& cells) {
        for (qap::Cell at : cells) colour(at);
    };
    const auto uncolourAll = [this](const std::vector<qap::Cell>& cells) {
        for (qap::Cell at : cells) uncolour(at);
    };
    // A step that blanks a set of cells and widens the bar; back unblanks them and narrows it.
    const auto blanking = [this](const std::vector<qap::Cell>& cells, double share) {
        // Captures the list by reference, so it may only be given lists that outlive the script,
        // such as the members of sets_.
        return Step{[this, &cells, share] {
                        blank(cells);
                        widenBar(share);
                    },
                    [this, &cells, share] {
                        unblank(cells);
                        narrowBar(share);
                    }};
    };
    const auto colouring = [=, this](const std::vector<qap::Cell>& cells) {
        // Copies the list into the actions, which lets step 9 pass a braced temporary.
        return Step{[=, this] {
                        colourAll(cells);
                        widenBar(kStepShare);
                    },
                    [=, this] {
                        uncolourAll(cells);
                        narrowBar(kStepShare);
                    }};
    };
    return {
        {1, named(u"ο αριθμημένος πίνακας C", {[this] { revealNumberedC(); }, reset()})},
        {2, named(u"οι συντεταγμένες x και c",
                  {[this] { showBlockCoordinates(); }, [this] { hideBlockCoordinates(); }})},
        {3, named(u"τα όρια των συντεταγμένων", reveal({"ole_bounds"}, widen(kStepShare)))},
        {4, named(u"οι εξισώσεις y = (x − 1)n + c", reveal({"ole_equations"}, widen(kStepShare)))},
        {5, named(QStringLiteral("η επιλογή του στοιχείου %1").arg(elementName(kChosenExample)),
                  {[this] { showChosenElement(); }, [this] { hideChosenElement(); }})},
        {6, named(u"απαγόρευση μέσα στον υποπίνακα", blanking(s.excludedInsideBlock, 0))},
        {7, named(u"απαγόρευση στους άλλους υποπίνακες", blanking(s.excludedBlocks, 0))},
        {8, named(u"συμπληρωματικά στοιχεία",
                  {[this] { showComplementaryRule(); }, [this] { hideComplementaryRule(); }})},
        {9, named(QStringLiteral("το στοιχείο %1").arg(elementName(kWorkedElement)), colouring({kWorkedElement}))},
        {10, named(QStringLiteral("οι αναθέσεις %1").arg(assignmentsOf(kWorkedElement)),
                   {[this] {
                        // Shows the two assignment formulas and highlights the worked element's
                        // block and position numbers.
                        show({"OLE11", "OLE12"});
                        markCoordinates(kWorkedElement, true);
                    },
                    [this] {
                        hide({"OLE11", "OLE12"});
                        markCoordinates(kWorkedElement, false);
                    }})},
        {11, named(u"αντιμετάθεση των δύο αναθέσεων",
                   {[this] { swapExampleAssignments(true); }, [this] { swapExampleAssignments(false); }})},
        {12, named(QStringLiteral("το συμπληρωματικό %1").arg(elementName(qap::complementary(kWorkedElement, kN))),
                   {[this] { markComplementaryElement(); }, [this] { unmarkComplementaryElement(); }})},
        {13, named(u"τα ζεύγη συμπληρωματικών στοιχείων",
                   {[this] { showComplementaryPairs(); }, [this] { hideComplementaryPairs(); }})},
        {14, named(u"στοιχεία γραμμικών όρων",
                   reveal({"lbl_5", "lbl_6", "lbl_7", "OLE5", "lbl_8", "OLE6"}, widen(kStepShare)))},
        {15, named(u"οι γραμμικοί όροι στον C", colouring(s.linearTerms))},
        {16, named(u"απαγορευμένα στοιχεία",
                   reveal({"lbl_9", "lbl_10", "lbl_11", "lbl_12", "lbl_13", "lbl_15", "OLE7", "OLE8", "OLE9", "OLE10"},
                          widen(kStepShare)))},
        {17, named(u"τα απαγορευμένα στον C", colouring(s.forbidden))},
        // All colours off; back, every cell of a class shows its colour again.
        {18, named(u"ο C χωρίς χρώματα",
                   {[this] {
                        // Turns opacity off on all 81 cells, including any coloured in steps 9 to
                        // 17; their stored colours stay.
                        for (int k = 0; k < kOrder * kOrder; ++k) uncolour(qap::cellOfElement(k, kN));
                        widenBar(kStepShare);
                    },
                    [=, this] {
                        // Restores only the class and pair colours from classColoured; colours set
                        // with colour(at, c) are not among them.
                        colourAll(s.classColoured);
                        narrowBar(kStepShare);
                    }})},
        {19, named(QStringLiteral("επιλογή για %1").arg(assignmentsOf(choice(), kN - 1)),
                   {[this] { chooseFirstElements(); }, [this] { unchooseFirstElements(); }})},
        {20, named(u"απαγόρευση μέσα στους δύο υποπίνακες", blanking(s.insideChosenBlocks, kStepShare))},
        {21, named(u"οι αποκλεισμένοι υποπίνακες", blanking(s.excludedByChoice, kStepShare))},
        {22, named(u"απαγόρευση μέσα στον τρίτο υποπίνακα", blanking(s.insideLastBlock, kStepShare))},
        {23, named(QStringLiteral("πλήρης επιλογή %1").arg(assignmentsOf(choice(), kN)),
                   {[this] { chooseRemainingElements(); }, [this] { unchooseRemainingElements(); }})},
    };
}

// --- cells ---------------------------------------------------------------------------------------

Control& Form15::cell(qap::Cell at) const
{
    // elementNumber is the inverse of the cellOfElement numbering used when the labels were built.
    return ctl("lbl_C", qap::elementNumber(at, kN));
}

void Form15::colour(qap::Cell at)
{
    // Shows whatever colour the cell holds: the designed one unless colour(at, c) replaced it.
    cell(at).setOpaque(true);
}

void Form15::colour(qap::Cell at, OleColor c)
{
    // Replaces the stored colour, so a later colour(at) shows c, not the designed colour.
    cell(at).setBackColor(c).setOpaque(true);
}

void Form15::uncolour(qap::Cell at)
{
    cell(at).setOpaque(false);  // the colour stays stored
}

void Form15::blank(const std::vector<qap::Cell>& cells)
{
    // Clears the number only; the colour and opacity are untouched.
    for (qap::Cell at : cells) cell(at).setText({});
}

void Form15::unblank(const std::vector<qap::Cell>& cells)
{
    // Reads the number back from C, so blank and unblank can repeat in any order.
    for (qap::Cell at : cells) cell(at).setText(valueText(at));
}

void Form15::markCoordinates(qap::Cell at, bool on)
{
    const qap::Coordinates k = qap::coordinates(at, kN);
    // Turning off clears only opacity, leaving the red or yellow stored in the label.
    const auto mark = [on](Control& label, OleColor c) {
        if (on)
            label.setBackColor(c).setOpaque(true);
        else
            label.setOpaque(false);
    };
    // Block numbers go red: x_i among the row blocks (0 to 2), x_j among the column blocks (3 to
    // 5).
    mark(ctl("lbl_Cxindex", k.xi - 1), col::Red);
    mark(ctl("lbl_Cxindex", kN + k.xj - 1), col::Red);
    // Position labels are indexed by the cell's own row and column, 0 to 8 for rows and 9 to 17
    // for columns.
    mark(ctl("lbl_Ccindex", at.row - 1), col::Yellow);
    mark(ctl("lbl_Ccindex", kOrder + at.column - 1), col::Yellow);
}

void Form15::setDividerEnds(double left, double top)
{
    // Only the outer ends move; the far ends stay at C's right and bottom edges.
    ctl("lines", 12).setX1(left);
    ctl("lines", 13).setX1(left);
    ctl("lines", 14).setY1(top);
    ctl("lines", 15).setY1(top);
}

// --- steps 1 ... 7 -------------------------------------------------------------------------------

void Form15::revealNumberedC()
{
    ctl("lbl_Cequals").show();
    // The 18 row and column numbers appear one by one before any cell.
    for (int k = 0; k < 2 * kOrder; ++k) {
        ctl("lbl_Cindex", k).show();
        waitHundredths(2.5);
    }
    for (int k = 0; k < kOrder * kOrder; ++k) {
        // Transparent before showing, so the cells appear without their designed colours; 81 cells
        // at kPerCell widen the bar by 1215.
        ctl("lbl_C", k).setOpaque(false).show();
        widenBar(kPerCell);
        waitHundredths(2.5);
    }
    // The dividers stop at C's edge until step 2 pulls them out over the coordinates.
    setDividerEnds(kDividerLeftInside, kDividerTopInside);  // the dividers inside the matrix
    for (int k = 8; k <= 15; ++k) ctl("lines", k).show();
}

void Form15::showBlockCoordinates()
{
    // The dividers grow out over the coordinates: 1770 to the left, 1320 up.
    frames(100, 0.5, [this](int i) { setDividerEnds(kDividerLeftInside - 17.7 * i, kDividerTopInside - 13.2 * i); });
    for (const Heading& h : kHeadings) {
        ctl(h.letterName).show();
        ctl(h.subscriptName, h.subscriptIndex).show();
    }
    for (int k = 0; k < 2 * kN; ++k) ctl("lbl_Cxindex", k).show();
    for (int k = 0; k < 2 * kOrder; ++k) ctl("lbl_Ccindex", k).show();
    widenBar(kStepShare);
}

void Form15::hideBlockCoordinates()
{
    // Jumps straight back to the inside ends without animating.
    setDividerEnds(kDividerLeftInside, kDividerTopInside);
    for (const Heading& h : kHeadings) {
        ctl(h.letterName).hide();
        ctl(h.subscriptName, h.subscriptIndex).hide();
    }
    for (int k = 0; k < 2 * kN; ++k) ctl("lbl_Cxindex", k).hide();
    for (int k = 0; k < 2 * kOrder; ++k) ctl("lbl_Ccindex", k).hide();
    narrowBar(kStepShare);
}

void Form15::showChosenElement()
{
    ctl("lbl_14").show();
    // Stores purple in the chosen cell; hideChosenElement only makes it transparent, leaving
    // purple stored.
    colour(kChosenExample, kPurple);
}

void Form15::hideChosenElement()
{
    ctl("lbl_14").hide();
    uncolour(kChosenExample);
}

// --- steps 8 ... 23 ------------------------------------------------------------------------------

namespace {
// The labels and formulas of the complementary-elements rule that steps 8 and 13 show or hide
// together.
const std::vector<Name> kComplementaryRule = {"lbl_0", "lbl_1", "lbl_2", "lbl_3", "lbl_4",
                                              "OLE1",  "OLE2",  "OLE3",  "OLE4"};
}

void Form15::showComplementaryRule()
{
    show(kComplementaryRule);
    // Clears what steps 5 to 7 showed, so the rule starts on a plain C; hideComplementaryRule
    // restores exactly that state.
    uncolour(kChosenExample);
    unblank(sets_.excludedInsideBlock);
    unblank(sets_.excludedBlocks);
    widenBar(kStepShare);
}

void Form15::hideComplementaryRule()
{
    hide(kComplementaryRule);
    colour(kChosenExample, kPurple);
    blank(sets_.excludedInsideBlock);
    blank(sets_.excludedBlocks);
    narrowBar(kStepShare);
}

void Form15::swapExampleAssignments(bool wait)
{
    // The two assignment formulas whose places are exchanged.
    Control& first = ctl("OLE11");
    Control& second = ctl("OLE12");
    // Reads the current places, so a second call exchanges them back; the back action of step 11
    // relies on this.
    const double a = first.left(), b = second.left();
    const auto frame = [&](int i) {
        first.setLeft(anim::lerp(a, b, 100, i));
        second.setLeft(anim::lerp(b, a, 100, i));
    };
    // Forward animates over 100 frames with waits; back runs the same 100 frames at once, ending
    // in the same places.
    if (wait)
        frames(100, 0.5, frame);
    else
        for (int i = 1; i <= 100; ++i) frame(i);
}

void Form15::markComplementaryElement()
{
    const qap::Cell other = qap::complementary(kWorkedElement, kN);
    // The highlight moves from the worked element's coordinates to its complementary's.
    markCoordinates(kWorkedElement, false);
    // The complementary shows its stored designed colour, which it shares with the worked element
    // through its pair.
    colour(other);
    markCoordinates(other, true);
    widenBar(kStepShare);
}

void Form15::unmarkComplementaryElement()
{
    const qap::Cell other = qap::complementary(kWorkedElement, kN);
    markCoordinates(kWorkedElement, true);
    uncolour(other);
    markCoordinates(other, false);
    narrowBar(kStepShare);
}

void Form15::showComplementaryPairs()
{
    // Hides the formulas where step 11 left them and drops the complementary's coordinate marks
    // before colouring the other pairs.
    hide({"OLE11", "OLE12"});
    markCoordinates(qap::complementary(kWorkedElement, kN), false);
    for (qap::Cell at : sets_.otherPairs) colour(at);
    widenBar(kStepShare);
}

void Form15::hideComplementaryPairs()
{
    show({"OLE11", "OLE12"});  // where step 11 left them, exchanged
    markCoordinates(qap::complementary(kWorkedElement, kN), true);
    for (qap::Cell at : sets_.otherPairs) uncolour(at);
    narrowBar(kStepShare);
}

void Form15::chooseFirstElements()
{
    // Replaces the stored colour with blue, so unchooseFirstElements must put the designed colour
    // back.
    for (qap::Cell at : sets_.firstChosen) colour(at, col::Blue);
    widenBar(kStepShare);
}

void Form15::unchooseFirstElements()
{
    for (qap::Cell at : sets_.firstChosen) {
        // Restores the designed colour but leaves the cell transparent, as step 18 left every
        // cell.
        cell(at).setBackColor(designedColour(at));
        uncolour(at);
    }
    narrowBar(kStepShare);
}

void Form15::chooseRemainingElements()
{
    for (qap::Cell at : sets_.remainingChosen) colour(at, col::Blue);
    // The final step widens by kLastShare rather than kStepShare.
    widenBar(kLastShare);
}

void Form15::unchooseRemainingElements()
{
    // Only the linear-term element among them gets its own colour back; the others keep the
    // blue, unseen while they are transparent.
    for (qap::Cell at : sets_.remainingChosen) {
        // A cell counts as class-coloured here if it has any colour other than the window's, pair
        // colours included.
        const bool classColoured = designedColour(at) != sys::Window;
        cell(at).setBackColor(classColoured ? designedColour(at) : col::Blue);
        uncolour(at);
    }
    narrowBar(kLastShare);
}

} // namespace slides
