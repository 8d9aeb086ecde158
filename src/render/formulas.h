#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>

namespace render {

// Draws the typeset formula of formula control `control` ("OLE1", "ole(3)") on window `form`,
// scaled to fit designBox (device pixels) with its aspect ratio kept, left-aligned and centred
// vertically, on a transparent ground. The caller clips to the control's current box. Returns
// false when the formula has no asset.
bool drawFormula(QPainter& p, const QString& form, const QString& control, const QRectF& designBox);

// Whether formula `control` of window `form` has an asset.
bool hasFormula(const QString& form, const QString& control);

} // namespace render
