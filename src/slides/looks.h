#pragma once

#include <QString>

#include "platform/colors.h"
#include "platform/control.h"
#include "platform/fonts.h"

namespace slides {

// The design fonts, by the names the slides ask for them.
using platform::font::kSans;
using platform::font::kTimes;

// How a text looks: its font size in points, weight, colour and alignment, in Times New Roman
// unless another family is named.
struct Look {
    double size = 18;
    bool bold = false;
    platform::OleColor colour = platform::sys::ButtonText;
    platform::Align align = platform::Align::Left;
    QString family = kTimes;
};

// How a bullet looks: a solid circle of one colour, without a border unless `outlined` (then it
// keeps the shape's thin border).
struct Bullet {
    platform::OleColor colour;
    bool outlined = false;
};

// A label of that look on the slide's background: transparent, the font, colour and alignment.
platform::Control& text(platform::Control& c, const Look& look);
// A text box of that look: no border, multi-line, opaque on `back` (the slide's background, as a
// rule: spec().background).
platform::Control& textBox(platform::Control& c, const Look& look, platform::OleColor back);
// A box (a number box, a permutation cell) that keeps its own border and background: only the
// font, colour and alignment of the look.
platform::Control& box(platform::Control& c, const Look& look);
// A bullet of that look.
platform::Control& bullet(platform::Control& c, const Bullet& look);

} // namespace slides
