#pragma once

#include <QString>

#include "slides/slide_form.h"

namespace slides {

// Slide 4: branch and bound. Under the matrices F and D stands the complete search tree of the
// permutations of {1, 2, 3, 4}; each step moves the search to the next node in depth-first,
// lexicographic order, paints its path red and shows the partial permutation, the best value so
// far and the node's value. Dark blue blocks cover the subtrees that are cut off.
class Form04 final : public SlideForm {
public:
    explicit Form04(shell::Lecture& lecture);

    // Names of the tree's controls. Levels count from the root (1); a node's index is the
    // lexicographic rank of the partial permutation it stands for.
    static QString nodeName(int level, int index);
    static QString valueLabelName(int level, int index);  // the number standing on the node
    static QString edgeName(int level, int index);        // the line up to the node's parent

protected:
    void buildControls(platform::Layout& layout) const override;
    void onReset() override;
    Script script() override;

private:
    void buildHeader(platform::Layout& L) const;
    void buildTree(platform::Layout& L) const;

    // Every node of the tree white again.
    void clearTree();
    // The tree and the boxes as the search shows its k-th node.
    void showSearchStep(int k);
};

} // namespace slides
