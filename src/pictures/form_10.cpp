#include "pictures/form_10.h"

#include <QPolygonF>

namespace pictures {

namespace {

// Drawn on a grid of 56 x 22 units (the arrow's pixels at its full size) stretched to the box,
// as a stretched picture is: the heads widen and narrow with the width.
constexpr double kUnitsWide = 56;
constexpr double kUnitsHigh = 22;
constexpr double kHeadLength = 15;
constexpr double kHeadTop = 3, kHeadBottom = 19;
constexpr double kShaftTop = 9, kShaftBottom = 13;
constexpr double kMiddle = 11;

} // namespace

void drawDoubleArrow(QPainter& p, const QSizeF& size)
{
    if (size.width() <= 0 || size.height() <= 0) return;
    p.save();
    p.scale(size.width() / kUnitsWide, size.height() / kUnitsHigh);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const QPolygonF arrow({
        {0, kMiddle},
        {kHeadLength, kHeadTop},
        {kHeadLength, kShaftTop},
        {kUnitsWide - kHeadLength, kShaftTop},
        {kUnitsWide - kHeadLength, kHeadTop},
        {kUnitsWide, kMiddle},
        {kUnitsWide - kHeadLength, kHeadBottom},
        {kUnitsWide - kHeadLength, kShaftBottom},
        {kHeadLength, kShaftBottom},
        {kHeadLength, kHeadBottom},
    });
    p.drawPolygon(arrow);
    p.restore();
}

} // namespace pictures
