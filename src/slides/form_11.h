#pragma once

#include "slides/slide_form.h"

namespace slides {

// Slide 11: neural networks and chaotic optimisation. Neural networks, Hopfield networks with
// their diagram, three points on how a Hopfield network represents the problem (typed in), and
// chaotic optimisation with its chaotic neurons.
class Form11 final : public SlideForm {
public:
    explicit Form11(shell::Lecture& lecture);

protected:
    void buildControls(platform::Layout& layout) const override;
    Script script() override;

private:
    void typeHopfieldMapping();
    void hideHopfieldMapping();
};

} // namespace slides
