#pragma once

#include <QColor>
#include <QPainter>
#include <QSizeF>

namespace pictures::form18 {

// The two ends of the gradient under the pseudo-permutation grid.
inline const QColor kLightBlue{0xC8, 0xE6, 0xFF};
inline const QColor kDeepBlue{0x00, 0x14, 0x8C};

// The ground of the pseudo-permutation grid: a diagonal gradient from light blue in the top-left
// corner to deep blue in the bottom-right corner, filling the whole box.
void drawDesign(QPainter& p, const QSizeF& size);

} // namespace pictures::form18
