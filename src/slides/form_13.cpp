#include "slides/form_13.h"

#include <array>
#include <stdexcept>

#include "qap/greedy.h"

namespace slides {

using namespace platform;

namespace {

const Look kText{.size = 18, .colour = col::White};
const Look kVertexNumber{.size = 18, .colour = col::Black, .align = Align::Center};
const Look kWeight{.size = 18, .colour = col::Yellow, .align = Align::Center};

// The left drawing of the graph; the right one stands kRightShift further right, its vertices
// numbered 5 on (node(5) ... node(9)) and its edges and weights 8 on.
constexpr int kRightShift = 6240;
constexpr int kRightVertices = 5;
constexpr int kRightEdges = 8;

// Vertex v stands at kVertices[v - 1]: its circle, with its number 30 further right and down.
struct At {
    int left, top;
};
constexpr std::array<At, 5> kVertices = {{{3210, 6330}, {1950, 7320}, {4470, 7320}, {2430, 8820}, {3990, 8820}}};
constexpr int kVertexSize = 495;
constexpr int kNumberInset = 30;
constexpr int kNumberSize = 465;

// The edges in the order of the example graph (by weight): the vertices they join, the line that
// draws them, its ends, and where the weight stands (lbl_edgeLabel(k) for the edge at k).
struct DrawnEdge {
    int a, b;
    int line;
    int x1, y1, x2, y2;
    At weightAt;
};
constexpr std::array<DrawnEdge, 8> kEdges = {{
    {1, 2, 0, 3450, 6570, 2190, 7560, {2490, 6660}},
    {2, 4, 2, 2190, 7560, 2670, 9090, {2040, 8220}},
    {2, 5, 6, 4260, 9090, 2220, 7560, {2820, 7650}},
    {4, 5, 4, 4230, 9090, 2670, 9090, {3240, 9120}},
    {1, 5, 7, 3450, 6600, 4230, 9120, {3300, 7170}},
    {1, 3, 1, 3420, 6570, 4710, 7560, {3960, 6690}},
    {3, 5, 3, 4710, 7590, 4230, 9090, {4440, 8190}},
    {3, 4, 5, 4710, 7560, 2700, 9120, {4020, 7500}},
}};
constexpr int kEdgeWidth = 3;

// The example graph's edge k is the one drawn at row k.
const qap::greedy::Edge& graphEdge(std::size_t k)
{
    const qap::greedy::Edge& e = qap::greedy::exampleEdges().at(k);
    if (e.a != kEdges[k].a || e.b != kEdges[k].b) throw std::logic_error("form_13: the drawing and the graph differ");
    return e;
}

// Steps 1 to 4 widen the bar by 1500, the eight choices and deletions by an eighth of 4125.
constexpr double kBarTextStep = 1500;
constexpr double kBarEdgeStep = 4125.0 / 8;

} // namespace

Form13::Form13(shell::Lecture& lecture) : SlideForm(lecture, slideSpec(13)) {}

void Form13::buildControls(Layout& L) const
{
    text(L.label("lbl_similarity", 180, 150, 1845, 465, QStringLiteral("ομοιότητα :")), kText);
    text(L.label({"lbl_textSimilarity", 0}, 1980, 150, 11115, 1695,
                 QStringLiteral("Και στις δύο περιπτώσεις ο αλγόριθμος σε κάθε βήμα της επαναληπτικής του διαδικασίας "
                                "κάνει την βραχυπρόθεσμα καλύτερη επιλογή, ελπίζοντας ότι η τακτική αυτή θα τον "
                                "οδηγήσει στη βέλτιστη λύση του προβλήματος. Δρώντας άπληστα, επιλέγει με καθαρά "
                                "τοπικά κριτήρια.")),
         kText);
    text(L.label({"lbl_textSimilarity", 1}, 1950, 2070, 11115, 945,
                 QStringLiteral("ιδιότητα της άπληστης επιλογής: μια τοπικά βέλτιστη επιλογή είναι δυνατό να "
                                "οδηγήσει σε μια καθολικά βέλτιστη λύση.")),
         kText);
    text(L.label({"lbl_textSimilarity", 2}, 1950, 3150, 11115, 885,
                 QStringLiteral("ιδιότητα της βέλτιστης υποδομής: κάθε βέλτιστη λύση του προβλήματος εμπεριέχει "
                                "βέλτιστες λύσεις υποπροβλημάτων.")),
         kText);
    text(L.label("lbl_difference", 180, 4410, 1845, 465, QStringLiteral("διαφορά :")), kText);
    text(L.label({"lbl_textDifference", 0}, 1920, 4410, 8955, 855,
                 QStringLiteral("Απληστία εισόδου : σε κάθε βήμα επιλογή του καλύτερου, αρκεί να προκύπτει "
                                "υποσύνολο εφικτών λύσεων")),
         kText);
    text(L.label({"lbl_textDifference", 1}, 1920, 5310, 9225, 825,
                 QStringLiteral("Απληστία εξόδου : σε κάθε βήμα διαγραφή του χειρότερου, αρκεί να προκύπτει "
                                "υπερσύνολο εφικτών λύσεων")),
         kText);

    // The two drawings, bottom up: edges, vertices, vertex numbers, weights.
    for (const bool right : {false, true}) {
        const int dx = right ? kRightShift : 0;
        for (const DrawnEdge& e : kEdges)
            L.line({"edge", e.line + (right ? kRightEdges : 0)}, e.x1 + dx, e.y1, e.x2 + dx, e.y2)
                .setBorderWidth(kEdgeWidth)
                .setBorderColor(col::Yellow);
    }
    for (const bool right : {false, true})
        for (std::size_t v = 0; v < kVertices.size(); ++v)
            bullet(L.shape({"node", int(v) + (right ? kRightVertices : 0)}, ShapeType::Circle,
                           kVertices[v].left + (right ? kRightShift : 0), kVertices[v].top, kVertexSize, kVertexSize),
                   Bullet{sys::Window});
    for (const bool right : {false, true})
        for (std::size_t v = 0; v < kVertices.size(); ++v)
            text(L.label({"lbl_label", int(v) + (right ? kRightVertices : 0)},
                         kVertices[v].left + (right ? kRightShift : 0) + kNumberInset, kVertices[v].top + kNumberInset,
                         kNumberSize, kNumberSize, QString::number(v + 1)),
                 kVertexNumber);
    for (const bool right : {false, true})
        for (std::size_t k = 0; k < kEdges.size(); ++k)
            text(L.label({"lbl_edgeLabel", int(k) + (right ? kRightEdges : 0)},
                         kEdges[k].weightAt.left + (right ? kRightShift : 0), kEdges[k].weightAt.top, kNumberSize,
                         kNumberSize, QString::number(graphEdge(k).weight)),
                 kWeight);
}

// Steps 1 to 3 show the texts; 4 both drawings; 5 to 8 greedy in's choices on the left, in the
// order it makes them; 9 to 12 greedy out's deletions on the right.
Script Form13::script()
{
    Script s = {
        {1, named(u"η ομοιότητα των δύο",
                  reveal({"lbl_similarity", {"lbl_textSimilarity", 0}}, widen(kBarTextStep), reset()))},
        {2, named(u"άπληστη επιλογή, βέλτιστη υποδομή",
                  reveal({{"lbl_textSimilarity", 1}, {"lbl_textSimilarity", 2}}, widen(kBarTextStep)))},
        {3, named(u"η διαφορά τους",
                  reveal({"lbl_difference", {"lbl_textDifference", 0}, {"lbl_textDifference", 1}},
                         widen(kBarTextStep)))},
        {4, named(u"ο γράφος δύο φορές",
                  {[this] {
                       showGraphs();
                       widenBar(kBarTextStep);
                   },
                   [this] {
                       hideGraphs();
                       narrowBar(kBarTextStep);
                   }})},
    };
    const int vertices = qap::greedy::exampleVertices();
    const auto& edges = qap::greedy::exampleEdges();
    int row = 5;
    for (std::size_t k : qap::greedy::greedyIn(vertices, edges)) s[row++] = selectEdge(k);
    for (std::size_t k : qap::greedy::greedyOut(vertices, edges)) s[row++] = deleteEdge(k);
    return s;
}

Control& Form13::edgeLine(std::size_t k, bool right) const
{
    return ctl("edge", kEdges.at(k).line + (right ? kRightEdges : 0));
}

Control& Form13::edgeLabel(std::size_t k, bool right) const
{
    return ctl("lbl_edgeLabel", int(k) + (right ? kRightEdges : 0));
}

// Greedy in takes edge k: red on the left; back to yellow on the way back.
Step Form13::selectEdge(std::size_t k)
{
    const auto colour = [this, k](OleColor c) {
        edgeLine(k, false).setBorderColor(c);
        edgeLabel(k, false).setForeColor(c);
    };
    return named(QStringLiteral("απληστία εισόδου επιλέγει το %1").arg(graphEdge(k).weight),
                 {[this, colour] {
                      colour(col::Red);
                      widenBar(kBarEdgeStep);
                  },
                  [this, colour] {
                      colour(col::Yellow);
                      narrowBar(kBarEdgeStep);
                  }});
}

// Greedy out deletes edge k: gone from the right; shown again on the way back.
Step Form13::deleteEdge(std::size_t k)
{
    return named(QStringLiteral("απληστία εξόδου διαγράφει το %1").arg(graphEdge(k).weight),
                 {[this, k] {
                      hideAll({&edgeLine(k, true), &edgeLabel(k, true)});
                      widenBar(kBarEdgeStep);
                  },
                  [this, k] {
                      showAll({&edgeLine(k, true), &edgeLabel(k, true)});
                      narrowBar(kBarEdgeStep);
                  }});
}

// Both drawings: the vertices, their numbers, the edges, the weights.
void Form13::showGraphs()
{
    for (const char* name : {"node", "lbl_label"})
        for (int k = 0; k < 2 * kRightVertices; ++k) ctl(name, k).show();
    for (const char* name : {"edge", "lbl_edgeLabel"})
        for (int k = 0; k < 2 * kRightEdges; ++k) ctl(name, k).show();
}

void Form13::hideGraphs()
{
    for (const char* name : {"node", "lbl_label"})
        for (int k = 0; k < 2 * kRightVertices; ++k) ctl(name, k).hide();
    for (const char* name : {"edge", "lbl_edgeLabel"})
        for (int k = 0; k < 2 * kRightEdges; ++k) ctl(name, k).hide();
}

} // namespace slides
