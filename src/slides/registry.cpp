/*
 * Maps a slide number to the form class that draws it, and hands back a new object owned by the
 * caller.
 */
#include "slides/registry.h"

#include "slides/form_01.h"
#include "slides/form_02.h"
#include "slides/form_03.h"
#include "slides/form_04.h"
#include "slides/form_05.h"
#include "slides/form_06.h"
#include "slides/form_07.h"
#include "slides/form_08.h"
#include "slides/form_09.h"
#include "slides/form_10.h"
#include "slides/form_11.h"
#include "slides/form_12.h"
#include "slides/form_13.h"
#include "slides/form_14.h"
#include "slides/form_15.h"
#include "slides/form_16.h"
#include "slides/form_17.h"
#include "slides/form_18.h"
#include "slides/form_19.h"
#include "slides/form_20.h"
#include "slides/slide_form.h"

namespace slides {

// Returns the shell's Slide base, so callers need none of the form headers included here.
std::unique_ptr<shell::Slide> makeSlide(shell::Lecture& lecture, int n)
{
    // Each call builds a fresh slide and nothing is cached, so the caller decides how long it
    // lives.
    switch (n) {
    case 1: return std::make_unique<Form01>(lecture);
    case 2: return std::make_unique<Form02>(lecture);
    case 3: return std::make_unique<Form03>(lecture);
    case 4: return std::make_unique<Form04>(lecture);
    case 5: return std::make_unique<Form05>(lecture);
    case 6: return std::make_unique<Form06>(lecture);
    case 7: return std::make_unique<Form07>(lecture);
    case 8: return std::make_unique<Form08>(lecture);
    case 9: return std::make_unique<Form09>(lecture);
    case 10: return std::make_unique<Form10>(lecture);
    case 11: return std::make_unique<Form11>(lecture);
    case 12: return std::make_unique<Form12>(lecture);
    case 13: return std::make_unique<Form13>(lecture);
    case 14: return std::make_unique<Form14>(lecture);
    case 15: return std::make_unique<Form15>(lecture);
    case 16: return std::make_unique<Form16>(lecture);
    case 17: return std::make_unique<Form17>(lecture);
    case 18: return std::make_unique<Form18>(lecture);
    case 19: return std::make_unique<Form19>(lecture);
    case 20: return std::make_unique<Form20>(lecture);
    // Any other number, including 0 or one above 20, gets a PlainSlide from slideSpec(n). Its rows
    // only move the counter, and the way back to the start resets the slide.
    default: return std::make_unique<PlainSlide>(lecture, slideSpec(n));
    }
}

} // namespace slides
