#pragma once

#include "slides/slide_form.h"

namespace slides {

// Slide 12: GRASP on an instance of size 4. F and D, the flows sorted down and the distances
// sorted up, their products rank by rank, the restricted candidate list, what a product f_ij d_kl
// assigns, the chosen 48 in red with the two assignments it makes and the two completions with
// their costs, the local search phase and the three words of the method's name.
class Form12 final : public SlideForm {
public:
    explicit Form12(shell::Lecture& lecture);

protected:
    void buildControls(platform::Layout& layout) const override;
    Script script() override;
};

} // namespace slides
