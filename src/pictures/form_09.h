#pragma once

#include <QPainter>
#include <QSizeF>

namespace pictures {

// The initial population of the genetic-algorithm slide: seven staggered rows labelled A to G,
// each the permutation 5 3 6 1 7 8 2 4 in eight boxed digits, on the slide's background.
void drawPopulation(QPainter& p, const QSizeF& size);

} // namespace pictures
