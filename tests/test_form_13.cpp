#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <vector>

#include <QImage>
#include <QStringList>

#include "lecture_fixture.h"
#include "platform/colors.h"

using platform::Control;
using platform::OleColor;
namespace col = platform::col;

namespace {

// Greedy in colours these edges of the left drawing red, one a step from step 5 on (weights
// 1, 2, 3, 6); greedy out hides these of the right drawing from step 9 on (weights 8, 7, 5, 4).
struct Pick {
    int edge, label;
};
constexpr Pick kSelected[4] = {{0, 0}, {2, 1}, {6, 2}, {1, 5}};
constexpr Pick kDeleted[4] = {{13, 15}, {11, 14}, {15, 12}, {12, 11}};

// The state of every graph control after a step: "hidden", "yellow" or "red" for the edges and
// their weights, "shown" or "hidden" for the vertices and their numbers.
using GraphState = std::map<QString, QString>;

QString name(const char* base, int k)
{
    return QStringLiteral("%1(%2)").arg(QString::fromLatin1(base)).arg(k);
}

GraphState expectedAfter(int step)
{
    GraphState s;
    const bool shown = step >= 4;
    for (int k = 0; k < 10; ++k) s[name("node", k)] = s[name("lbl_label", k)] = shown ? "shown" : "hidden";
    for (int k = 0; k < 16; ++k) s[name("edge", k)] = s[name("lbl_edgeLabel", k)] = shown ? "yellow" : "hidden";
    for (int i = 0; i < 4 && i < step - 4; ++i)
        s[name("edge", kSelected[i].edge)] = s[name("lbl_edgeLabel", kSelected[i].label)] = "red";
    for (int i = 0; i < 4 && i < step - 8; ++i)
        s[name("edge", kDeleted[i].edge)] = s[name("lbl_edgeLabel", kDeleted[i].label)] = "hidden";
    return s;
}

QString colourName(OleColor c)
{
    return c == col::Yellow ? QStringLiteral("yellow") : c == col::Red ? QStringLiteral("red") : QStringLiteral("other");
}

} // namespace

class Slide13 : public SlideTest {
protected:
    Slide13() : SlideTest(13) { open(); }

    GraphState graphState()
    {
        GraphState s;
        for (int k = 0; k < 10; ++k)
            for (const char* base : {"node", "lbl_label"}) s[name(base, k)] = c(base, k).visible() ? "shown" : "hidden";
        for (int k = 0; k < 16; ++k) {
            const Control& line = c("edge", k);
            const Control& weight = c("lbl_edgeLabel", k);
            s[name("edge", k)] = line.visible() ? colourName(line.borderColor()) : "hidden";
            s[name("lbl_edgeLabel", k)] = weight.visible() ? colourName(weight.foreColor()) : "hidden";
        }
        return s;
    }
    std::set<QString> visibleTexts()
    {
        std::set<QString> names;
        for (const auto& ctl : form().controls())
            if (ctl->visible() && (ctl->name().startsWith("lbl_text") || ctl->name() == "lbl_similarity" ||
                                   ctl->name() == "lbl_difference"))
                names.insert(ctl->displayName());
        return names;
    }
    // The vertex (1..5) whose circle, in the left (0) or right (5) drawing, holds the point.
    int vertexAt(int x, int y, int first)
    {
        for (int k = first; k < first + 5; ++k) {
            const Control& n = c("node", k);
            const double r = n.width() / 2.0;
            if (std::hypot(x - (n.left() + r), y - (n.top() + r)) < r) return k - first + 1;
        }
        return 0;
    }
    // The vertex pairs joined by the visible edges of one drawing, red ones only if asked, with
    // their weights as their labels read.
    std::set<std::pair<int, int>> joined(int firstEdge, int firstVertex, bool redOnly)
    {
        std::set<std::pair<int, int>> out;
        for (int k = firstEdge; k < firstEdge + 8; ++k) {
            const Control& e = c("edge", k);
            if (!e.visible() || (redOnly && e.borderColor() != col::Red)) continue;
            const int a = vertexAt(e.x1(), e.y1(), firstVertex), b = vertexAt(e.x2(), e.y2(), firstVertex);
            EXPECT_TRUE(a && b && a != b) << "edge " << k << " does not join two vertices";
            out.insert({std::min(a, b), std::max(a, b)});
        }
        return out;
    }
};

TEST_F(Slide13, OpensWithItsTitle)
{
    EXPECT_EQ(title(), QStringLiteral("Απληστία εισόδου (greedy in) - Απληστία εξόδου (greedy out)"));
    EXPECT_EQ(step(), 0);
}

// Which edges are chosen, deleted or untouched after every step, forward and back; going back
// from 4 to 3 hides all 52 graph controls, and showing them again shows both graphs whole and
// yellow.
TEST_F(Slide13, GraphStateAfterEveryStepForwardAndBack)
{
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(testing::Message() << "pass " << pass);
        ASSERT_NO_FATAL_FAILURE(forwardThrough(step() + 1, 12, [&](int k) {
            EXPECT_EQ(graphState(), expectedAfter(k)) << "forward to " << k;
        }));
        ASSERT_NO_FATAL_FAILURE(
            backThrough(11, 3, [&](int k) { EXPECT_EQ(graphState(), expectedAfter(k)) << "back to " << k; }));
    }
}

