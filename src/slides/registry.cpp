#include "slides/registry.h"

#include "slides/form_05.h"
#include "slides/form_06.h"
#include "slides/slide_form.h"

namespace slides {

std::unique_ptr<SlideForm> makeSlide(shell::Lecture& lecture, int n)
{
    switch (n) {
    case 5: return std::make_unique<Form05>(lecture);
    case 6: return std::make_unique<Form06>(lecture);
    default: return std::make_unique<PlainSlide>(lecture, slideSpec(n));
    }
}

} // namespace slides
