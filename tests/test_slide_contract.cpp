// The contract every slide fulfils, checked on all twenty: colours and furniture, the on-load
// reset, the counter's clamps, that every step back restores what the step before showed and
// that the next pass forward shows again what the first one showed (with the documented quirks).
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <set>
#include <vector>

#include "lecture_fixture.h"
#include "platform/screen.h"
#include "platform/vk.h"
#include "slides/registry.h"

using namespace platform;

namespace {

struct Look {
    OleColor background;
    int progressLeft, progressTop, lineY, footerLeft, footerTop;
    OleColor footerColor;
};

// Each slide's background and furniture, as designed.
Look lookOf(int n)
{
    static const std::map<int, OleColor> backgrounds = {
        {1, 0x80000003}, {2, 0x000000FF},  {3, 0x0000FF00},  {4, 0x80000002},  {5, 0x0000A0FF},
        {6, 0x004FB9FF}, {7, 0x00400000},  {8, 0x0080FF80},  {9, 0x000058FD},  {10, 0x00808080},
        {11, 0x000058FD}, {12, 0x00808080}, {13, 0x00400000}, {14, 0x004FB9FF}, {15, 0x0080FF80},
        {16, 0x80000002}, {17, 0x000000FF}, {18, 0x0000A0FF}, {19, 0x80000003}, {20, 0x0000FF00}};
    Look l{backgrounds.at(n), 105, 9855, 9780, 10350, 9840, 0x80000008};
    if (n == 4) l = {l.background, 120, 9840, 9750, 10290, 9810, l.footerColor};
    if (n == 6 || n == 14) l.footerLeft = 10290;
    if (n == 7) {
        l.progressTop = 9825;
        l.lineY = 9750;
        l.footerTop = 9810;
    }
    if (n == 8) {
        l.progressTop = 9645;
        l.lineY = 9570;
        l.footerTop = 9630;
    }
    if (n == 5 || n == 7 || n == 13) l.footerColor = 0x00FFFFFF;
    return l;
}

const char* const kFurniture[] = {"lbl_progress_back", "lbl_progress_bar", "lbl_progress_front",
                                  "txt_footer", "Line1", "Line2"};

// Controls a slide's on-load reset leaves visible besides the furniture.
std::set<QString> shownByReset(int n)
{
    if (n == 4) return {"lbl_title"};
    if (n == 5) return {"line_centerBlack", "line_centerWhite"};  // shown by the click that opened it
    return {};
}

// Documented places where a step back, or the next pass forward after going back to the floor,
// does not give back exactly what the first pass showed: the controls left out of the comparison
// at those counter values. Everything else is compared property by property, hidden controls
// included.
enum class Pass { Back, Again, Both };

// Controls name(from) ... name(to).
std::set<QString> cells(const char* name, int from, int to)
{
    std::set<QString> out;
    for (int m = from; m <= to; ++m) out.insert(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(m));
    return out;
}
// Controls name(i) for the indices listed.
std::set<QString> cells(const char* name, std::initializer_list<int> indices)
{
    std::set<QString> out;
    for (int m : indices) out.insert(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(m));
    return out;
}
struct Quirk {
    int slide, from, to;
    Pass pass;
    std::set<QString> controls;
};

const std::vector<Quirk>& quirks()
{
    static const std::vector<Quirk> table = {
        // Slide 2's reset keeps the bar at the typed list's width instead of its design width.
        {2, 0, 0, Pass::Both, {"lbl_progress_bar"}},
        // Slide 5's first step shows the bar at the typed text's width, its way back at 2000.
        {5, 1, 1, Pass::Back, {"lbl_progress_bar"}},
        // Slide 5's reset hides the divider that opening it showed; no step shows it again.
        {5, 0, 0, Pass::Back, {"line_centerBlack", "line_centerWhite"}},
        {5, 0, 6, Pass::Again, {"line_centerBlack", "line_centerWhite"}},
        // The reset in place is no reload: hidden controls keep what the steps left them. Slide
        // 3's dark bands stay where step 0 put them, slide 6's surface keeps the height its first step
        // gave it, and below step 4 slide 6's attribute bullets and labels keep where step 4 put
        // them and what it typed.
        {3, -1, -1, Pass::Both, {"rectangle_over", "rectangle_under"}},
        {6, 0, 0, Pass::Both, {"image_sheet"}},
        {6, 0, 3, Pass::Both, {"dot(0)", "dot(1)", "dot(2)", "lbl_attribute(0)", "lbl_attribute(1)", "lbl_attribute(2)"}},
        // Slide 8's way back to its first step sets the bar 15 short of where step 1 left it.
        {8, 1, 1, Pass::Back, {"lbl_progress_bar"}},
        // Slide 9's parent boxes 0, 3, 7, 8, 12, 15 are designed opaque blue; showing the parents
        // makes all sixteen transparent, and hiding them again leaves them so until step 4 colours
        // those six again.
        {9, 0, 2, Pass::Both, cells("lbl_permutation", {0, 3, 7, 8, 12, 15})},
        // Slide 10's way back to its first step sets the bar 15 short as well.
        {10, 1, 1, Pass::Back, {"lbl_progress_bar"}},
        // Slide 10's arrows grow about their centres and end 20 twips right of their designed
        // left; hiding them leaves them there until step 2 grows them again. Its eight coloured
        // pheromone cells are designed opaque; showing the matrix makes them transparent, and
        // hiding it leaves them so.
        {10, 0, 1, Pass::Both, cells("arrow", 0, 3)},
        {10, 0, 2, Pass::Both, cells("lbl_matrix", {0, 2, 5, 6, 8, 11, 13, 15})},
        // Slide 11's way back to its second step sets the bar 15 short, and the step back to the
        // first counts from there.
        {11, 1, 2, Pass::Back, {"lbl_progress_bar"}},
        // Slide 14's reveals of Y (step 15) and C (step 11) widen the bar by 648 in whole twips and
        // their ways back narrow it by 675: below step 15 the bar comes back 27 narrower, below 11 54.
        {14, 1, 14, Pass::Back, {"lbl_progress_bar"}},
        // Slide 15 uncolours a cell by making it transparent, and the colour a step gave it stays
        // stored, unseen, until that step runs again: the chosen element (3, 7) keeps its purple
        // below step 5, four cells of the complete choice their blue below step 23 (the way back
        // gives it them again), and the coordinates of (4, 8) and (2, 6) their red and yellow below
        // steps 12 and 10.
        {15, 1, 4, Pass::Both, {"lbl_C(24)"}},
        {15, 1, 22, Pass::Both, {"lbl_C(15)", "lbl_C(51)", "lbl_C(55)", "lbl_C(59)"}},
        {15, 0, 11, Pass::Both, {"lbl_Cxindex(1)", "lbl_Cxindex(5)", "lbl_Ccindex(3)", "lbl_Ccindex(16)"}},
        {15, 0, 9, Pass::Both, {"lbl_Cxindex(0)", "lbl_Cxindex(4)", "lbl_Ccindex(1)", "lbl_Ccindex(14)"}},
        // Slide 15's reset in place leaves the cells of C transparent (designed opaque, step 1 makes
        // them transparent) with the colours the steps stored, and the dividers at the matrix's
        // edges, where the way back from step 2 put them (designed reaching out over the
        // coordinates).
        {15, 0, 0, Pass::Both, cells("lbl_C", 0, 80)},
        {15, 0, 0, Pass::Both, cells("lines", 12, 15)},
        // Slide 18: a cell made transparent again keeps its colour, unseen, until the step that
        // colours it runs again: the submatrix's blue below steps 11 (the spiral region) and 10
        // (its start), and on the pseudo-permutation grid the orange and black of each pass below
        // its fixing step (19, 21, 23, 25, 27), where undoing that step also leaves the numbers of
        // its numbering step unwritten.
        {18, 0, 10, Pass::Both, cells("lbl_LAP", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16, 21})},
        {18, 0, 9, Pass::Both, {"lbl_LAP(20)"}},
        {18, 0, 18, Pass::Both, cells("lbl_LAP", {35, 36, 37, 38, 39, 43, 48, 53, 58})},
        {18, 0, 20, Pass::Both, cells("lbl_LAP", {40, 45, 46, 47, 49, 50, 55})},
        {18, 0, 22, Pass::Both, cells("lbl_LAP", {41, 42, 44, 54, 59})},
        {18, 0, 24, Pass::Both, cells("lbl_LAP", {51, 52, 57})},
        {18, 0, 26, Pass::Both, {"lbl_LAP(56)"}},
        // The permutation grids' cells are designed opaque; showing a grid makes them transparent
        // and hiding it leaves them so.
        {18, 0, 27, Pass::Both, cells("lbl_LAP", 60, 84)},
        {18, 0, 29, Pass::Both, cells("lbl_LAP", 85, 109)},
        // The ways back from steps 3, 19 and 21 take more off the bar than they added.
        {18, 2, 2, Pass::Back, {"lbl_progress_bar"}},
        {18, 18, 18, Pass::Back, {"lbl_progress_bar"}},
        {18, 20, 20, Pass::Back, {"lbl_progress_bar"}},
        // Hidden captions keep what the steps last wrote: the pseudo-permutation label the first
        // assignment's "p = (4,-,-,-,-)" instead of its design caption below step 19, the first grid's
        // label "p = (-,-,-,-,-)" (designed empty) below step 28, the second grid's label its
        // finished permutation below step 30; and both labels show the finished permutation one
        // step longer on the way back.
        {18, 0, 18, Pass::Both, {"lbl_pp"}},
        {18, 0, 27, Pass::Both, {"lbl_permutation(0)"}},
        {18, 28, 28, Pass::Back, {"lbl_permutation(0)"}},
        {18, 0, 29, Pass::Both, {"lbl_permutation(1)"}},
        {18, 30, 30, Pass::Back, {"lbl_permutation(1)"}},
        // Slide 19's ways back to steps 4, 7, 16, 18 and 23 set the bar 15 wider than the forward
        // pass left it, and the way back to 17 sets 5235 and then narrows it to 5100: walking back
        // from the end, the bar differs at every value from 23 down to 3, and is right again from
        // the 805 that the way back to 2 sets.
        {19, 3, 23, Pass::Back, {"lbl_progress_bar"}},
        // Slide 19's pseudo-permutation cells are designed opaque; showing them makes them
        // transparent and hiding them leaves them so. Its permutation caption is written before it
        // is first shown, and hidden it keeps the last one written.
        {19, 0, 5, Pass::Both, cells("lbl_F", 27, 35)},
        {19, 0, 10, Pass::Both, {"lbl_permutation"}},
    };
    return table;
}

