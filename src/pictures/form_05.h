#pragma once

#include <vector>

#include <QPainter>
#include <QSizeF>

namespace pictures::form05 {

// One node of the recursion tree: the permutations of 1..4 that begin with 1, built one
// position at a time. The root places 1; each child places one more of the elements left.
struct TreeNode {
    int label = 0;       // the element this node places
    int parent = -1;     // index of the parent node, -1 for the root
    int depth = 0;       // 0 for the root
    unsigned placed = 0; // the set of elements placed on the path from the root, as bits 1 << e
    // Whether the subtree under this node is a subproblem that also occurs under another parent.
    bool shared = false;
};

// The tree in drawing order (depth first, children in increasing order).
std::vector<TreeNode> recursionTree();

// The recursion tree, white numbered circles on a dark grey ground.
void drawTree(QPainter& p, const QSizeF& size);
// The same tree with the subtrees that recur under different parents in red.
void drawTreeRed(QPainter& p, const QSizeF& size);

} // namespace pictures::form05
