#pragma once

#include <QPainter>
#include <QSizeF>
#include <QString>

namespace pictures {

// A picture draws itself into its control's box. The painter's origin is the box's top-left
// corner and its unit is the twip, so `size` is the box in twips; the painter is scaled to the
// output, so the artwork stays sharp at any size.
using DrawFn = void (*)(QPainter& p, const QSizeF& size);

// The artwork of picture `control` on window `form`, or nullptr where none exists.
DrawFn find(const QString& form, const QString& control);

} // namespace pictures
