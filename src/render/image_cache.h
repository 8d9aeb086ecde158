#pragma once

#include <functional>

#include <QPainter>
#include <QRectF>
#include <QString>

namespace render {

// Paints a vector drawing through an image cached at the device's own resolution.
//
// Large glyphs and formulas are filled as paths every time they are drawn; a screen shows them
// unchanged for many frames, so each is drawn once into an image, keyed by `key`, its size in
// device pixels and its offset within a pixel (in quarters), and then only copied. `draw` paints
// into the image: `area` is target's place in it, in the image's pixels. Returns false where the
// cache does not apply (a painter that is not raster, or scales or rotates its own coordinates,
// or an image too large); the caller then draws directly.
bool drawCached(QPainter& p, const QString& key, const QRectF& target,
                const std::function<void(QPainter& image, const QRectF& area)>& draw);

// Empties the cache (to measure painting from nothing).
void clearImageCache();

} // namespace render
