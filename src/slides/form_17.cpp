/*
 * Builds and plays slide 17: the greedy solution of a 5 × 5 LAP worked by hand, then compared with
 * the maxmin view and a randomised view. buildControls places 136 numbered cells: five copies of
 * the matrix, its ten line minima and their maximum. It also places the sentence bullets, the
 * equivalence paragraph, two ratings and the texts on chance. script pairs each of 21 steps with a
 * forward and a backward action. Helpers show, mark, hide or unmark cells while widening or
 * narrowing the progress bar in step. Backward actions either subtract what the forward action
 * added or set a recorded absolute bar width.
 */
#include "slides/form_17.h"

#include <array>

namespace slides {

using namespace platform;

namespace {

// The LAP matrix, row by row, and its copies with every row and every column sorted.
constexpr int kA[5][5] = {
    {21, 12, 18, 27, 24}, {35, 20, 30, 45, 40}, {14, 8, 12, 18, 16}, {7, 4, 6, 9, 8}, {28, 16, 24, 36, 32},
};
constexpr int kRowsSorted[5][5] = {
    {12, 18, 21, 24, 27}, {20, 30, 35, 40, 45}, {8, 12, 14, 16, 18}, {4, 6, 7, 8, 9}, {16, 24, 28, 32, 36},
};
constexpr int kColumnsSorted[5][5] = {
    {7, 4, 6, 9, 8}, {14, 8, 12, 18, 16}, {21, 12, 18, 27, 24}, {28, 16, 24, 36, 32}, {35, 20, 30, 45, 40},
};
constexpr int kRowMinima[5] = {12, 20, 8, 4, 16};
constexpr int kColumnMinima[5] = {7, 4, 6, 9, 8};
// The largest of the ten minima is 20, row 2's minimum. It is also the value left as the only
// undeleted one of row 2 once steps 4 and 6 have deleted the larger values.
constexpr int kMaxminValue = 20;

// Where the copies stand: the first copy at the top left, the second below it with the minima
// beside and below, the third to the right with the rows-sorted copy beside it and the
// columns-sorted copy below.
constexpr int kPitch = 480;
constexpr int kCell = 495;
constexpr int kFirstLeft = 240, kFirstTop = 240;
constexpr int kSecondTop = 4830;
// The row minima sit at x 2790, just right of the second copy's right edge at 240 + 4 × 480 + 495
// = 2655. The column minima sit at y 7380, just below its bottom edge at 7245. The maxmin takes
// the corner where that column and that row meet.
constexpr int kMinimaLeft = 2790, kMinimaTop = 7380;
constexpr int kThirdLeft = 8010;
constexpr int kRowsSortedLeft = 10530;
constexpr int kColumnsSortedTop = 7320;

// The frames of the three copies, line_lap(0 ... 11).
struct FrameLine {
    int index, x1, y1, x2, y2;
};
constexpr std::array<FrameLine, 12> kFrames = {{
    {0, 210, 240, 210, 2640},
    {1, 2670, 240, 2670, 2640},
    {2, 240, 210, 2640, 210},
    {3, 240, 2670, 2640, 2670},
    {4, 240, 7260, 2640, 7260},
    {5, 240, 4800, 2640, 4800},
    {6, 2670, 4830, 2670, 7230},
    {7, 210, 4830, 210, 7230},
    {8, 8010, 7260, 10410, 7260},
    {9, 8010, 4800, 10410, 4800},
    {10, 10440, 4830, 10440, 7230},
    {11, 7980, 4830, 7980, 7230},
}};

const std::array<QString, 4> kSentences = {
    QStringLiteral("τα στοιχεία ταξινομούνται σε μη φθίνουσα σειρά"),
    QStringLiteral("επαναληπτικά, διαγράφεται το μεγαλύτερο στοιχείο"),
    QStringLiteral("αν το μεγαλύτερο στοιχείο,που έχει απομείνει, είναι το τελευταίο μιας γραμμής ή μιας στήλης "
                   "τότε δε διαγράφεται αλλά επιλέγεται να συμμετέχει στην άπληστη λύση"),
    QStringLiteral("το μέγεθος του προβλήματος μειώθηκε κατά μια μονάδα και η διαδικασία επαναλαμβάνεται στο νέο "
                   "υποπρόβλημα"),
};
// Each dot stands 120 below the top of its sentence. The third and fourth sentences are given
// taller labels so that their longer texts can wrap.
constexpr int kDotTops[4] = {210, 570, 930, 2070};
constexpr int kSentenceTops[4] = {90, 450, 810, 1950};
constexpr int kSentenceHeights[4] = {495, 495, 1275, 855};
const QString kEquivalent = QStringLiteral(
    "Η επαναληπτική διαγραφή των μεγαλύτερων στοιχείων του πίνακα του LAP μέχρι να φτάσει και η σειρά του "
    "τελευταίου μιας γραμμής ή μιας στήλης, ώστε αυτό να επιλεγεί, ισοδυναμεί με την απευθείας επιλογή του "
    "μεγαλύτερου στοιχείου μεταξύ των μικρότερων κάθε γραμμής και στήλης.");
const std::array<QString, 3> kRandomEvents = {
    QStringLiteral("Με την εισαγωγή της τύχης η πιθανότητα των παρακάτω ενδεχομένων δεν είναι πλέον μηδενική:"),
    QStringLiteral("Επιλογή ενός στοιχείου του συνόλου των μικρότερων που δεν έχει το μέγιστο κόστος."),
    QStringLiteral("Επιλογή ενός στοιχείου κάποιας γραμμής ή στήλης που δεν έχει το μικρότερο κόστος."),
};
constexpr std::array<Box, 3> kRandomEventBoxes = {{
    {3630, 4710, 4065, 1635},
    {3630, 6510, 3585, 1725},
    {3630, 8160, 3555, 1605},
}};

// The two ratings: labels and pictures (ticks, and a cross for "random" the first time).
struct Rating {
    // Each rating holds the boxes of its three word labels and of the three pictures beside them;
    // picture k is the control named names[k].
    Box greedy, adaptive, randomized;
    Box pictures[3];
    const char* names[3];
};
const std::array<Rating, 2> kRatings = {{
    {{870, 8010, 1605, 495},
     {870, 8580, 2385, 495},
     {870, 9150, 1605, 495},
     {{450, 8100, 255, 255}, {450, 8670, 255, 255}, {450, 9240, 270, 255}},
     {"Image1", "Image2", "Image3"}},
    {{10830, 7740, 1605, 495},
     {10830, 8310, 2625, 495},
     {10830, 8880, 1605, 495},
     {{10500, 7830, 255, 255}, {10500, 8400, 255, 255}, {10500, 8970, 255, 255}},
     {"Image4", "Image5", "Image6"}},
}};

// What the steps add to the bar, and the widths set on the way back.
constexpr double kBarPerCellShown = 20;
constexpr double kBarPerDeletion = 50;
constexpr double kBarSelect = 90;
constexpr double kBarPerEliminated = 50;
constexpr double kBarMaxmin = 120;
constexpr double kBarPerRating = 200;
constexpr double kBarPerRandomRating = 156.66;
constexpr double kBarPerSortedCell = 25;
constexpr double kBarPerMark = 5;
// These are the widths at which the forward steps leave the bar. For example, kBarAfterStep2 is
// 515 plus 20 for each of the 46 characters of the first sentence, which gives 1435. Adding 20 for
// each of the second sentence's 48 characters and 8 × 50 for step 4's deletions gives
// kBarAfterStep4, 2795.
constexpr int kBarAfterStep1 = 515;
constexpr int kBarAfterStep2 = 1435;
constexpr int kBarAfterStep4 = 2795;
constexpr int kBarAfterStep8 = 4071;
constexpr int kBarAfterStep9 = 4591;
constexpr int kBarAfterStep14 = 6553;
constexpr int kBarAfterStep20 = 9658;

// The waits, in hundredths of a second.
constexpr double kCellWait = 4.5;
constexpr double kMarkWait = 50;
constexpr double kSortedWait = 5;
constexpr double kCandidateWait = 25;
constexpr double kRatingWait = 100;

// The cells in the window-text colour (the first one black), the texts black.
const Look kCellLook{.size = 20.25, .bold = true, .colour = sys::WindowText, .align = Align::Center};
const Look kText{.size = 18, .bold = true, .colour = col::Black};

std::vector<int> range(int from, int to)  // from ... to, either way
{
    std::vector<int> out;
    // Both ends are included, and the step is −1 when from > to. So range(49, 25) yields 49, 48,
    // ..., 25, twenty-five values, and range(k, k) yields just k.
    for (int k = from; from <= to ? k <= to : k >= to; k += from <= to ? 1 : -1) out.push_back(k);
    return out;
}

} // namespace

Form17::Form17(shell::Lecture& lecture) : SlideForm(lecture, slideSpec(17)) {}

int Form17::rowSorted(int r, int j)
{
    constexpr int offset[5] = {-1, -2, 0, -4, -3};
    // Row r's five sorted values take indices 106 − 5(r − 1) ... 110 − 5(r − 1), so the rows fill
    // 110 down to 86. offset picks which of those five holds rank j. For example, row 2's smallest
    // is at 110 − 5 − 1 = 104 and its second smallest at 103.
    return 110 - 5 * (r - 1) + offset[j - 1];
}

int Form17::columnSorted(int m, int c)
{
    constexpr int first[5] = {120, 125, 135, 115, 130};
    // Rank m takes five indices that count down from first[m − 1] as column c goes from 1 to 5.
    // The five ranks cover 116-120, 121-125, 131-135, 111-115 and 126-130, which is 111 ... 135
    // together. For example, column 4's smallest is at 120 − 3 = 117.
    return first[m - 1] - (c - 1);
}

const std::vector<int>& Form17::deletedAtStep4()
{
    // The cells are listed in falling order of value, largest first, which is the order in which
    // the step-3 sentence deletes them.
    static const std::vector<int> cells = {8, 9, 23, 5, 24, 7, 20, 3};  // 45 40 36 35 32 30 28 27
    return cells;
}

const std::vector<int>& Form17::deletedAtStep6()
{
    // After these three, every value of row 2 except its 20 has been deleted, so 20 is the largest
    // value left and the last one of its row.
    static const std::vector<int> cells = {4, 22, 0};  // 24 24 21
    return cells;
}

const std::vector<int>& Form17::eliminatedAtStep8()
{
    // The first four are the row-2 cells that step 4 deleted, and the backward step re-marks them
    // as deleted. The last four are the other cells of column 2.
    static const std::vector<int> cells = {5, 7, 8, 9, 1, 11, 16, 21};
    return cells;
}

// The lines are ranked by their smallest value, largest first: 20, 16, 12, 9, 8, 8, 7, 6, 4, 4. On
// the ties, row 3 comes before column 5 and row 4 before column 2.
const std::vector<int>& Form17::smallestOfLines()
{
    // Rows 2, 5, 1, column 4, row 3, columns 5, 1, 3, row 4, column 2.
    static const std::vector<int> cells = {104, 89, 109, 117, 99, 116, 120, 118, 94, 119};
    return cells;
}

const std::vector<int>& Form17::secondSmallestOfLines()
{
    // These are the same lines in the same order, each at rank 2. For example, 103 is row 2's
    // second smallest value, 30, and 122 is column 4's, 18.
    static const std::vector<int> cells = {103, 88, 108, 122, 98, 121, 125, 123, 93, 124};
    return cells;
}

void Form17::buildControls(Layout& L) const
{
    // The 136 cells, built in index order: where each stands and what it shows.
    struct Place {
        int left = 0, top = 0, value = 0;
    };
    // Collecting every place by index first lets the loop below create the labels in index order,
    // whatever order the index functions give. The five copies of 25 cells, the ten minima and the
    // maxmin make up 136.
    std::array<Place, 136> at{};
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 5; ++c) {
            const int x = kPitch * (c - 1), y = kPitch * (r - 1), v = kA[r - 1][c - 1];
            at[std::size_t(firstCopy(r, c))] = {kFirstLeft + x, kFirstTop + y, v};
            at[std::size_t(secondCopy(r, c))] = {kFirstLeft + x, kSecondTop + y, v};
            at[std::size_t(thirdCopy(r, c))] = {kThirdLeft + x, kSecondTop + y, v};
            // The sorted copies show kRowsSorted and kColumnsSorted rather than kA. The value at
            // rank j therefore sits at column j of its row, and the value at rank m at row m of
            // its column.
            at[std::size_t(rowSorted(r, c))] = {kRowsSortedLeft + x, kSecondTop + y, kRowsSorted[r - 1][c - 1]};
            at[std::size_t(columnSorted(r, c))] = {kThirdLeft + x, kColumnsSortedTop + y, kColumnsSorted[r - 1][c - 1]};
        }
    for (int k = 1; k <= 5; ++k) {
        // Row minimum k stands beside row k of the second copy, and column minimum k stands below
        // its column k.
        at[std::size_t(rowMinimum(k))] = {kMinimaLeft, kSecondTop + kPitch * (k - 1), kRowMinima[k - 1]};
        at[std::size_t(columnMinimum(k))] = {kFirstLeft + kPitch * (k - 1), kMinimaTop, kColumnMinima[k - 1]};
    }
    at[kMaxmin] = {kMinimaLeft, kMinimaTop, kMaxminValue};
    for (int k = 0; k < 136; ++k) {
        const Place& p = at[std::size_t(k)];
        text(L.label({"lbl_LAP", k}, p.left, p.top, kCell, kCell, QString::number(p.value)), kCellLook)
            .setBorderStyle(border::Solid)
            .setForeColor(k == 0 ? col::Black : kCellLook.colour);
    }
    for (const FrameLine& f : kFrames) L.line({"line_lap", f.index}, f.x1, f.y1, f.x2, f.y2).setBorderWidth(5);

