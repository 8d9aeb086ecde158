#include "slides/form_02.h"

#include <array>
#include <cmath>

namespace slides {

using namespace platform;

namespace {

constexpr int kItems = 12;

const std::array<QString, kItems> kApplications = {
    QStringLiteral("εντοπισμός συνόλου αδιαίρετων οικονομικών εργασιών"),
    QStringLiteral("προγραμματισμό και χρονοπρογραμματισμό ενεργειών (scheduling)"),
    QStringLiteral("κατασκευή υπολογιστών (computer manufacturing)"),
    QStringLiteral("ανάπτυξη παράλληλων και κατανεμημένων υπολογιστικών συστημάτων (parallel and distributed "
                   "computer systems)"),
    QStringLiteral("στατιστική ανάλυση δεδομένων (statistical data analysis)"),
    QStringLiteral("διαβάθμιση αρχαιολογικών δεδομένων (ranking of archeological data)"),
    QStringLiteral("επικοινωνία διαδικασιών (process communications)"),
    QStringLiteral("διευθέτηση των καλωδίων σε ηλεκτρονικά ταμπλό (backboard wiring)"),
    QStringLiteral("ζυγοστάθμιση τουρμπίνων (turbine balancing)"),
    QStringLiteral("σχεδίαση πανεπιστημιουπόλεων, κατασκηνώσεων και στρατοπέδων (campus and camp planning)"),
    QStringLiteral("σχεδίαση πληκτρολογίων δακτυλογράφησης (typewriter keyboard designs)"),
    QStringLiteral("ανάλυση χημικών αντιδράσεων (analyzing chemical reactions)"),
};

constexpr double kBarPerLetter = 13.46;  // 752 letters fill the bar to 10121
constexpr double kLetterWait = 0.5;
constexpr double kItemPause = 25;

// Bold Times New Roman on the slide's red, behind black bullets.
const Look kApplication{.size = 18, .bold = true, .colour = sys::WindowText};
const Bullet kBullet{.colour = col::Black, .outlined = true};

} // namespace

Form02::Form02(shell::Lecture& lecture) : SlideForm(lecture, slideSpec(2)) {}

void Form02::buildControls(Layout& L) const
{
    // The bullets, one row per application, 780 apart.
    for (int i = 0; i < kItems; ++i) bullet(L.shape({"dot", i}, ShapeType::Circle, 360, 270 + 780 * i, 195, 195), kBullet);

    // The application texts. Each box is 840 high on a pitch of 780, so a box overlaps the top
    // of the one below it; every box lies above the next one down, so that the second line of a
    // long item keeps its descenders.
    for (int i = kItems - 1; i >= 0; --i)
        textBox(L.textBox({"txt", i}, i == 0 ? 840 : 810, 150 + 780 * i, 12195, 840, QStringLiteral("txt")),
                kApplication, spec().background);
}

void Form02::onReset()
{
    for (Control* t : array(QStringLiteral("txt"))) t->setText({});
}

// Step 1: the twelve applications typed; its way back is the reset, which empties them.
Script Form02::script()
{
    return {
        {1, named(u"οι δώδεκα εφαρμογές", {[this] { showTexts(); }, reset()})},
    };
}

// Each application behind its bullet, letter by letter, and a pause after it; the bar is set
// to the letters typed so far times 13.46, cut to whole twips.
void Form02::showTexts()
{
    double x = 0;
    for (int i = 0; i < kItems; ++i) {
        ctl("dot", i).show();
        typeText(ctl("txt", i), kApplications[std::size_t(i)], kLetterWait, [&](int) {
            x += kBarPerLetter;
            setBarWidth(std::trunc(x));
        });
        waitHundredths(kItemPause);
    }
}

} // namespace slides
