#include "slides/form_11.h"

#include <array>

namespace slides {

using namespace platform;

namespace {

// The three points typed at step 3: a bullet and its label each.
struct Point {
    int dotTop;
    int left, top, width, height;
    const char* text;
};
constexpr std::array<Point, 3> kPoints = {{
    {4440, 690, 4320, 8025, 465, "οι νευρώνες αναπαριστούνται από μία δομή πίνακα"},
    {4890, 690, 4740, 12405, 825,
     "η συνάρτηση ενέργειας επιλέγεται έτσι ώστε η μικρότερη τιμή της να αντιστοιχεί στο ολικό ελάχιστο της "
     "αντικειμενικής συνάρτησης του προβλήματος"},
    {5670, 690, 5520, 12075, 885,
     "εισαγωγή επιπρόσθετων όρων στη συνάρτηση ενέργειας, οι οποίοι θα \"τιμωρούν\" την παράβαση των περιορισμών "
     "του προβλήματος"},
}};
constexpr int kDotLeft = 300;

// Bar amounts and the width that the way back to step 2 sets.
constexpr double kBarPerLetter = 10;
constexpr int kBarAfterHopfield = 4000;

// Black bold Times New Roman on the orange background.
const Look kHeading{.size = 20.25, .bold = true, .colour = col::Black, .align = Align::Center};
const Look kText{.size = 18, .bold = true, .colour = col::Black};
const Look kCentred{.size = 18, .bold = true, .colour = col::Black, .align = Align::Center};

} // namespace

Form11::Form11(shell::Lecture& lecture) : SlideForm(lecture, slideSpec(11)) {}

void Form11::buildControls(Layout& L) const
{
    text(L.label("lbl_neuralNetworks", 1298, 0, 10545, 555, QStringLiteral("Νευρωνικά δίκτυα (neural networks - NN)")),
         kHeading);
    text(L.label("lbl_textNN", 300, 690, 12555, 885,
                 QStringLiteral("Τα νευρωνικά δίκτυα εμπνέυστηκαν από τη λειτουργία του ανθρώπινου εγκεφάλου. "
                                "Αποτελούνται από νευρώνες και συνάψεις μεταξύ αυτών.")),
         kText);
    text(L.label("lbl_hopfield", 2610, 1710, 4185, 2445,
                 QStringLiteral("Νευρωνικά Δίκτυα Hopfield. Το κύριο χαρακτηριστικό τους είναι η παρουσία "
                                "ανάδρασης (feedback) μεταξύ κάθε ζεύγους νευρώνων.")),
         kText);
    L.picture("image_hopfield", 7530, 1530, 2700, 2820);
    for (int k = 0; k < 3; ++k)
        bullet(L.shape({"dot", k}, ShapeType::Circle, kDotLeft, kPoints[std::size_t(k)].dotTop, 225, 225), Bullet{col::Black});
    for (int k = 0; k < 3; ++k) {
        const Point& pt = kPoints[std::size_t(k)];
        text(L.label({"lbl_characteristics", k}, pt.left, pt.top, pt.width, pt.height, QString::fromUtf8(pt.text)),
             kText);
    }
    text(L.label("lbl_chaoticOptimization", 1305, 6750, 10545, 555,
                 QStringLiteral("Χαοτική βελτιστοποίηση (Chaotic optimization - CO)")),
         kHeading);
    text(L.label("lbl_textChaos", 300, 7260, 12555, 525,
                 QStringLiteral("στοχαστική συμπεριφορά που εκδηλώνεται σε ένα ντετερμινιστικό σύστημα")),
         kCentred);
    text(L.label("lbl_textCO", 150, 7800, 12555, 1635,
                 QStringLiteral("Η είσοδος κάθε νευρώνα περιγράφεται από μια χαοτική συνάρτηση. Η έξοδος του "
                                "νευρώνα να είναι πολύ ευπαθής σε μικρές αλλαγές της εισόδου του. Η χαοτική αυτή "
                                "συμπεριφορά του κάθε νευρώνα δίνει στο σύνολο του νευρωνικού δικτύου τη "
                                "δυνατότητα να διαφεύγει από τοπικά ελάχιστα της περιοχής αναζήτησης.")),
         kText);
}

// Step 1: neural networks; 2: Hopfield networks and their diagram; 3: how a Hopfield network
// represents the problem, three points typed; 4: chaotic optimisation; 5: chaotic neurons, the
// bar then full.
Script Form11::script()
{
    return {
        {1, named(u"νευρωνικά δίκτυα", reveal({"lbl_neuralNetworks", "lbl_textNN"}, widen(2000), reset()))},
        {2, named(u"δίκτυα Hopfield", reveal({"lbl_hopfield", "image_hopfield"}, widen(2000)))},
        {3, named(u"το πρόβλημα σε δίκτυο Hopfield",
                  {[this] { typeHopfieldMapping(); }, [this] { hideHopfieldMapping(); }})},
        {4, named(u"χαοτική βελτιστοποίηση", reveal({"lbl_chaoticOptimization", "lbl_textChaos"}, widen(2000)))},
        {5, named(u"χαοτικοί νευρώνες", reveal({"lbl_textCO"}, widen(1010)))},
    };
}

void Form11::typeHopfieldMapping()
{
    for (int k = 0; k < 3; ++k) {
        // Each label holds its whole text again once typed, so every pass types the same text.
        Control& label = ctl("lbl_characteristics", k);
        typeBullet(ctl("dot", k), label, QString(label.text()), kBarPerLetter);
    }
}

void Form11::hideHopfieldMapping()
{
    for (int k = 0; k < 3; ++k) {
        ctl("dot", k).hide();
        ctl("lbl_characteristics", k).hide();
    }
    setBarWidth(kBarAfterHopfield);  // set, not narrowed: 15 short of where step 2 left it
}

} // namespace slides
