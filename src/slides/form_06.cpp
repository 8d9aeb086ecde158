#include "slides/form_06.h"

#include "platform/animation.h"

namespace slides {

using namespace platform;

namespace {

constexpr double kHeading = 20.25;  // 20 b
constexpr double kText = 18;        // 18 b

Control& heading(Control& c, double size, OleColor colour = sys::ButtonText)
{
    return c.setOpaque(false).setFont(kTimes, size, true).setForeColor(colour);
}

// The search path across the surface, from the solution dot upward.
struct Segment {
    int x1, y1, x2, y2;
};
constexpr Segment kPath[7] = {
    {6780, 5880, 7020, 5520}, {7050, 5490, 6780, 5040}, {6780, 5040, 7350, 4920}, {7350, 4920, 7590, 4560},
    {7590, 4560, 7380, 4200}, {7380, 4200, 7320, 3750}, {7320, 3750, 7590, 3360},
};

constexpr int kAttributeTops[3] = {720, 1170, 1620};  // step 4: close together
constexpr int kDotTops[3] = {840, 1290, 1740};

} // namespace

Form06::Form06(shell::Lecture& lecture) : SlideForm(lecture, slideSpec(6)) {}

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
    heading(L.label("lbl_localSearch", 1605, 30, 9945, 525, QStringLiteral("Αλγόριθμοι τοπικής αναζήτησης")), kHeading)
        .setAlignment(Align::Center);
    L.picture("image_sheet", 1080, 720, 9525, 9570);
    L.shape("circle_solution", ShapeType::Circle, 6690, 5790, 195, 195)
        .setFillStyle(fill::Solid)
        .setFillColor(col::Black)
        .setBorderColor(col::Black);
    L.shape("circle_neighborhood", ShapeType::Circle, 6330, 5430, 915, 915)
        .setFillStyle(fill::Solid)
        .setFillColor(col::Red)
        .setBorderColor(col::Black)
        .setDrawMode(drawmode::MaskPen);
    for (int k = 0; k < 7; ++k)
        L.line({"lines", k}, kPath[k].x1, kPath[k].y1, kPath[k].x2, kPath[k].y2).setBorderWidth(3);

    const int dotTops[3] = {840, 4320, 6630};
    for (int k = 0; k < 3; ++k) bullet(L.shape({"dot", k}, ShapeType::Circle, 330, dotTops[k], 225, 225), col::Black);
    const int attributeTops[3] = {720, 4200, 6510};
    for (int k = 0; k < 3; ++k) heading(L.label({"lbl_attribute", k}, 720, attributeTops[k], 8205, 465), kText);

    heading(L.label("lbl_pairExchange", 1560, 1200, 11835, 855,
                    QStringLiteral("αμοιβαία ανταλλαγή όλων των ζευγών τιμών της λύσης - μετάθεσης  "
                                   "(pair-exchange neighborhood)")),
            kText, col::Blue);
    heading(L.label("lbl_tripleExchange", 1530, 1980, 10845, 855,
                    QStringLiteral("κυκλική αμοιβαία ανταλλαγή τριάδων τιμών της λύσης - μετάθεσης   "
                                   "(cyclic triple-exchange neighborhood)")),
            kText, col::Blue);
    heading(L.label("lbl_p", 1230, 2550, 765, 525, QStringLiteral("p =")), kHeading);
    for (int k = 0; k < 8; ++k)
        heading(L.label({"lbl_permutation", k}, kRowLeft + kRowPitch * k, kRowTop, 495, 495, QString::number(k + 1)),
                kHeading, sys::WindowText)
            .setBorderStyle(border::Solid)
            .setAlignment(Align::Center);
    heading(L.label({"lbl_size", 0}, 9420, 2550, 1485, 435, QStringLiteral("μέγεθος:")), kText, col::Blue);
    L.formula("ole_n2", 10950, 2250, 765, 1035);
    heading(L.label({"lbl_size", 1}, 9450, 3240, 1485, 435, QStringLiteral("μέγεθος:")), kText, col::Blue);
    L.formula("ole_n3", 10950, 2940, 765, 1035);

    heading(L.label({"lbl_order", 0}, 1530, 4980, 11415, 885,
                    QStringLiteral("υποδεικνύει στον αλγόριθμο με ποια σειρά θα προσπελαστούν τα στοιχεία της "
                                   "γειτονιάς της υπάρχουσας λύσης. Η σειρά αυτή μπορεί να είναι")),
            kText, col::Blue);
    bullet(L.shape({"dot_blue", 0}, ShapeType::Circle, 1530, 6000, 210, 210), col::Blue);
    bullet(L.shape({"dot_blue", 1}, ShapeType::Circle, 1530, 6390, 210, 210), col::Blue);
    heading(L.label({"lbl_order", 1}, 1830, 5880, 7725, 495, QStringLiteral("είτε καθορισμένη από πριν με κάποιον κανόνα")),
            kText, col::Blue);
    heading(L.label({"lbl_order", 2}, 1830, 6270, 6315, 465, QStringLiteral("είτε να επιλέγεται τυχαία")), kText,
            col::Blue);

