#include "slides/form_07.h"

#include <array>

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

// White Times New Roman text on the dark background.
Control& text(Control& c, double size, bool bold = false)
{
    return c.setOpaque(false).setForeColor(col::White).setFont(kTimes, size, bold);
}

} // namespace

Form07::Form07(shell::Lecture& lecture) : SlideForm(lecture, slideSpec(7)) {}

void Form07::buildControls(Layout& L) const
{
    text(L.label("lbl_constructionMethods", 1298, 120, 10545, 555,
                 QStringLiteral("Κατασκευαστικές μέθοδοι (construction methods - CM)")),
         20.25, true)
        .setAlignment(Align::Center);
    text(L.label("lbl_textCM", 300, 900, 12495, 1275,
                 QStringLiteral("Κατασκευάζουν μια λύση του προβλήματος βήμα προς βήμα. Αρχικά υπάρχει μια κενή "
                                "μετάθεση. Επαναληπτικά η μετάθεση επεκτείνεται με την προσθήκη μιας εκχώρησης σε "
                                "κάθε βήμα της επαναληπτικής διαδικασίας.")),
         18);
    text(L.label("lbl_facilities", 0, 2610, 2415, 465, QStringLiteral("εγκαταστάσεις:")), 18)
        .setAlignment(Align::Right);
    text(L.label("lbl_locations", 0, 3930, 2415, 465, QStringLiteral("τοποθεσίες:")), 18).setAlignment(Align::Right);
    text(L.label("lbl_p", 7890, 2520, 915, 555, QStringLiteral("p =")), 20.25, true).setAlignment(Align::Center);
    text(L.label("lbl_craft", 6480, 3390, 5655, 855,
                 QStringLiteral("CRAFT (Computerized Relative Allocation of Facilities Technique)")),
         18)
        .setAlignment(Align::Center);
    text(L.label("lbl_lem", 2723, 5340, 7695, 975,
                 QStringLiteral("Μέθοδοι περιορισμένης απαρίθμησης (limited enumeration methods - LEM)")),
         20.25, true)
        .setAlignment(Align::Center);
    text(L.label("lbl_textLEM", 360, 6360, 12375, 1755,
                 QStringLiteral("Οι μέθοδοι απαρίθμησης, όπως η διακλάδωση και περιορισμός (branch and bound) ή η "
                                "τομή επιφανειών (cutting plane), βρίσκουν καλές λύσεις σε αρχικά στάδια της "
                                "αναζήτησης και στη συνέχεια ξοδεύουν πολύ χρόνο στο να βελτιώσουν τις λύσεις αυτές "
                                "ή να αποδείξουν ότι είναι βέλτιστες")),
         18);
    for (int k = 0; k < 4; ++k) {
        L.shape({"dot", k}, ShapeType::Circle, 570, kDotTops[std::size_t(k)], 240, 240)
            .setBorderStyle(border::None)
            .setFillStyle(fill::Solid)
            .setFillColor(col::White);
    }
    for (int k = 0; k < 4; ++k) {
        text(L.label({"lbl_bound", k}, 930, kBoundTops[std::size_t(k)], kBoundWidths[std::size_t(k)], 405), 15.75);
    }

    // The assignment lines lie under the boxes, so each one seems to leave its facility's box
    // and to enter its location's.
    for (int k = 0; k < 8; ++k) {
        const Assignment& a = kAssignments[std::size_t(k)];
        L.line({"lines", k}, a.x1, a.y1, a.x2, a.y2).setBorderColor(col::White).setBorderWidth(3);
    }

    // The boxes: p(1) ... p(8) are 0 ... 7, the locations 16 ... 23 and the facilities 8 ... 15,
    // both rows numbered from the right.
    const auto box = [&L](int index, int left, int top, const QString& caption) {
        L.label({"lbl_permutation", index}, left, top, kBoxSize, kBoxSize, caption)
            .setBackColor(col::Blue)
            .setForeColor(col::White)
            .setBorderStyle(border::Solid)
            .setAlignment(Align::Center)
            .setFont(kTimes, 20.25, true);
    };
    for (int k = 0; k < 8; ++k) box(k, 8790 + 480 * k, kPermutationTop, kEmptyBox);
    for (int k = 0; k < 8; ++k) box(15 - k, kRowLefts[std::size_t(k)], kFacilityTop, QString::number(k + 1));
    for (int k = 0; k < 8; ++k) box(23 - k, kRowLefts[std::size_t(k)], kLocationTop, QString::number(k + 1));
}

