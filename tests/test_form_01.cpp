#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <regex>

#include <QImage>

#include "lecture_fixture.h"
#include "platform/pacer.h"
#include "platform/screen.h"
#include "platform/twips.h"
#include "qap/example4.h"
#include "render/render.h"
#include "slides/form_01.h"

using namespace platform;
namespace ex = qap::example4;

namespace {

struct Pt {
    int x, y;
    friend bool operator==(const Pt&, const Pt&) = default;
};

// The square the distance nodes stand on when laid over the flow graph (places numbered as the
// flow nodes: 1 top left, 2 top right, 3 bottom left, 4 bottom right), and where they stand apart.
const Pt kPlace[4] = {{4290, 4680}, {7560, 4680}, {4290, 7950}, {7560, 7950}};
const Pt kApart[4] = {{8390, 4680}, {11660, 4680}, {8390, 7950}, {11660, 7950}};
const Pt kFlowNumberAtLoad[4] = {{4290, 4650}, {7560, 4650}, {4290, 7920}, {7560, 7920}};

// Each distance label, the pair of nodes it labels and where it stands apart.
struct DistanceLabel {
    const char* name;
    int a, b;
    Pt apart;
};
const DistanceLabel kLabels[6] = {{"d_lbl_edge12", 1, 2, {10020, 4470}}, {"d_lbl_edge13", 1, 3, {8190, 6210}},
                                  {"d_lbl_edge14", 1, 4, {10800, 6720}}, {"d_lbl_edge24", 2, 3, {9300, 6750}},
                                  {"d_lbl_edge23", 2, 4, {11910, 6240}}, {"d_lbl_edge34", 3, 4, {10110, 8160}}};

// The slot of the side or diagonal joining two places.
Pt slot(int p, int q)
{
    static const std::map<std::pair<int, int>, Pt> kSlotOf = {
        {{1, 2}, {6180, 4440}}, {{1, 3}, {3930, 6510}}, {{1, 4}, {6960, 6900}},
        {{2, 4}, {7950, 6540}}, {{2, 3}, {4860, 6960}}, {{3, 4}, {6210, 8400}}};
    return kSlotOf.at({std::min(p, q), std::max(p, q)});
}

const char* const kDistanceEdges[6] = {"d_edge12", "d_edge13", "d_edge14", "d_edge23", "d_edge24", "d_edge34"};

Pt at(const Control& c)
{
    return {c.left(), c.top()};
}

} // namespace

class Form01Test : public SlideTest {
protected:
    Form01Test() : SlideTest(1) { open(); }

    Control& dNode(int k) { return c(QStringLiteral("d_node%1").arg(k)); }

    // The place each distance node stands on; 0 for a node off the square.
    std::vector<int> placesOfDistanceNodes()
    {
        std::vector<int> places;
        for (int k = 1; k <= 4; ++k) {
            const auto it = std::find(std::begin(kPlace), std::end(kPlace), at(dNode(k)));
            places.push_back(it == std::end(kPlace) ? 0 : int(it - std::begin(kPlace)) + 1);
        }
        return places;
    }

    // Empty when every distance edge joins the centres of its two nodes and every node number
    // stands on its node; otherwise what is off.
    std::string misaligned()
    {
        std::string out;
        for (const char* name : kDistanceEdges) {
            const Control& e = c(name);
            const Control& a = dNode(name[6] - '0');
            const Control& b = dNode(name[7] - '0');
            const int ax = wholeTwips(a.left() + a.width() / 2.0), ay = wholeTwips(a.top() + a.height() / 2.0);
            const int bx = wholeTwips(b.left() + b.width() / 2.0), by = wholeTwips(b.top() + b.height() / 2.0);
            if (e.x1() != ax || e.y1() != ay || e.x2() != bx || e.y2() != by) out += std::string(name) + ' ';
        }
        for (int k = 1; k <= 4; ++k)
            if (!(at(c(QStringLiteral("d_lbl_node%1").arg(k))) == at(dNode(k)))) out += "d_lbl_node" + std::to_string(k) + ' ';
        return out;
    }

