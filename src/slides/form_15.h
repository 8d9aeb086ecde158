#pragma once

#include <vector>

#include "qap/kronecker.h"
#include "slides/slide_form.h"

namespace slides {

// Slide 15: the meaning of the elements of C. C with its row and column numbers y, each split
// into a block x and a position c (y = (x - 1)n + c); the bounds and equations of the split; the
// elements that one choice excludes; complementary elements, the elements of the linear terms
// and the forbidden ones; and a permutation chosen as nine elements of C.
class Form15 final : public SlideForm {
public:
    explicit Form15(shell::Lecture& lecture);

    // Where cell (row, column) of C stands (rows and columns 1 ... 9).
    static constexpr int kCLeft = 2520;
    static constexpr int kCTop = 1470;
    static constexpr int kCellPitch = 480;
    // The dividers inside C, and drawn out over the coordinates.
    static constexpr int kDividerLeftInside = 2520, kDividerLeftOutside = 750;
    static constexpr int kDividerTopInside = 1470, kDividerTopOutside = 150;

    // The element whose choice shows what one choice excludes: (3, 7), assignments 1->3, 3->1.
    static constexpr qap::Cell kChosenExample{3, 7};
    // The complementary pair worked through, (2, 6) and its complement (4, 8).
    static constexpr qap::Cell kWorkedElement{2, 6};
    // The permutation chosen as n^2 elements: 1->2, 2->3, 3->1.
    static const qap::Permutation& choice();
    // The four complementary pairs the slide colours, by their first element, and their colours.
    struct ColouredPair {
        qap::Cell first;
        platform::OleColor colour;
    };
    static const std::vector<ColouredPair>& colouredPairs();
    // The designed background of a cell: its class's colour, a pair's colour, or the window's.
    static platform::OleColor designedColour(qap::Cell cell);

protected:
    void buildControls(platform::Layout& layout) const override;
    Script script() override;

private:
    platform::Control& cell(qap::Cell at) const;
    // Colour: the cell's background made opaque (in the colour given, or the one it has).
    void colour(qap::Cell at);
    void colour(qap::Cell at, platform::OleColor c);
    void uncolour(qap::Cell at);
    // Blank: the number taken out of the cell, the cell itself left standing; unblank puts it back.
    void blank(const std::vector<qap::Cell>& cells);
    void unblank(const std::vector<qap::Cell>& cells);
    // The red block numbers and yellow positions of an element's row and column.
    void markCoordinates(qap::Cell at, bool on);
    void setDividerEnds(double left, double top);

    // Steps 1 ... 7 forward and back.
    void revealNumberedC();
    void showBlockCoordinates();
    void hideBlockCoordinates();
    void showChosenElement();
    void hideChosenElement();

    // Steps 8 ... 23 forward and back.
    void showComplementaryRule();
    void hideComplementaryRule();
    void markComplementaryElement();
    void unmarkComplementaryElement();
    void showComplementaryPairs();
    void hideComplementaryPairs();
    // OLE11 and OLE12 exchange their places in 100 frames, with a wait after each or at once.
    void swapExampleAssignments(bool wait);
    void chooseFirstElements();
    void unchooseFirstElements();
    void chooseRemainingElements();
    void unchooseRemainingElements();

    // The classes the steps colour and the sets they blank, computed once.
    struct Sets {
        std::vector<qap::Cell> excludedInsideBlock, excludedBlocks;  // by the example (3, 7)
        std::vector<qap::Cell> otherPairs;                           // the three pairs after the worked one
        std::vector<qap::Cell> linearTerms, forbidden, classColoured;
        std::vector<qap::Cell> firstChosen, remainingChosen;          // the complete choice in two parts
        std::vector<qap::Cell> insideChosenBlocks, excludedByChoice, insideLastBlock;
    };
    static Sets computeSets();
    Sets sets_ = computeSets();
};

} // namespace slides
