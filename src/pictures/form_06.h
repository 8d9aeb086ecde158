#pragma once

#include <optional>

#include <QPainter>
#include <QPointF>
#include <QSizeF>

namespace pictures {

// The objective-function surface of the local-search slide: several hills and one deep valley,
// a shaded mesh inside a wire-frame box, seen from above at an angle, on the slide's orange.
void drawLocalSearchSurface(QPainter& p, const QSizeF& size);

namespace surface06 {

struct Point3 {
    double x = 0, y = 0, z = 0;
};

// The plotted function on the square [-3, 3] x [-3, 3].
double height(double x, double y);
// Where a point of the plot's world lands in the picture, in twips from its top-left corner.
QPointF project(const Point3& w);
// The point of the surface seen at a point of the picture (twips from its top-left corner), or
// nothing where the surface is not seen there (background, box, or the underside of the sheet).
std::optional<Point3> visiblePoint(QPointF at);

} // namespace surface06
} // namespace pictures
