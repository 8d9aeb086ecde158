#include "slides/registry.h"

#include "slides/form_01.h"
#include "slides/form_02.h"
#include "slides/form_03.h"
#include "slides/form_04.h"
#include "slides/form_05.h"
#include "slides/form_06.h"
#include "slides/form_07.h"
#include "slides/form_08.h"
#include "slides/form_20.h"
#include "slides/slide_form.h"

namespace slides {

std::unique_ptr<shell::Slide> makeSlide(shell::Lecture& lecture, int n)
{
    switch (n) {
    case 1: return std::make_unique<Form01>(lecture);
    case 2: return std::make_unique<Form02>(lecture);
    case 3: return std::make_unique<Form03>(lecture);
    case 4: return std::make_unique<Form04>(lecture);
    case 5: return std::make_unique<Form05>(lecture);
    case 6: return std::make_unique<Form06>(lecture);
    case 7: return std::make_unique<Form07>(lecture);
    case 8: return std::make_unique<Form08>(lecture);
    case 20: return std::make_unique<Form20>(lecture);
    default: return std::make_unique<PlainSlide>(lecture, slideSpec(n));
    }
}

} // namespace slides
