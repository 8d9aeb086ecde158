#include "pictures/form_05.h"

#include <algorithm>
#include <cmath>

#include <QPainterPath>

#include "fonts/fonts.h"

namespace pictures::form05 {

namespace {

constexpr int kElements = 4;

void addChildren(std::vector<TreeNode>& nodes, int index)
{
    const TreeNode here = nodes[std::size_t(index)];
    for (int e = 1; e <= kElements; ++e) {
        if (here.placed & (1u << e)) continue;
        TreeNode child;
        child.label = e;
        child.parent = index;
        child.depth = here.depth + 1;
        child.placed = here.placed | (1u << e);
        nodes.push_back(child);
        addChildren(nodes, int(nodes.size()) - 1);
    }
}

} // namespace

// Which subtrees are red. The tree is the recursion of a dynamic program over subsets: once
// the set S of elements in the first |S| positions is fixed, the best way to fill the remaining
// positions depends on S alone, not on the order within S (as for an assignment whose cost adds
// up position by position). So f(S) is one subproblem wherever S is reached. The sets {1,2,3},
// {1,2,4} and {1,3,4} are each reached by two paths (1-2-3 and 1-3-2, and so on), and under
// each of those paths hangs the same subtree - the leaf that places the element left over - under
// two different parents: leaf 4 under 1-2-3 and under 1-3-2, leaf 3 under 1-2-4 and 1-4-2,
// leaf 2 under 1-3-4 and 1-4-3. Those six subtrees (the leaves and the edges into them) are the
// shared subproblems that a memoised recursion solves only once. The sets of two elements are
// reached by one path each, so nothing above the leaves recurs.
std::vector<TreeNode> recursionTree()
{
    std::vector<TreeNode> nodes;
    TreeNode root;
    root.label = 1;
    root.placed = 1u << 1;
    nodes.push_back(root);
    addChildren(nodes, 0);
    for (TreeNode& n : nodes) {
        if (n.parent < 0) continue;
        const unsigned before = nodes[std::size_t(n.parent)].placed;
        const auto reached =
            std::count_if(nodes.begin(), nodes.end(), [&](const TreeNode& m) { return m.placed == before; });
        n.shared = reached > 1;
    }
    return nodes;
}

namespace {

// The artwork is laid out on a design box of 2895 x 3900 twips and scaled to fit the box it
// is drawn in, centred.
constexpr double kDesignWidth = 2895;
constexpr double kDesignHeight = 3900;
constexpr double kRadius = 175;
constexpr double kEdgeWidth = 30;
constexpr double kRingWidth = 20;

const QColor kGround(64, 64, 64);
const QColor kNode(255, 255, 255);
const QColor kEdge(220, 220, 220);
const QColor kNumber(0, 0, 0);
const QColor kRed(220, 20, 20);

std::vector<QPointF> positions(const std::vector<TreeNode>& nodes)
{
    // Leaves in columns from left to right; every parent centred over its children.
    const auto leaves = std::count_if(nodes.begin(), nodes.end(), [&](const TreeNode& n) {
        return n.depth == kElements - 1;
    });
    const double column = kDesignWidth / double(leaves);
    const double top = 420, bottom = kDesignHeight - 420;
    const double row = (bottom - top) / (kElements - 1);
    std::vector<QPointF> at(nodes.size());
    int nextLeaf = 0;
    // Post-order: a node's x is the mean of its children's, a leaf takes the next column.
    std::vector<std::vector<int>> children(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].parent >= 0) children[std::size_t(nodes[i].parent)].push_back(int(i));
    std::vector<double> x(nodes.size(), 0);
    auto place = [&](auto&& self, int i) -> void {
        const auto& kids = children[std::size_t(i)];
        if (kids.empty()) {
            x[std::size_t(i)] = column * (nextLeaf++ + 0.5);
            return;
        }
        double sum = 0;
        for (int k : kids) {
            self(self, k);
            sum += x[std::size_t(k)];
        }
        x[std::size_t(i)] = sum / double(kids.size());
    };
    place(place, 0);
    for (std::size_t i = 0; i < nodes.size(); ++i) at[i] = QPointF(x[i], top + row * nodes[i].depth);
    return at;
}

void draw(QPainter& p, const QSizeF& size, bool markShared)
{
    p.save();
    p.fillRect(QRectF(QPointF(0, 0), size), kGround);
    const double scale = std::min(size.width() / kDesignWidth, size.height() / kDesignHeight);
    p.translate((size.width() - kDesignWidth * scale) / 2, (size.height() - kDesignHeight * scale) / 2);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);

    const std::vector<TreeNode> nodes = recursionTree();
    const std::vector<QPointF> at = positions(nodes);
    const auto red = [&](std::size_t i) { return markShared && nodes[i].shared; };

    // Edges first, from rim to rim, so the circles sit on clean ends.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].parent < 0) continue;
        const QPointF a = at[std::size_t(nodes[i].parent)], b = at[i];
        const QPointF d = b - a;
        const double len = std::hypot(d.x(), d.y());
        const QPointF u = d / len;
        p.setPen(QPen(red(i) ? kRed : kEdge, red(i) ? kEdgeWidth * 1.6 : kEdgeWidth, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a + u * kRadius, b - u * kRadius);
    }

    QFont font = fonts::twipFont({platform::font::kTimes, 12, true});
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const QRectF circle(at[i].x() - kRadius, at[i].y() - kRadius, 2 * kRadius, 2 * kRadius);
        p.setPen(red(i) ? QPen(kRed.darker(140), kRingWidth) : QPen(Qt::black, kRingWidth));
        p.setBrush(red(i) ? kRed : kNode);
        p.drawEllipse(circle);
        // The number as an outline, so it scales with the picture like everything else.
        QPainterPath digit;
        digit.addText(0, 0, font, QString::number(nodes[i].label));
        const QRectF b = digit.boundingRect();
        digit.translate(circle.center() - b.center());
        p.fillPath(digit, red(i) ? Qt::white : kNumber);
    }
    p.restore();
}

} // namespace

void drawTree(QPainter& p, const QSizeF& size)
{
    draw(p, size, false);
}

void drawTreeRed(QPainter& p, const QSizeF& size)
{
    draw(p, size, true);
}

} // namespace pictures::form05
