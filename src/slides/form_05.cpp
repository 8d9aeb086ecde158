#include "slides/form_05.h"

#include <array>
#include <vector>

namespace slides {

using namespace platform;

namespace {

// The four principles of dynamic programming, typed one after the other.
const std::array<QString, 4> kPrinciples = {
    QStringLiteral("διάσπαση του αρχικού προβλήματος σε υποπροβλήματα μικρότερου μεγέθους"),
    QStringLiteral("αναδρομική επίλυση του κάθε υποπροβλήματος"),
    QStringLiteral("κάποια υποπροβλήματα μπορεί να μοιράζονται κοινά μέρη"),
    QStringLiteral("όσες φορές και να προκύψει ένα υποπρόβλημα, λύνεται μόνο μια φορά"),
};

// The secondary problem (its solutions are upper bounds) and the main problem (lower bounds).
const QString kOver = QStringLiteral("δευτερεύον πρόβλημα: είναι ένα γραμμικό "
                                     "πρόβλημα και λύνεται σε πολυωνυμικό χρόνο. "
                                     "Κάθε λύση του αποτελεί ένα άνω φράγμα της "
                                     "βέλτιστης λύσης.");
const QString kUnder = QStringLiteral("κύριο πρόβλημα: περιέχει τις αρχικές "
                                      "μεταβλητές και σταθερές ανάθεσης. Είναι "
                                      "γραμμικό μόνο αν διατυπωθεί σε σχέση με τις "
                                      "αρχικές μεταβλητές ανάθεσης και με τις "
                                      "διπλές μεταβλητές του δευτερεύοντος "
                                      "προβλήματος. Κάθε λύση του αποτελεί ένα "
                                      "κάτω φράγμα της βέλτιστης λύσης.");

const char* const kUpperLines[] = {"line_over1", "line_over2", "line_over3"};
const char* const kLowerLines[] = {"line_under3", "line_under2", "line_under1"};

// The six jumps of the closing bounds: which bound moves and by how much (down is positive).
struct Jump {
    bool upper;
    double dy;
};
constexpr std::array<Jump, 6> kJumps = {{
    {true, 450},
    {false, -390},
    {false, -420},
    {true, 390},
    {false, -165},
    {true, 165},
}};

// The bar's widths set by the steps.
constexpr double kBarBackAtTyping = 2000;
constexpr double kBarTree = 5000;
constexpr double kBarCuttingPlanes = 8125;
constexpr double kBarPerLetter = 12;
constexpr double kBarClosing = 2000;

// Blue bold texts on the slide's own colour, black centred headings, blue bullets.
const Look kPrinciple{.size = 18, .bold = true, .colour = col::Blue};
const Look kBoundText{.size = 15.75, .bold = true, .colour = col::Blue};
const Look kHeading{.size = 18, .bold = true, .colour = col::Black, .align = Align::Center};
const Look kSubheading{.size = 15.75, .bold = true, .colour = col::Black, .align = Align::Center};
const Bullet kBullet{col::Blue};

// What step 4 shows: the cutting-plane half.
const std::vector<Name> kCuttingPlanes = {"lbl_cuttingPlane1", "lbl_cuttingPlane2", "txt_over",    "txt_under",
                                          "line_over1",        "line_over2",        "line_over3",  "line_under3",
                                          "line_under2",       "line_under1"};

} // namespace

Form05::Form05(shell::Lecture& lecture) : SlideForm(lecture, slideSpec(5)) {}

void Form05::buildControls(Layout& L) const
{
    const OleColor back = spec().background;

    // The divider between the two halves of the slide.
    L.line("line_centerBlack", 6570, 0, 6570, 9750).setBorderWidth(5);
    L.line("line_centerWhite", 6510, 0, 6510, 9750).setBorderWidth(5).setBorderColor(col::White);

    // Left half: dynamic programming.
    text(L.label("lbl_dynamicProgramming", 960, 150, 4665, 945,
                 QStringLiteral("Δυναμικός Προγραμματισμός (dynamic programming)")),
         kHeading);
    for (int i = 0; i < 4; ++i) bullet(L.shape({"dot", i}, ShapeType::Circle, 210, 1470 + 990 * i, 240, 240), kBullet);
    const int boxTop[] = {1380, 2370, 3360, 4350};
    const int boxWidth[] = {5805, 5835, 5835, 5835};
    const int boxHeight[] = {885, 915, 945, 915};
    for (int i = 0; i < 4; ++i) {
        textBox(L.textBox({"txt_dynamicProgramming", i}, 570, boxTop[i], boxWidth[i], boxHeight[i],
                          kPrinciples[std::size_t(i)]),
                kPrinciple, back);
    }
    L.picture("image_tree", 1740, 5490, 2895, 3900).setBorderStyle(border::Solid);
    L.picture("image_tree_red", 1740, 5490, 2895, 3900).setBorderStyle(border::Solid);

    // Right half: cutting planes.
    text(L.label("lbl_cuttingPlane1", 7770, 120, 4425, 945,
                 QStringLiteral("Τεχνικές τομής επιφανειών (cutting plane techniques)")),
         kHeading);
    text(L.label("lbl_cuttingPlane2", 7410, 1320, 5175, 1185,
                 QStringLiteral("μεικτή διαδικασία γραμμικού, ακέραιου προγραμματισμού "
                                "(mixed integer linear programming)")),
         kSubheading);
    textBox(L.textBox("txt_over", 6720, 2580, 6375, 1545, kOver), kBoundText, back);
    // The upper bound: a long dotted line, a stem down from it and a short bar at its foot.
    L.line("line_over1", 7410, 4350, 12240, 4350).setBorderWidth(5).setBorderStyle(border::Dot);
    L.line("line_over2", 9990, 4605, 9990, 4350).setBorderWidth(5);
    L.line("line_over3", 9300, 4650, 10680, 4650).setBorderWidth(5);
    // The lower bound, its mirror image: the short bar on top, the long dotted line below.
    L.line("line_under3", 9300, 6630, 10680, 6630).setBorderWidth(5);
    L.line("line_under2", 9990, 6915, 9990, 6660).setBorderWidth(5);
    L.line("line_under1", 7410, 6930, 12270, 6930).setBorderWidth(5).setBorderStyle(border::Dot);
    textBox(L.textBox("txt_under", 6780, 7110, 6315, 2625, kUnder), kBoundText, back);
}

// Step 1: the heading, then each principle behind its bullet, letter by letter, with no pause
// between them; 2: the recursion tree; 3: its shared subproblems in red; 4: the cutting-plane
// half; 5: the two bounds close in on each other in six jumps a second apart.
Script Form05::script()
{
    return {
        {1, named(u"οι αρχές του δυναμικού προγραμματισμού",
                  {[this] {
                       ctl("lbl_dynamicProgramming").show();
                       for (int i = 0; i < 4; ++i)
                           typeBullet(ctl("dot", i), ctl("txt_dynamicProgramming", i), kPrinciples[std::size_t(i)],
                                      kBarPerLetter);
                   },
                   reset()})},
        {2, named(u"το δέντρο αναζήτησης", reveal({"image_tree"}, setTo(kBarTree, kBarBackAtTyping)))},
        {3, named(u"τα κοινά υποπροβλήματα", reveal({"image_tree_red"}, noBar()))},
        {4, named(u"τεχνικές τομής επιφανειών", reveal(kCuttingPlanes, setTo(kBarCuttingPlanes, kBarTree)))},
        {5, named(u"άνω και κάτω φράγμα πλησιάζουν",
                  {[this] {
                       for (std::size_t j = 0; j < kJumps.size(); ++j) {
                           moveBound(kJumps[j].upper ? Bound::Upper : Bound::Lower, kJumps[j].dy);
                           widenBar(kBarClosing / 6);
                           if (j + 1 < kJumps.size()) waitHundredths(100);
                       }
                   },
                   [this] {
                       // Back at their designed places.
                       for (const char* name : {"txt_over", "txt_under"})
                           ctl(name).setTop(design(QString::fromUtf8(name))->top());
                       for (const auto* names : {kUpperLines, kLowerLines}) {
                           for (int k = 0; k < 3; ++k) {
                               const Control* d = design(QString::fromUtf8(names[k]));
                               ctl(names[k]).setEnds(d->x1(), d->y1(), d->x2(), d->y2());
                           }
                       }
                       setBarWidth(kBarCuttingPlanes);
                   }})},
    };
}

// The divider shows when the slide is reached going forwards (or by a click), not going back.
void Form05::afterOpenedByKey(bool previous)
{
    ctl("line_centerBlack").setVisible(!previous);
    ctl("line_centerWhite").setVisible(!previous);
}

void Form05::afterOpenedByClick()
{
    ctl("line_centerBlack").show();
    ctl("line_centerWhite").show();
}

void Form05::afterClosedByClick()
{
    ctl("line_centerBlack").hide();
    ctl("line_centerWhite").hide();
}

void Form05::moveBound(Bound b, double dy)
{
    Control& box = ctl(b == Bound::Upper ? "txt_over" : "txt_under");
    box.setTop(box.top() + dy);
    for (const char* name : b == Bound::Upper ? kUpperLines : kLowerLines) {
        Control& line = ctl(name);
        line.setEnds(line.x1(), line.y1() + dy, line.x2(), line.y2() + dy);
    }
}

} // namespace slides
