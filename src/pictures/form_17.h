#pragma once

#include <QPainter>
#include <QSizeF>

namespace pictures::form17 {

// The two icons of the ratings, drawn to fill their boxes: a green tick on a 17 × 17 pixel
// design and a red cross on an 18 × 17 one. Both have a white rim so that they read on the
// slide's red.
void drawTick(QPainter& p, const QSizeF& size);
void drawCross(QPainter& p, const QSizeF& size);

} // namespace pictures::form17