    heading(L.label({"lbl_update", 0}, 1530, 7110, 11835, 855,
                    QStringLiteral("συχνά χρησιμοποιούμενοι κανόνες ενημέρωσης μπορούν να χωριστούς σε τρεις "
                                   "κατηγορίες:")),
            kText, col::Blue);
    const int blueTops[3] = {8070, 8430, 8790};
    for (int k = 0; k < 3; ++k) bullet(L.shape({"dot_blue", 2 + k}, ShapeType::Circle, 1530, blueTops[k], 210, 210), col::Blue);
    heading(L.label({"lbl_update", 1}, 1830, 7920, 5055, 465, QStringLiteral("πρώτη βελτίωση")), kText, col::Blue);
    heading(L.label({"lbl_update", 2}, 1830, 8280, 3615, 465, QStringLiteral("καλύτερη βελτίωση")), kText, col::Blue);
    heading(L.label({"lbl_update", 3}, 1800, 8670, 4245, 465, QStringLiteral("κανόνας του Heider")), kText, col::Blue);

    heading(L.label("lbl_improvementMethods", 210, 9180, 9945, 525,
                    QStringLiteral("Μέθοδοι βελτίωσης (improvement methods - IM)")),
            kHeading);
}

Script Form06::script()
{
    return {
        {1, {[this] { showLandscape(); }, reset()}},
        {2, {[this] { growNeighbourhood(); }, [this] { hideNeighbourhood(); }}},
        {3, {[this] { drawSearchPath(); }, [this] { hideSearchPath(); }}},
        {4, {[this] { typeAttributes(); }, [this] { restoreLandscape(); }}},
        {5, {[this] { openNeighbourhoodExamples(); }, [this] { closeNeighbourhoodExamples(); }}},
        {6, {[this] { swapPair(2, 7, Way::Forward); }, [this] { swapPair(2, 7, Way::Back); }}},
        {7, {[this] { swapPair(0, 4, Way::Forward); }, [this] { swapPair(0, 4, Way::Back); }}},
        {8, {[this] { showPairSize(); }, [this] { hidePairSize(); }}},
        {9, {[this] { showTripleExchange(); }, [this] { hideTripleExchange(); }}},
        {10, {[this] { rotateTriple(1, 3, 6, Way::Forward); }, [this] { rotateTriple(1, 3, 6, Way::Back); }}},
        {11, {[this] { rotateTriple(4, 7, 5, Way::Forward); }, [this] { rotateTriple(4, 7, 5, Way::Back); }}},
        {12, {[this] { showTripleSize(); }, [this] { hideTripleSize(); }}},
        {13, {[this] { showScanOrder(); }, [this] { hideScanOrder(); }}},
        {14, {[this] { showUpdateRules(); }, [this] { hideUpdateRules(); }}},
        {15, {[this] { showImprovementMethods(); }, [this] { hideImprovementMethods(); }}},
    };
}

// --- helpers ---------------------------------------------------------------------------------

std::vector<Control*> Form06::rowControls() const
{
    std::vector<Control*> cs{&ctl("lbl_p")};
    for (int k = 0; k < 8; ++k) cs.push_back(&box(k));
    return cs;
}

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
    const double barStep = way == Way::Forward ? 4 : -4;
    const auto phase = [&](const std::vector<anim::Glide>& glides) {
        frames(
            100, 0.5, [&](int i) {
                for (const anim::Glide& g : glides) g.frame(i);
            },
            [&](int) { widenBar(barStep); });
    };
    const auto vertical = [&](int sign) {
        std::vector<anim::Glide> glides;
        for (std::size_t k = 0; k < boxes.size(); ++k)
            glides.emplace_back(*boxes[k], boxes[k]->left(), boxes[k]->top() + sign * lift[k] * 600);
        return glides;
    };

    phase(vertical(+1));  // out of the row
    std::vector<anim::Glide> across;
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
    exchangeBoxes({&box(x), &box(y), &box(z)}, target, {-1, +1, +1}, way);
}

// --- forward ---------------------------------------------------------------------------------

void Form06::showLandscape()
{
    ctl("lbl_localSearch").show();
    ctl("image_sheet").setHeight(8820).show();  // cut off above the separator lines
    ctl("circle_solution").show();
}

void Form06::growNeighbourhood()
{
    // The circle grows about the dot's centre until it stands at its designed 6330, 5430, 915 x 915.
    Control& circle = ctl("circle_neighborhood");
    circle.move(6690, 5790, 195, 195).show();
    frames(
        100, 0.5, [&](int i) { circle.move(6690 - 3.6 * i, 5790 - 3.6 * i, 195 + 7.2 * i, 195 + 7.2 * i); },
        [&](int i) { setBarWidth(8.33 * i); });
}

void Form06::drawSearchPath()
{
    for (int k = 0; k < 7; ++k) {
        ctl("lines", k).show();
        waitHundredths(100);
    }
}

