#pragma once

#include "slides/slide_form.h"

namespace slides {

// Slide 2: applications of the QAP, a bulleted list typed in one step.
class Form02 final : public SlideForm {
public:
    explicit Form02(shell::Lecture& lecture);

    // Types the twelve applications one after the other, letter by letter, the bar following
    // the letters.
    void showTexts();

protected:
    void buildControls(platform::Layout& layout) const override;
    void onReset() override;
    Script script() override;
};

} // namespace slides
