#include "render/layers.h"

#include <algorithm>
#include <cmath>

#include "platform/colors.h"
#include "platform/form.h"
#include "platform/screen.h"
#include "platform/twips.h"
#include "render/render.h"

namespace render {

using namespace platform;

namespace {

// Whether two states of a control paint the same pixels.
bool samePaint(const Control& a, const Control& b)
{
    return a.kind() == b.kind() && a.visible() == b.visible() && a.left() == b.left() && a.top() == b.top() &&
           a.width() == b.width() && a.height() == b.height() && a.x1() == b.x1() && a.y1() == b.y1() &&
           a.x2() == b.x2() && a.y2() == b.y2() && a.text() == b.text() && a.foreColor() == b.foreColor() &&
           a.backColor() == b.backColor() && a.borderColor() == b.borderColor() && a.fillColor() == b.fillColor() &&
           a.opaque() == b.opaque() && a.borderStyle() == b.borderStyle() && a.borderWidth() == b.borderWidth() &&
           a.fillStyle() == b.fillStyle() && a.drawMode() == b.drawMode() && a.shape() == b.shape() &&
           a.font() == b.font() && a.alignment() == b.alignment() && a.multiLine() == b.multiLine() &&
           a.index() == b.index() && a.name() == b.name();
}

QColor desktopColour()
{
    const Rgb r = rgbOf(sys::Desktop);
    return QColor(r.r, r.g, r.b);
}

long long areaOf(const QRegion& r)
{
    long long n = 0;
    for (const QRect& rect : r) n += qint64(rect.width()) * rect.height();
    return n;
}

} // namespace

// One window's image and what it was painted from.
struct Layers::Layer {
    QImage image;
    std::uint64_t revision = 0;
    bool active = false;
    OleColor back = 0;
    std::vector<Control> controls;  // the controls as they were painted
};

Layers::Layers() = default;
Layers::~Layers() = default;

void Layers::clear()
{
    layers_.clear();
    shown_.clear();
    size_ = QSize();
}

// Paints what changed in f since its image was painted: the whole window, or the controls that
// changed together with those they overlap, within the pixels they cover. Returns the pixels of
// the image that were painted.
QRegion Layers::bring(Layer& L, const Form& f, bool active, const QSize& area)
{
    const bool framed = f.hasFrame();
    // A framed window's frame follows its size; any other window is painted at its design size
    // (or larger, if it ever grows past it), so that growing it only reveals more of it.
    QSize need = area;
    if (!framed)
        need = QSize(int(std::ceil(std::max(f.width(), f.designWidth()) * scale_)) + 1,
                     int(std::ceil(std::max(f.height(), f.designHeight()) * scale_)) + 1);
    const auto& cs = f.controls();
    bool whole = L.image.isNull() || L.controls.size() != cs.size() || L.back != f.backColor();
    if (framed)
        whole = whole || L.image.size() != need || L.active != active;
    else
        whole = whole || L.image.width() < need.width() || L.image.height() < need.height();
    if (!whole && L.revision == f.contentRevision()) return {};

    QRegion dirty;
    if (whole) {
        if (L.image.size() != need) L.image = QImage(need, QImage::Format_RGB32);
        L.controls.clear();
        L.controls.reserve(cs.size());
        for (const auto& c : cs) L.controls.push_back(*c);
        QPainter p(&L.image);
        paintWindowContent(p, scale_, f, active, L.image.size());
        dirty = QRect(QPoint(0, 0), L.image.size());
        ++counts_.fullRenders;
    } else {
        for (std::size_t i = 0; i < cs.size(); ++i) {
            Control& was = L.controls[i];
            const Control& now = *cs[i];
            if (samePaint(was, now)) continue;
            if (was.visible()) dirty += paintedBounds(scale_, f, was);
            if (now.visible()) dirty += paintedBounds(scale_, f, now);
            was = now;
        }
        dirty &= QRect(QPoint(0, 0), L.image.size());
        if (!dirty.isEmpty()) {
            QPainter p(&L.image);
            p.setClipRegion(dirty);
            paintWindowContent(p, scale_, f, active, L.image.size(), &dirty);
            ++counts_.partialRenders;
        }
    }
    counts_.pixelsRendered += areaOf(dirty);
    L.revision = f.contentRevision();
    L.active = active;
    L.back = f.backColor();
    return dirty;
}

QRegion Layers::update(const Screen& screen, const QSize& size)
{
    QRegion changed;
    const QRect all(QPoint(0, 0), size);
    if (size != size_) {
        clear();
        size_ = size;
        viewport_ = Viewport::fit(QRectF(all));
        scale_ = viewport_.scale;
        desk_ = viewport_.snap(0, 0, kScreenWidth, kScreenHeight);
        changed = all;
    }

    std::vector<Shown> now;
    std::map<const Form*, QRegion> dirtyOf;
    const auto& windows = screen.windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        const Form& f = **it;
        if (!f.loaded() || !f.visible()) continue;
        const QRect r = windowRect(viewport_, f);
        std::unique_ptr<Layer>& slot = layers_[&f];
        if (!slot) slot = std::make_unique<Layer>();
        const QRegion d = bring(*slot, f, screen.activeWindow() == &f, r.size());
        if (!d.isEmpty()) dirtyOf[&f] = d;
        now.push_back({&f, slot.get(), r});
    }

