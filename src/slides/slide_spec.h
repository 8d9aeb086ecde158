#pragma once

#include <cstdint>

#include <QString>

#include "platform/colors.h"

namespace slides {

// Where the furniture stands on a slide (most slides share the first values).
struct Furniture {
    int progressLeft = 105;
    int progressTop = 9855;
    int lineY = 9780;  // Line1; Line2 lies 15 below it
    int footerLeft = 10350;
    int footerTop = 9840;
    platform::OleColor footerColor = platform::sys::WindowText;
};

// A range of step values, inclusive; empty when from > to.
struct StepRange {
    std::int16_t from = 1, to = 0;
    bool contains(int s) const { return s >= from && s <= to; }
};

// What the deck knows of every slide: its title, colour, furniture and counter table.
struct SlideSpec {
    int number = 0;
    QString title;            // the title strip text
    QString titleByPrevious;  // the text when previous-slide reaches it, where it differs
    platform::OleColor background = 0;
    std::int16_t start = 0;  // the counter after the on-load reset
    std::int16_t last = 0;   // the clamp of next-step
    std::int16_t floor = 0;  // the clamp of previous-step
    StepRange nextRuns;      // values at which next-step runs an animation
    StepRange backRuns;      // values at which previous-step restores
    bool resetsBar = true;   // whether the on-load reset sets the bar to its reset width
    Furniture furniture;
};

// The table of the twenty slides.
const SlideSpec& slideSpec(int n);

} // namespace slides
