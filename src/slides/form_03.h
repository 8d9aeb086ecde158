#pragma once

#include "slides/slide_form.h"

namespace slides {

// Slide 3: the five formulations of the QAP, highlighted one after the other by a bright band
// between two dark ones; the bar follows the band.
class Form03 final : public SlideForm {
public:
    explicit Form03(shell::Lecture& lecture);

protected:
    void buildControls(platform::Layout& layout) const override;
    Script script() override;

private:
    // Glides the bright band to the place of formulation k (k = 0 closes it at the top).
    void moveBand(int k);
};

} // namespace slides
