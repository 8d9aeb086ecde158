#include "slides/form_04.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "qap/qap.h"

namespace slides {

using namespace platform;

namespace {

const QString kTitle = QStringLiteral("Διακλάδωση και περιορισμός (branch and bound)");

constexpr OleColor kRootGrey = 0x00808080u;
constexpr OleColor kBlockBlue = 0x00C00000u;

// --- the search tree ---------------------------------------------------------------------------
// Level 1 is the root, level 2 fixes p(1), level 3 p(2); levels 4 and 5 both stand for the
// complete permutation (p(3) fixes p(4)).
constexpr int kNodeSize = 435;
constexpr int kLevels = 5;
constexpr std::array<int, kLevels + 1> kCount = {0, 1, 4, 12, 24, 24};
constexpr std::array<int, kLevels + 1> kTop = {0, 3960, 5190, 6090, 7110, 8190};
constexpr int kRootLeft = 6810;
constexpr std::array<int, 4> kLeft2 = {2040, 5250, 8460, 11430};
constexpr std::array<int, 12> kLeft3 = {1140, 2040, 2940, 4380, 5280, 6210, 7530, 8460, 9390, 10560, 11430, 12360};
constexpr std::array<int, 24> kLeft4 = {810,  1290, 1740, 2220, 2670,  3150,  4050,  4530,  4980,  5460,  5910,  6390,
                                        7230, 7710, 8160, 8640, 9090, 9570, 10260, 10740, 11190, 11670, 12120, 12600};

int nodeLeft(int level, int k)
{
    switch (level) {
    case 1: return kRootLeft;
    case 2: return kLeft2[std::size_t(k - 1)];
    case 3: return kLeft3[std::size_t(k - 1)];
    case 4: return kLeft4[std::size_t(k - 1)];
    }
    // Level 5 stands under level 4; four of its nodes are nudged 30 to the right.
    switch (k) {
    case 5: return 2700;
    case 11: return 5940;
    case 17: return 9120;
    case 23: return 12150;
    default: return kLeft4[std::size_t(k - 1)];
    }
}

// The number on a node keeps to its column: on the nudged level-5 nodes it stands 30 further
// left, in line with the number above it.
int valueLabelLeft(int level, int k)
{
    return level == 5 ? kLeft4[std::size_t(k - 1)] : nodeLeft(level, k);
}

int parentIndex(int level, int k)
{
    return (k - 1) / (kCount[std::size_t(level)] / kCount[std::size_t(level - 1)]) + 1;
}

double centreX(int level, int k) { return nodeLeft(level, k) + kNodeSize / 2.0; }
double centreY(int level) { return kTop[std::size_t(level)] + kNodeSize / 2.0; }

// The value assigned on a node's level: the last entry of the partial permutation it stands for.
int assignedValue(int level, int k)
{
    static const std::vector<qap::Permutation> perms = qap::allPermutations(4);
    const std::size_t completions = perms.size() / std::size_t(kCount[std::size_t(level)]);
    const std::size_t position = std::size_t(std::min(level - 2, 3));
    return perms[std::size_t(k - 1) * completions][position];
}

// The tree's 64 nodes below the root, level by level: the running number from 1.
int ordinal(int level, int k)
{
    int before = 0;
    for (int l = 2; l < level; ++l) before += kCount[std::size_t(l)];
    return before + k;
}

template <class F> void forEachNodeBelowRoot(F f)
{
    for (int level = 2; level <= kLevels; ++level)
        for (int k = 1; k <= kCount[std::size_t(level)]; ++k) f(level, k);
}

// --- the cut-off blocks ------------------------------------------------------------------------
constexpr std::array<int, 4> kBlockLeft = {5910, 9090, 11190, 12120};

// --- the search, one row per step --------------------------------------------------------------
constexpr int show(int block) { return block; }
constexpr int hide(int block) { return -block; }

struct SearchStep {
    int node2, node3, leaf;   // the red path: node2x, node3x, node4x with node5x (0: not reached)
    const char* permutation;  // txt_permutation
    int lb;                   // txt_lowerBound: the best complete value so far
    int value;                // txt_value: the value of the (partial) assignment
    int block;                // a cut-off block to show or hide, 0 for none
};

// clang-format off
const std::array<SearchStep, 41> kSearch = {{
    {},
    {1,  0,  0, "(1,-,-,-)",    0,     0, 0},
    {1,  1,  0, "(1,2,-,-)",    0,  1624, 0},
    {1,  1,  1, "(1,2,3,4)", 3402,  3402, 0},
    {1,  1,  2, "(1,2,4,3)", 3402,  4038, 0},
    {1,  2,  0, "(1,3,-,-)", 3402,  2088, 0},
    {1,  2,  3, "(1,3,2,4)", 3402,  3854, 0},
    {1,  2,  4, "(1,3,4,2)", 3402,  4538, 0},
    {1,  3,  0, "(1,4,-,-)", 3402,  2552, 0},
    {1,  3,  5, "(1,4,2,3)", 3402,  5530, 0},
    {1,  3,  6, "(1,4,3,2)", 3402,  5578, 0},
    {2,  0,  0, "(2,-,-,-)", 3402,     0, 0},
    {2,  4,  0, "(2,1,-,-)", 3402,  1624, 0},
    {2,  4,  7, "(2,1,3,4)", 3402,  4502, 0},
    {2,  4,  8, "(2,1,4,3)", 3402,  5138, 0},
    {2,  5,  0, "(2,3,-,-)", 3402,  3016, 0},
    {2,  5,  9, "(2,3,1,4)", 3402,  6422, 0},
    {2,  5, 10, "(2,3,4,1)", 3402,  7766, hide(1)},
    {2,  6,  0, "(2,4,-,-)", 3402, 27144, show(1)},
    {2,  6, 11, "(2,4,1,3)", 3402, 28702, 0},
    {2,  6, 12, "(2,4,3,1)", 3402, 29410, 0},
    {3,  0,  0, "(3,-,-,-)", 3402,     0, 0},
    {3,  7,  0, "(3,1,-,-)", 3402,  2088, 0},
    {3,  7, 13, "(3,1,2,4)", 3402,  5034, 0},
    {3,  7, 14, "(3,1,4,2)", 3402,  5718, 0},
    {3,  8,  0, "(3,2,-,-)", 3402,  3016, 0},
    {3,  8, 15, "(3,2,1,4)", 3402,  6502, 0},
    {3,  8, 16, "(3,2,4,1)", 3402,  7846, hide(2)},
    {3,  9,  0, "(3,4,-,-)", 3402, 28536, show(2)},
    {3,  9, 17, "(3,4,1,2)", 3402, 30090, 0},
    {3,  9, 18, "(3,4,2,1)", 3402, 30750, 0},
    {4,  0,  0, "(4,-,-,-)", 3402,     0, 0},
    {4, 10,  0, "(4,1,-,-)", 3402,  2552, 0},
    {4, 10, 19, "(4,1,2,3)", 3402,  7770, 0},
    {4, 10, 20, "(4,1,3,2)", 3402,  7818, hide(3)},
    {4, 11,  0, "(4,2,-,-)", 3402, 27144, show(3)},
    {4, 11, 21, "(4,2,1,3)", 3402, 29842, 0},
    {4, 11, 22, "(4,2,3,1)", 3402, 30550, hide(4)},
    {4, 12,  0, "(4,3,-,-)", 3402, 28536, show(4)},
    {4, 12, 23, "(4,3,1,2)", 3402, 31150, 0},
    {4, 12, 24, "(4,3,2,1)", 3402, 31810, 0},
}};
// clang-format on

// What the k-th node of the search shows: a partial permutation, a complete one (the first gives
// the bound), or a partial one whose subtree is cut off.
QString searchStepName(int k)
{
    const SearchStep& s = kSearch[std::size_t(k)];
    const QString p = QString::fromLatin1(s.permutation);
    if (s.block > 0) return QStringLiteral("αποκοπή υποδέντρου %1").arg(p);
    if (!s.leaf) return QStringLiteral("μερική μετάθεση %1").arg(p);
    if (s.lb != kSearch[std::size_t(k - 1)].lb) return QStringLiteral("μετάθεση %1, νέο lb").arg(p);
    return QStringLiteral("μετάθεση %1").arg(p);
}

constexpr int kTreeWidth = 2125;  // the bar's growth when the tree comes up
constexpr int kStepWidth = 200;   // and at every search step

// Times New Roman captions and number boxes; the tree's numbers in the sans-serif face.
const Look kHeading{.size = 18, .bold = true, .align = Align::Center};
const Look kCaption{.size = 18};
const Look kSansCaption{.size = 18, .family = kSans};
const Look kNodeNumber{.size = 18, .align = Align::Center, .family = kSans};
const Look kNumberBox{.size = 20.25, .bold = true, .colour = sys::WindowText, .align = Align::Center};
const Look kValueBox{.size = 20.25, .bold = true, .colour = col::Red, .align = Align::Center};

} // namespace

Form04::Form04(shell::Lecture& lecture) : SlideForm(lecture, slideSpec(4)) {}

QString Form04::nodeName(int level, int index)
{
    return QStringLiteral("node%1%2").arg(level).arg(index);
}

// Label2 ... Label5 are the row captions "p(1) =" ... "p(4) =", so the numbers on the nodes are
// Label1 and Label6 ... Label68.
QString Form04::valueLabelName(int level, int index)
{
    const int n = ordinal(level, index);
    return QStringLiteral("Label%1").arg(n == 1 ? 1 : n + 4);
}

// The first edge, from the root to node21, has a name of its own; the rest are Line3 ... Line65.
QString Form04::edgeName(int level, int index)
{
    const int n = ordinal(level, index);
    return n == 1 ? QStringLiteral("edge11_21") : QStringLiteral("Line%1").arg(n + 1);
}

// --- layout --------------------------------------------------------------------------------------

void Form04::buildControls(Layout& L) const
{
    buildHeader(L);
    buildTree(L);
}

void Form04::buildHeader(Layout& L) const
{
    text(L.label("lbl_title", 2250, 90, 8625, 555, kTitle), kHeading);
    L.formula("OLE8", 2220, 1230, 3495, 2025);
    L.formula("OLE9", 7260, 1230, 3825, 2145);

    text(L.label("lbl_permutation", 60, 3930, 825, 495, QStringLiteral("p = ")), kCaption);
    box(L.textBox("txt_permutation", 600, 3840, 1575, 585), kNumberBox);

    const std::array<int, 4> rowTop = {5160, 6090, 7080, 8190};
    for (int i = 1; i <= 4; ++i)
        text(L.label(QStringLiteral("Label%1").arg(i + 1), 60, rowTop[std::size_t(i - 1)], i == 1 ? 765 : 735, 495,
                     QStringLiteral("p(%1) =").arg(i)),
             kCaption);

    text(L.label("Label69", 810, 8970, 1605, 495, QStringLiteral("value =")), kSansCaption);
    box(L.textBox("txt_value", 2130, 8910, 1575, 585), kValueBox);
    text(L.label("lbl_lowerBound", 4710, 9000, 885, 495, QStringLiteral("lb =")), kSansCaption);
    box(L.textBox("txt_lowerBound", 5340, 8910, 1575, 585), kNumberBox);
}

// Bottom up: the edges, the nodes over their ends, the numbers on the nodes, the blocks over all.
void Form04::buildTree(Layout& L) const
{
    forEachNodeBelowRoot([&](int level, int k) {
        const int parent = parentIndex(level, k);
        L.line(edgeName(level, k), 0, 0, 0, 0)
            .setEnds(centreX(level - 1, parent), centreY(level - 1), centreX(level, k), centreY(level))
            .setBorderWidth(2);
    });

    auto node = [&](int level, int k, OleColor colour) {
        L.shape(nodeName(level, k), ShapeType::Circle, nodeLeft(level, k), kTop[std::size_t(level)], kNodeSize,
                kNodeSize)
            .setFillStyle(fill::Solid)
            .setFillColor(colour);
    };
    node(1, 1, kRootGrey);
    forEachNodeBelowRoot([&](int level, int k) { node(level, k, col::White); });

    forEachNodeBelowRoot([&](int level, int k) {
        text(L.label(valueLabelName(level, k), valueLabelLeft(level, k), kTop[std::size_t(level)], 465, 435,
                     QString::number(assignedValue(level, k))),
             kNodeNumber);
    });

    for (int b = 1; b <= 4; ++b)
        L.shape(QStringLiteral("rectangle_bound%1").arg(b), ShapeType::Rectangle, kBlockLeft[std::size_t(b - 1)], 6510,
                945, 2265)
            .setBorderStyle(border::None)
            .setOpaque(true)
            .setBackColor(kBlockBlue);
}

// --- the script ----------------------------------------------------------------------------------

void Form04::onReset()
{
    ctl("lbl_title").setText(kTitle).show();
}

// Step 0: the matrices, the empty boxes and the whole tree come up at once, no subtree cut off.
// Steps 1 ... 40 walk the search node by node (the table kSearch); each way back shows the node
// before, and the way back from the first node empties the tree again.
Script Form04::script()
{
    Script rows = {
        {0, named(u"το δέντρο αναζήτησης",
                  {[this] {
                       for (const auto& c : controls()) c->show();
                       for (int b = 1; b <= 4; ++b) ctl(QStringLiteral("rectangle_bound%1").arg(b)).hide();
                       widenBar(kTreeWidth);
                   },
                   reset()})},
        {1, named(searchStepName(1),
                  {[this] {
                       showSearchStep(1);
                       widenBar(kStepWidth);
                   },
                   [this] {
                       clearTree();
                       for (const char* box : {"txt_lowerBound", "txt_permutation", "txt_value"}) ctl(box).setText({});
                       narrowBar(kStepWidth);
                   }})},
    };
    for (int k = 2; k <= 40; ++k)
        rows[k] = named(searchStepName(k),
                        {[this, k] {
                             showSearchStep(k);
                             widenBar(kStepWidth);
                         },
                         [this, k] {
                             showSearchStep(k - 1);
                             narrowBar(kStepWidth);
                         }});
    return rows;
}

void Form04::clearTree()
{
    forEachNodeBelowRoot([&](int level, int k) { ctl(nodeName(level, k)).setFillColor(col::White); });
}

// The search stands on its k-th node: its path red, its permutation, the best value so far and
// its own value in the boxes, and a block shown or hidden where the search cuts a subtree off.
void Form04::showSearchStep(int k)
{
    const SearchStep& s = kSearch[std::size_t(k)];
    clearTree();
    ctl(nodeName(2, s.node2)).setFillColor(col::Red);
    if (s.node3) ctl(nodeName(3, s.node3)).setFillColor(col::Red);
    if (s.leaf) {
        ctl(nodeName(4, s.leaf)).setFillColor(col::Red);
        ctl(nodeName(5, s.leaf)).setFillColor(col::Red);
    }
    ctl("txt_permutation").setText(QString::fromLatin1(s.permutation));
    ctl("txt_lowerBound").setText(QString::number(s.lb));
    ctl("txt_value").setText(QString::number(s.value));
    if (s.block) ctl(QStringLiteral("rectangle_bound%1").arg(std::abs(s.block))).setVisible(s.block > 0);
}

} // namespace slides
