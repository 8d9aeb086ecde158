#pragma once

#include "slides/slide_form.h"

namespace slides {

// Slide 5: dynamic programming (four principles and a recursion tree whose shared subproblems
// turn red) beside cutting planes (an upper and a lower bound that close in on the optimum).
class Form05 final : public SlideForm {
public:
    explicit Form05(shell::Lecture& lecture);

protected:
    void buildControls(platform::Layout& layout) const override;
    Script script() override;
    void afterOpenedByKey(bool previous) override;
    void afterOpenedByClick() override;
    void afterClosedByClick() override;

private:
    enum class Bound { Upper, Lower };

    // Moves one bound (its text box and its three marker lines) down by dy twips.
    void moveBound(Bound b, double dy);
};

} // namespace slides
