/*
 * Draws the ratings' tick and cross icons by scaling a path given in design pixels to the box and
 * stroking it twice: first a 5-pixel white pen, then a 3-pixel coloured pen on the same path. The
 * coloured line is left with a one-pixel white rim on each side. Both icons share a design height
 * of 17 but differ in width.
 */
#include "pictures/form_17.h"

#include <QPainterPath>
#include <QPen>

namespace pictures::form17 {

namespace {

// Strokes a path of the icon's design (in its pixels) twice: a white rim, then the colour.
void strokeIcon(QPainter& p, const QSizeF& size, double designWidth, const QPainterPath& path, const QColor& colour)
{
    p.save();
    // Each axis is scaled separately, so the icon stretches to any box. The pens are not cosmetic,
    // so their widths are design pixels too and the rim thickens with the box.
    p.scale(size.width() / designWidth, size.height() / 17.0);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 5.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(colour, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.restore();
}

} // namespace

void drawTick(QPainter& p, const QSizeF& size)
{
    QPainterPath tick;
    tick.moveTo(3.0, 9.0);
    tick.lineTo(7.0, 13.0);
    tick.lineTo(14.0, 3.5);
    strokeIcon(p, size, 17.0, tick, QColor(0, 150, 0));
}

void drawCross(QPainter& p, const QSizeF& size)
{
    QPainterPath cross;
    cross.moveTo(3.5, 3.0);
    cross.lineTo(14.5, 14.0);
    cross.moveTo(14.5, 3.0);
    cross.lineTo(3.5, 14.0);
    strokeIcon(p, size, 18.0, cross, QColor(200, 0, 0));
}

} // namespace pictures::form17
