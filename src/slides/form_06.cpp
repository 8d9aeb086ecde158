/*
 * Builds and runs slide 6 on local search. buildControls places the surface, the neighbourhood
 * circle, the search path, the bullets and captions, the permutation row and the formulas. script
 * returns fifteen steps, each a pair of actions where the second undoes the first, including the
 * progress bar's width. Animated steps go through frames with 100 frames and 0.5, plus a second
 * callback that moves the bar on each frame. swapPair and rotateTriple share exchangeBoxes, which
 * moves row boxes in three phases of 100 frames each.
 */
#include "slides/form_06.h"

#include "platform/animation.h"

namespace slides {

using namespace platform;

namespace {

// Bold Times New Roman: headings at 20.25, texts at 18, the examples' texts in blue.
const Look kTitle{.size = 20.25, .bold = true, .align = Align::Center};
// Without a colour or alignment these use the Look defaults. kRowNumber asks for the system
// window-text colour instead.
const Look kHeading{.size = 20.25, .bold = true};
const Look kText{.size = 18, .bold = true};
const Look kBlueText{.size = 18, .bold = true, .colour = col::Blue};
const Look kRowNumber{.size = 20.25, .bold = true, .colour = sys::WindowText, .align = Align::Center};
const Bullet kBullet{col::Black};
const Bullet kBlueBullet{col::Blue};

// The search path across the surface, from the solution dot upward.
constexpr Segment kPath[7] = {
    {6780, 5880, 7020, 5520}, {7050, 5490, 6780, 5040}, {6780, 5040, 7350, 4920}, {7350, 4920, 7590, 4560},
    {7590, 4560, 7380, 4200}, {7380, 4200, 7320, 3750}, {7320, 3750, 7590, 3360},
};

// What steps 13 and 14 show: the scan order's text and its two kinds, the update rules and
// their three.
const std::vector<Name> kScanOrder = {{"lbl_order", 0}, {"dot_blue", 0}, {"lbl_order", 1}, {"dot_blue", 1}, {"lbl_order", 2}};
// The three rule names and their three blue bullets are dot_blue 2 to 4, since kScanOrder uses
// dot_blue 0 and 1.
const std::vector<Name> kUpdateRules = {{"lbl_update", 0}, {"lbl_update", 1}, {"lbl_update", 2}, {"lbl_update", 3},
                                        {"dot_blue", 2},   {"dot_blue", 3},   {"dot_blue", 4}};

// Step 4 moves the bullets and captions here from the spread-out tops set in buildControls. Each
// dot sits 120 below its caption's top in both layouts.
constexpr int kAttributeTops[3] = {720, 1170, 1620};  // step 4: close together
constexpr int kDotTops[3] = {840, 1290, 1740};

} // namespace

Form06::Form06(shell::Lecture& lecture) : SlideForm(lecture, slideSpec(6)) {}

// The array is built on first use and shared by every call. The captions are created empty in
// buildControls and only get these texts when step 4 types them.
const std::array<QString, 3>& Form06::attributeTexts()
{
    static const std::array<QString, 3> texts = {
        QStringLiteral("ορισμός της δομής γειτονίας κάθε εφικτής λύσης"),
        QStringLiteral("τρόπος σάρωσης της γειτονιάς"),
        QStringLiteral("κανόνας ενημέρωσης της υπάρχουσας λύσης"),
    };
    return texts;
}

void Form06::buildControls(Layout& L) const
{
    text(L.label("lbl_localSearch", 1605, 30, 9945, 525, QStringLiteral("Αλγόριθμοι τοπικής αναζήτησης")), kTitle);
    L.picture("image_sheet", 1080, 720, 9525, 9570);
    // The dot is 195 square at 6690, 5790, so its centre is about 6787, 5887. The first path
    // segment and the neighbourhood circle both start from there.
    L.shape("circle_solution", ShapeType::Circle, 6690, 5790, 195, 195)
        .setFillStyle(fill::Solid)
        .setFillColor(col::Black)
        .setBorderColor(col::Black);
    // The MaskPen draw mode combines the red with what is drawn beneath it rather than simply
    // covering it.
    L.shape("circle_neighborhood", ShapeType::Circle, 6330, 5430, 915, 915)
        .setFillStyle(fill::Solid)
        .setFillColor(col::Red)
        .setBorderColor(col::Black)
        .setDrawMode(drawmode::MaskPen);
    for (int k = 0; k < 7; ++k)
        L.line({"lines", k}, kPath[k].x1, kPath[k].y1, kPath[k].x2, kPath[k].y2).setBorderWidth(3);

    // These designed tops spread the three bullets down the slide. Step 4 overrides them with
    // kDotTops and kAttributeTops before anything is typed.
    const int dotTops[3] = {840, 4320, 6630};
    for (int k = 0; k < 3; ++k) bullet(L.shape({"dot", k}, ShapeType::Circle, 330, dotTops[k], 225, 225), kBullet);
    const int attributeTops[3] = {720, 4200, 6510};
    for (int k = 0; k < 3; ++k) text(L.label({"lbl_attribute", k}, 720, attributeTops[k], 8205, 465), kText);

    text(L.label("lbl_pairExchange", 1560, 1200, 11835, 855,
                 QStringLiteral("αμοιβαία ανταλλαγή όλων των ζευγών τιμών της λύσης - μετάθεσης  "
                                "(pair-exchange neighborhood)")),
         kBlueText);
    text(L.label("lbl_tripleExchange", 1530, 1980, 10845, 855,
                 QStringLiteral("κυκλική αμοιβαία ανταλλαγή τριάδων τιμών της λύσης - μετάθεσης   "
                                "(cyclic triple-exchange neighborhood)")),
         kBlueText);
    text(L.label("lbl_p", 1230, 2550, 765, 525, QStringLiteral("p =")), kHeading);
    // The row's boxes carry the numbers 1 to 8 and are laid out by index from kRowLeft in steps of
    // kRowPitch. Their order on screen is what the exchange steps change.
    for (int k = 0; k < 8; ++k)
        text(L.label({"lbl_permutation", k}, kRowLeft + kRowPitch * k, kRowTop, 495, 495, QString::number(k + 1)),
             kRowNumber)
            .setBorderStyle(border::Solid);
    text(L.label({"lbl_size", 0}, 9420, 2550, 1485, 435, QStringLiteral("μέγεθος:")), kBlueText);
    L.formula("ole_n2", 10950, 2250, 765, 1035);
    text(L.label({"lbl_size", 1}, 9450, 3240, 1485, 435, QStringLiteral("μέγεθος:")), kBlueText);
    L.formula("ole_n3", 10950, 2940, 765, 1035);

    text(L.label({"lbl_order", 0}, 1530, 4980, 11415, 885,
                 QStringLiteral("υποδεικνύει στον αλγόριθμο με ποια σειρά θα προσπελαστούν τα στοιχεία της "
                                "γειτονιάς της υπάρχουσας λύσης. Η σειρά αυτή μπορεί να είναι")),
         kBlueText);
    bullet(L.shape({"dot_blue", 0}, ShapeType::Circle, 1530, 6000, 210, 210), kBlueBullet);
    bullet(L.shape({"dot_blue", 1}, ShapeType::Circle, 1530, 6390, 210, 210), kBlueBullet);
    text(L.label({"lbl_order", 1}, 1830, 5880, 7725, 495, QStringLiteral("είτε καθορισμένη από πριν με κάποιον κανόνα")),
         kBlueText);
    text(L.label({"lbl_order", 2}, 1830, 6270, 6315, 465, QStringLiteral("είτε να επιλέγεται τυχαία")), kBlueText);

    text(L.label({"lbl_update", 0}, 1530, 7110, 11835, 855,
                 QStringLiteral("συχνά χρησιμοποιούμενοι κανόνες ενημέρωσης μπορούν να χωριστούς σε τρεις "
                                "κατηγορίες:")),
         kBlueText);
    const int blueTops[3] = {8070, 8430, 8790};
    for (int k = 0; k < 3; ++k)
        bullet(L.shape({"dot_blue", 2 + k}, ShapeType::Circle, 1530, blueTops[k], 210, 210), kBlueBullet);
    text(L.label({"lbl_update", 1}, 1830, 7920, 5055, 465, QStringLiteral("πρώτη βελτίωση")), kBlueText);
    text(L.label({"lbl_update", 2}, 1830, 8280, 3615, 465, QStringLiteral("καλύτερη βελτίωση")), kBlueText);
    text(L.label({"lbl_update", 3}, 1800, 8670, 4245, 465, QStringLiteral("κανόνας του Heider")), kBlueText);

    text(L.label("lbl_improvementMethods", 210, 9180, 9945, 525,
                 QStringLiteral("Μέθοδοι βελτίωσης (improvement methods - IM)")),
         kHeading);
}

// Step 1: the surface with the solution on it; 2: its neighbourhood grows; 3: a search path
// climbs; 4: the three things that define a local search, typed; 5: the pair exchange and the
// permutation row; 6, 7: two pair exchanges; 8: the size of that neighbourhood; 9: the triple
// exchange, the row lower; 10, 11: two triple exchanges; 12: the size of that neighbourhood;
// 13: the scan order; 14: the update rules; 15: improvement methods.
Script Form06::script()
{
    // The same size caption and formula are revealed in step 8, hidden and shown again in step 9,
    // so the list is kept once and captured by value there.
    const std::vector<Name> pairSize = {{"lbl_size", 0}, "ole_n2"};
    return {
        {1, named(u"η επιφάνεια και η λύση",
                  {[this] {
                       ctl("lbl_localSearch").show();
                       ctl("image_sheet").setHeight(8820).show();  // cut off above the separator lines
                       ctl("circle_solution").show();
                   },
                   reset()})},
        {2, named(u"η γειτονιά της λύσης",
                  {[this] {
                       // The circle grows about the dot's centre until it stands at its designed 6330,
                       // 5430, 915 x 915; the bar is set after each frame's wait.
                       Control& circle = ctl("circle_neighborhood");
                       // Before growing, the circle starts exactly on the dot. Corner and size
                       // interpolate together, so the centre stays fixed: 6690 + 195/2 = 6330 +
                       // 915/2 = 6787.5, and likewise 5887.5 vertically.
                       circle.move(6690, 5790, 195, 195).show();
                       // The bar callback reaches 8.33 × 100 = 833 on the last frame. Step 4's
                       // back action restores this same width.
                       frames(
                           100, 0.5,
                           [&](int i) {
                               const double corner = anim::lerp(6690, 6330, 100, i);
                               const double size = anim::lerp(195, 915, 100, i);
                               circle.move(corner, anim::lerp(5790, 5430, 100, i), size, size);
                           },
                           [&](int i) { setBarWidth(8.33 * i); });
                   },
                   [this] {
                       ctl("circle_neighborhood").hide();
                       setBarWidth(0);
                   }})},
        {3, named(u"η πορεία της αναζήτησης",
                  {[this] {
                       // One segment per iteration with a pause after each, so the path is drawn
                       // from the dot upward.
                       for (int k = 0; k < 7; ++k) {
                           ctl("lines", k).show();
                           waitHundredths(100);
                       }
                   },
                   [this] {
                       for (int k = 0; k < 7; ++k) ctl("lines", k).hide();
                   }})},
        {4, named(u"γειτονιά, σάρωση, κανόνας ενημέρωσης",
                  {[this] {
                       // Clearing the surface first gives the three captions the whole left side.
                       // The tops are then reset so the captions type in their close-together
                       // layout.
                       hide({"image_sheet", "circle_solution", "circle_neighborhood"});
                       for (int k = 0; k < 7; ++k) ctl("lines", k).hide();
                       for (int k = 0; k < 3; ++k) {
                           ctl("dot", k).setTop(kDotTops[k]);
                           ctl("lbl_attribute", k).setTop(kAttributeTops[k]);
                       }
                       // This slide widens the bar after each letter's wait.
                       for (int k = 0; k < 3; ++k) {
                           ctl("dot", k).show();
                           // The texts hold 46, 28 and 39 characters, 113 in all. At 15 per letter
                           // that widens the bar by 1695, from 833 to 2528, where step 5 takes
                           // over.
                           typeText(ctl("lbl_attribute", k), attributeTexts()[std::size_t(k)], 0.5,
                                    [this](int) { widenBar(15); }, anim::BarOrder::WaitThenWiden);
                       }
                   },
                   [this] {
                       // The typed captions keep their texts, out of sight.
                       show({"image_sheet", "circle_solution", "circle_neighborhood"});
                       for (int k = 0; k < 3; ++k) hide({{"dot", k}, {"lbl_attribute", k}});
                       for (int k = 0; k < 7; ++k) ctl("lines", k).show();
                       // This returns the bar to 833, the width it had when step 2 finished.
                       setBarWidth(833);
                   }})},
        {5, named(u"αμοιβαία ανταλλαγή ζευγών",
                  {[this] {
                       // Captions 1 and 2 with their dots slide down 3300 to make room for the
                       // pair exchange and the row. For example caption 1 goes from 1170 to 4470.
                       // The bar runs from 2528 to 2528 + 833 = 3361.
                       glideTops(lowerAttributes(), 3300, [&](int i) { setBarWidth(2528 + 8.33 * i); });
                       ctl("lbl_pairExchange").show();
                       for (Control* c : rowControls()) c->show();
                   },
                   [this] {
                       ctl("lbl_pairExchange").hide();
                       for (Control* c : rowControls()) c->hide();
                       // The controls are hidden before the glide back up, the reverse of the
                       // forward order. The bar runs back from 3361 to 2528.
                       glideTops(lowerAttributes(), -3300, [&](int i) { setBarWidth(3361 - 8.33 * i); });
                   }})},
        {6, named(u"πρώτη ανταλλαγή ζεύγους",
                  {[this] { swapPair(2, 7, Way::Forward); }, [this] { swapPair(2, 7, Way::Back); }})},
        {7, named(u"δεύτερη ανταλλαγή ζεύγους",
                  {[this] { swapPair(0, 4, Way::Forward); }, [this] { swapPair(0, 4, Way::Back); }})},
        {8, named(u"μέγεθος της γειτονιάς ζευγών", reveal(pairSize, widen(150)))},
        {9, named(u"κυκλική ανταλλαγή τριάδων",
                  {[this, pairSize] {
                       hide(pairSize);
                       // The whole row, the "p =" label included, drops by the same kRowDrop that
                       // the back action subtracts again.
                       for (Control* c : rowControls()) c->setTop(c->top() + kRowDrop);
                       ctl("lbl_tripleExchange").show();
                       widenBar(150);
                   },
                   [this, pairSize] {
                       show(pairSize);
                       for (Control* c : rowControls()) c->setTop(c->top() - kRowDrop);
                       ctl("lbl_tripleExchange").hide();
                       narrowBar(150);
                   }})},
        {10, named(u"πρώτη κυκλική ανταλλαγή",
                   {[this] { rotateTriple(1, 3, 6, Way::Forward); }, [this] { rotateTriple(1, 3, 6, Way::Back); }})},
        {11, named(u"δεύτερη κυκλική ανταλλαγή",
                   {[this] { rotateTriple(4, 7, 5, Way::Forward); }, [this] { rotateTriple(4, 7, 5, Way::Back); }})},
        {12, named(u"μέγεθος της γειτονιάς τριάδων", reveal({{"lbl_size", 1}, "ole_n3"}, widen(150)))},
        {13, named(u"ο τρόπος σάρωσης",
                   {[this] {
                        // Only caption 2 and its dot move on, another 1800 below where step 5 left
                        // them, for example 4920 to 6720. The bar gains 100 × 8.33.
                        glideTops({&ctl("dot", 2), &ctl("lbl_attribute", 2)}, 1800, [&](int) { widenBar(8.33); });
                        show(kScanOrder);
                    },
                    [this] {
                        hide(kScanOrder);
                        glideTops({&ctl("dot", 2), &ctl("lbl_attribute", 2)}, -1800, [&](int) { narrowBar(8.33); });
                    }})},
        {14, named(u"οι κανόνες ενημέρωσης", reveal(kUpdateRules, widen(150)))},
        {15, named(u"μέθοδοι βελτίωσης", reveal({"lbl_improvementMethods"}, widen(564)))},
    };
}

// --- helpers ---------------------------------------------------------------------------------

std::vector<Control*> Form06::rowControls() const
{
    // The "p =" label comes first, then the eight boxes in index order. Callers move or show them
    // all together.
    std::vector<Control*> cs{&ctl("lbl_p")};
    for (int k = 0; k < 8; ++k) cs.push_back(&box(k));
    return cs;
}

std::vector<Control*> Form06::lowerAttributes() const
{
    return {&ctl("dot", 1), &ctl("dot", 2), &ctl("lbl_attribute", 1), &ctl("lbl_attribute", 2)};
}

// Every glide is built before the first frame from each control's current position, so all
// controls move by the same dy in step. The bar callback is passed through to frames unchanged.
void Form06::glideTops(const std::vector<Control*>& cs, double dy, const std::function<void(int)>& barFrame)
{
    std::vector<anim::Glide> glides;
    for (Control* c : cs) glides.emplace_back(*c, c->left(), c->top() + dy);
    frames(
        100, 0.5, [&](int i) {
            for (const anim::Glide& g : glides) g.frame(i);
        },
        barFrame);
}

void Form06::exchangeBoxes(const std::vector<Control*>& boxes, const std::vector<int>& target,
                           const std::vector<int>& lift, Way way)
{
    // Each of the three phases runs 100 frames, so one exchange moves the bar by 1200, wider going
    // forward and narrower going back.
    const double barStep = way == Way::Forward ? 4 : -4;
    const auto phase = [&](const std::vector<anim::Glide>& glides) {
        frames(
            100, 0.5, [&](int i) {
                for (const anim::Glide& g : glides) g.frame(i);
            },
            [&](int) { widenBar(barStep); });
    };
    // The glides are built only when the lambda is called. The return phase therefore starts from
    // the raised or lowered tops that the first phase left, and sends each box back 600 the other
    // way.
    const auto vertical = [&](int sign) {
        std::vector<anim::Glide> glides;
        for (std::size_t k = 0; k < boxes.size(); ++k)
            glides.emplace_back(*boxes[k], boxes[k]->left(), boxes[k]->top() + sign * lift[k] * 600);
        return glides;
    };

    // A lift of -1 raises the box 600 and +1 lowers it 600, so the moving boxes cannot overlap
    // while they cross.
    phase(vertical(+1));  // out of the row
    std::vector<anim::Glide> across;
    // A box's target column is read from the left of the box it replaces. The lefts have not
    // changed yet, because the first phase only moved tops.
    for (std::size_t k = 0; k < boxes.size(); ++k)
        across.emplace_back(*boxes[k], boxes[std::size_t(target[k])]->left(), boxes[k]->top());
    phase(across);        // over to the other places
    phase(vertical(-1));  // back into the row
}

void Form06::swapPair(int x, int y, Way way)
{
    // x rises, y sinks, and they cross over; running it again exchanges them back.
    exchangeBoxes({&box(x), &box(y)}, {1, 0}, {-1, +1}, way);
}

void Form06::rotateTriple(int x, int y, int z, Way way)
{
    // Forward x goes to where z stood, y to x's place and z to y's; back the other way round.
    const std::vector<int> target = way == Way::Forward ? std::vector<int>{2, 0, 1} : std::vector<int>{1, 2, 0};
    // The first box rises and the other two sink, so in the across phase x passes above while y
    // and z travel side by side below the row.
    exchangeBoxes({&box(x), &box(y), &box(z)}, target, {-1, +1, +1}, way);
}

} // namespace slides
