#include "render/formulas.h"

namespace render {

bool drawFormula(QPainter&, const QString&, const QString&, const QRectF&)
{
    return false;
}

bool hasFormula(const QString&, const QString&)
{
    return false;
}

} // namespace render
