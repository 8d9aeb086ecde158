/*
 * Checks slide 5. Its first step types four principles letter by letter; later steps show a
 * recursion-tree picture, then a red copy over it, then upper and lower bounds that close in six
 * timed jumps. Step numbering has a floor of 0 here, and the centre divider depends on how the
 * slide was opened. Bounds and boundsOf reduce the bound controls to comparable positions, and
 * designMovedBy derives the expected ones from the design plus a vertical offset. The Form05Tree
 * tests call the picture functions directly and check the pixels they paint.
 */
#include <array>
#include <functional>
#include <set>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QStringList>

#include "lecture_fixture.h"
#include "pictures/form_05.h"
#include "pictures/pictures.h"
#include "platform/pacer.h"
#include "render/render.h"

using namespace platform;

namespace {

// Typed into txt_dynamicProgramming 0 to 3 in this order, 229 letters in all.
const QString kPrinciples[] = {
    QStringLiteral("διάσπαση του αρχικού προβλήματος σε υποπροβλήματα μικρότερου μεγέθους"),
    QStringLiteral("αναδρομική επίλυση του κάθε υποπροβλήματος"),
    QStringLiteral("κάποια υποπροβλήματα μπορεί να μοιράζονται κοινά μέρη"),
    QStringLiteral("όσες φορές και να προκύψει ένα υποπρόβλημα, λύνεται μόνο μια φορά"),
};

// Index k of each list pairs the k-th upper and lower marker lines; the third pair meets when the
// bounds close.
const char* const kUpperLines[] = {"line_over1", "line_over2", "line_over3"};
const char* const kLowerLines[] = {"line_under1", "line_under2", "line_under3"};

// The controls of the cutting-plane half.
const char* const kCuttingPlanes[] = {"lbl_cuttingPlane1", "lbl_cuttingPlane2", "txt_over",   "txt_under",
                                      "line_over1",        "line_over2",        "line_over3", "line_under1",
                                      "line_under2",       "line_under3"};

// Where the two bounds stand: the text box tops and the y of every marker line's two ends.
struct Bounds {
    int overTop = 0, underTop = 0;
    // overY and underY hold y1 then y2 of each of the three lines, so index 2k is the first end of
    // line k.
    std::array<int, 6> overY{}, underY{};
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

Bounds boundsOf(const Form& f)
{
    Bounds b;
    b.overTop = f.ctl("txt_over").top();
    b.underTop = f.ctl("txt_under").top();
    for (int k = 0; k < 3; ++k) {
        b.overY[std::size_t(2 * k)] = f.ctl(kUpperLines[k]).y1();
        b.overY[std::size_t(2 * k + 1)] = f.ctl(kUpperLines[k]).y2();
        b.underY[std::size_t(2 * k)] = f.ctl(kLowerLines[k]).y1();
        b.underY[std::size_t(2 * k + 1)] = f.ctl(kLowerLines[k]).y2();
    }
    return b;
}

// The design places moved by (upper, lower) twips.
Bounds designMovedBy(int upper, int lower)
{
    // The design tops are 2580 and 7110, and one offset moves the box and every line end of a
    // bound together. With (1005, -975) the boxes stand at 3585 and 6135, and line_over3 and
    // line_under3 both reach 5655, which is why they meet.
    Bounds b{2580 + upper, 7110 + lower, {4350, 4350, 4605, 4350, 4650, 4650}, {6930, 6930, 6915, 6660, 6630, 6630}};
    for (int& y : b.overY) y += upper;
    for (int& y : b.underY) y += lower;
    return b;
}

bool dividerShown(const Form& f)
{
    // Both lines must agree for either check to pass, so a half-shown divider fails both; the
    // tests assert both checks for that reason.
    return f.ctl("line_centerBlack").visible() && f.ctl("line_centerWhite").visible();
}

bool dividerHidden(const Form& f)
{
    return !f.ctl("line_centerBlack").visible() && !f.ctl("line_centerWhite").visible();
}

// Only the furniture shows, the counter is at 0 and the bar at its reset width.
void expectResetState(const slides::SlideForm& f)
{
    // Unlike slides 2 to 4, the reset counter here is 0, not -1.
    const std::set<QString> furniture = {"lbl_progress_back", "lbl_progress_bar", "lbl_progress_front",
                                         "txt_footer",        "Line1",            "Line2"};
    for (const auto& c : f.controls())
        EXPECT_EQ(c->visible(), furniture.contains(c->name())) << c->displayName().toStdString();
    EXPECT_EQ(f.step(), 0);
    EXPECT_EQ(f.ctl("lbl_progress_bar").width(), 15);
}

bool isRed(QRgb c)
{
    // Thresholds rather than one exact colour, so shades of red in the paint also count.
    return qRed(c) > 170 && qGreen(c) < 80 && qBlue(c) < 80;
}

} // namespace

class Form05Test : public SlideTest {
protected:
    // Each test calls open itself, some of them from another slide.
    Form05Test() : SlideTest(5) {}
};

TEST_F(Form05Test, TypingShowsTitleBulletsAndPrinciplesLetterByLetter)
{
    open();
    std::vector<std::pair<QString, int>> firstWaits;
    // The callback runs at each wait of the step, so its first two calls see the first one and two
    // letters.
    watchNextStep([&] {
        if (firstWaits.size() < 2) firstWaits.emplace_back(c("txt_dynamicProgramming", 0).text(), bar());
    });

    // Each letter is shown and paid for on the bar before its wait.
    ASSERT_EQ(firstWaits.size(), 2u);
    // The bar grows by 12 twips a letter from 15: one letter gives 27, two give 39, and all 229
    // give 2763.
    EXPECT_EQ(firstWaits[0], std::make_pair(QStringLiteral("δ"), 27));
    EXPECT_EQ(firstWaits[1], std::make_pair(QStringLiteral("δι"), 39));

    EXPECT_TRUE(c("lbl_dynamicProgramming").visible());
    int letters = 0;
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(c("dot", i).visible());
        EXPECT_TRUE(c("txt_dynamicProgramming", i).visible());
        EXPECT_EQ(c("txt_dynamicProgramming", i).text(), kPrinciples[i]);
        letters += int(kPrinciples[i].size());
    }
    EXPECT_EQ(letters, 69 + 42 + 53 + 65);
    EXPECT_EQ(bar(), 15 + 12 * letters);
    EXPECT_FALSE(c("image_tree").visible());
    for (const char* name : kCuttingPlanes) EXPECT_FALSE(c(name).visible()) << name;
}