std::set<QString> quirksAt(int n, int k, Pass pass)
{
    std::set<QString> out;
    for (const Quirk& q : quirks())
        if (q.slide == n && k >= q.from && k <= q.to && (q.pass == pass || q.pass == Pass::Both))
            out.insert(q.controls.begin(), q.controls.end());
    return out;
}

QString without(const QString& snap, const std::set<QString>& names)
{
    QStringList kept;
    for (const QString& line : snap.split(u'\n'))
        if (!names.contains(line.section(u' ', 0, 0))) kept << line;
    return kept.join(u'\n');
}

} // namespace

class SlideContract : public LectureTest, public ::testing::WithParamInterface<int> {};

TEST_P(SlideContract, BackgroundFurnitureAndTheOnLoadReset)
{
    const int n = GetParam();
    open(n);
    slides::SlideForm& s = slide(n);
    const Look look = lookOf(n);
    EXPECT_EQ(s.backColor(), look.background);
    EXPECT_EQ(s.step(), s.spec().start);
    for (const char* name : {"lbl_progress_back", "lbl_progress_bar", "lbl_progress_front"}) {
        const Control& c = s.ctl(name);
        EXPECT_EQ(c.left(), look.progressLeft) << name;
        EXPECT_EQ(c.top(), look.progressTop) << name;
        EXPECT_EQ(c.height(), 255) << name;
    }
    EXPECT_EQ(s.ctl("lbl_progress_back").backColor(), 0x0000FFFFu);
    EXPECT_EQ(s.ctl("lbl_progress_bar").backColor(), 0x000080FFu);
    EXPECT_EQ(s.ctl("lbl_progress_front").text(), "πρόοδος παρουσίασης");
    EXPECT_FALSE(s.ctl("lbl_progress_front").opaque());
    // The bar at its reset width, one pixel; slide 2 keeps its design width until it types.
    EXPECT_EQ(s.ctl("lbl_progress_bar").width(), n == 2 ? 10125 : 15);
    EXPECT_EQ(s.ctl("Line1").y1(), look.lineY);
    EXPECT_EQ(s.ctl("Line2").y1(), look.lineY + 15);
    EXPECT_EQ(s.ctl("Line2").borderColor(), 0x00FFFFFFu);
    const Control& footer = s.ctl("txt_footer");
    EXPECT_EQ(footer.left(), look.footerLeft);
    EXPECT_EQ(footer.top(), look.footerTop);
    EXPECT_EQ(footer.text(), "QAP - Κάρμος Ελτζέβης\r\n");
    EXPECT_EQ(footer.foreColor(), look.footerColor);
    EXPECT_EQ(footer.backColor(), look.background);

    const std::set<QString> extra = shownByReset(n);
    for (const auto& c : s.controls()) {
        const bool furniture = std::find_if(std::begin(kFurniture), std::end(kFurniture), [&](const char* f) {
                                   return c->name() == QString::fromLatin1(f);
                               }) != std::end(kFurniture);
        EXPECT_EQ(c->visible(), furniture || extra.contains(c->name())) << c->displayName().toStdString();
    }
}

