#pragma once

#include "slides/slide_form.h"

namespace slides {

// Slide 7: construction methods and limited enumeration.
class Form07 final : public SlideForm {
public:
    explicit Form07(shell::Lecture& lecture);

protected:
    void buildControls(platform::Layout& layout) const override;
    Script script() override;

private:
    void drawAssignment(int k);
};

} // namespace slides
