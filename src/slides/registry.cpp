#include "slides/registry.h"

#include "slides/form_02.h"
#include "slides/form_03.h"
#include "slides/form_05.h"
#include "slides/slide_form.h"

namespace slides {

std::unique_ptr<SlideForm> makeSlide(shell::Lecture& lecture, int n)
{
    switch (n) {
    case 2: return std::make_unique<Form02>(lecture);
    case 3: return std::make_unique<Form03>(lecture);
    case 5: return std::make_unique<Form05>(lecture);
    default: return std::make_unique<PlainSlide>(lecture, slideSpec(n));
    }
}

} // namespace slides