TEST_P(SlideContract, WalkToTheEndAndBackRestoresEveryStepAndTheNextPassRepeatsTheFirst)
{
    const int n = GetParam();
    open(n);
    slides::SlideForm& s = slide(n);
    const slides::SlideSpec& spec = s.spec();
    std::map<int, QString> first;  // every property after each counter value on the way forward
    first[s.step()] = snapshot(s);
    // What counter value k shows now against what it showed the first time.
    const auto expectAsFirst = [&](int k, Pass pass, const std::string& when) {
        ASSERT_TRUE(first.count(k)) << when;
        const std::set<QString> skip = quirksAt(n, k, pass);
        EXPECT_EQ(without(snapshot(s), skip), without(first[k], skip)) << when;
    };
    while (s.step() < spec.last) {
        const int before = s.step();
        const QString prev = snapshot(s);
        nextStep();
        ASSERT_EQ(s.step(), before + 1);
        first[s.step()] = snapshot(s);
        if (!spec.nextRuns.contains(s.step())) {
            EXPECT_EQ(first[s.step()], prev) << "value " << s.step() << " runs nothing";
        }
    }
    // Clamped at the last value: nothing more runs.
    nextStep();
    EXPECT_EQ(s.step(), spec.last);
    EXPECT_EQ(snapshot(s), first[spec.last]);

    while (s.step() > spec.floor) {
        const QString prev = snapshot(s);
        previousStep();
        const int k = s.step();
        SCOPED_TRACE(testing::Message() << "slide " << n << " back to " << k);
        if (!spec.backRuns.contains(k)) {
            EXPECT_EQ(snapshot(s), prev) << "value " << k << " restores nothing";
            continue;
        }
        expectAsFirst(k, Pass::Back, "on the way back");
    }
    // Clamped at the floor.
    previousStep();
    EXPECT_EQ(s.step(), spec.floor);

    // Forward again: every value shows what it showed the first time.
    while (s.step() < spec.last) {
        nextStep();
        const int k = s.step();
        if (first.count(k)) expectAsFirst(k, Pass::Again, "slide " + std::to_string(n) + ", next pass at " + std::to_string(k));
    }

    // Closing reloads the slide: it opens again in its initial state.
    closeSlide(n);
    ASSERT_EQ(s.height(), 900);
    open(n);
    EXPECT_EQ(s.step(), spec.start);
    EXPECT_EQ(snapshot(s), first[spec.start]);
}