TEST_F(Slide13, TextsComeFirst)
{
    const std::vector<std::set<QString>> texts = {
        {},
        {"lbl_similarity", "lbl_textSimilarity(0)"},
        {"lbl_similarity", "lbl_textSimilarity(0)", "lbl_textSimilarity(1)", "lbl_textSimilarity(2)"},
        {"lbl_similarity", "lbl_textSimilarity(0)", "lbl_textSimilarity(1)", "lbl_textSimilarity(2)",
         "lbl_difference", "lbl_textDifference(0)", "lbl_textDifference(1)"},
    };
    const auto expectTexts = [&](int k) {
        EXPECT_EQ(visibleTexts(), texts[std::size_t(std::min(k, 3))]) << "after step " << k;
    };
    expectTexts(0);
    ASSERT_NO_FATAL_FAILURE(forwardThrough(1, 12, expectTexts));
}

// After the last step the left drawing shows all eight edges with those of weights 1, 2, 3, 6
// red, and the right one only those four, yellow: the same spanning tree.
TEST_F(Slide13, BothEndWithTheSameSpanningTree)
{
    steps(12);
    std::set<QString> redWeights, rightWeights;
    for (int k = 0; k < 8; ++k) {
        EXPECT_TRUE(c("edge", k).visible());
        if (c("lbl_edgeLabel", k).foreColor() == col::Red) redWeights.insert(c("lbl_edgeLabel", k).text());
        if (c("lbl_edgeLabel", k + 8).visible()) rightWeights.insert(c("lbl_edgeLabel", k + 8).text());
    }
    EXPECT_EQ(redWeights, (std::set<QString>{"1", "2", "3", "6"}));
    EXPECT_EQ(rightWeights, redWeights);
    const auto tree = joined(0, 0, true);
    EXPECT_EQ(tree, (std::set<std::pair<int, int>>{{1, 2}, {2, 4}, {2, 5}, {1, 3}}));
    EXPECT_EQ(joined(8, 5, false), tree);
    EXPECT_EQ(joined(0, 0, false).size(), 8u);
}

// The right drawing is the left one 6240 further right; a few of its controls as designed.
TEST_F(Slide13, TheRightDrawingStandsWhereDesigned)
{
    struct LineAt {
        int k, x1, y1, x2, y2;
    };
    for (const LineAt& l : {LineAt{8, 9690, 6570, 8430, 7560}, LineAt{13, 10950, 7560, 8940, 9120},
                            LineAt{15, 9690, 6600, 10470, 9120}, LineAt{5, 4710, 7560, 2700, 9120}}) {
        const Control& e = c("edge", l.k);
        EXPECT_EQ(QRect(QPoint(e.x1(), e.y1()), QPoint(e.x2(), e.y2())), QRect(QPoint(l.x1, l.y1), QPoint(l.x2, l.y2)))
            << "edge " << l.k;
        EXPECT_EQ(e.borderWidth(), 3);
    }
    struct BoxAt {
        const char* base;
        int k, left, top;
        const char* text;
    };
    for (const BoxAt& b : {BoxAt{"lbl_edgeLabel", 15, 10260, 7500, "8"}, BoxAt{"lbl_edgeLabel", 9, 8280, 8220, "2"},
                           BoxAt{"node", 9, 10230, 8820, ""}, BoxAt{"lbl_label", 9, 10260, 8850, "5"},
                           BoxAt{"lbl_label", 5, 9480, 6360, "1"}}) {
        const Control& x = c(b.base, b.k);
        EXPECT_EQ(QPoint(x.left(), x.top()), QPoint(b.left, b.top)) << b.base << " " << b.k;
        EXPECT_EQ(x.text(), QString::fromUtf8(b.text)) << b.base << " " << b.k;
    }
}

TEST_F(Slide13, RendersWhiteVerticesAndYellowAndRedEdgesOnDarkBlue)
{
    steps(12);
    const Picture pic = picture(3072);
    EXPECT_EQ(pic.at(6000, 7000), QColor(0, 0, 0x40)) << "background";
    EXPECT_EQ(pic.at(3210 + 100, 6330 + 247), QColor(255, 255, 255)) << "a vertex, beside its number";
    // Halfway along edge 3-5 (left, weight 7, yellow) and edge 1-3 (left, weight 6, red).
    EXPECT_EQ(pic.at((4710 + 4230) / 2.0, (7590 + 9090) / 2.0), QColor(255, 255, 0));
    EXPECT_EQ(pic.at((3420 + 4710) / 2.0, (6570 + 7560) / 2.0), QColor(255, 0, 0));
    // The right drawing's deleted edge 3-5 is gone.
    EXPECT_EQ(pic.at((10950 + 10470) / 2.0, (7590 + 9090) / 2.0), QColor(0, 0, 0x40));
}
