#include "slides/form_01.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/twips.h"
#include "qap/example4.h"
#include "platform/animation.h"

namespace slides {

using namespace platform;
namespace ex = qap::example4;

namespace {

struct Pt {
    int x, y;
};

const QString kBreak = QStringLiteral("\r\n");

// --- the flow graph (fixed) -----------------------------------------------------------------
// Nodes and places are numbered alike: 1 top left, 2 top right, 3 bottom left, 4 bottom right.
constexpr std::array<Pt, 4> kFlowNode = {{{4230, 4620}, {7500, 4620}, {4230, 7890}, {7500, 7890}}};
constexpr int kFlowNodeSize = 465;
constexpr std::array<Pt, 4> kFlowNumber = {{{4290, 4650}, {7560, 4650}, {4290, 7920}, {7560, 7920}}};
// The way each flow number leaves its circle when the graphs are laid over each other.
constexpr std::array<Pt, 4> kAway = {{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};
constexpr double kNumberAway = 330;  // how far they step out, in 100 frames

struct Edge {
    int a, b;
    int x1, y1, x2, y2;
};
constexpr std::array<Edge, 6> kFlowEdges = {{{1, 2, 4470, 4860, 7740, 4860},
                                             {1, 3, 4455, 4860, 4455, 8130},
                                             {1, 4, 4500, 4890, 7740, 8130},
                                             {2, 3, 7740, 4860, 4530, 8070},
                                             {2, 4, 7725, 4860, 7725, 8130},
                                             {3, 4, 4500, 8145, 7740, 8145}}};

struct PairLabel {
    const char* name;
    int a, b;  // the pair it labels; its caption is that pair's entry of the matrix
    Pt at;
};
constexpr std::array<PairLabel, 6> kFlowLabels = {{{"f_lbl_edge12", 1, 2, {5880, 4500}},
                                                   {"f_lbl_edge13", 1, 3, {4050, 6240}},
                                                   {"f_lbl_edge14", 1, 4, {6660, 6750}},
                                                   {"f_lbl_edge23", 2, 3, {5160, 6780}},
                                                   {"f_lbl_edge24", 2, 4, {7770, 6270}},
                                                   {"f_lbl_edge34", 3, 4, {5970, 8190}}}};

// --- the distance graph (moves) ---------------------------------------------------------------
// Separated: the flow graph's square 4100 further right. Overlaid: each red circle inside a
// black one.
constexpr std::array<Pt, 4> kSeparated = {{{8390, 4680}, {11660, 4680}, {8390, 7950}, {11660, 7950}}};
constexpr std::array<Pt, 4> kOverlaid = {{{4290, 4680}, {7560, 4680}, {4290, 7950}, {7560, 7950}}};
constexpr std::array<Pt, 4> kDistanceNodeSize = {{{345, 345}, {345, 375}, {345, 375}, {345, 375}}};

constexpr std::array<std::array<int, 2>, 6> kDistanceEdges = {{{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}}};

// The distance labels at their places in the separated layout. The labels of the pairs 2-3 and
// 2-4 carry each other's names.
constexpr std::array<PairLabel, 6> kDistanceLabels = {{{"d_lbl_edge12", 1, 2, {10020, 4470}},
                                                       {"d_lbl_edge13", 1, 3, {8190, 6210}},
                                                       {"d_lbl_edge14", 1, 4, {10800, 6720}},
                                                       {"d_lbl_edge24", 2, 3, {9300, 6750}},
                                                       {"d_lbl_edge23", 2, 4, {11910, 6240}},
                                                       {"d_lbl_edge34", 3, 4, {10110, 8160}}}};

// Where a distance label stands in the overlay: the slot of the side or diagonal joining the
// two places of its pair.
struct Slot {
    int p, q;  // places, p < q
    Pt at;
};
constexpr std::array<Slot, 6> kSlots = {{{1, 2, {6180, 4440}},    // top side
                                         {1, 3, {3930, 6510}},    // left side
                                         {1, 4, {6960, 6900}},    // falling diagonal
                                         {2, 4, {7950, 6540}},    // right side
                                         {2, 3, {4860, 6960}},    // rising diagonal
                                         {3, 4, {6210, 8400}}}};  // bottom side

Pt slotOf(int p, int q)
{
    if (p > q) std::swap(p, q);
    for (const Slot& s : kSlots)
        if (s.p == p && s.q == q) return s.at;
    return {0, 0};  // unreachable: two distinct places always have a slot
}

QString numbered(const char* base, int k)
{
    return QString::fromUtf8(base) + QString::number(k);
}

QString entry(const qap::Matrix& m, int a, int b)
{
    return QString::number(m[std::size_t(a - 1)][std::size_t(b - 1)]);
}

std::size_t at(int k)
{
    return std::size_t(k - 1);
}

// Centre of a shape as the edges use it: left + width / 2, top + height / 2.
double centreX(const Control& c)
{
    return c.left() + c.width() / 2.0;
}
double centreY(const Control& c)
{
    return c.top() + c.height() / 2.0;
}

// The definition's formula, uncovered from the left to its full width.
constexpr int kDefinitionWidth = 7695;

// Black bold Times New Roman texts on the slide's colour; the two result boxes; the graphs'
// numbers: white in the black flow circles, red distances beside the black flows.
const Look kSentence{.size = 18, .bold = true, .colour = col::Black};
const Look kPermutationBox{.size = 20.25, .bold = true, .colour = col::Black, .align = Align::Center};
const Look kValueBox{.size = 18, .bold = true, .colour = col::Black, .align = Align::Center};
const Look kNote{.size = 20.25, .bold = true, .colour = col::Black, .align = Align::Center};
const Look kFlowNodeNumber{.size = 18, .colour = col::White, .align = Align::Center};
const Look kFlow{.size = 15.75, .colour = col::Black};
const Look kDistance{.size = 15.75, .colour = col::Red};
const Look kDistanceNodeNumber{.size = 18, .colour = col::Black, .align = Align::Center};

} // namespace

Form01::Form01(shell::Lecture& lecture) : SlideForm(lecture, slideSpec(1)) {}

void Form01::buildControls(Layout& L) const
{
    // A text of the slide, followed by a line break: no border, on the slide's colour.
    const auto sentence = [&](Name name, int l, int t, int w, int h, const QString& s,
                              const Look& look = kSentence) -> Control& {
        return textBox(L.textBox(std::move(name), l, t, w, h, s.isEmpty() ? s : s + kBreak), look, spec().background);
    };

    // The definition. Its formulas lie above the texts they touch.
    sentence("txt_1", 90, 90, 12945, 915,
             QStringLiteral("Το Τετραγωνικό Πρόβλημα Ανάθεσης (Qadratic Assignment Problem - QAP) "
                            "περιγράφεται από την εξίσωση:"))
        .setBorderStyle(border::Solid)
        .setBackColor(col::White);
    sentence("txt_2", 30, 2970, 945, 450, QStringLiteral("όπου"));
    sentence("txt_3", 4320, 2970, 585, 450, QStringLiteral("και"));
    sentence("txt_6", 6630, 2970, 3675, 450, QStringLiteral("είναι πίνακες μεγέθους"));
    sentence("txt_4", 270, 3510, 585, 450, QStringLiteral("και"));
    sentence("txt_5", 1740, 3510, 6015, 450, QStringLiteral("είναι το σύνολο όλων των μεταθέσεων (permutations)"));
    L.formula("OLE1", 2520, 990, kDefinitionWidth, 1785);  // min over S_n of the double sum plus the linear sum
    L.formula("OLE2", 960, 2850, 1545, 675);   // F = (f_ij)
    L.formula("OLE3", 2640, 2850, 1545, 705);  // D = (d_kl)
    L.formula("OLE4", 4980, 2850, 1545, 705);  // B = (b_ik)
    L.formula("OLE5", 10260, 2970, 1545, 435);  // n·n
    L.formula(Name("OLE6", 0), 900, 3450, 855, 615);   // S
    L.formula(Name("OLE6", 1), 1110, 3630, 855, 615);  // n, lower right of the S
    L.formula("OLE7", 7650, 3480, 2115, 435);  // p: n -> n

    // The example: its data, the permutation shown and its value, and the closing note.
    sentence("txt_example", 60, 4290, 2175, 450, QStringLiteral("Παράδειγμα")).setUnderline(true);
    L.formula("OLE8", 270, 5040, 2715, 1725);  // F
    L.formula("OLE9", 270, 6780, 2715, 1725);  // D
    sentence("txt_perm", 90, 8700, 1845, 450, QStringLiteral("μετάθεση:"));
    sentence("txt_permutation", 1710, 8670, 1575, 525, {}, kPermutationBox)
        .setBorderStyle(border::Solid)
        .setBackColor(sys::ActiveBorder);
    sentence("txt_antikeimeniki", 60, 9210, 5685, 450, QStringLiteral("τιμή αντικειμενικής συνάρτησης:"));
    sentence("txt_value", 5250, 9180, 7815, 495, {}, kValueBox).setBorderStyle(border::Solid).setBackColor(sys::ActiveBorder);
    sentence("txt_last", 9150, 5700, 2985, 2250,
             QStringLiteral("n! συνδιασμοί") + kBreak + kBreak + QStringLiteral("NP-hard"), kNote);

    // The two graphs, bottom up: flow edges, flow circles, flow node numbers, flow labels,
    // distance labels, distance edges, distance circles, distance node numbers.
    for (const Edge& e : kFlowEdges)
        L.line(QStringLiteral("f_edge%1%2").arg(e.a).arg(e.b), e.x1, e.y1, e.x2, e.y2).setBorderWidth(6);
    for (int k = 1; k <= 4; ++k)
        L.shape(numbered("f_node", k), ShapeType::Circle, kFlowNode[at(k)].x, kFlowNode[at(k)].y, kFlowNodeSize,
                kFlowNodeSize)
            .setFillStyle(fill::Solid)
            .setFillColor(col::Black);
    for (int k = 1; k <= 4; ++k)
        text(L.label(numbered("f_lbl_node", k), kFlowNumber[at(k)].x, kFlowNumber[at(k)].y, 375, 375, QString::number(k)),
             kFlowNodeNumber);
    for (const PairLabel& f : kFlowLabels) text(L.label(f.name, f.at.x, f.at.y, 375, 375, entry(ex::F(), f.a, f.b)), kFlow);
    for (const PairLabel& d : kDistanceLabels)
        text(L.label(d.name, d.at.x, d.at.y, 375, 375, entry(ex::D(), d.a, d.b)), kDistance);
    const auto centre = [](int k) {
        const Pt p = kSeparated[at(k)], s = kDistanceNodeSize[at(k)];
        return std::array<double, 2>{p.x + s.x / 2.0, p.y + s.y / 2.0};
    };
    for (const auto& [a, b] : kDistanceEdges)
        L.line(QStringLiteral("d_edge%1%2").arg(a).arg(b), wholeTwips(centre(a)[0]), wholeTwips(centre(a)[1]),
               wholeTwips(centre(b)[0]), wholeTwips(centre(b)[1]))
            .setBorderWidth(2)
            .setBorderColor(col::Red);
    for (int k = 1; k <= 4; ++k)
        L.shape(numbered("d_node", k), ShapeType::Circle, kSeparated[at(k)].x, kSeparated[at(k)].y,
                kDistanceNodeSize[at(k)].x, kDistanceNodeSize[at(k)].y)
            .setFillStyle(fill::Solid)
            .setFillColor(col::Red);
    for (int k = 1; k <= 4; ++k)
        text(L.label(numbered("d_lbl_node", k), kSeparated[at(k)].x, kSeparated[at(k)].y, 375, 375, QString::number(k)),
             kDistanceNodeNumber);
}

// --- reset and script ----------------------------------------------------------------------

void Form01::onReset()
{
    setBarWidth(0);
    placeFlowNumbers(0);
    separateDistanceLabels();
    for (int k = 1; k <= 4; ++k) dNode(k).move(kSeparated[at(k)].x, kSeparated[at(k)].y);
    AlignEdgesAndLabels();
}

// Step -1: the definition; 0: the example with both graphs apart; 1: the graphs laid over each
// other, the first arrangement; 2, 3, 4: distance nodes exchanged, one arrangement each, the
// last with the closing note. The first two steps have no way back: previous-step never comes
// below -1 and runs nothing at it.
Script Form01::script()
{
    return {
        {-1, named(u"ο ορισμός του QAP",
                   {[this] {
                        // The frame, and the formula uncovered from the left; then the rest of the
                        // sentence one piece after the other, the two parts of S_n together.
                        ctl("txt_1").show();
                        Control& formula = ctl("OLE1");
                        formula.setWidth(0);
                        formula.show();
                        frames(100, 1.5, [&](int i) { formula.setWidth(anim::lerp(0, kDefinitionWidth, 100, i)); });
                        const std::vector<std::vector<Name>> oneByOne = {
                            {"txt_2"}, {"OLE2"}, {"OLE3"}, {"txt_3"}, {"OLE4"}, {"txt_6"},
                            {"OLE5"},  {"txt_4"}, {{"OLE6", 0}, {"OLE6", 1}}, {"txt_5"}};
                        for (const auto& group : oneByOne) {
                            show(group);
                            waitHundredths(15);
                        }
                        ctl("OLE7").show();
                        setBarWidth(1687);
                    },
                    {}})},
        {0, named(u"το παράδειγμα: F, D και οι γράφοι",
                  {[this] {
                       for (const auto& c : controls()) c->show();
                       ctl("txt_last").hide();
                       setBarWidth(3375);
                   },
                   {}})},
        {1, named(u"επικάλυψη των γράφων, πρώτη μετάθεση",
                  {[this] {
                       // The flow numbers step out of their circles, then the distance graph glides
                       // left onto the flow graph.
                       frames(100, 0.5, [&](int i) {
                           placeFlowNumbers(anim::lerp(0, kNumberAway, 100, i));
                           setBarWidth(anim::lerp(3375, 4219, 100, i));
                       });
                       hideDistanceLabels();
                       frames(100, 0.5, [&](int i) {
                           for (int k = 1; k <= 4; ++k)
                               dNode(k).setLeft(anim::lerp(kSeparated[at(k)].x, kOverlaid[at(k)].x, 100, i));
                           AlignEdgesAndLabels();
                           setBarWidth(anim::lerp(4219, 5063, 100, i));
                       });
                       placeDistanceLabels();
                       writeArrangement();
                   },
                   [this] {
                       // The same frames the other way: the distance graph back to the right, then the
                       // flow numbers into their circles (landing exactly on their load positions).
                       hideDistanceLabels();
                       frames(100, 0.5, [&](int i) {
                           for (int k = 1; k <= 4; ++k)
                               dNode(k).setLeft(anim::lerp(kOverlaid[at(k)].x, kSeparated[at(k)].x, 100, i));
                           AlignEdgesAndLabels();
                           setBarWidth(anim::lerp(5063, 4219, 100, i));
                       });
                       separateDistanceLabels();
                       showDistanceLabels();
                       frames(100, 0.5, [&](int i) {
                           placeFlowNumbers(anim::lerp(0, kNumberAway, 100, 100 - i));
                           setBarWidth(anim::lerp(4219, 3375, 100, i));
                       });
                       ctl("txt_permutation").setText({});
                       ctl("txt_value").setText({});
                   }})},
        {2, named(u"δεύτερη μετάθεση",
                  {[this] { permute({{1, 4, 5063, 16.88}}); }, [this] { permute({{4, 1, 6751, -16.88}}); }})},
        {3, named(u"τρίτη μετάθεση",
                  {[this] { permute({{1, 2, 6751, 8.44}, {3, 4, 7595, 8.44}}); },
                   [this] { permute({{4, 3, 8439, -8.44}, {2, 1, 7595, -8.44}}); }})},
        {4, named(u"τέταρτη μετάθεση, n! και NP-hard",
                  {[this] {
                       permute({{1, 4, 8439, 8.44}, {1, 2, 9283, 8.44}});
                       ctl("txt_last").show();
                   },
                   [this] {
                       permute({{2, 1, 10125, -8.44}, {4, 1, 9283, -8.44}});
                       ctl("txt_last").hide();
                   }})},
    };
}

// --- helpers --------------------------------------------------------------------------------

void Form01::permute(std::initializer_list<Swap> swaps)
{
    hideDistanceLabels();
    for (const Swap& s : swaps) swapDistanceNodes(s.a, s.b, s.barStart, s.barPerFrame);
    placeDistanceLabels();
    writeArrangement();
}

void Form01::swapDistanceNodes(int a, int b, double start, double perFrame)
{
    Control& na = dNode(a);
    Control& nb = dNode(b);
    const anim::Glide toB(na, nb.left(), nb.top());
    const anim::Glide toA(nb, na.left(), na.top());
    frames(100, 2.5, [&](int i) {
        toB.frame(i);
        toA.frame(i);
        AlignEdgesAndLabels();
        setBarWidth(start + perFrame * i);
    });
}

void Form01::AlignEdgesAndLabels()
{
    for (int k = 1; k <= 4; ++k) ctl(numbered("d_lbl_node", k)).move(dNode(k).left(), dNode(k).top());
    for (const auto& [a, b] : kDistanceEdges)
        ctl(QStringLiteral("d_edge%1%2").arg(a).arg(b))
            .setEnds(centreX(dNode(a)), centreY(dNode(a)), centreX(dNode(b)), centreY(dNode(b)));
}

void Form01::placeDistanceLabels()
{
    const qap::Permutation p = arrangement();
    std::array<int, 4> placeOf{};
    for (int i = 1; i <= 4; ++i) placeOf[at(p[at(i)])] = i;
    for (const PairLabel& d : kDistanceLabels) {
        const Pt s = slotOf(placeOf[at(d.a)], placeOf[at(d.b)]);
        ctl(d.name).move(s.x, s.y).show();
    }
}

void Form01::separateDistanceLabels()
{
    for (const PairLabel& d : kDistanceLabels) ctl(d.name).move(d.at.x, d.at.y);
}

void Form01::showDistanceLabels()
{
    for (const PairLabel& d : kDistanceLabels) ctl(d.name).show();
}

void Form01::hideDistanceLabels()
{
    for (const PairLabel& d : kDistanceLabels) ctl(d.name).hide();
}

void Form01::placeFlowNumbers(double away)
{
    for (int k = 1; k <= 4; ++k)
        ctl(numbered("f_lbl_node", k))
            .move(kFlowNumber[at(k)].x + kAway[at(k)].x * away, kFlowNumber[at(k)].y + kAway[at(k)].y * away);
}

qap::Permutation Form01::arrangement() const
{
    // Each distance node stands on the place nearest to it.
    std::vector<int> placeOf(4);
    for (int k = 1; k <= 4; ++k) {
        const Control& n = dNode(k);
        double best = 0;
        for (int q = 1; q <= 4; ++q) {
            const double d = std::hypot(n.left() - kOverlaid[at(q)].x, n.top() - kOverlaid[at(q)].y);
            if (q == 1 || d < best) {
                best = d;
                placeOf[at(k)] = q;
            }
        }
    }
    return ex::permutationFromPlaces(placeOf);
}

void Form01::writeArrangement()
{
    const qap::Permutation p = arrangement();
    ctl("txt_permutation").setText(QString::fromStdString(qap::format(p)));
    ctl("txt_value").setText(QString::fromStdString(ex::valueText(ex::F(), ex::D(), p)));
}

Control& Form01::dNode(int k) const
{
    return ctl(numbered("d_node", k));
}

} // namespace slides
