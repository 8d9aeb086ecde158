#pragma once

#include <initializer_list>

#include "qap/qap.h"
#include "slides/slide_form.h"

namespace slides {

// Slide 1: the Quadratic Assignment Problem defined, and worked on an example of size 4 by laying
// the distance graph over the flow graph and exchanging its nodes.
class Form01 final : public SlideForm {
public:
    explicit Form01(shell::Lecture& lecture);

    // Puts each distance node's number on the node's left and top, and runs each distance edge
    // from the centre of its first node to the centre of its second.
    void AlignEdgesAndLabels();

protected:
    void buildControls(platform::Layout& layout) const override;
    void onReset() override;
    Script script() override;

private:
    // One exchange of two distance nodes, and the bar during it: barStart + barPerFrame * i.
    struct Swap {
        int a, b;
        double barStart, barPerFrame;
    };
    // An arrangement step: the distance labels hidden, the exchanges one after the other, then
    // the labels in their new slots and the arrangement's permutation and value written.
    void permute(std::initializer_list<Swap> swaps);
    // Distance nodes a and b glide along one straight line onto each other's places; the bar
    // reads start + perFrame * i in frame i.
    void swapDistanceNodes(int a, int b, double start, double perFrame);
    // Each distance label into the slot of the two places its pair stands on, shown.
    void placeDistanceLabels();
    // The distance labels to where they stand with the graphs apart.
    void separateDistanceLabels();
    void showDistanceLabels();
    void hideDistanceLabels();
    // The flow node numbers `away` twips out from their load positions on both axes.
    void placeFlowNumbers(double away);
    // The arrangement of the overlay, read from the distance nodes' places, and its texts.
    qap::Permutation arrangement() const;
    void writeArrangement();

    platform::Control& dNode(int k) const;
};

} // namespace slides
