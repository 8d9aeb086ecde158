#pragma once

#include <QPainter>
#include <QSizeF>

namespace pictures {

// The ant-system slide's double-headed horizontal arrow, black, stretched to fill its box: it
// grows with the control's width.
void drawDoubleArrow(QPainter& p, const QSizeF& size);

} // namespace pictures
