/*
 * Builds and scripts slide 8: a tabu search heading and paragraph with four bulleted components,
 * then a simulated annealing heading and paragraph with two bulleted correspondences. The bullet
 * labels are laid out empty from kItems. Their words sit in kTabuComponents and kAnnealingAnalogy
 * and reach the labels only when typeItems types them during a step. On the way back, hideItems
 * untypes the same index range. Items 0..3 belong to tabu search and 4..5 to annealing, so every
 * caller uses this one shared numbering.
 */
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
// Entry k gives the places of dot(k) and lbl_characteristics(k). The two analogy items are wider
// and about twice as tall as the four component items.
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
// The undo of step 2 and both directions of step 4 set these absolute widths. The bar therefore
// lands on the same value however many letters were typed.
constexpr int kBarAfterTabuSearch = 2500;
constexpr int kBarBeforeAnalogy = 6905;

// Black Times New Roman text on the light background.
const Look kHeading{.size = 20.25, .bold = true, .colour = col::Black, .align = Align::Center};
const Look kParagraph{.size = 18, .colour = col::Black};
const Look kItemText{.size = 15.75, .colour = col::Black};
const Bullet kBullet{col::Black};

} // namespace

Form08::Form08(shell::Lecture& lecture) : SlideForm(lecture, slideSpec(8)) {}

void Form08::buildControls(Layout& L) const
{
    text(L.label("lbl_tabuSearch", 1305, -30, 10545, 555, QStringLiteral("Ταμπού αναζήτηση (tabu search - TS)")),
         kHeading);
    text(L.label("lbl_textTS", 240, 510, 12615, 2505,
                 QStringLiteral("Στην ταμπού αναζήτηση η βασική ιδέα είναι ο περιορισμός των κατευθύνσεων "
                                "αναζήτησης σε κάθε βήμα της επανάληψης, ώστε να επιτευχθεί η εύρεση καλής λύσης με "
                                "αποδοτικό τρόπο. Η μέθοδος \"θυμάται\" ποιες λύσεις έχουν ήδη αναζητηθεί, ώστε να "
                                "υπολογίσει τις πιο υποσχόμενες κατευθύνσεις αναζήτησης. Με τον τρόπο αυτό όχι μόνο "
                                "η τοπικότητα της γειτονιάς, αλλά και η μνήμη της μεθόδου καθοδηγούν την "
                                "αναζήτηση.")),
         kParagraph);
    // Both lambdas take inclusive ranges into kItems, so dots(0, 3) makes four bullets. Their
    // names must match the indices that typeItems and hideItems use later.
    const auto dots = [&L](int from, int to) {
        for (int k = from; k <= to; ++k) {
            const Item& it = kItems[std::size_t(k)];
            bullet(L.shape({"dot", k}, ShapeType::Circle, it.dotLeft, it.dotTop, 225, 225), kBullet);
        }
    };
    // The labels are created without text; typeItems later fills them from the text arrays.
    const auto typedLabels = [&L](int from, int to) {
        for (int k = from; k <= to; ++k) {
            const Item& it = kItems[std::size_t(k)];
            text(L.label({"lbl_characteristics", k}, it.left, it.top, it.width, it.height), kItemText);
        }
    };
    // Tabu items are laid out before the annealing heading and the analogy items after it,
    // matching the order of the steps.
    dots(0, 3);
    typedLabels(0, 3);
    text(L.label("lbl_simulatedAnnealing", 1305, 4800, 10545, 555,
                 QStringLiteral("Προσομοίωση ισχυροποίησης (simulated annealing - SA)")),
         kHeading);
    text(L.label("lbl_textSA", 300, 5400, 12615, 2505,
                 QStringLiteral("Είναι μια μέθοδος τοπικής αναζήτησης, η οποία αξιοποιεί την αναλογία που υπάρχει "
                                "μεταξύ των προβλημάτων συνδυαστικής βελτιστοποίησης και των προβλημάτων της "
                                "στατιστικής μηχανικής (statistical mechanics). Ο αλγόριθμος Metropolis "
                                "εφαρμοζόμενος για την προσομοίωση της συμπεριφοράς φυσικών συστημάτων υψηλής "
                                "ενέργειας, μπορεί να χρησιμοποιηθεί ως ευριστική μέθοδος για την επίλυση "
                                "συνδιαστικών προβλημάτων βελτιστοποίησης.")),
         kParagraph);
    dots(4, 5);
    typedLabels(4, 5);
}

// Step 1: the tabu search heading and paragraph; 2: its four components typed; 3: the annealing
// heading and paragraph; 4: the two correspondences of its analogy typed, the bar then full.
Script Form08::script()
{
    return {
        {1, named(u"ταμπού αναζήτηση", reveal({"lbl_tabuSearch", "lbl_textTS"}, widen(2500), reset()))},
        {2, named(u"γειτονιά, κινήσεις, λίστα ταμπού, φιλοδοξία",
                  {[this] { typeItems(0, kTabuComponents, 15); },
                   [this] {
                       hideItems(0, 3);
                       setBarWidth(kBarAfterTabuSearch);  // set, not narrowed: 15 short of where step 1 left it
                   }})},
        {3, named(u"προσομοίωση ισχυροποίησης", reveal({"lbl_simulatedAnnealing", "lbl_textSA"}, widen(2500)))},
        {4, named(u"λύσεις ως καταστάσεις, τιμές ως ενέργεια",
                  {[this] {
                       // Typing widens the bar by 12 per letter, then setBarWidth replaces that
                       // sum with the full width. The final width does not depend on the length of
                       // the texts.
                       typeItems(4, kAnnealingAnalogy, 12);
                       setBarWidth(kBarFull);
                   },
                   [this] {
                       // Restores a fixed width rather than narrowing by what the typing added,
                       // since the forward step ended at an absolute width.
                       hideItems(4, 5);
                       setBarWidth(kBarBeforeAnalogy);
                   }})},
    };
}

template <std::size_t N>
void Form08::typeItems(int first, const std::array<QString, N>& texts, double barPerLetter)
{
    // Item k is first + i. For typeItems(4, kAnnealingAnalogy, 12), i = 0 types into item 4 and i
    // = 1 into item 5, so first + N - 1 must stay within 0..5.
    for (std::size_t i = 0; i < N; ++i) {
        const int k = first + int(i);
        typeBullet(ctl("dot", k), ctl("lbl_characteristics", k), texts[i], barPerLetter);
    }
}

void Form08::hideItems(int from, int to)
{
    // The range is inclusive and should match the one the paired typeItems call covered. For
    // example, hideItems(4, 5) undoes typeItems(4, ...) with its two texts.
    for (int k = from; k <= to; ++k) untypeBullet(ctl("dot", k), ctl("lbl_characteristics", k));
}

} // namespace slides
