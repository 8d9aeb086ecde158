#pragma once

#include <cstdint>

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
    // Steps forward.
    void showDefinition();
    void showExample();
    void overlayGraphs();
    void permuteToSecond();
    void permuteToThird();
    void permuteToFourth();
    // Steps back.
    void permuteBackToThird();
    void permuteBackToSecond();
    void permuteBackToFirst();
    void separateGraphs();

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
    void setProgressWidth(std::int16_t width);

    platform::Control& dNode(int k) const;
};

} // namespace slides