    // The overlay, its labels and both result boxes agree with each other and with F and D.
    void expectConsistentOverlay(const qap::Permutation& expected, long long expectedValue)
    {
        const std::vector<int> places = placesOfDistanceNodes();
        ASSERT_EQ(std::count(places.begin(), places.end(), 0), 0) << "a distance node stands off the square";
        const qap::Permutation p = ex::permutationFromPlaces(places);
        EXPECT_EQ(p, expected);
        EXPECT_EQ(c("txt_permutation").text().toStdString(), qap::format(p));

        // "2(f12*d.. + f13*d.. + ...) = value": each term is the flow of its pair times the
        // distance of the nodes under it, the pairs in the order 12, 13, 14, 23, 24, 34.
        const std::string value = c("txt_value").text().toStdString();
        std::smatch m;
        ASSERT_TRUE(std::regex_match(value, m, std::regex(R"(^2\((\d+)\*(\d+) \+ (\d+)\*(\d+) \+ (\d+)\*(\d+) \+ )"
                                                          R"((\d+)\*(\d+) \+ (\d+)\*(\d+) \+ (\d+)\*(\d+)\) = (\d+)$)")))
            << value;
        long long sum = 0;
        int term = 0;
        for (std::size_t i = 0; i < 4; ++i)
            for (std::size_t j = i + 1; j < 4; ++j, ++term) {
                const long long f = std::stoll(m[std::size_t(1 + 2 * term)]), d = std::stoll(m[std::size_t(2 + 2 * term)]);
                EXPECT_EQ(f, ex::F()[i][j]) << value;
                EXPECT_EQ(d, ex::D()[std::size_t(p[i] - 1)][std::size_t(p[j] - 1)]) << value;
                sum += f * d;
            }
        const long long shown = std::stoll(m[13]);
        EXPECT_EQ(2 * sum, shown) << value;
        EXPECT_EQ(shown, qap::objective(ex::F(), ex::D(), p)) << value;
        EXPECT_EQ(shown, expectedValue);

        // Every distance label names its pair's distance and stands in the slot of its pair.
        for (const DistanceLabel& l : kLabels) {
            const Control& lbl = c(l.name);
            EXPECT_TRUE(lbl.visible()) << l.name;
            EXPECT_EQ(lbl.text().toLongLong(), ex::D()[std::size_t(l.a - 1)][std::size_t(l.b - 1)]) << l.name;
            EXPECT_EQ(at(lbl), slot(places[std::size_t(l.a - 1)], places[std::size_t(l.b - 1)])) << l.name;
        }
        EXPECT_EQ(misaligned(), "");
    }

    void expectSeparated()
    {
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(at(dNode(k)), kApart[k - 1]) << k;
            EXPECT_EQ(at(c(QStringLiteral("f_lbl_node%1").arg(k))), kFlowNumberAtLoad[k - 1]) << k;
        }
        for (const DistanceLabel& l : kLabels) {
            EXPECT_TRUE(c(l.name).visible()) << l.name;
            EXPECT_EQ(at(c(l.name)), l.apart) << l.name;
        }
        EXPECT_EQ(misaligned(), "");
        EXPECT_EQ(c("txt_permutation").text(), "");
        EXPECT_EQ(c("txt_value").text(), "");
    }
};