Script Form07::script()
{
    return {
        {1, {[this] { showConstructionIntro(); }, reset()}},
        {2, {[this] { showAssignmentRows(); }, [this] { hideAssignmentRows(); }}},
        {3, {[this] { drawAssignments(); }, [this] { eraseAssignments(); }}},
        {4, {[this] { showCraft(); }, [this] { hideCraft(); }}},
        {5, {[this] { showLimitedEnumeration(); }, [this] { hideLimitedEnumeration(); }}},
        {6, {[this] { typeBounds(); }, [this] { hideBounds(); }}},
    };
}

void Form07::showConstructionIntro()
{
    showAll({&ctl("lbl_constructionMethods"), &ctl("lbl_textCM")});
    widenBar(1000);
}

void Form07::showAssignmentRows()
{
    showAll({&ctl("lbl_facilities"), &ctl("lbl_locations"), &ctl("lbl_p")});
    for (Control* c : array(QStringLiteral("lbl_permutation"))) c->show();
    widenBar(1000);
}

void Form07::drawAssignments()
{
    for (int k = 0; k < 8; ++k) {
        // The line starts as a point on its facility and grows to its location.
        const Assignment& a = kAssignments[std::size_t(k)];
        Control& line = ctl("lines", k);
        line.setEnds(a.x1, a.y1, a.x1, a.y1).show();
        frames(100, 0.5, [&](int i) {
            line.setX2(a.x1 + double(a.x2 - a.x1) / 100 * i).setY2(a.y1 + double(a.y2 - a.y1) / 100 * i);
            widenBar(4);
        });
        ctl("lbl_permutation", a.facility - 1).setText(QString::number(a.location));
    }
}

void Form07::showCraft()
{
    ctl("lbl_craft").show();
    widenBar(1000);
}

void Form07::showLimitedEnumeration()
{
    showAll({&ctl("lbl_lem"), &ctl("lbl_textLEM")});
    widenBar(1500);
}

void Form07::typeBounds()
{
    for (int k = 0; k < 4; ++k) {
        ctl("dot", k).show();
        typeText(ctl("lbl_bound", k), kBounds[std::size_t(k)], 0.5, [this](int) { widenBar(12); });
    }
    setBarWidth(kBarFull);
}

void Form07::hideAssignmentRows()
{
    hideAll({&ctl("lbl_facilities"), &ctl("lbl_locations"), &ctl("lbl_p")});
    for (Control* c : array(QStringLiteral("lbl_permutation"))) c->hide();
    widenBar(-1000);
}

void Form07::eraseAssignments()
{
    for (Control* line : array(QStringLiteral("lines"))) line->hide();
    for (int k = 0; k < 8; ++k) ctl("lbl_permutation", k).setText(kEmptyBox);
    widenBar(-3200);
}

void Form07::hideCraft()
{
    ctl("lbl_craft").hide();
    widenBar(-1000);
}

void Form07::hideLimitedEnumeration()
{
    hideAll({&ctl("lbl_lem"), &ctl("lbl_textLEM")});
    widenBar(-1500);
}

void Form07::hideBounds()
{
    for (int k = 0; k < 4; ++k) {
        ctl("dot", k).hide();
        // Cleared as well as hidden: the next pass types them again from empty captions.
        ctl("lbl_bound", k).hide().setText({});
    }
    setBarWidth(kBarBeforeBounds);
}

} // namespace slides
