/*
 * Helpers that apply a Look or a Bullet to a control through its chained setters and return that
 * same control. A Layout call can then be built and styled in one expression.
 */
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

Control& box(Control& c, const Look& look)
{
    return c.setForeColor(look.colour).setAlignment(look.align).setFont(look.family, look.size, look.bold);
}

Control& bullet(Control& c, const Bullet& look)
{
    c.setFillStyle(fill::Solid).setFillColor(look.colour);
    // Outlined bullets keep the border the shape already has.
    return look.outlined ? c : c.setBorderStyle(border::None);
}

} // namespace slides