TEST_F(Form01Test, OpensAtMinusTwoAndTheFirstStepShowsTheDefinition)
{
    const QString opened = state();
    previousStep();  // the counter never rises: it stays at -2 and nothing changes
    EXPECT_EQ(step(), -2);
    EXPECT_EQ(state(), opened);

    std::map<std::string, int> firstSeen;  // the pump at which each control first shows
    std::vector<int> widths;               // OLE1's width at every pump while it is uncovered
    for (const auto& ctl : form().controls())
        if (ctl->visible()) firstSeen[ctl->displayName().toStdString()] = 0;
    {
        int pump = 0;
        watchNextStep([&] {
            ++pump;
            for (const auto& ctl : form().controls())
                if (ctl->visible()) firstSeen.emplace(ctl->displayName().toStdString(), pump);
            if (!c("txt_2").visible()) widths.push_back(c("OLE1").width());
        });
    }
    EXPECT_EQ(step(), -1);

    // OLE1 is uncovered from the left: its box grows from its left edge to the full width.
    ASSERT_FALSE(widths.empty());
    EXPECT_LE(widths.front(), 77);
    EXPECT_TRUE(std::is_sorted(widths.begin(), widths.end()));
    EXPECT_EQ(widths.back(), 7695);
    EXPECT_EQ(c("OLE1").left(), 2520);

    // The frame and the formula together, then the rest of the sentence one piece after the
    // other, the two parts of S_n together; OLE7 last, with no wait after it.
    const std::vector<std::vector<std::string>> pieces = {
        {"txt_1", "OLE1"}, {"txt_2"}, {"OLE2"}, {"OLE3"}, {"txt_3"}, {"OLE4"}, {"txt_6"},
        {"OLE5"}, {"txt_4"}, {"OLE6(0)", "OLE6(1)"}, {"txt_5"}};
    int previous = 0;
    for (const auto& piece : pieces) {
        ASSERT_TRUE(firstSeen.contains(piece.front())) << piece.front();
        const int when = firstSeen[piece.front()];
        EXPECT_GT(when, previous) << piece.front();
        for (const std::string& name : piece) EXPECT_EQ(firstSeen[name], when) << name;
        previous = when;
    }
    EXPECT_TRUE(c("OLE7").visible());
    EXPECT_TRUE(c("txt_1").visible());
    for (const char* hidden : {"txt_example", "OLE8", "OLE9", "txt_perm", "txt_permutation", "txt_value", "txt_last",
                               "f_node1", "d_node1", "d_lbl_edge12", "f_edge12"})
        EXPECT_FALSE(c(hidden).visible()) << hidden;
}

TEST_F(Form01Test, ExampleShowsBothGraphsApartAndEmptyBoxes)
{
    steps(2);
    for (const auto& ctl : form().controls())
        EXPECT_EQ(ctl->visible(), ctl->name() != "txt_last") << ctl->displayName().toStdString();
    expectSeparated();
    for (const char* name : {"f_lbl_edge12", "f_lbl_edge13", "f_lbl_edge14", "f_lbl_edge23", "f_lbl_edge24", "f_lbl_edge34"})
        EXPECT_EQ(c(name).text().toLongLong(), ex::F()[std::size_t(name[10] - '1')][std::size_t(name[11] - '1')]) << name;
}

TEST_F(Form01Test, EveryArrangementAgreesWithItsTextsAndTheData)
{
    steps(2);
    struct Arrangement {
        qap::Permutation p;
        long long value;
    };
    const Arrangement byStep[] = {{{1, 2, 3, 4}, 570}, {{4, 2, 3, 1}, 594}, {{3, 1, 4, 2}, 598}, {{3, 4, 2, 1}, 502}};
    for (int s = 1; s <= 4; ++s) {
        SCOPED_TRACE("forward to " + std::to_string(s));
        nextStep();
        expectConsistentOverlay(byStep[s - 1].p, byStep[s - 1].value);
    }
    EXPECT_TRUE(c("txt_last").visible());
    steps(1);
    backSteps(1);  // 5 -> 4 changes nothing
    for (int s = 3; s >= 1; --s) {
        SCOPED_TRACE("back to " + std::to_string(s));
        previousStep();
        expectConsistentOverlay(byStep[s - 1].p, byStep[s - 1].value);
        EXPECT_FALSE(c("txt_last").visible());
    }
}

TEST_F(Form01Test, EdgesAndNodeNumbersFollowTheNodesInEveryFrame)
{
    std::string firstFault;
    long long frames = 0;
    {
        const auto watcher = watch([&] {
            ++frames;
            if (firstFault.empty()) {
                const std::string off = misaligned();
                if (!off.empty()) firstFault = "step " + std::to_string(step()) + ": " + off;
            }
        });
        steps(7);
        backSteps(7);
    }
    EXPECT_GT(frames, 1000);
    EXPECT_EQ(firstFault, "");
}