TEST_F(Form05Test, TreeThenRedTreeThenCuttingPlanes)
{
    open();
    // Two steps from 0 reach step 2, the plain tree.
    steps(2);
    EXPECT_TRUE(c("image_tree").visible());
    EXPECT_FALSE(c("image_tree_red").visible());
    nextStep();
    EXPECT_TRUE(c("image_tree_red").visible());
    EXPECT_TRUE(c("image_tree").visible());
    for (const char* name : kCuttingPlanes) EXPECT_FALSE(c(name).visible()) << name;
    nextStep();
    for (const char* name : kCuttingPlanes) EXPECT_TRUE(c(name).visible()) << name;
    EXPECT_EQ(boundsOf(form()), designMovedBy(0, 0));
}

TEST_F(Form05Test, BoundsCloseInSixJumpsASecondApart)
{
    open();
    steps(4);
    struct Seen {
        Bounds bounds;
        int bar;
        double at;
    };
    std::vector<Seen> seen;
    watchNextStep([&] {
        const Bounds b = boundsOf(form());
        // Only waits where the bounds changed are kept, so each entry is one jump, stamped with
        // the pacer's time in hundredths.
        if (seen.empty() || !(seen.back().bounds == b)) seen.push_back({b, bar(), pacer.nowHundredths()});
    });
    seen.push_back({boundsOf(form()), bar(), pacer.nowHundredths()});  // the sixth jump has no wait

    // Cumulative moves of (upper, lower) after each jump, and the bar after it.
    struct Jump {
        int upper, lower, bar;
    };
    // Each jump moves one bound and adds 333 twips to the bar, starting from 8125 at step 4: 8458,
    // 8791 and so on up to 10123.
    const Jump expected[] = {{450, 0, 8458},    {450, -390, 8791},  {450, -810, 9124},
                             {840, -810, 9457}, {840, -975, 9790},  {1005, -975, 10123}};
    ASSERT_EQ(seen.size(), 6u);
    for (std::size_t j = 0; j < 6; ++j) {
        EXPECT_EQ(seen[j].bounds, designMovedBy(expected[j].upper, expected[j].lower)) << "jump " << j + 1;
        EXPECT_EQ(seen[j].bar, expected[j].bar) << "jump " << j + 1;
    }
    for (std::size_t j = 1; j < 5; ++j) {
        // The gaps are in hundredths of a second, so 100 up to just under 102 means one second
        // with a little slack.
        EXPECT_GE(seen[j].at - seen[j - 1].at, 100.0) << "wait after jump " << j;
        EXPECT_LT(seen[j].at - seen[j - 1].at, 102.0) << "wait after jump " << j;
    }
    // The two short bars meet.
    EXPECT_EQ(c("txt_over").top(), 3585);
    EXPECT_EQ(c("txt_under").top(), 6135);
    EXPECT_EQ(c("line_over3").y1(), c("line_under3").y1());
    // Only vertical moves: every x is where it was designed.
    for (const char* name : kUpperLines) EXPECT_EQ(c(name).x1(), form().design(name)->x1()) << name;
    for (const char* name : kLowerLines) EXPECT_EQ(c(name).x2(), form().design(name)->x2()) << name;
}

