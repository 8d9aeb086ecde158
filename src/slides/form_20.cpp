/*
 * Builds slide 20's heading, five findings and three charts, and scripts eight steps that bring
 * them in one at a time. The typed steps go through finding, which pairs typeFinding (letter by
 * letter, the bar widening 25 a letter) with a way back that hides the label and sets the bar to a
 * stored width. The chart steps use the shared reveal rows. Each stored width must equal the width
 * the forward typing reaches at the step before, or stepping back and forward again leaves the bar
 * somewhere else.
 */
#include "slides/form_20.h"

namespace slides {

using namespace platform;

namespace {

const QString kQaplib = QStringLiteral("QAPLIB: Η βιβλιοθήκη στιγμιότυπων του QAP");
const QString kFindings[5] = {
    QStringLiteral("Ο αλγόριθμος δοκιμάστηκε σε ένα μεγάλο πλήθος στιγμιότυπων από την QAPLIB"),
    QStringLiteral("Στις περισσότερες περιπτώσεις βρήκε την καλύτερη λύση"),
    QStringLiteral("απόκλιση = (λύση που βρέθηκε - βέλτιστη λύση) / λύση που βρέθηκε"),
    QStringLiteral("σχέση μέσου όρου απόκλισης και παραμέτρου a"),
    QStringLiteral("βαθμός βελτίωσης της καλύτερης λύσης από τη φάση διάσχισης στη φάση επανάληψης"),
};

// Where the texts stand.
struct Place {
    int left, top, width, height;
};
// Indexed like kFindings: entry k places the label lbl_text k.
constexpr Place kFindingPlaces[5] = {
    {60, 600, 13035, 465}, {60, 1050, 13035, 465}, {60, 1530, 13035, 465}, {60, 3360, 3075, 1245}, {60, 6930, 3075, 2055},
};

// Every letter typed widens the bar by this much.
constexpr double kBarPerLetter = 25;
// Widths the ways back set: each the width the forward pass reached at the step before.
constexpr int kBarAfterHeading = 1040;
constexpr int kBarAfterFinding0 = 2865;
constexpr int kBarAfterFinding1 = 4190;
constexpr int kBarAfterFinding2 = 5790;
constexpr int kBarAfterDeviationChart = 7365;
constexpr int kBarAfterFinding4 = 9315;
// The full width of the progress labels built by the slide base, reached at step 8.
constexpr int kBarFull = 10125;

const Look kText{.size = 18, .bold = true, .colour = col::Black};

} // namespace

Form20::Form20(shell::Lecture& lecture) : SlideForm(lecture, slideSpec(20)) {}

void Form20::buildControls(Layout& L) const
{
    text(L.label("lbl_qaplib", 120, 60, 7635, 465, kQaplib), kText).setUnderline(true);
    for (int k = 0; k < 5; ++k) {
        const Place& at = kFindingPlaces[k];
        text(L.label({"lbl_text", k}, at.left, at.top, at.width, at.height, kFindings[k]), kText);
    }
    // The charts, drawn from the experiment's results.
    L.picture("image1", 3210, 2070, 8520, 4170);
    L.picture("image2", 3210, 6330, 4140, 3360);
    L.picture("image3", 7590, 6330, 4140, 3360);
}

// Step 1: the heading; 2-5: the four findings; 6: the deviation chart; 7: the improvement text;
// 8: the two improvement charts, the bar then full.
Script Form20::script()
{
    // Step 1's way back is the on-load reset. Step 6 moves the bar with widen, so going back
    // narrows it by the same 500 instead of setting a stored width.
    return {
        {1, named(u"η βιβλιοθήκη QAPLIB", {[this] { typeFinding("lbl_qaplib", -1, kQaplib); }, reset()})},
        {2, named(u"δοκιμές σε στιγμιότυπα της QAPLIB", finding("lbl_text", 0, kFindings[0], kBarAfterHeading))},
        {3, named(u"βρήκε την καλύτερη λύση", finding("lbl_text", 1, kFindings[1], kBarAfterFinding0))},
        {4, named(u"ο ορισμός της απόκλισης", finding("lbl_text", 2, kFindings[2], kBarAfterFinding1))},
        {5, named(u"απόκλιση και παράμετρος a", finding("lbl_text", 3, kFindings[3], kBarAfterFinding2))},
        {6, named(u"το διάγραμμα της απόκλισης", reveal({"image1"}, widen(500)))},
        {7, named(u"βελτίωση στη φάση επανάληψης", finding("lbl_text", 4, kFindings[4], kBarAfterDeviationChart))},
        {8, named(u"τα διαγράμματα της βελτίωσης", reveal({"image2", "image3"}, setTo(kBarFull, kBarAfterFinding4)))},
    };
}

void Form20::typeFinding(const char* name, int index, const QString& text)
{
    // Waits half a hundredth a letter, and with the default bar order the bar widens before each
    // wait.
    typeText(ctl(name, index), text, 0.5, [this](int) { widenBar(kBarPerLetter); });
}

Step Form20::finding(const char* name, int index, const QString& text, int barBefore)
{
    // The name is captured as a pointer, so it must outlive the script; the string literals passed
    // here do.
    return {[this, name, index, text] { typeFinding(name, index, text); },
            [this, name, index, barBefore] {
                ctl(name, index).hide();
                // The width is set outright, not narrowed letter by letter, so the bar lands on
                // the same width wherever it stood.
                setBarWidth(barBefore);
            }};
}

} // namespace slides
