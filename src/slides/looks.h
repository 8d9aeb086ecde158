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

// A label of that look on the slide's background: transparent, the font, colour and alignment.
platform::Control& text(platform::Control& c, const Look& look);
// A text box of that look: no border, multi-line, opaque on `back`.
platform::Control& textBox(platform::Control& c, const Look& look, platform::OleColor back);
// A bullet: a solid filled circle without a border.
platform::Control& bullet(platform::Control& c, platform::OleColor colour);

} // namespace slides