    for (int k = 0; k < 4; ++k) {
        bullet(L.shape({"dot", k}, ShapeType::Circle, 2910, kDotTops[k], 255, 255), Bullet{col::Black});
        text(L.label({"lbl_text", k}, 3270, kSentenceTops[k], 9825, kSentenceHeights[k], kSentences[std::size_t(k)]),
             kText);
    }
    text(L.label("lbl_equivalent", 60, 3060, 13035, 1635, kEquivalent), kText);

    for (int n = 0; n < 2; ++n) {
        const Rating& r = kRatings[std::size_t(n)];
        text(L.label({"lbl_greedy", n}, r.greedy.left, r.greedy.top, r.greedy.width, r.greedy.height,
                     QStringLiteral("άπληστη")),
             kText);
        text(L.label({"lbl_adaptive", n}, r.adaptive.left, r.adaptive.top, r.adaptive.width, r.adaptive.height,
                     QStringLiteral("προσαρμόσιμη")),
             kText);
        text(L.label({"lbl_randomized", n}, r.randomized.left, r.randomized.top, r.randomized.width,
                     r.randomized.height, QStringLiteral("τυχαία")),
             kText);
        for (int k = 0; k < 3; ++k) {
            const Box& b = r.pictures[k];
            L.picture(r.names[k], b.left, b.top, b.width, b.height);
        }
    }
    for (int k = 0; k < 3; ++k) {
        const Box& b = kRandomEventBoxes[std::size_t(k)];
        text(L.label({"lbl_noZeroProbability", k}, b.left, b.top, b.width, b.height, kRandomEvents[std::size_t(k)]),
             kText);
    }
}

