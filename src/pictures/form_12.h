#pragma once

#include <QPainter>
#include <QPoint>
#include <QSizeF>

namespace pictures::form12 {

// Where the red 48 stands on the GRASP slide (twips): over the 48 of the candidate list.
inline constexpr QPoint kRed48At{6450, 4845};

// The chosen element of the candidate list, 48, in red on the slide's grey. It draws the list's
// own typeset formula, tinted red and placed where the list draws it, so its digits cover the
// black 48 beneath exactly at any size; the box shows only the 48.
void drawRed48(QPainter& p, const QSizeF& size);

} // namespace pictures::form12