TEST_F(Form01Test, SwappedNodesGlideAlongOneLineInOppositeDirections)
{
    steps(3);
    const Pt a0 = at(dNode(1)), b0 = at(dNode(4));
    int worst = 0, frames = 0;
    {
        watchNextStep([&] {
            ++frames;
            const Pt a = at(dNode(1)), b = at(dNode(4));
            // Both on the segment between the two places (within the whole-twip rounding) and
            // always the same way from its middle.
            const double cross = double(a.x - a0.x) * (b0.y - a0.y) - double(a.y - a0.y) * (b0.x - a0.x);
            const double len = std::hypot(b0.x - a0.x, b0.y - a0.y);
            worst = std::max({worst, int(std::ceil(std::abs(cross) / len)), std::abs(a.x + b.x - a0.x - b0.x),
                              std::abs(a.y + b.y - a0.y - b0.y)});
        });
    }
    EXPECT_GE(frames, 100);
    EXPECT_LE(worst, 1);
    EXPECT_EQ(at(dNode(1)), b0);
    EXPECT_EQ(at(dNode(4)), a0);
}

TEST_F(Form01Test, StepBackToTheExampleSeparatesTheGraphsExactly)
{
    steps(2);
    const QString example = state();
    nextStep();
    for (int k = 1; k <= 4; ++k) {  // 330 out from each circle, diagonally away from the square's centre
        const Pt load = kFlowNumberAtLoad[k - 1];
        const int sx = (k % 2) ? -1 : 1, sy = (k <= 2) ? -1 : 1;
        EXPECT_EQ(at(c(QStringLiteral("f_lbl_node%1").arg(k))), (Pt{load.x + 330 * sx, load.y + 330 * sy})) << k;
    }
    previousStep();
    expectSeparated();
    EXPECT_EQ(state(), example);

    // The same from the end of the script, through every arrangement.
    steps(5);
    backSteps(5);
    EXPECT_EQ(step(), 0);
    expectSeparated();
    EXPECT_EQ(state(), example);
}

TEST_F(Form01Test, StepBackFromTheExampleLeavesItShowing)
{
    steps(2);
    const QString example = state();
    previousStep();
    EXPECT_EQ(step(), -1);
    EXPECT_EQ(state(), example);
    nextStep();
    EXPECT_EQ(step(), 0);
    EXPECT_EQ(state(), example);
}

TEST_F(Form01Test, AfterTheLastArrangementOneIdleStepEachWay)
{
    steps(6);
    const QString last = state();
    nextStep();
    EXPECT_EQ(step(), 5);
    EXPECT_EQ(state(), last);
    previousStep();
    EXPECT_EQ(step(), 4);
    EXPECT_EQ(state(), last);
    previousStep();
    EXPECT_EQ(step(), 3);
    EXPECT_FALSE(c("txt_last").visible());
    EXPECT_EQ(c("txt_permutation").text(), "(3,1,4,2)");
    EXPECT_EQ(bar(), 8439);
}

TEST_F(Form01Test, OverlaidRedCirclesLieInsideTheBlackOnes)
{
    steps(3);
    // 2048 x 1536: two pixels for every 15 twips.
    const QImage img = render::renderImage(lecture.screen(), 2048, 1536);
    const double scale = 2048.0 / kScreenWidth;
    const auto pixel = [&](double x, double y) {
        return img.pixelColor(int(std::lround((form().left() + x) * scale)), int(std::lround((form().top() + y) * scale)));
    };
    const auto isRed = [](const QColor& q) { return q.red() > 200 && q.green() < 60 && q.blue() < 60; };
    const auto isBlack = [](const QColor& q) { return q.red() < 60 && q.green() < 60 && q.blue() < 60; };
    const Pt flowNode[4] = {{4230, 4620}, {7500, 4620}, {4230, 7890}, {7500, 7890}};
    for (int k = 1; k <= 4; ++k) {
        const double cx = flowNode[k - 1].x + 232.5, cy = flowNode[k - 1].y + 232.5;
        int red = 0, samples = 0, blackRing = 0, ring = 0;
        for (int deg = 0; deg < 360; deg += 10) {
            const double t = deg * std::numbers::pi / 180;
            // Within the red circle, clear of its digit in the middle; and the black ring around it.
            for (double r : {110.0, 140.0}) {
                ++samples;
                red += isRed(pixel(cx + r * std::cos(t), cy + r * std::sin(t)));
            }
            ++ring;
            blackRing += isBlack(pixel(cx + 205 * std::cos(t), cy + 205 * std::sin(t)));
        }
        EXPECT_GE(red, samples * 8 / 10) << "node " << k;
        EXPECT_GE(blackRing, ring * 8 / 10) << "node " << k;
    }
}
