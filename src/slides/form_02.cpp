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

} // namespace

Form02::Form02(shell::Lecture& lecture) : SlideForm(lecture, slideSpec(2)) {}

void Form02::buildControls(Layout& L) const
{
    // The bullets, one row per application, 780 apart.
    for (int i = 0; i < kItems; ++i)
        L.shape({"dot", i}, ShapeType::Circle, 360, 270 + 780 * i, 195, 195)
            .setFillStyle(fill::Solid)
            .setFillColor(col::Black);

    // The application texts. Each box is 840 high on a pitch of 780, so a box overlaps the top
    // of the one below it; every box lies above the next one down, so that the second line of a
    // long item keeps its descenders.
    for (int i = kItems - 1; i >= 0; --i)
        L.textBox({"txt", i}, i == 0 ? 840 : 810, 150 + 780 * i, 12195, 840, QStringLiteral("txt"))
            .setBorderStyle(border::None)
            .setMultiLine(true)
            .setBackColor(col::Red)
            .setFont(kTimes, 18, true);
}

void Form02::onReset()
{
    for (Control* t : array(QStringLiteral("txt"))) t->setText({});
}

Script Form02::script()
{
    return {
        {1, {[this] { showTexts(); }, reset()}},
    };
}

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
