/*
 * Checks slide 4, which walks a branch-and-bound search over four-element permutations as a tree
 * of circles, against an independent depth-first search computed by qap. The fixture opens the
 * slide in its constructor, so every test starts at the reset step -1. Each nextStep then shows
 * one search node: it colours the node's path red, fills the three text boxes and reveals a
 * covering block once that block's cut-off node has been reached. Helpers derive the expected
 * names, colours and bar widths from the search result. Several tests read paint order from the
 * position of controls in the form's list, or render the screen and sample pixels.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QStringList>
#include <map>
#include <random>
#include <set>

#include "lecture_fixture.h"
#include "platform/screen.h"
#include "qap/branch_and_bound.h"
#include "render/render.h"
#include "slides/form_04.h"

using namespace platform;
using slides::Form04;

namespace {

// Colours are OLE values with red in the low byte, so 0x000000FF is red. By the same rule the
// block colour 0x00C00000 checked below renders as RGB 0x0000C0.
constexpr OleColor kRed = 0x000000FFu;
constexpr OleColor kWhite = 0x00FFFFFFu;
// Node counts per tree level, indexed by level with index 0 unused: the root, then 4, 12 and 24
// nodes, and 24 again because each level-4 node has a single leaf under it. The ratio of two
// neighbouring counts is the fan-out used to find a node's parent.
constexpr int kLevelCount[] = {0, 1, 4, 12, 24, 24};
const QString kTitle = QStringLiteral("Διακλάδωση και περιορισμός (branch and bound)");
// The three boxes that every search step fills and that step 0 leaves empty.
const QStringList kBoxes = {"txt_permutation", "txt_lowerBound", "txt_value"};

// The function-local static runs the search once, on first use, and every later call and test
// shares that node list.
const std::vector<qap::SearchNode>& search()
{
    static const auto nodes = qap::depthFirstSearch(qap::branchAndBoundFlows(), qap::branchAndBoundDistances());
    return nodes;
}

// "(2,4,-,-)": the assigned entries, the rest as dashes.
QString permutationText(const qap::Permutation& prefix)
{
    QStringList parts;
    // Always four slots, whatever the prefix length, with a dash for each unassigned place.
    for (std::size_t i = 0; i < 4; ++i) parts << (i < prefix.size() ? QString::number(prefix[i]) : QStringLiteral("-"));
    return u'(' + parts.join(u',') + u')';
}

// The nodes on the path of a search node: one per level from 2, a complete permutation on both
// of the two lowest levels.
std::set<QString> redPath(const qap::Permutation& prefix)
{
    // A prefix of length 3 marks only levels 2 and 3, because the loop stops after two entries and
    // the leaf case needs all four.
    std::set<QString> path;
    for (std::size_t m = 1; m <= std::min<std::size_t>(prefix.size(), 2); ++m)
        path.insert(Form04::nodeName(int(m) + 1, qap::lexicographicRank({prefix.begin(), prefix.begin() + long(m)}, 4)));
    if (prefix.size() == 4) {
        const int leaf = qap::lexicographicRank(prefix, 4);
        path.insert(Form04::nodeName(4, leaf));
        path.insert(Form04::nodeName(5, leaf));
    }
    return path;
}

// The cut-off nodes in the order the search meets them: block i covers the i-th.
std::vector<std::size_t> cutSteps()
{
    // Step numbers are one-based because step k shows search()[k - 1], so a cut-off at index 17
    // becomes step 18.
    std::vector<std::size_t> steps;
    for (std::size_t k = 0; k < search().size(); ++k)
        if (search()[k].cutOff) steps.push_back(k + 1);
    return steps;
}

QString block(int i) { return QStringLiteral("rectangle_bound%1").arg(i); }

// The reset step -1 has the one-pixel width 15; every other step adds 200 twips to 2140, so step
// 40 gives 10140.
int barAt(int step) { return step < 0 ? 15 : 2140 + 200 * step; }

class Form04Test : public SlideTest {
protected:
    // Opening here means every test begins at the reset step -1.
    Form04Test() : SlideTest(4) { open(); }

    void forEachNode(const std::function<void(int, int)>& f)
    {
        // Level 1, the root, is left out, so the walk visits 4 + 12 + 24 + 24 = 64 nodes, the
        // count the edge and label sets are checked against.
        for (int level = 2; level <= 5; ++level)
            for (int k = 1; k <= kLevelCount[level]; ++k) f(level, k);
    }
};

} // namespace

TEST_F(Form04Test, OpensInItsResetStateWithTheTitleOnly)
{
    EXPECT_EQ(step(), -1);
    EXPECT_EQ(bar(), 15);
    EXPECT_EQ(c("lbl_title").text(), kTitle);
    EXPECT_EQ(visibleNames(), (std::vector<QString>{"lbl_title", "Line1", "Line2", "txt_footer", "lbl_progress_back",
                                                    "lbl_progress_bar", "lbl_progress_front"}));
    // This slide's own furniture geometry.
    EXPECT_EQ(c("lbl_progress_bar").left(), 120);
    EXPECT_EQ(c("lbl_progress_bar").top(), 9840);
    EXPECT_EQ(c("Line1").y1(), 9750);
    EXPECT_EQ(c("Line2").y1(), 9765);
    EXPECT_EQ(c("txt_footer").left(), 10290);
    EXPECT_EQ(c("txt_footer").top(), 9810);
}

TEST_F(Form04Test, TreeHasEveryNodeEdgeAndNumber)
{
    // Every edge runs from its node's centre to its parent's centre.
    auto centre = [&](int level, int k) {
        // Doubles keep half-twip centres, and edge ends are then compared within half a twip.
        const Control& n = c(Form04::nodeName(level, k));
        return std::pair{n.left() + n.width() / 2.0, n.top() + n.height() / 2.0};
    };
    std::set<QString> edgeNames, labelNames;
    forEachNode([&](int level, int k) {
        SCOPED_TRACE(Form04::nodeName(level, k).toStdString());
        const Control& node = c(Form04::nodeName(level, k));
        EXPECT_EQ(node.shape(), ShapeType::Circle);
        EXPECT_EQ(node.width(), 435);
        EXPECT_EQ(node.height(), 435);
        EXPECT_EQ(node.fillColor(), kWhite);

        // The fan-out comes from the level counts. At level 3 each parent has 12 / 4 = 3 children,
        // so k = 7 gives 6 / 3 + 1 = parent 3. At level 5 the ratio is 1, so the parent has the
        // same k.
        const int parent = (k - 1) / (kLevelCount[level] / kLevelCount[level - 1]) + 1;
        const auto [cx, cy] = centre(level, k);
        const auto [px, py] = centre(level - 1, parent);
        const Control& edge = c(Form04::edgeName(level, k));
        EXPECT_EQ(edge.kind(), Kind::Line);
        EXPECT_EQ(edge.borderWidth(), 2);
        EXPECT_NEAR(edge.x1(), px, 0.5);
        EXPECT_NEAR(edge.y1(), py, 0.5);
        EXPECT_NEAR(edge.x2(), cx, 0.5);
        EXPECT_NEAR(edge.y2(), cy, 0.5);
        edgeNames.insert(edge.name());

        // The number on the node is the value its level assigns: the last entry of its prefix.
        const qap::Permutation p = qap::allPermutations(4)[std::size_t((k - 1) * (24 / kLevelCount[level]))];
        const Control& label = c(Form04::valueLabelName(level, k));
        EXPECT_EQ(label.text(), QString::number(p[std::size_t(std::min(level - 2, 3))]));
        EXPECT_EQ(label.top(), node.top());
        // A label may sit 30 twips left of its circle, but its centre must stay within 15 twips of
        // the circle's centre.
        EXPECT_TRUE(label.left() == node.left() || label.left() == node.left() - 30);
        EXPECT_NEAR(label.left() + label.width() / 2.0, cx, 15);
        labelNames.insert(label.name());
    });
    EXPECT_EQ(edgeNames.size(), 64u);
    EXPECT_EQ(labelNames.size(), 64u);
    // Edge names follow more than one scheme, so these three are spot checks across both.
    EXPECT_TRUE(edgeNames.count("edge11_21") && edgeNames.count("Line3") && edgeNames.count("Line65"));
    for (int i = 2; i <= 5; ++i) {
        // Label2 to Label5 are row captions reading p(1) = to p(4) =, and none of them is used as
        // a node's value label.
        EXPECT_FALSE(labelNames.count(QStringLiteral("Label%1").arg(i)));  // the row captions
        EXPECT_EQ(c(QStringLiteral("Label%1").arg(i)).text(), QStringLiteral("p(%1) =").arg(i - 1));
    }
    EXPECT_EQ(c("node11").fillColor(), 0x00808080u);
    EXPECT_EQ(c("node11").left(), 6810);
    EXPECT_EQ(c("node11").top(), 3960);
    // Two positions the lists of lefts give: a nudged level-5 node and its unnudged neighbour.
    EXPECT_EQ(c("node55").left(), 2700);
    EXPECT_EQ(c("node56").left(), 3150);
    EXPECT_EQ(c("node312").left(), 12360);
}

TEST_F(Form04Test, BlocksCoverTheSubtreesOfTheCutNodesAndLieOnTop)
{
    std::map<QString, int> z;
    // These tests take a larger index in the control list to mean drawn later, on top.
    for (std::size_t i = 0; i < form().controls().size(); ++i) z[form().controls()[i]->displayName()] = int(i);

    const std::vector<std::size_t> cut = cutSteps();
    ASSERT_EQ(cut.size(), 4u);
    for (int b = 1; b <= 4; ++b) {
        SCOPED_TRACE(block(b).toStdString());
        const Control& r = c(block(b));
        EXPECT_EQ(r.top(), 6510);
        EXPECT_EQ(r.width(), 945);
        EXPECT_EQ(r.height(), 2265);
        EXPECT_EQ(r.backColor(), 0x00C00000u);
        EXPECT_TRUE(r.opaque());
        EXPECT_EQ(r.borderStyle(), border::None);

        const qap::Permutation& cutPrefix = search()[cut[std::size_t(b - 1)] - 1].prefix;
        const int pair = qap::lexicographicRank(cutPrefix, 4);
        forEachNode([&](int level, int k) {
            const Control& n = c(Form04::nodeName(level, k));
            const bool inside = n.left() >= r.left() && n.right() <= r.right() && n.top() >= r.top() &&
                                n.bottom() <= r.bottom();
            // The cut prefix ranks a level-3 node. Its two level-4 children are k = 2 * pair - 1
            // and 2 * pair, which (k + 1) / 2 maps back to pair, and each level-5 leaf shares its
            // parent's k. For pair 6 that gives node411, node412, node511 and node512. Because
            // inside must equal under, no other circle may fall within the block.
            const bool under = level >= 4 && (k + 1) / 2 == pair;
            EXPECT_EQ(inside, under) << Form04::nodeName(level, k).toStdString();
            if (under) {
                EXPECT_GT(z[block(b)], z[n.name()]);
                EXPECT_GT(z[block(b)], z[Form04::valueLabelName(level, k)]);
                EXPECT_GT(z[block(b)], z[Form04::edgeName(level, k)]);
            }
        });
    }
    // Circles over the line ends, numbers over the circles.
    EXPECT_GT(z["node21"], z["edge11_21"]);
    EXPECT_GT(z["node11"], z["Line65"]);
    EXPECT_GT(z["Label1"], z["node524"]);
}

TEST_F(Form04Test, FirstStepShowsTheEmptyTreeAtOnce)
{
    nextStep();
    EXPECT_EQ(step(), 0);
    EXPECT_EQ(bar(), 2140);
    for (const auto& ctl : form().controls()) {
        const bool isBlock = ctl->name().startsWith("rectangle_bound");
        EXPECT_EQ(ctl->visible(), !isBlock) << ctl->displayName().toStdString();
    }
    forEachNode([&](int level, int k) { EXPECT_EQ(c(Form04::nodeName(level, k)).fillColor(), kWhite); });
    for (const QString& box : kBoxes) EXPECT_TRUE(c(box).text().isEmpty());
}

// Every search step against an independent depth-first enumeration of the instance.
TEST_F(Form04Test, EachSearchStepShowsItsNodeAgainstTheEnumeration)
{
    nextStep();
    const std::vector<std::size_t> cut = cutSteps();
    for (std::size_t k = 1; k <= 40; ++k) {
        nextStep();
        SCOPED_TRACE("step " + std::to_string(k));
        const qap::SearchNode& node = search()[k - 1];
        ASSERT_EQ(step(), int(k));
        EXPECT_EQ(bar(), barAt(int(k)));

        const std::set<QString> path = redPath(node.prefix);
        forEachNode([&](int level, int i) {
            const QString name = Form04::nodeName(level, i);
            EXPECT_EQ(c(name).fillColor(), path.count(name) ? kRed : kWhite) << name.toStdString();
        });
        EXPECT_EQ(c("node11").fillColor(), 0x00808080u);

        EXPECT_EQ(c("txt_permutation").text(), permutationText(node.prefix));
        EXPECT_EQ(c("txt_value").text(), QString::number(node.value));
        // Until the search has a best value, this box reads 0.
        EXPECT_EQ(c("txt_lowerBound").text(), QString::number(node.best.value_or(0)));

        // A block appears at its cut step and stays shown at every later step.
        for (int b = 1; b <= 4; ++b) EXPECT_EQ(c(block(b)).visible(), k >= cut[std::size_t(b - 1)]) << b;
    }
    // The best is found at step 3 and shown from then on; the four blocks at 18, 28, 35, 38.
    EXPECT_EQ(cut, (std::vector<std::size_t>{18, 28, 35, 38}));
}

TEST_F(Form04Test, LastValueIsTheLastAnimationAndFurtherNextStepsDoNothing)
{
    // 41 steps go from -1 to the last step 40; the three further steps are clamped and change
    // nothing.
    steps(41);
    ASSERT_EQ(step(), 40);
    EXPECT_EQ(bar(), 10140);
    const QString atEnd = state();
    steps(3);
    EXPECT_EQ(step(), 40);
    EXPECT_EQ(state(), atEnd);

    previousStep();
    EXPECT_EQ(step(), 39);
    EXPECT_EQ(bar(), barAt(39));
    EXPECT_EQ(c("txt_permutation").text(), "(4,3,1,2)");
}

TEST_F(Form04Test, BlocksComeAndGoAtTheirStepsBothWays)
{
    struct Case {
        int block, shownAt;
    };
    for (const Case& cs : {Case{1, 18}, Case{2, 28}, Case{3, 35}, Case{4, 38}}) {
        SCOPED_TRACE(cs.block);
        // Stepping by the difference from the current step moves forward from wherever the
        // previous case ended, so the cases must stay in increasing order.
        steps(cs.shownAt - step());
        ASSERT_EQ(step(), cs.shownAt);
        EXPECT_TRUE(c(block(cs.block)).visible());
        previousStep();
        EXPECT_FALSE(c(block(cs.block)).visible());
        // Going back past one block hides only that block; blocks reached earlier stay shown.
        for (int b = 1; b < cs.block; ++b) EXPECT_TRUE(c(block(b)).visible());
        nextStep();
        EXPECT_TRUE(c(block(cs.block)).visible());
    }
}

// Any walk back and forth keeps the bar at 2140 + 200 k and the state of step k.
TEST_F(Form04Test, RandomWalkKeepsBarAndStateInStep)
{
    // The forward pass records the state of every step from -1 to 40, so each move of the walk,
    // forward or back, can be compared with it.
    std::map<int, QString> forward;
    forward[-1] = state();
    for (int k = 0; k <= 40; ++k) {
        nextStep();
        forward[k] = state();
    }
    // 41 steps back return to -1, so the walk starts at the reset.
    backSteps(41);
    // The fixed seed makes the 400 moves the same on every run, and the 0.55 chance of nextStep
    // biases the walk forward.
    std::mt19937 rng(42);
    std::bernoulli_distribution up(0.55);
    for (int i = 0; i < 400; ++i) {
        if (up(rng))
            nextStep();
        else
            previousStep();
        ASSERT_EQ(bar(), barAt(step())) << "move " << i;
        ASSERT_EQ(state(), forward[step()]) << "move " << i << " at step " << step();
    }
}

TEST_F(Form04Test, PreviousStepAtTheEmptyTreeReturnsToTheResetState)
{
    // Three steps from -1 reach step 2, and two back reach step 0, the empty tree.
    steps(3);
    backSteps(2);
    ASSERT_EQ(step(), 0);
    EXPECT_EQ(bar(), 2140);
    for (const QString& box : kBoxes) EXPECT_TRUE(c(box).text().isEmpty());
    forEachNode([&](int level, int k) { EXPECT_EQ(c(Form04::nodeName(level, k)).fillColor(), kWhite); });
    previousStep();
    EXPECT_EQ(step(), -1);
    EXPECT_EQ(bar(), 15);
    EXPECT_EQ(visibleNames(), (std::vector<QString>{"lbl_title", "Line1", "Line2", "txt_footer", "lbl_progress_back",
                                                    "lbl_progress_bar", "lbl_progress_front"}));
}

// What the presenter sees: the block paints over the subtree of (2,4) at step 18 only.
TEST_F(Form04Test, BlockPaintsOverTheCutSubtree)
{
    const int w = 1024, h = 768;
    // A point inside the circle, left of the number on it.
    auto pixelInside = [&](const QString& name) {
        // Rendering inside the lambda captures the slide as it stands at each call.
        const QImage img = render::renderImage(lecture.screen(), w, h);
        const Control& n = c(name);
        const double scale = double(w) / 15360;  // the screen fills the image exactly at 4:3
        // Sampling 90 twips in from the circle's left edge keeps the point off the number drawn on
        // it.
        const int x = int((form().left() + n.left() + 90) * scale);
        const int y = int((form().top() + n.top() + n.height() / 2) * scale);
        // Masking drops the alpha byte, so the result compares with plain RGB values.
        return img.pixelColor(x, y).rgb() & 0xFFFFFF;
    };
    steps(18);  // step 17
    EXPECT_EQ(pixelInside("node411"), 0xFFFFFFu);
    nextStep();  // step 18
    // The block's OLE colour 0x00C00000 shows as RGB 0x0000C0. Node36, the level-3 node whose
    // children the block covers, stays red on the path.
    EXPECT_EQ(pixelInside("node411"), 0x0000C0u);
    EXPECT_EQ(pixelInside("node36"), 0xFF0000u);
}