TEST_F(Form05Test, IdleEndThenBoundsBackAtDesign)
{
    open();
    steps(5);
    const QString closed = state();
    // Step 6 is an idle end. Step 5 already holds the closed bounds, so going back to 5 changes
    // nothing either.
    nextStep();  // 6: nothing
    EXPECT_EQ(step(), 6);
    EXPECT_EQ(state(), closed);
    nextStep();  // clamped
    EXPECT_EQ(step(), 6);
    EXPECT_EQ(state(), closed);
    previousStep();  // 5: nothing
    EXPECT_EQ(step(), 5);
    EXPECT_EQ(state(), closed);
    // Going back from 5 to 4 returns the bounds to design and the bar to 8125, and the next step
    // replays the whole close within one call.
    previousStep();  // 4: the bounds go back
    EXPECT_EQ(boundsOf(form()), designMovedBy(0, 0));
    EXPECT_EQ(bar(), 8125);
    // And they close again from there.
    nextStep();
    EXPECT_EQ(boundsOf(form()), designMovedBy(1005, -975));
}

TEST_F(Form05Test, DividerFollowsHowTheSlideWasOpened)
{
    enum class How { NextSlideFrom4, PreviousSlideFrom6, Click };
    const struct {
        const char* name;
        How how;
        bool divider;
    } paths[] = {
        {"next-slide from slide 4", How::NextSlideFrom4, true},
        {"previous-slide from slide 6", How::PreviousSlideFrom6, false},
        {"click on the thumbnail", How::Click, true},
    };
    for (const auto& p : paths) {
        SCOPED_TRACE(p.name);
        switch (p.how) {
        // The comma operator opens the first slide and then changes slide, in one statement.
        case How::NextSlideFrom4: open(4), nextSlide(); break;
        case How::PreviousSlideFrom6: open(6), previousSlide(); break;
        case How::Click: open(5); break;
        }
        ASSERT_EQ(deck().getCurrentSlide(), &form());
        // 10170 is the open slide's height; a closed, reloaded slide stands at 900.
        EXPECT_EQ(form().height(), 10170);
        EXPECT_EQ(dividerShown(form()), p.divider);
        EXPECT_EQ(dividerHidden(form()), !p.divider);
        // The steps leave the divider as the opening left it.
        steps(6);
        EXPECT_EQ(dividerShown(form()), p.divider);
        clickSlide(5);  // close
        EXPECT_TRUE(dividerHidden(form()));
    }
}

TEST_F(Form05Test, PreviousStepAtZeroResetsAgainAndHidesTheDivider)
{
    open();
    ASSERT_TRUE(dividerShown(form()));
    // previousStep at step 0 resets; a second one lands on the same reset.
    previousStep();
    expectResetState(form());
    EXPECT_TRUE(dividerHidden(form()));
    previousStep();
    expectResetState(form());
    // The floor is 0: the very next step types.
    nextStep();
    EXPECT_EQ(step(), 1);
    EXPECT_EQ(bar(), 2763);
    EXPECT_EQ(c("txt_dynamicProgramming", 3).text(), kPrinciples[3]);
    EXPECT_TRUE(dividerHidden(form()));
}