TEST_P(SlideContract, TheStepTableRunsExactlyWhatTheCounterTableRuns)
{
    slides::SlideForm& s = slide(GetParam());
    const std::vector<QString> problems = s.scriptProblems();
    EXPECT_TRUE(problems.empty()) << problems.front().toStdString();
    // Row k goes forward at k and back to k - 1: the rows that run forward are the values of
    // "next runs", and the ways back sit one above the values of "back runs".
    for (const auto& [k, row] : s.steps()) {
        EXPECT_EQ(bool(row.forward), s.spec().nextRuns.contains(k)) << "row " << k;
        EXPECT_EQ(bool(row.back), s.spec().backRuns.contains(k - 1)) << "row " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(AllSlides, SlideContract, ::testing::Range(1, 21),
                         [](const testing::TestParamInfo<int>& i) { return "slide" + std::to_string(i.param); });

// The presenter's console prints the name of the row the counter stands at: every row has one,
// and two rows in a row never share it.
class StepNames : public LectureTest, public ::testing::WithParamInterface<int> {};

TEST_P(StepNames, EveryRowIsNamedUnlikeItsNeighbours)
{
    const slides::Script& rows = slide(GetParam()).steps();
    const std::pair<const int, slides::Step>* before = nullptr;
    for (const auto& row : rows) {
        const auto& [k, step] = row;
        EXPECT_FALSE(step.name.trimmed().isEmpty()) << "row " << k;
        if (before) {
            EXPECT_NE(step.name, before->second.name) << "rows " << before->first << " and " << k;
        }
        before = &row;
    }
}

INSTANTIATE_TEST_SUITE_P(AllSlides, StepNames, ::testing::Range(1, 21),
                         [](const testing::TestParamInfo<int>& i) { return "slide" + std::to_string(i.param); });

class Counter : public LectureTest {};

TEST_F(Counter, AStepBackNeverRaisesTheCounterAndTheLastValueRunsNothing)
{
    // Slide 1 opens at -2, below its floor -1: a step back leaves it there, and the next step
    // still reaches -1.
    open(1);
    EXPECT_EQ(slide(1).step(), -2);
    previousStep();
    EXPECT_EQ(slide(1).step(), -2);
    nextStep();
    EXPECT_EQ(slide(1).step(), -1);
    // Slide 5's floor is 0: previous-step there runs the reset again, and the first next-step
    // after any number of previous-steps runs animation 1.
    open(5);
    previousStep();
    previousStep();
    EXPECT_EQ(slide(5).step(), 0);
    nextStep();
    EXPECT_EQ(slide(5).step(), 1);
    // Slides 6..20: previous-step right after opening goes to -1; two next-steps reach 1.
    open(9);
    previousStep();
    EXPECT_EQ(slide(9).step(), -1);
    nextStep();
    nextStep();
    EXPECT_EQ(slide(9).step(), 1);
}

TEST_F(Counter, EverySlideHasItsTitleAndSlideSevenASecondGoingBack)
{
    const std::map<int, QString> titles = {
        {1, "Τετραγωνικό Πρόβλημα Ανάθεσης - Εισαγωγή"},
        {2, "Τετραγωνικό Πρόβλημα Ανάθεσης - Εφαρμογές"},
        {3, "Τετραγωνικό Πρόβλημα Ανάθεσης - Διατυπώσεις"},
        {4, "Μέθοδοι εύρεσης της ακριβούς λύσης (exact solution methods)"},
        {5, "Μέθοδοι εύρεσης της ακριβούς λύσης (exact solution methods)"},
        {6, "Ευρετικές μέθοδοι (heuristics) - Τοπική αναζήτηση"},
        {7, "Ευρετικές μέθοδοι (heuristics)"},
        {8, "Ευρετικές μέθοδοι (heuristics)"},
        {9, "Ευρετικές μέθοδοι (heuristics) - Γενετικοί αλγόριθμοι"},
        {10, "Ευρετικές μέθοδοι (heuristics) - Συστήματα μυρμηγκιών"},
        {11, "Ευρετικές μέθοδοι (heuristics)"},
        {12, "Ευρετικές μέθοδοι (heuristics) - GRASP"},
        {13, "Απληστία εισόδου (greedy in) - Απληστία εξόδου (greedy out)"},
        {14, "Αναπαράσταση των δεδομένων του προβλήματος"},
        {15, "Σημασία των στοιχείων του πίνακα C"},
        {16, "Το QAP ως n^2 LAP"},
        {17, "Η απληστία εξόδου ως μια maxmin μέθοδος"},
        {18, "Σπειροειδής διάσχιση"},
        {19, "Περιγραφή του αλγορίθμου"},
        {20, "Αριθμητικά αποτελέσματα"},
    };
    for (const auto& [n, t] : titles) {
        EXPECT_EQ(slide(n).title(), t) << "slide " << n;
        if (n != 7) {
            EXPECT_EQ(slide(n).title(true), t) << "slide " << n;
        }
    }
    EXPECT_EQ(slide(7).title(true),
              "Ευρετικές μέθοδοι (heuristics) - Κατασκευαστικές μέθοδοι (construction methods - CM)");
}

namespace {

// A slide whose second step names a control it does not have.
class MisspeltSlide final : public slides::SlideForm {
public:
    explicit MisspeltSlide(shell::Lecture& l) : SlideForm(l, slides::slideSpec(9)) {}

protected:
    void buildControls(Layout& L) const override { L.label("lbl_there", 600, 600, 3000, 400, QStringLiteral("x")); }
    slides::Script script() override
    {
        slides::Script rows = {
            {1, reveal({"lbl_there"}, widen(1000), reset())},
            {2, {[this] { ctl("lbl_not_there").show(); }, [this] { narrowBar(500); }}},
        };
        for (int k = 3; k <= 8; ++k) rows[k] = {[] {}, [] {}};
        rows[9] = {[] {}, {}};
        rows[9].back = [] {};
        return rows;
    }
};

class FailingStep : public LectureTest {
protected:
    static std::unique_ptr<shell::Slide> make(shell::Lecture& l, int n)
    {
        if (n == 9) return std::make_unique<MisspeltSlide>(l);
        return slides::makeSlide(l, n);
    }
    shell::Lecture withMisspelt{std::make_unique<shell::RecordingDesktop>(), make};
    platform::VirtualPacer clock{withMisspelt.screen()};
    QStringList errors;

    FailingStep()
    {
        withMisspelt.screen().setPacer(&clock);
        withMisspelt.screen().setErrorSink([this](const QString& e) { errors << e; });
        withMisspelt.start();
    }
    Screen& screen9() { return withMisspelt.screen(); }
    void key(int vk) { screen9().deliver(InputEvent::key(vk)); }
    slides::SlideForm& nine() { return static_cast<slides::SlideForm&>(withMisspelt.slide(9)); }
};

} // namespace

TEST_F(FailingStep, IsReportedWithSlideAndStepAndTheLectureGoesOn)
{
    const Form& f = nine();
    screen9().deliver(InputEvent::press(f.left() + 15, f.top() + 15));
    ASSERT_EQ(nine().height(), 10170);
    key(vk::Right);
    EXPECT_EQ(nine().ctl("lbl_progress_bar").width(), 1015);
    key(vk::Right);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("form_09, step 2 forward"))) << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains(QStringLiteral("lbl_not_there"))) << errors[0].toStdString();
    EXPECT_FALSE(screen9().busy());
    EXPECT_FALSE(screen9().hurried());
    EXPECT_TRUE(withMisspelt.main().inputIdle());
    EXPECT_EQ(nine().step(), 2);

    // Later keys are handled: back to 1, back to 0 (the reset), then next slide.
    key(vk::Left);
    EXPECT_EQ(nine().step(), 1);
    EXPECT_EQ(nine().ctl("lbl_progress_bar").width(), 515);
    key(vk::Left);
    EXPECT_FALSE(nine().ctl("lbl_there").visible());
    key(vk::Down);
    EXPECT_EQ(withMisspelt.forms().getCurrentSlide(), &withMisspelt.slide(10));
    EXPECT_EQ(screen9().errors(), 1);
}