void Form06::typeAttributes()
{
    hideAll({&ctl("image_sheet"), &ctl("circle_solution"), &ctl("circle_neighborhood")});
    for (int k = 0; k < 7; ++k) ctl("lines", k).hide();
    for (int k = 0; k < 3; ++k) {
        ctl("dot", k).setTop(kDotTops[k]);
        ctl("lbl_attribute", k).setTop(kAttributeTops[k]);
    }
    // This slide widens the bar after each letter's wait.
    for (int k = 0; k < 3; ++k) {
        ctl("dot", k).show();
        typeText(ctl("lbl_attribute", k), attributeTexts()[std::size_t(k)], 0.5, [this](int) { widenBar(15); },
                 anim::BarOrder::WaitThenWiden);
    }
}

void Form06::openNeighbourhoodExamples()
{
    glideTops({&ctl("dot", 1), &ctl("dot", 2), &ctl("lbl_attribute", 1), &ctl("lbl_attribute", 2)}, 3300,
              [&](int i) { setBarWidth(2528 + 8.33 * i); });
    ctl("lbl_pairExchange").show();
    for (Control* c : rowControls()) c->show();
}

void Form06::showPairSize()
{
    showAll({&ctl("lbl_size", 0), &ctl("ole_n2")});
    widenBar(150);
}

void Form06::showTripleExchange()
{
    hideAll({&ctl("lbl_size", 0), &ctl("ole_n2")});
    for (Control* c : rowControls()) c->setTop(c->top() + kRowDrop);
    ctl("lbl_tripleExchange").show();
    widenBar(150);
}

void Form06::showTripleSize()
{
    showAll({&ctl("lbl_size", 1), &ctl("ole_n3")});
    widenBar(150);
}

void Form06::showScanOrder()
{
    glideTops({&ctl("dot", 2), &ctl("lbl_attribute", 2)}, 1800, [&](int) { widenBar(8.33); });
    showAll({&ctl("lbl_order", 0), &ctl("dot_blue", 0), &ctl("lbl_order", 1), &ctl("dot_blue", 1), &ctl("lbl_order", 2)});
}

void Form06::showUpdateRules()
{
    for (int k = 0; k < 4; ++k) ctl("lbl_update", k).show();
    for (int k = 2; k < 5; ++k) ctl("dot_blue", k).show();
    widenBar(150);
}

void Form06::showImprovementMethods()
{
    ctl("lbl_improvementMethods").show();
    widenBar(564);
}

// --- back ------------------------------------------------------------------------------------

void Form06::hideNeighbourhood()
{
    ctl("circle_neighborhood").hide();
    setBarWidth(0);
}

void Form06::hideSearchPath()
{
    for (int k = 0; k < 7; ++k) ctl("lines", k).hide();
}

void Form06::restoreLandscape()
{
    showAll({&ctl("image_sheet"), &ctl("circle_solution"), &ctl("circle_neighborhood")});
    for (int k = 0; k < 3; ++k) {
        ctl("dot", k).hide();
        ctl("lbl_attribute", k).hide();
    }
    for (int k = 0; k < 7; ++k) ctl("lines", k).show();
    setBarWidth(833);
}

void Form06::closeNeighbourhoodExamples()
{
    ctl("lbl_pairExchange").hide();
    for (Control* c : rowControls()) c->hide();
    glideTops({&ctl("dot", 1), &ctl("dot", 2), &ctl("lbl_attribute", 1), &ctl("lbl_attribute", 2)}, -3300,
              [&](int i) { setBarWidth(3361 - 8.33 * i); });
}

void Form06::hidePairSize()
{
    hideAll({&ctl("lbl_size", 0), &ctl("ole_n2")});
    widenBar(-150);
}

void Form06::hideTripleExchange()
{
    showAll({&ctl("lbl_size", 0), &ctl("ole_n2")});
    for (Control* c : rowControls()) c->setTop(c->top() - kRowDrop);
    ctl("lbl_tripleExchange").hide();
    widenBar(-150);
}

void Form06::hideTripleSize()
{
    hideAll({&ctl("lbl_size", 1), &ctl("ole_n3")});
    widenBar(-150);
}

void Form06::hideScanOrder()
{
    hideAll({&ctl("lbl_order", 0), &ctl("dot_blue", 0), &ctl("lbl_order", 1), &ctl("dot_blue", 1), &ctl("lbl_order", 2)});
    glideTops({&ctl("dot", 2), &ctl("lbl_attribute", 2)}, -1800, [&](int) { widenBar(-8.33); });
}

void Form06::hideUpdateRules()
{
    for (int k = 0; k < 4; ++k) ctl("lbl_update", k).hide();
    for (int k = 2; k < 5; ++k) ctl("dot_blue", k).hide();
    widenBar(-150);
}

void Form06::hideImprovementMethods()
{
    ctl("lbl_improvementMethods").hide();
    widenBar(-564);
}

} // namespace slides
