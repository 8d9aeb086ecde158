#include "slides/form_03.h"

#include <array>

namespace slides {

using namespace platform;

namespace {

constexpr OleColor kDarkGreen = 0x00008000u;
constexpr int kBandFloor = 9495;   // the lower dark band always reaches down to here
constexpr int kBandFrames = 5;
constexpr double kFrameWait = 0.5;
constexpr double kBarPerTwip = 10125.0 / 9000.0;  // a band at its lowest fills the bar

// The names of the formulations in the sans-serif face, behind black bullets.
const Look kName{.size = 18, .family = kSans};
const Bullet kBullet{.colour = col::Black, .outlined = true};

// The bright band of each step: the bottom of the upper dark band, the top of the lower, and
// the formulation it lights (the step's name).
struct Band {
    int overBottom, underTop;
    QStringView lights;
};
constexpr std::array<Band, 6> kBands = {{
    {0, 0, u"όλες οι διατυπώσεις, σκιασμένες"},
    {0, 1470, u"η διατύπωση με μεταθέσεις"},
    {1470, 4380, u"ακέραιος προγραμματισμός, c_ijkl και x_ij"},
    {4380, 5700, u"το εσωτερικό γινόμενο"},
    {5700, 6690, u"το ίχνος πίνακα"},
    {6690, 9000, u"το γινόμενο Kronecker"},
}};

} // namespace

Form03::Form03(shell::Lecture& lecture) : SlideForm(lecture, slideSpec(3)) {}

void Form03::buildControls(Layout& L) const
{
    // Bottom: the rule between formulations and definitions, under the two dark bands.
    L.line("Line3", 8760, 0, 8760, 9420).setBorderWidth(5);
    L.shape("rectangle_over", ShapeType::Rectangle, 0, 0, 13155, 225)
        .setOpaque(true)
        .setBackColor(kDarkGreen)
        .setBorderStyle(border::None);
    L.shape("rectangle_under", ShapeType::Rectangle, 0, 9270, 13155, 225)
        .setOpaque(true)
        .setBackColor(kDarkGreen)
        .setBorderStyle(border::None);

    // Above the bands: labels and bullets.
    const auto dot = [&L](int i, int top) { bullet(L.shape({"dot", i}, ShapeType::Circle, 270, top, 195, 195), kBullet); };
    dot(0, 600);
    dot(1, 2130);
    text(L.label("Label2", 540, 4620, 2415, 945, QStringLiteral("Εσωτερικό γινομενο:")), kName);
    dot(2, 4770);
    text(L.label("Label1", 660, 5880, 2415, 645, QStringLiteral("Ίχνος πίνακα:")), kName);
    dot(4, 6030);
    text(L.label("lbl", 600, 7050, 1845, 885, QStringLiteral("Γινόμενο Kronecker:")), kName);
    dot(5, 7200);

    // Top: the formulas.
    L.formula({"ole", 0}, 660, 90, 3765, 1425);     // min over permutations
    L.formula({"ole", 1}, 630, 1710, 8115, 2595);   // the integer program
    L.formula({"ole", 11}, 9120, 1980, 2055, 585);  // c_ijkl = f_ij d_kl
    L.formula({"ole", 8}, 9090, 3090, 3225, 1125);  // x_ij from p
    L.formula({"ole", 2}, 3060, 4530, 4875, 675);   // inner product form
    L.formula({"ole", 7}, 9060, 4530, 2985, 1125);  // <A, B>
    L.formula({"ole", 4}, 3030, 5760, 5415, 675);   // trace form
    L.formula({"ole", 5}, 3060, 6960, 5055, 1245);  // Kronecker form
    L.formula({"ole", 10}, 8970, 6990, 4245, 1515); // A (x) B
}

// Step 0: everything shows under one dark band; steps 1 ... 5: the bright band glides to
// formulation k, and back to formulation k - 1. The way back from the idle end 6 moves it to
// where it already stands.
Script Form03::script()
{
    const auto band = [this](int k) { return [this, k] { moveBand(k); }; };
    Script rows = {
        {0, named(kBands[0].lights,
                  {[this] {
                       ctl("rectangle_over").setHeight(0);
                       ctl("rectangle_under").setTop(0).setHeight(kBandFloor);
                       for (const auto& c : controls()) c->show();
                   },
                   reset()})},
        {6, named(u"τέλος των διατυπώσεων", {{}, band(5)})},
    };
    for (int k = 1; k <= 5; ++k) rows[k] = named(kBands[std::size_t(k)].lights, {band(k), band(k - 1)});
    return rows;
}

void Form03::moveBand(int k)
{
    Control& over = ctl("rectangle_over");
    Control& under = ctl("rectangle_under");
    const double a = over.height(), b = under.top();
    const double c = kBands[std::size_t(k)].overBottom, d = kBands[std::size_t(k)].underTop;
    frames(kBandFrames, kFrameWait, [&](int i) {
        over.setHeight(anim::lerp(a, c, kBandFrames, i));
        under.setTop(anim::lerp(b, d, kBandFrames, i));
        under.setHeight(kBandFloor - under.top());
        setBarWidth(under.top() * kBarPerTwip);
    });
}

} // namespace slides