// Greedy out by hand (1-10): the matrix; sorting and deleting the largest; the largest deleted
// again and again; the last of a line selected; its row and column gone; the problem one
// smaller; the maxmin paragraph. The maxmin view (11-14): a second copy, its line minima, their
// largest, the rating. Randomised (15-21): chance, a third copy sorted by rows and by columns,
// the smallest and the second smallest of every line in ranked order, the rating again.
Script Form17::script()
{
    return {
        {1, named(u"ο πίνακας του LAP", {[this] { showLapMatrix(); }, reset()})},
        {2, named(u"ταξινόμηση των στοιχείων",
                  {[this] { typeSentence(0, 20); }, [this] { hideSentence(0, kBarAfterStep1); }})},
        {3, named(u"διαγραφή του μεγαλύτερου",
                  {[this] { typeSentence(1, 20); }, [this] { hideSentence(1, kBarAfterStep2); }})},
        {4, named(u"οι πρώτες διαγραφές",
                  {[this] { markOneByOne(deletedAtStep4(), &Form17::markDeleted, kBarPerDeletion, kMarkWait); },
                   [this] {
                       // The backward step unmarks every deleted cell and takes back 50 for each,
                       // the exact amount markOneByOne added.
                       for (int k : deletedAtStep4()) unmark(k);
                       narrowBar(kBarPerDeletion * double(deletedAtStep4().size()));
                   }})},
        {5, named(u"το τελευταίο γραμμής ή στήλης",
                  {[this] { typeSentence(2, 4); }, [this] { hideSentence(2, kBarAfterStep4); }})},
        {6, named(u"οι επόμενες διαγραφές",
                  {[this] { markOneByOne(deletedAtStep6(), &Form17::markDeleted, kBarPerDeletion, kMarkWait); },
                   [this] {
                       for (int k : deletedAtStep6()) unmark(k);  // lbl_LAP(0) back to its black
                       narrowBar(kBarPerDeletion * double(deletedAtStep6().size()));
                   }})},
        {7, named(u"επιλογή του τελευταίου της γραμμής",
                  {[this] {
                       markSelected(kSelected);
                       widenBar(kBarSelect);
                   },
                   [this] {
                       unmark(kSelected);
                       narrowBar(kBarSelect);
                   }})},
        {8, named(u"αποκλεισμός γραμμής και στήλης",
                  {[this] { markOneByOne(eliminatedAtStep8(), &Form17::markEliminated, kBarPerEliminated, kMarkWait); },
                   [this] {
                       // The rest of row 2 was deleted at step 4; the rest of column 2 untouched.
                       for (int k : eliminatedAtStep8()) unmark(k);
                       for (int k : {5, 7, 8, 9}) markDeleted(k);
                       narrowBar(kBarPerEliminated * double(eliminatedAtStep8().size()));
                   }})},
        {9, named(u"μικρότερο πρόβλημα, ίδια διαδικασία",
                  {[this] { typeSentence(3, 5); }, [this] { hideSentence(3, kBarAfterStep8); }})},
        {10, named(u"ισοδυναμία με το maxmin",
                   {[this] {
                        // The callback adds 2 to the bar. The backward step sets kBarAfterStep9
                        // instead of recounting characters.
                        typeText(ctl("lbl_equivalent"), kEquivalent, 0.5, [this](int) { widenBar(2); });
                    },
                    [this] {
                        ctl("lbl_equivalent").hide();
                        setBarWidth(kBarAfterStep9);
                    }})},
        {11, named(u"δεύτερο αντίγραφο του πίνακα",
                   {[this] {
                        // The second copy appears from index 49 down to 25, and its frame appears
                        // only after the last cell.
                        showOneByOne(range(49, 25), kBarPerCellShown, kCellWait);
                        showFrame(4, true);
                    },
                    [this] {
                        hideCells(range(49, 25), kBarPerCellShown);
                        showFrame(4, false);
                    }})},
        {12, named(u"τα ελάχιστα γραμμών και στηλών",
                   {[this] { showOneByOne(range(50, 59), kBarPerCellShown, 0); },
                    [this] { hideCells(range(50, 59), kBarPerCellShown); }})},
        {13, named(u"το μέγιστο των ελαχίστων (maxmin)", reveal({{"lbl_LAP", kMaxmin}}, widen(kBarMaxmin)))},
        {14, named(u"άπληστη, προσαρμόσιμη, όχι τυχαία",
                   {[this] { rate(0, kBarPerRating); },
                    [this] {
                        unrate(0);
                        // The three pictures at 200 each added 600, which this takes back.
                        narrowBar(3 * kBarPerRating);
                    }})},
        {15, named(u"η εισαγωγή της τύχης",
                   {[this] { typeRandomEvents(); },
                    [this] {
                        for (int k = 0; k < 3; ++k) ctl("lbl_noZeroProbability", k).hide();
                        // Three typed texts widened the bar by 5 per callback, so going back sets
                        // the width recorded after step 14.
                        setBarWidth(kBarAfterStep14);
                    }})},
        {16, named(u"τρίτο αντίγραφο του πίνακα",
                   {[this] {
                        showOneByOne(range(85, 61), kBarPerCellShown, kCellWait);
                        showFrame(8, true);
                    },
                    [this] {
                        hideCells(range(85, 61), kBarPerCellShown);
                        showFrame(8, false);
                    }})},
        {17, named(u"ταξινόμηση κάθε γραμμής",
                   {[this] {
                        // The cells go row by row, rank by rank within each row, so the indices
                        // jump about. For example, row 1 shows 109, 108, 110, 106, 107.
                        std::vector<int> cells;
                        for (int r = 1; r <= 5; ++r)
                            for (int j = 1; j <= 5; ++j) cells.push_back(rowSorted(r, j));
                        showOneByOne(cells, kBarPerSortedCell, kSortedWait);
                    },
                    [this] {
                        // Hiding 86 ... 110 directly covers exactly the cells that rowSorted
                        // yields. The 25 × 25 = 625 taken back matches what the forward step
                        // added.
                        for (int k = 86; k <= 110; ++k) cell(k).hide();
                        narrowBar(25 * kBarPerSortedCell);
                    }})},
        {18, named(u"ταξινόμηση κάθε στήλης",
                   {[this] {
                        // The cells go column by column, rank by rank within each column. For
                        // example, column 1 shows 120, 125, 135, 115, 130.
                        std::vector<int> cells;
                        for (int c = 1; c <= 5; ++c)
                            for (int m = 1; m <= 5; ++m) cells.push_back(columnSorted(m, c));
                        showOneByOne(cells, kBarPerSortedCell, kSortedWait);
                    },
                    [this] {
                        for (int k = 111; k <= 135; ++k) cell(k).hide();
                        narrowBar(25 * kBarPerSortedCell);
                    }})},
        {19, named(u"τα μικρότερα κάθε γραμμής και στήλης",
                   {[this] { markOneByOne(smallestOfLines(), &Form17::markSelected, kBarPerMark, kCandidateWait); },
                    [this] {
                        for (int k : smallestOfLines()) unmark(k);
                        // Ten marks at 5 each were added, hence 10 × kBarPerMark.
                        narrowBar(10 * kBarPerMark);
                    }})},
        {20, named(u"τα δεύτερα μικρότερα",
                   {[this] {
                        markOneByOne(secondSmallestOfLines(), &Form17::markSelected, kBarPerMark, kCandidateWait);
                    },
                    [this] {
                        for (int k : secondSmallestOfLines()) unmark(k);
                        narrowBar(10 * kBarPerMark);
                    }})},
        {21, named(u"άπληστη, προσαρμόσιμη και τυχαία",
                   {[this] { rate(1, kBarPerRandomRating); },
                    [this] {
                        unrate(1);
                        // Three pictures at 156.66 add 469.98, so going back sets the recorded
                        // width rather than subtracting.
                        setBarWidth(kBarAfterStep20);
                    }})},
    };
}