TEST_F(Form05Test, ClosingAfterTheBoundsClosedReopensFresh)
{
    open();
    steps(5);
    clickSlide(5);  // close: the slide reloads
    // A height of 900 and bounds at design show that the reload dropped the closed bounds.
    EXPECT_EQ(form().height(), 900);
    expectResetState(form());
    EXPECT_EQ(boundsOf(form()), designMovedBy(0, 0));
    open();
    EXPECT_EQ(step(), 0);
    nextStep();
    EXPECT_EQ(bar(), 2763);
    // Three more steps from 1 reach step 4, where the bounds still stand at design, so nothing of
    // the earlier close survives.
    steps(3);
    EXPECT_EQ(step(), 4);
    EXPECT_EQ(boundsOf(form()), designMovedBy(0, 0));
    EXPECT_EQ(bar(), 8125);
}

TEST_F(Form05Test, LayoutLooksAsDesigned)
{
    open();
    const Form& f = form();
    // Blue bold text on the slide's own orange, no border; black centred transparent titles.
    for (const char* name : {"txt_over", "txt_under"}) {
        const Control& c = f.ctl(name);
        EXPECT_EQ(c.foreColor(), col::Blue) << name;
        // 0x0000A0FF is an OLE value with blue in the high byte, so it is orange.
        EXPECT_EQ(c.backColor(), 0x0000A0FFu) << name;
        EXPECT_EQ(c.borderStyle(), border::None) << name;
        EXPECT_TRUE(c.multiLine()) << name;
        EXPECT_EQ(c.font().size, 15.75) << name;
    }
    EXPECT_EQ(f.ctl("txt_dynamicProgramming", 2).font().size, 18);
    EXPECT_FALSE(f.ctl("lbl_cuttingPlane2").opaque());
    EXPECT_EQ(f.ctl("lbl_cuttingPlane2").alignment(), Align::Center);
    EXPECT_EQ(f.ctl("dot", 3).top(), 4440);
    EXPECT_EQ(f.ctl("dot", 3).fillColor(), col::Blue);
    EXPECT_EQ(f.ctl("line_over1").borderStyle(), border::Dot);
    EXPECT_EQ(f.ctl("line_over2").borderStyle(), border::Solid);
    EXPECT_EQ(f.ctl("line_under1").borderWidth(), 5);
    EXPECT_TRUE(f.ctl("txt_over").text().endsWith(u"βέλτιστης λύσης."));
    // The red tree lies above the plain one, in the same box.
    const auto& cs = f.controls();
    // The index in the control list stands for paint order, so the red tree, listed later, lies on
    // top.
    const auto at = [&](const char* n) {
        return std::find_if(cs.begin(), cs.end(), [&](const auto& c) { return c->name() == n; }) - cs.begin();
    };
    EXPECT_LT(at("image_tree"), at("image_tree_red"));
    EXPECT_EQ(f.ctl("image_tree_red").left(), f.ctl("image_tree").left());
    EXPECT_EQ(f.ctl("image_tree_red").height(), 3900);
}

// --- the recursion tree pictures ----------------------------------------------------------

TEST(Form05Tree, PermutationTreeWithItsSharedSubproblems)
{
    const auto nodes = pictures::form05::recursionTree();
    ASSERT_EQ(nodes.size(), 16u);  // 1 + 3 + 6 + 6
    EXPECT_EQ(nodes[0].label, 1);
    // Counts nodes by depth 0 to 3.
    std::array<int, 4> perDepth{};
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const auto& n = nodes[i];
        ++perDepth[std::size_t(n.depth)];
        int children = 0;
        for (const auto& m : nodes) children += m.parent == int(i);
        // A node at depth d has 3 - d children: three choices for the second place, then two, one
        // and none.
        EXPECT_EQ(children, (std::array{3, 2, 1, 0}[std::size_t(n.depth)])) << "node " << i;
        if (n.depth == 3) {
            // Every root-to-leaf path places 1..4 once each.
            std::set<int> path;
            // Follows parent links up to the root, whose parent is negative, collecting the labels
            // on the way.
            for (int k = int(i); k >= 0; k = nodes[std::size_t(k)].parent) path.insert(nodes[std::size_t(k)].label);
            EXPECT_EQ(path, (std::set<int>{1, 2, 3, 4}));
        }
    }
    EXPECT_EQ(perDepth, (std::array{1, 3, 6, 6}));

    // Red is exactly the subtrees that occur twice: the same element placed after the same set of
    // elements, reached by two different parents (leaf 4 under 1-2-3 and under 1-3-2, ...).
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        int twins = 0;
        for (std::size_t j = 0; j < nodes.size(); ++j) {
            // The root has no parent, so it takes no part on either side.
            if (j == i || nodes[j].parent < 0 || nodes[i].parent < 0) continue;
            const auto& a = nodes[i];
            const auto& b = nodes[j];
            if (a.label == b.label && a.parent != b.parent &&
                nodes[std::size_t(a.parent)].placed == nodes[std::size_t(b.parent)].placed)
                ++twins;
        }
        // A node is shared exactly when it has one twin; the second check limits this to the
        // leaves.
        EXPECT_EQ(nodes[i].shared, twins == 1) << "node " << i;
        EXPECT_EQ(nodes[i].shared, nodes[i].depth == 3) << "node " << i;
    }
}

