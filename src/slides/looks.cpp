#include "slides/looks.h"

namespace slides {

using namespace platform;

Control& text(Control& c, const Look& look)
{
    return c.setOpaque(false).setForeColor(look.colour).setAlignment(look.align).setFont(look.family, look.size, look.bold);
}

Control& textBox(Control& c, const Look& look, OleColor back)
{
    return c.setBorderStyle(border::None)
        .setMultiLine(true)
        .setBackColor(back)
        .setForeColor(look.colour)
        .setAlignment(look.align)
        .setFont(look.family, look.size, look.bold);
}

Control& bullet(Control& c, OleColor colour)
{
    return c.setFillStyle(fill::Solid).setFillColor(colour).setBorderStyle(border::None);
}

} // namespace slides
