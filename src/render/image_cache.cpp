/*
 * Caches rasterised drawings in one process-wide QCache whose cost is counted in KiB. drawCached
 * maps the target to device pixels and splits its position into a whole-pixel origin and a
 * fraction rounded to quarter pixels. It renders once into a transparent image at that fraction,
 * then blits the image at the origin with the painter's transform reset.
 */
#include "render/image_cache.h"

#include <algorithm>
#include <cmath>

#include <QCache>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>

namespace render {

namespace {
QCache<QString, QImage>& images()
{
    // 128 × 1024 KiB gives a 128 MiB budget.
    static QCache<QString, QImage> cache(128 * 1024);  // cost in KiB
    return cache;
}
} // namespace

bool drawCached(QPainter& p, const QString& key, const QRectF& target,
                const std::function<void(QPainter& image, const QRectF& area)>& draw)
{
    if (!p.paintEngine() || p.paintEngine()->type() != QPaintEngine::Raster) return false;
    const QTransform& world = p.worldTransform();
    // Only an identity or a pure translation is accepted.
    if (world.type() > QTransform::TxTranslate) return false;
    const double dpr = p.device()->devicePixelRatioF();
    const QRectF dev(world.map(target.topLeft()) * dpr, target.size() * dpr);
    const QPointF origin(std::floor(dev.x()), std::floor(dev.y()));
    // For example, dev.x = 10.3 gives origin 10 and fraction round(1.2) / 4 = 0.25.
    const QPointF frac(std::round((dev.x() - origin.x()) * 4) / 4, std::round((dev.y() - origin.y()) * 4) / 4);
    // One extra pixel holds the fraction's spill past the rounded-up size.
    const QSize size(int(std::ceil(frac.x() + dev.width())) + 1, int(std::ceil(frac.y() + dev.height())) + 1);
    if (dev.isEmpty() || qint64(size.width()) * size.height() > 16 * 1024 * 1024) return false;

    const QString fullKey = key + QStringLiteral("@%1x%2+%3+%4/%5")
                                      .arg(dev.width(), 0, 'f', 3)
                                      .arg(dev.height(), 0, 'f', 3)
                                      .arg(frac.x())
                                      .arg(frac.y())
                                      .arg(dpr);
    QCache<QString, QImage>& cache = images();
    QImage* img = cache.object(fullKey);
    if (!img) {
        img = new QImage(size, QImage::Format_ARGB32_Premultiplied);
        img->fill(Qt::transparent);
        {
            QPainter ip(img);
            draw(ip, QRectF(frac, dev.size()));
        }
        img->setDevicePixelRatio(dpr);
        const qint64 kib = std::max<qint64>(1, img->sizeInBytes() / 1024);
        // QCache deletes an item it refuses, and returning false lets the caller draw directly.
        if (!cache.insert(fullKey, img, kib)) return false;  // larger than the whole cache: deleted
        img = cache.object(fullKey);
    }
    p.save();
    p.resetTransform();
    // The image carries the pixel ratio dpr, so the logical origin / dpr lands on the whole device
    // pixel.
    p.drawImage(origin / dpr, *img);
    p.restore();
    return true;
}

void clearImageCache()
{
    images().clear();
}

} // namespace render