TEST(Form05Tree, PicturesDrawTheTreeAndOnlyTheRedOneHasRed)
{
    // The picture registry must return these two functions for the slide's two image controls.
    ASSERT_EQ(pictures::find("form_05", "image_tree"), &pictures::form05::drawTree);
    ASSERT_EQ(pictures::find("form_05", "image_tree_red"), &pictures::form05::drawTreeRed);
    const auto paint = [](pictures::DrawFn fn) {
        QImage img(579, 780, QImage::Format_RGB32);  // the box at a fifth of a twip per pixel
        // Magenta is not the grey ground, so any pixel the function leaves unpainted would fail
        // the corner checks.
        img.fill(Qt::magenta);
        QPainter p(&img);
        // With a scale of 0.2 the function draws in twips: 2895 x 3900 twips fill 579 x 780
        // pixels.
        p.scale(0.2, 0.2);
        fn(p, QSizeF(2895, 3900));
        return img;
    };
    const QImage plain = paint(pictures::form05::drawTree);
    const QImage red = paint(pictures::form05::drawTreeRed);
    // The ground covers the whole box, dark grey; the root is a white circle at the top centre
    // (looked at beside its number).
    for (const QImage* img : {&plain, &red}) {
        EXPECT_EQ(img->pixel(2, 2), qRgb(64, 64, 64));
        EXPECT_EQ(img->pixel(576, 777), qRgb(64, 64, 64));
        EXPECT_EQ(img->pixel(313, 84), qRgb(255, 255, 255));
    }
    int redAbove = 0, redBelow = 0, redInPlain = 0;
    for (int y = 0; y < 780; ++y)
        for (int x = 0; x < 579; ++x) {
            redInPlain += isRed(plain.pixel(x, y));
            // The leaves' parents stand at design y 2460: red lies only below them.
            if (isRed(red.pixel(x, y))) ++(y * 5 < 2460 ? redAbove : redBelow);
        }
    EXPECT_EQ(redInPlain, 0);
    EXPECT_EQ(redAbove, 0);
    EXPECT_GT(redBelow, 1000);
}

TEST_F(Form05Test, RenderedSlideShowsTheRedTreeOnTopAndTheBoxBorder)
{
    open();
    steps(3);
    // 1 px per 7.5 twips; the picture box stands at screen (3840, 6720), 2895 x 3900.
    const auto px = [](const QImage& img, double x, double y) { return img.pixel(int(x / 7.5), int(y / 7.5)); };
    const QImage red = render::renderImage(lecture.screen(), 2048, 1536);
    EXPECT_TRUE(isRed(px(red, 3840 + 361, 6720 + 3480)));              // the first leaf
    EXPECT_EQ(px(red, 3840 + 1567, 6720 + 420), qRgb(255, 255, 255));  // the root, beside its 1
    EXPECT_EQ(px(red, 3840 + 2, 6720 + 2000), qRgb(0, 0, 0));          // the thin border
    // Back at step 2 the red copy is gone, and the same leaf pixel reads white.
    previousStep();
    const QImage plain = render::renderImage(lecture.screen(), 2048, 1536);
    EXPECT_EQ(px(plain, 3840 + 361, 6720 + 3480), qRgb(255, 255, 255));
}
