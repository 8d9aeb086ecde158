/*
 * Builds a fixed table of twenty slide descriptions once and hands out entries by slide number.
 * buildTable fills slides 1 to 4 field by field and slides 5 to 20 through usual. It then sets the
 * titles, a second title for slide 7, and the furniture values that differ from the Furniture
 * defaults. slideSpec keeps the table in a function-local static that is built on the first call,
 * and it rejects numbers outside 1 to 20.
 */
#include "slides/slide_spec.h"

#include <array>
#include <stdexcept>

namespace slides {

using namespace platform;

namespace {

// Slides 5 ... 20 share one shape of table: animations 1 ... last - 1, restores 0 ... last - 2,
// the reset at 0.
SlideSpec usual(int n, OleColor back, std::int16_t last, std::int16_t floor = -1)
{
    SlideSpec s;
    s.number = n;
    s.background = back;
    s.start = 0;
    s.last = last;
    s.floor = floor;
    // For slide 6 (last 16) this gives next-step runs at 1 ... 15 and restores at 0 ... 14.
    s.nextRuns = {1, std::int16_t(last - 1)};
    s.backRuns = {0, std::int16_t(last - 2)};
    return s;
}

// Entry i describes slide i + 1. Every later index in this function follows that rule.
std::array<SlideSpec, 20> buildTable()
{
    std::array<SlideSpec, 20> t;

    SlideSpec s1;
    s1.number = 1;
    s1.background = sys::InactiveTitleBar;
    s1.start = -2;
    s1.last = 5;
    s1.floor = -1;
    s1.nextRuns = {-1, 4};
    s1.backRuns = {0, 3};
    t[0] = s1;

    SlideSpec s2;
    s2.number = 2;
    s2.background = col::Red;
    s2.start = 0;
    s2.last = 2;
    s2.floor = -1;
    s2.nextRuns = {1, 1};
    s2.backRuns = {0, 0};
    // This is the only entry in the table that clears resetsBar; every other slide keeps the
    // default true.
    s2.resetsBar = false;
    t[1] = s2;

    SlideSpec s3;
    s3.number = 3;
    s3.background = col::Green;
    s3.start = -1;
    s3.last = 6;
    s3.floor = -1;
    s3.nextRuns = {0, 5};
    s3.backRuns = {-1, 5};
    t[2] = s3;

    SlideSpec s4;
    s4.number = 4;
    s4.background = sys::ActiveTitleBar;
    s4.start = -1;
    s4.last = 40;
    s4.floor = -1;
    s4.nextRuns = {0, 40};
    s4.backRuns = {-1, 39};
    // Positional initialisation follows the member order of Furniture: progressLeft 120,
    // progressTop 9840, lineY 9750, footerLeft 10290, footerTop 9810, then the colour. Reordering
    // the struct's fields would silently move these values.
    s4.furniture = {120, 9840, 9750, 10290, 9810, sys::WindowText};
    t[3] = s4;

    // Slide 5 is the only usual slide given floor 0; the rest keep the default -1.
    t[4] = usual(5, 0x0000A0FFu, 6, 0);
    t[4].nextRuns = {1, 5};
    t[4].backRuns = {0, 4};
    t[5] = usual(6, 0x004FB9FFu, 16);
    t[6] = usual(7, 0x00400000u, 7);
    t[7] = usual(8, 0x0080FF80u, 5);
    t[8] = usual(9, 0x000058FDu, 10);
    t[9] = usual(10, 0x00808080u, 8);
    t[10] = usual(11, 0x000058FDu, 6);
    t[11] = usual(12, 0x00808080u, 14);
    t[12] = usual(13, 0x00400000u, 13);
    t[13] = usual(14, 0x004FB9FFu, 16);
    t[14] = usual(15, 0x0080FF80u, 24);
    t[15] = usual(16, sys::ActiveTitleBar, 9);
    t[16] = usual(17, col::Red, 22);
    t[17] = usual(18, 0x0000A0FFu, 32);
    t[18] = usual(19, sys::InactiveTitleBar, 25);
    t[19] = usual(20, col::Green, 9);

    const QString heuristics = QStringLiteral("Ευρετικές μέθοδοι (heuristics)");
    const QString titles[20] = {
        QStringLiteral("Τετραγωνικό Πρόβλημα Ανάθεσης - Εισαγωγή"),
        QStringLiteral("Τετραγωνικό Πρόβλημα Ανάθεσης - Εφαρμογές"),
        QStringLiteral("Τετραγωνικό Πρόβλημα Ανάθεσης - Διατυπώσεις"),
        QStringLiteral("Μέθοδοι εύρεσης της ακριβούς λύσης (exact solution methods)"),
        QStringLiteral("Μέθοδοι εύρεσης της ακριβούς λύσης (exact solution methods)"),
        heuristics + QStringLiteral(" - Τοπική αναζήτηση"),
        heuristics,
        heuristics,
        heuristics + QStringLiteral(" - Γενετικοί αλγόριθμοι"),
        heuristics + QStringLiteral(" - Συστήματα μυρμηγκιών"),
        heuristics,
        heuristics + QStringLiteral(" - GRASP"),
        QStringLiteral("Απληστία εισόδου (greedy in) - Απληστία εξόδου (greedy out)"),
        QStringLiteral("Αναπαράσταση των δεδομένων του προβλήματος"),
        QStringLiteral("Σημασία των στοιχείων του πίνακα C"),
        QStringLiteral("Το QAP ως n^2 LAP"),
        QStringLiteral("Η απληστία εξόδου ως μια maxmin μέθοδος"),
        QStringLiteral("Σπειροειδής διάσχιση"),
        QStringLiteral("Περιγραφή του αλγορίθμου"),
        QStringLiteral("Αριθμητικά αποτελέσματα"),
    };
    // The titles array is in slide order, so titles[i] lands on slide i + 1 like the table.
    for (std::size_t i = 0; i < 20; ++i) t[i].title = titles[i];
    // Slide 7 reached by previous-slide names the construction methods.
    t[6].titleByPrevious = heuristics + QStringLiteral(" - Κατασκευαστικές μέθοδοι (construction methods - CM)");

    // Furniture exceptions and the white footers on dark slides.
    t[5].furniture.footerLeft = 10290;
    // Slides 6 and 14 take the same footerLeft as slide 4, 60 twips left of the default 10350.
    t[13].furniture.footerLeft = 10290;
    // Slide 7 moves the progress bar, line and footer up together by 30 twips: 9855 to 9825, 9780
    // to 9750, 9840 to 9810.
    t[6].furniture.progressTop = 9825;
    t[6].furniture.lineY = 9750;
    t[6].furniture.footerTop = 9810;
    // Slide 8 moves the same three values up by 210 twips each: 9855 to 9645, 9780 to 9570, 9840
    // to 9630.
    t[7].furniture.progressTop = 9645;
    t[7].furniture.lineY = 9570;
    t[7].furniture.footerTop = 9630;
    // These are slide numbers, turned into indices by n - 1, so t[4], t[6] and t[12] get the white
    // footer.
    for (int n : {5, 7, 13}) t[std::size_t(n - 1)].furniture.footerColor = col::White;
    return t;
}

} // namespace

const SlideSpec& slideSpec(int n)
{
    // A function-local static is initialised once, on the first call, and C++ makes that
    // initialisation thread-safe.
    static const std::array<SlideSpec, 20> table = buildTable();
    // The range is checked before indexing. For example, 0 or 21 throws instead of reading outside
    // the array.
    if (n < 1 || n > 20) throw std::out_of_range("slideSpec: no slide " + std::to_string(n));
    // The reference points into the static table and stays valid for the rest of the program.
    return table[std::size_t(n - 1)];
}

} // namespace slides
