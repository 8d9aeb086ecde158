#include "slides/form_07.h"

#include <array>
#include <vector>

namespace slides {

using namespace platform;

namespace {

// Facility and location boxes: their lefts from left to right, and the tops of the two rows.
constexpr std::array<int, 8> kRowLefts = {2460, 2940, 3390, 3870, 4350, 4830, 5310, 5790};
constexpr int kFacilityTop = 2580;
constexpr int kLocationTop = 3930;
constexpr int kPermutationTop = 2550;
constexpr int kBoxSize = 495;

// One assignment of the construction: the line from the facility to its location, in the order
// the assignments are made, and the p box that receives the location.
struct Assignment {
    int x1, y1, x2, y2;
    int facility, location;
};
constexpr std::array<Assignment, 8> kAssignments = {{
    {2730, 3060, 3630, 3960, 1, 3},
    {5040, 3030, 4110, 3960, 6, 4},
    {4110, 3060, 6000, 3960, 4, 8},
    {3600, 3030, 3150, 3960, 3, 2},
    {5520, 3030, 5520, 3960, 7, 7},
    {4680, 3030, 2700, 3960, 5, 1},
    {6000, 3030, 5070, 3960, 8, 6},
    {3150, 3000, 4590, 3990, 2, 5},
}};

// The empty p box shows a single blank.
const QString kEmptyBox = QStringLiteral(" ");

const std::array<QString, 4> kBounds = {
    QStringLiteral("φράγμα στο πλήθος των επαναλήψεων"),
    QStringLiteral("φράγμα στο συνολικό χρόνο εκτέλεσης του αλγορίθμου"),
    QStringLiteral("φράγμα στο χρόνο εύρεσης της επόμενης καλύτερης λύσης"),
    QStringLiteral("φράγμα σύγκλισης"),
};
constexpr std::array<int, 4> kBoundTops = {8160, 8520, 8850, 9210};
constexpr std::array<int, 4> kBoundWidths = {5655, 8115, 8655, 5655};
constexpr std::array<int, 4> kDotTops = {8250, 8610, 8940, 9300};

// Bar widths that the steps reach or that their undoing sets.
constexpr int kBarFull = 10125;
constexpr int kBarBeforeBounds = 7715;

// White Times New Roman on the dark background; white bullets; the boxes white on blue.
const Look kHeading{.size = 20.25, .bold = true, .colour = col::White, .align = Align::Center};
const Look kParagraph{.size = 18, .colour = col::White};
const Look kRowName{.size = 18, .colour = col::White, .align = Align::Right};
const Look kNote{.size = 18, .colour = col::White, .align = Align::Center};
const Look kBoundText{.size = 15.75, .colour = col::White};
const Look kBoxNumber{.size = 20.25, .bold = true, .colour = col::White, .align = Align::Center};
const Bullet kBullet{col::White};

// What step 2 shows: the row names, p and the 24 boxes.
std::vector<Name> assignmentRows()
{
    std::vector<Name> names = {"lbl_facilities", "lbl_locations", "lbl_p"};
    for (int k = 0; k < 24; ++k) names.emplace_back("lbl_permutation", k);
    return names;
}

} // namespace

Form07::Form07(shell::Lecture& lecture) : SlideForm(lecture, slideSpec(7)) {}

void Form07::buildControls(Layout& L) const
{
    text(L.label("lbl_constructionMethods", 1298, 120, 10545, 555,
                 QStringLiteral("Κατασκευαστικές μέθοδοι (construction methods - CM)")),
         kHeading);
    text(L.label("lbl_textCM", 300, 900, 12495, 1275,
                 QStringLiteral("Κατασκευάζουν μια λύση του προβλήματος βήμα προς βήμα. Αρχικά υπάρχει μια κενή "
                                "μετάθεση. Επαναληπτικά η μετάθεση επεκτείνεται με την προσθήκη μιας εκχώρησης σε "
                                "κάθε βήμα της επαναληπτικής διαδικασίας.")),
         kParagraph);
    text(L.label("lbl_facilities", 0, 2610, 2415, 465, QStringLiteral("εγκαταστάσεις:")), kRowName);
    text(L.label("lbl_locations", 0, 3930, 2415, 465, QStringLiteral("τοποθεσίες:")), kRowName);
    text(L.label("lbl_p", 7890, 2520, 915, 555, QStringLiteral("p =")), kHeading);
    text(L.label("lbl_craft", 6480, 3390, 5655, 855,
                 QStringLiteral("CRAFT (Computerized Relative Allocation of Facilities Technique)")),
         kNote);
    text(L.label("lbl_lem", 2723, 5340, 7695, 975,
                 QStringLiteral("Μέθοδοι περιορισμένης απαρίθμησης (limited enumeration methods - LEM)")),
         kHeading);
    text(L.label("lbl_textLEM", 360, 6360, 12375, 1755,
                 QStringLiteral("Οι μέθοδοι απαρίθμησης, όπως η διακλάδωση και περιορισμός (branch and bound) ή η "
                                "τομή επιφανειών (cutting plane), βρίσκουν καλές λύσεις σε αρχικά στάδια της "
                                "αναζήτησης και στη συνέχεια ξοδεύουν πολύ χρόνο στο να βελτιώσουν τις λύσεις αυτές "
                                "ή να αποδείξουν ότι είναι βέλτιστες")),
         kParagraph);
    for (int k = 0; k < 4; ++k) bullet(L.shape({"dot", k}, ShapeType::Circle, 570, kDotTops[std::size_t(k)], 240, 240), kBullet);
    for (int k = 0; k < 4; ++k)
        text(L.label({"lbl_bound", k}, 930, kBoundTops[std::size_t(k)], kBoundWidths[std::size_t(k)], 405), kBoundText);

    // The assignment lines lie under the boxes, so each one seems to leave its facility's box
    // and to enter its location's.
    for (int k = 0; k < 8; ++k) {
        const Assignment& a = kAssignments[std::size_t(k)];
        L.line({"lines", k}, a.x1, a.y1, a.x2, a.y2).setBorderColor(col::White).setBorderWidth(3);
    }

    // The boxes: p(1) ... p(8) are 0 ... 7, the locations 16 ... 23 and the facilities 8 ... 15,
    // both rows numbered from the right.
    const auto cell = [&L](int index, int left, int top, const QString& caption) {
        box(L.label({"lbl_permutation", index}, left, top, kBoxSize, kBoxSize, caption), kBoxNumber)
            .setBackColor(col::Blue)
            .setBorderStyle(border::Solid);
    };
    for (int k = 0; k < 8; ++k) cell(k, 8790 + 480 * k, kPermutationTop, kEmptyBox);
    for (int k = 0; k < 8; ++k) cell(15 - k, kRowLefts[std::size_t(k)], kFacilityTop, QString::number(k + 1));
    for (int k = 0; k < 8; ++k) cell(23 - k, kRowLefts[std::size_t(k)], kLocationTop, QString::number(k + 1));
}

// Step 1: the construction heading and paragraph; 2: the facilities, the locations and p; 3: the
// eight assignments drawn one after the other, p filled in; 4: CRAFT; 5: the limited enumeration
// heading and paragraph; 6: its four bounds typed, the bar then full.
Script Form07::script()
{
    return {
        {1, named(u"κατασκευαστικές μέθοδοι", reveal({"lbl_constructionMethods", "lbl_textCM"}, widen(1000), reset()))},
        {2, named(u"εγκαταστάσεις, τοποθεσίες και p", reveal(assignmentRows(), widen(1000)))},
        {3, named(u"οι οκτώ εκχωρήσεις",
                  {[this] {
                       for (int k = 0; k < 8; ++k) drawAssignment(k);
                   },
                   [this] {
                       for (int k = 0; k < 8; ++k) {
                           ctl("lines", k).hide();
                           ctl("lbl_permutation", k).setText(kEmptyBox);
                       }
                       narrowBar(3200);
                   }})},
        {4, named(u"η μέθοδος CRAFT", reveal({"lbl_craft"}, widen(1000)))},
        {5, named(u"μέθοδοι περιορισμένης απαρίθμησης", reveal({"lbl_lem", "lbl_textLEM"}, widen(1500)))},
        {6, named(u"τα τέσσερα φράγματα",
                  {[this] {
                       for (int k = 0; k < 4; ++k)
                           typeBullet(ctl("dot", k), ctl("lbl_bound", k), kBounds[std::size_t(k)], 12);
                       setBarWidth(kBarFull);
                   },
                   [this] {
                       for (int k = 0; k < 4; ++k) untypeBullet(ctl("dot", k), ctl("lbl_bound", k));
                       setBarWidth(kBarBeforeBounds);
                   }})},
    };
}

// Assignment k: its line starts as a point on the facility and grows to the location in 100
// frames, the bar widening by 4 a frame; then p receives the location.
void Form07::drawAssignment(int k)
{
    const Assignment& a = kAssignments[std::size_t(k)];
    Control& line = ctl("lines", k);
    line.setEnds(a.x1, a.y1, a.x1, a.y1).show();
    frames(100, 0.5, [&](int i) {
        line.setX2(anim::lerp(a.x1, a.x2, 100, i)).setY2(anim::lerp(a.y1, a.y2, 100, i));
        widenBar(4);
    });
    ctl("lbl_permutation", a.facility - 1).setText(QString::number(a.location));
}

} // namespace slides