// --- cells -------------------------------------------------------------------------------------

void Form17::markDeleted(int k)
{
    // Only the number turns orange; the background is left as it is, so a deleted value stays
    // readable.
    cell(k).setForeColor(col::Orange);
}

void Form17::markSelected(int k)
{
    cell(k).setOpaque(true).setBackColor(col::Blue);
}

void Form17::markEliminated(int k)
{
    // The background and the text share the window-text colour, so the number disappears into a
    // solid block.
    cell(k).setOpaque(true).setBackColor(sys::WindowText).setForeColor(sys::WindowText);
}

void Form17::unmark(int k)
{
    const Control& d = *design(QStringLiteral("lbl_LAP"), k);
    // Copying the design's opacity and both of its colours undoes any of the three marks,
    // including the black text of lbl_LAP(0).
    cell(k).setOpaque(d.opaque()).setBackColor(d.backColor()).setForeColor(d.foreColor());
}

void Form17::markOneByOne(const std::vector<int>& cells, void (Form17::*mark)(int), double barEach, double wait)
{
    for (std::size_t i = 0; i < cells.size(); ++i) {
        (this->*mark)(cells[i]);
        widenBar(barEach);
        // There is no wait after the last mark, so the step ends as soon as that mark is made.
        if (i + 1 < cells.size()) waitHundredths(wait);
    }
}