    if (changed.isEmpty()) {
        // A window that moved, resized, came or went, or changed its place in the z-order
        // changes both where it stood and where it stands; one that stayed changes where its
        // image was painted.
        const auto indexIn = [](const std::vector<Shown>& list, const Form* f) {
            for (std::size_t i = 0; i < list.size(); ++i)
                if (list[i].form == f) return std::ptrdiff_t(i);
            return std::ptrdiff_t(-1);
        };
        for (std::size_t i = 0; i < now.size(); ++i) {
            const Shown& s = now[i];
            const std::ptrdiff_t was = indexIn(shown_, s.form);
            if (was < 0) {
                changed += s.rect;
            } else if (shown_[std::size_t(was)].rect != s.rect || std::size_t(was) != i) {
                changed += shown_[std::size_t(was)].rect;
                changed += s.rect;
            } else if (auto d = dirtyOf.find(s.form); d != dirtyOf.end()) {
                changed += d->second.translated(s.rect.topLeft()) & s.rect;
            }
        }
        for (const Shown& s : shown_)
            if (indexIn(now, s.form) < 0) changed += s.rect;
        changed &= all;
    }
    shown_ = std::move(now);
    return changed;
}

void Layers::compose(QPainter& p, const QRegion& clip) const
{
    const QRect all(QPoint(0, 0), size_);
    const QRegion area = clip & all;
    if (area.isEmpty()) return;
    p.save();
    p.setClipRegion(area);
    for (const QRect& r : QRegion(all).subtracted(desk_) & area) p.fillRect(r, Qt::black);
    QRegion backdrop(desk_);
    for (const Shown& s : shown_) backdrop -= s.rect;
    const QColor desktop = desktopColour();
    for (const QRect& r : backdrop & area) p.fillRect(r, desktop);
    const QRegion inside = area & desk_;
    p.setClipRegion(inside);
    for (const Shown& s : shown_) {
        if (!inside.intersects(s.rect)) continue;
        const QRect source = QRect(QPoint(0, 0), s.rect.size()) & s.layer->image.rect();
        p.drawImage(s.rect.topLeft(), s.layer->image, source);
    }
    p.restore();
}

QRegion Layers::paint(QPainter& p, const Screen& screen, const QSize& size)
{
    const QRegion changed = update(screen, size);
    compose(p, QRect(QPoint(0, 0), size));
    return changed;
}

} // namespace render
