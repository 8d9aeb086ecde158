#include "pictures/form_18.h"

#include <QLinearGradient>

namespace pictures::form18 {

void drawDesign(QPainter& p, const QSizeF& size)
{
    // Along the main diagonal: every line of equal shade runs from bottom-left to top-right.
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, kLightBlue);
    g.setColorAt(1, kDeepBlue);
    p.fillRect(QRectF(QPointF(0, 0), size), g);
}

} // namespace pictures::form18
