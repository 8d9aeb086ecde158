#pragma once

#include <QPainter>
#include <QSizeF>

namespace pictures {

// The Hopfield network of the neural-network slide: four blue neurons in a column, an input arrow
// into each from the left, an output arrow from each to the right, and from every output
// feedback lines in its own colour back to the other three neurons, on the slide's background.
void drawHopfieldNetwork(QPainter& p, const QSizeF& size);

} // namespace pictures
