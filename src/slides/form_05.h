#pragma once

#include "slides/slide_form.h"

namespace slides {

// Slide 5: dynamic programming and cutting planes.
class Form05 final : public SlideForm {
public:
    explicit Form05(shell::Lecture& lecture);

protected:
    void buildControls(platform::Layout& layout) const override;
    void afterOpenedByClick() override;
    void afterClosedByClick() override;
};

} // namespace slides
