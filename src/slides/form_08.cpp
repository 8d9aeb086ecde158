#include "slides/form_08.h"

#include <array>

namespace slides {

using namespace platform;

namespace {

const std::array<QString, 4> kTabuComponents = {
    QStringLiteral("δομή της γειτονιάς (neighborhood structure)"),
    QStringLiteral("κινήσεις (moves)"),
    QStringLiteral("λίστα ταμπού (tabu list)"),
    QStringLiteral("κριτήριο φιλοδοξίας (aspirations criterion)"),
};
const std::array<QString, 2> kAnnealingAnalogy = {
    QStringLiteral("Οι εφικτές λύσεις του συνδυαστικού προβλήματος βελτιστοποίησης αντιστοιχούν στις "
                   "καταστάσεις του φυσικού συστήματος."),
    QStringLiteral("Οι τιμές της αντικειμενικής συνάρτησης του προβλήματος αντιστοιχούν στην ενέργεια των "
                   "καταστάσεων του φυσικού συστήματος."),
};

// Where the bullets and the typed labels stand: four tabu search components, then the two
// correspondences of the annealing analogy.
struct Item {
    int dotLeft, dotTop;
    int left, top, width, height;
};
constexpr std::array<Item, 6> kItems = {{
    {720, 3120, 1080, 3060, 7515, 345},
    {720, 3510, 1080, 3450, 7515, 345},
    {720, 3900, 1080, 3840, 5415, 345},
    {720, 4290, 1080, 4230, 5415, 345},
    {600, 8010, 960, 7950, 11715, 705},
    {600, 8790, 960, 8730, 11715, 705},
}};

// Bar widths that the steps and their undoing set.
constexpr int kBarFull = 10125;
constexpr int kBarAfterTabuSearch = 2500;
constexpr int kBarBeforeAnalogy = 6905;

// Black Times New Roman text on the light background.
Control& text(Control& c, double size, bool bold = false)
{
    return c.setOpaque(false).setForeColor(col::Black).setFont(kTimes, size, bold);
}

} // namespace

Form08::Form08(shell::Lecture& lecture) : SlideForm(lecture, slideSpec(8)) {}

void Form08::buildControls(Layout& L) const
{
    text(L.label("lbl_tabuSearch", 1305, -30, 10545, 555, QStringLiteral("Ταμπού αναζήτηση (tabu search - TS)")),
         20.25, true)
        .setAlignment(Align::Center);
    text(L.label("lbl_textTS", 240, 510, 12615, 2505,
                 QStringLiteral("Στην ταμπού αναζήτηση η βασική ιδέα είναι ο περιορισμός των κατευθύνσεων "
                                "αναζήτησης σε κάθε βήμα της επανάληψης, ώστε να επιτευχθεί η εύρεση καλής λύσης με "
                                "αποδοτικό τρόπο. Η μέθοδος \"θυμάται\" ποιες λύσεις έχουν ήδη αναζητηθεί, ώστε να "
                                "υπολογίσει τις πιο υποσχόμενες κατευθύνσεις αναζήτησης. Με τον τρόπο αυτό όχι μόνο "
                                "η τοπικότητα της γειτονιάς, αλλά και η μνήμη της μεθόδου καθοδηγούν την "
                                "αναζήτηση.")),
         18);
    const auto dots = [&L](int from, int to) {
        for (int k = from; k <= to; ++k) {
            const Item& it = kItems[std::size_t(k)];
            L.shape({"dot", k}, ShapeType::Circle, it.dotLeft, it.dotTop, 225, 225)
                .setBorderStyle(border::None)
                .setFillStyle(fill::Solid)
                .setFillColor(col::Black);
        }
    };
    const auto typedLabels = [&L](int from, int to) {
        for (int k = from; k <= to; ++k) {
            const Item& it = kItems[std::size_t(k)];
            text(L.label({"lbl_characteristics", k}, it.left, it.top, it.width, it.height), 15.75);
        }
    };
    dots(0, 3);
    typedLabels(0, 3);
    text(L.label("lbl_simulatedAnnealing", 1305, 4800, 10545, 555,
                 QStringLiteral("Προσομοίωση ισχυροποίησης (simulated annealing - SA)")),
         20.25, true)
        .setAlignment(Align::Center);
    text(L.label("lbl_textSA", 300, 5400, 12615, 2505,
                 QStringLiteral("Είναι μια μέθοδος τοπικής αναζήτησης, η οποία αξιοποιεί την αναλογία που υπάρχει "
                                "μεταξύ των προβλημάτων συνδυαστικής βελτιστοποίησης και των προβλημάτων της "
                                "στατιστικής μηχανικής (statistical mechanics). Ο αλγόριθμος Metropolis "
                                "εφαρμοζόμενος για την προσομοίωση της συμπεριφοράς φυσικών συστημάτων υψηλής "
                                "ενέργειας, μπορεί να χρησιμοποιηθεί ως ευριστική μέθοδος για την επίλυση "
                                "συνδιαστικών προβλημάτων βελτιστοποίησης.")),
         18);
    dots(4, 5);
    typedLabels(4, 5);
}

Script Form08::script()
{
    return {
        {1, {[this] { showTabuSearch(); }, reset()}},
        {2, {[this] { typeTabuComponents(); }, [this] { hideTabuComponents(); }}},
        {3, {[this] { showSimulatedAnnealing(); }, [this] { hideSimulatedAnnealing(); }}},
        {4, {[this] { typeAnnealingAnalogy(); }, [this] { hideAnnealingAnalogy(); }}},
    };
}

void Form08::showTabuSearch()
{
    showAll({&ctl("lbl_tabuSearch"), &ctl("lbl_textTS")});
    widenBar(2500);
}

void Form08::typeTabuComponents()
{
    for (int k = 0; k < 4; ++k) typeCharacteristic(k, kTabuComponents[std::size_t(k)], 15);
}

void Form08::showSimulatedAnnealing()
{
    showAll({&ctl("lbl_simulatedAnnealing"), &ctl("lbl_textSA")});
    widenBar(2500);
}

void Form08::typeAnnealingAnalogy()
{
    for (int k = 4; k < 6; ++k) typeCharacteristic(k, kAnnealingAnalogy[std::size_t(k - 4)], 12);
    setBarWidth(kBarFull);
}

void Form08::hideTabuComponents()
{
    hideCharacteristics(0, 3);
    // Set, not subtracted: the bar stands 15 short of where the first step left it.
    setBarWidth(kBarAfterTabuSearch);
}

void Form08::hideSimulatedAnnealing()
{
    hideAll({&ctl("lbl_simulatedAnnealing"), &ctl("lbl_textSA")});
    widenBar(-2500);
}

void Form08::hideAnnealingAnalogy()
{
    hideCharacteristics(4, 5);
    setBarWidth(kBarBeforeAnalogy);
}

void Form08::typeCharacteristic(int k, const QString& s, double perLetter)
{
    ctl("dot", k).show();
    typeText(ctl("lbl_characteristics", k), s, 0.5, [this, perLetter](int) { widenBar(perLetter); });
}

void Form08::hideCharacteristics(int from, int to)
{
    for (int k = from; k <= to; ++k) {
        ctl("dot", k).hide();
        // Cleared as well as hidden: the next pass types them again from empty captions.
        ctl("lbl_characteristics", k).hide().setText({});
    }
}

} // namespace slides
