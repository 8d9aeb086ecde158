#include "slides/form_10.h"

#include <algorithm>

namespace slides {

using namespace platform;

namespace {

// The correspondence: ant colony on the left (right-aligned), optimisation on the right, and the
// arrow between them.
struct Correspondence {
    int left, top, width, height;
    const char* text;
    int arrowTop;
    int rightLeft, rightTop, rightWidth, rightHeight;
    const char* rightText;
};
constexpr std::array<Correspondence, 4> kCorrespondences = {{
    {1290, 3450, 4725, 825, "περιοχή αναζήτησης γύρω από την αποικία των μυρμηγκιών", 3690, 7290, 3450, 5115, 855,
     "σύνολο των εφικτών λύσεων του προβλήματος"},
    {960, 4290, 5055, 825, "ποσότητα του φαγητού που ανακαλύπτεται σε κάποια περιοχή", 4590, 7290, 4290, 5115, 1155,
     "τιμή της αντικειμενικής συνάρτησης του προβλήματος για την αντίστοιχη λύση"},
    {900, 5790, 5115, 825, "μονοπάτια φερομόνης", 5880, 7260, 5490, 5115, 1125,
     "στοιχεία μιας δομής δεδομένων που παρέχει ένα είδος προσαρμόσιμης μνήμης στη μέθοδο"},
    {900, 6720, 5115, 465, "μυρμήγκια", 6750, 7260, 6720, 5115, 435, "συνεργαζόμενοι πράκτορες (agents)"},
}};
constexpr int kArrowLeft = 6150;
constexpr int kArrowHeight = 330;

// The two ants' solutions: p, its boxes and its value.
struct Solution {
    int top;     // of "p =" and "value = "
    int boxTop;  // of the boxes and the value's text box
    std::array<const char*, 4> digits;
    const char* value;
};
constexpr std::array<Solution, 2> kSolutions = {{
    {7680, 7710, {"3", "2", "1", "4"}, "64"},
    {8640, 8670, {"1", "3", "4", "2"}, "58"},
}};
constexpr std::array<int, 4> kBoxLefts = {6360, 6840, 7320, 7800};

// The pheromone matrix: cell 4 r + c at row r, column c.
constexpr int kCellLeft = 2130, kCellTop = 7740, kCellPitch = 450, kCellSize = 465;

// Bar amounts and the width that the way back to step 1 sets.
constexpr double kBarPerLetter = 5;
constexpr double kBarPerArrowFrame = 5;
constexpr int kBarAfterIntro = 2000;

// Black Times New Roman on the grey background; the matrix numbering in MS Sans Serif.
const Look kHeading{.size = 20.25, .bold = true, .colour = col::Black, .align = Align::Center};
const Look kParagraph{.size = 18, .bold = true, .colour = col::Black};
const Look kColony{.size = 15.75, .bold = true, .colour = col::Black, .align = Align::Right};
const Look kMethod{.size = 15.75, .bold = true, .colour = col::Black};
const Look kIndex{.size = 18, .colour = col::Black, .align = Align::Center, .family = kSans};
const Look kCell{.size = 20.25, .colour = sys::WindowText, .align = Align::Center};
const Look kBox{.size = 20.25, .bold = true, .colour = col::Black, .align = Align::Center};
const Look kValue{.size = 20.25, .colour = sys::WindowText, .align = Align::Center};

} // namespace

Form10::Form10(shell::Lecture& lecture) : SlideForm(lecture, slideSpec(10)) {}

const std::array<Form10::Deposit, 2>& Form10::deposits()
{
    // The assignments (i, p(i)) of each ant's solution; the second, better solution adds more.
    static const std::array<Deposit, 2> d = {{
        {{2, 5, 8, 15}, "2", col::Red},
        {{0, 6, 11, 13}, "3", col::Blue},
    }};
    return d;
}

void Form10::buildControls(Layout& L) const
{
    text(L.label("lbl_antSystems", 1298, 0, 10545, 555, QStringLiteral("Συστήματα μυρμηγκιών (ant systems - AS)")),
         kHeading);
    text(L.label("lbl_textAS", 300, 780, 12555, 2445,
                 QStringLiteral("Η φερομόνη χρησιμοποιείται πολύ από τα μυρμήγκια στις αποικίες τους κατά την "
                                "αναζήτηση τροφής. Μόλις κάποιο μυρμήγκι βρει μια ποσότητα τροφής, κουβαλάει ένα "
                                "μέρος της πίσω στη φωλιά του. Στη διαδρομή αυτή το μυρμήγκι αφήνει πίσω του ίχνη "
                                "φερομόνης στο έδαφος από το οποίο περνάει. Το μονοπάτι φερομόνης που δημιουργείται, "
                                "αποτελεί έναν οδηγό για μελλοντική αναζήτηση, κατευθύνοντας τα μυρμήγκια στην "
                                "περιοχή που έχει ήδη βρεθεί τροφή.")),
         kParagraph);

    for (int k = 0; k < 4; ++k) {
        const Correspondence& c = kCorrespondences[std::size_t(k)];
        text(L.label({"lbl_corespond_left", k}, c.left, c.top, c.width, c.height, QString::fromUtf8(c.text)), kColony);
        text(L.label({"lbl_corespond_right", k}, c.rightLeft, c.rightTop, c.rightWidth, c.rightHeight,
                     QString::fromUtf8(c.rightText)),
             kMethod);
        L.picture({"arrow", k}, kArrowLeft, c.arrowTop, kArrowWidth, kArrowHeight);
    }

    L.formula("ole_T", 120, 8310, 1545, 675);
    for (int c = 0; c < 4; ++c)
        text(L.label({"lbl_index", c}, kCellLeft + kCellPitch * c, 7290, 465, 465, QString::number(c + 1)), kIndex);
    for (int r = 0; r < 4; ++r)
        text(L.label({"lbl_index", 4 + r}, 1680, kCellTop + kCellPitch * r, 465, 465, QString::number(r + 1)), kIndex);
    for (int cell = 0; cell < 16; ++cell) {
        Control& c = text(L.label({"lbl_matrix", cell}, kCellLeft + kCellPitch * (cell % 4),
                                  kCellTop + kCellPitch * (cell / 4), kCellSize, kCellSize, QStringLiteral("1")),
                          kCell)
                         .setBorderStyle(border::Solid);
        // The cells the ants mark carry their colour from the start; it shows once they are opaque.
        for (const Deposit& d : deposits())
            if (std::find(d.cells.begin(), d.cells.end(), cell) != d.cells.end()) c.setBackColor(d.colour).setOpaque(true);
    }

    for (int r = 0; r < 2; ++r) {
        const Solution& s = kSolutions[std::size_t(r)];
        text(L.label({"lbl_p", r}, 5490, s.top, 915, 555, QStringLiteral("p =")), kHeading);
        for (int j = 0; j < 4; ++j)
            text(L.label({"lbl_permutation", 4 * r + j}, kBoxLefts[std::size_t(j)], s.boxTop, 495, 495,
                         QString::fromUtf8(s.digits[std::size_t(j)])),
                 kBox)
                .setBorderStyle(border::Solid);
        text(L.label({"lbl_value", r}, 9300, s.top, 1575, 555, QStringLiteral("value = ")), kHeading);
        L.textBox({"txt_value", r}, 10860, s.boxTop, 1215, 465, QString::fromUtf8(s.value))
            .setAlignment(kValue.align)
            .setForeColor(kValue.colour)
            .setFont(kValue.family, kValue.size, kValue.bold);
    }
}

// Step 1: the heading and the pheromone paragraph; 2: the correspondence typed, its arrows
// growing; 3: the pheromone matrix at all ones; 4: the first ant's solution; 5: its pheromone;
// 6: the second ant's solution; 7: its pheromone, the bar then full.
Script Form10::script()
{
    const auto solution = [](int r) {
        std::vector<Name> names = {{"lbl_p", r}, {"lbl_value", r}, {"txt_value", r}};
        for (int j = 0; j < 4; ++j) names.emplace_back("lbl_permutation", 4 * r + j);
        return names;
    };
    return {
        {1, named(u"συστήματα μυρμηγκιών, η φερομόνη", reveal({"lbl_antSystems", "lbl_textAS"}, widen(2000), reset()))},
        {2, named(u"αποικία μυρμηγκιών και βελτιστοποίηση",
                  {[this] { typeCorrespondences(); }, [this] { hideCorrespondences(); }})},
        {3, named(u"ο πίνακας φερομόνης", {[this] { showPheromoneMatrix(); }, [this] { hidePheromoneMatrix(); }})},
        {4, named(u"η λύση του πρώτου μυρμηγκιού", reveal(solution(0), widen(1000)))},
        {5, named(u"φερομόνη στις αναθέσεις του πρώτου",
                  {[this] {
                       setPheromone(0, true);
                       widenBar(500);
                   },
                   [this] {
                       setPheromone(0, false);
                       narrowBar(500);
                   }})},
        {6, named(u"η λύση του δεύτερου μυρμηγκιού", reveal(solution(1), widen(1000)))},
        {7, named(u"περισσότερη φερομόνη για το δεύτερο",
                  {[this] {
                       setPheromone(1, true);
                       widenBar(765);
                   },
                   [this] {
                       setPheromone(1, false);
                       narrowBar(765);
                   }})},
    };
}

void Form10::typeCorrespondences()
{
    for (int k = 0; k < 4; ++k) {
        retype(ctl("lbl_corespond_left", k));
        retype(ctl("lbl_corespond_right", k));
        growArrow(ctl("arrow", k));
    }
}

void Form10::hideCorrespondences()
{
    for (int k = 0; k < 4; ++k) {
        ctl("lbl_corespond_left", k).hide();
        ctl("lbl_corespond_right", k).hide();
        ctl("arrow", k).hide();
    }
    setBarWidth(kBarAfterIntro);  // set, not narrowed: 15 short of where step 1 left it
}

void Form10::retype(Control& label)
{
    // Each label holds its whole text again once typed, so every pass types the same text.
    const QString whole = label.text();
    typeText(label, whole, 0.5, [this](int) { widenBar(kBarPerLetter); });
}

void Form10::growArrow(Control& arrow)
{
    // From nothing at the centre of its place, about that centre: the left, kept in whole twips,
    // moves 4 a frame while the width grows 8.4, so the arrow ends 20 right of its designed left.
    arrow.setWidth(0).setLeft(kArrowStartLeft).show();
    frames(kArrowFrames, 0.5, [&](int i) {
        arrow.setWidth(8.4 * i);
        arrow.setLeft(arrow.left() - 4.2);
        widenBar(kBarPerArrowFrame);
    });
}

void Form10::showPheromoneMatrix()
{
    ctl("ole_T").show();
    for (int k = 0; k < 8; ++k) ctl("lbl_index", k).show();
    for (int cell = 0; cell < 16; ++cell) ctl("lbl_matrix", cell).setOpaque(false).show();
    widenBar(1000);
}

void Form10::hidePheromoneMatrix()
{
    ctl("ole_T").hide();
    for (int k = 0; k < 8; ++k) ctl("lbl_index", k).hide();
    for (int cell = 0; cell < 16; ++cell) ctl("lbl_matrix", cell).hide();
    narrowBar(1000);
}

void Form10::setPheromone(int r, bool deposited)
{
    const Deposit& d = deposits()[std::size_t(r)];
    for (int cell : d.cells)
        ctl("lbl_matrix", cell)
            .setText(deposited ? QString::fromUtf8(d.caption) : QStringLiteral("1"))
            .setOpaque(deposited);
}

} // namespace slides