void Form17::showOneByOne(const std::vector<int>& cells, double barEach, double wait)
{
    for (int k : cells) {
        cell(k).show();
        widenBar(barEach);
        // A wait of 0 shows all the cells without pauses, as step 12 does with the ten minima.
        if (wait > 0) waitHundredths(wait);
    }
}

void Form17::hideCells(const std::vector<int>& cells, double barEach)
{
    for (int k : cells) {
        cell(k).hide();
        narrowBar(barEach);
    }
}

void Form17::showFrame(int first, bool visible)
{
    for (int k = first; k < first + 4; ++k) ctl("line_lap", k).setVisible(visible);
}

// --- steps -------------------------------------------------------------------------------------

void Form17::showLapMatrix()
{
    showOneByOne(range(0, 24), kBarPerCellShown, kCellWait);
    showFrame(0, true);
}

void Form17::typeSentence(int k, double barPerLetter)
{
    typeBullet(ctl("dot", k), ctl("lbl_text", k), kSentences[std::size_t(k)], barPerLetter);
}

void Form17::hideSentence(int k, double barWidth)
{
    ctl("dot", k).hide();
    ctl("lbl_text", k).hide();
    // The bar is set to the absolute width given, because the typing widened it by a per-letter
    // amount.
    setBarWidth(barWidth);
}

void Form17::typeRandomEvents()
{
    for (int k = 0; k < 3; ++k)
        typeText(ctl("lbl_noZeroProbability", k), kRandomEvents[std::size_t(k)], 0.5, [this](int) { widenBar(5); });
}

void Form17::rate(int rating, double barEach)
{
    const Rating& r = kRatings[std::size_t(rating)];
    // The three words appear together. The pictures then appear one by one, 100 hundredths apart,
    // with no wait after the last, and each adds barEach to the bar.
    showAll({&ctl("lbl_greedy", rating), &ctl("lbl_adaptive", rating), &ctl("lbl_randomized", rating)});
    for (int k = 0; k < 3; ++k) {
        ctl(r.names[k]).show();
        widenBar(barEach);
        if (k < 2) waitHundredths(kRatingWait);
    }
}

void Form17::unrate(int rating)
{
    const Rating& r = kRatings[std::size_t(rating)];
    hideAll({&ctl("lbl_greedy", rating), &ctl("lbl_adaptive", rating), &ctl("lbl_randomized", rating)});
    // unrate hides the words and the pictures but leaves the bar for the caller to set.
    for (const char* name : r.names) ctl(name).hide();
}

} // namespace slides
