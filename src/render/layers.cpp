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

// Whether two states of a control look the same apart from their box.
bool sameLook(const Control& a, const Control& b)
{
    return a.kind() == b.kind() && a.visible() == b.visible() && a.x1() == b.x1() && a.y1() == b.y1() &&
           a.x2() == b.x2() && a.y2() == b.y2() && a.text() == b.text() && a.foreColor() == b.foreColor() &&
           a.backColor() == b.backColor() && a.borderColor() == b.borderColor() && a.fillColor() == b.fillColor() &&
           a.opaque() == b.opaque() && a.borderStyle() == b.borderStyle() && a.borderWidth() == b.borderWidth() &&
           a.fillStyle() == b.fillStyle() && a.drawMode() == b.drawMode() && a.shape() == b.shape() &&
           a.font() == b.font() && a.alignment() == b.alignment() && a.multiLine() == b.multiLine() &&
           a.index() == b.index() && a.name() == b.name();
}

// Whether two states of a control paint the same pixels.
bool samePaint(const Control& a, const Control& b)
{
    return sameLook(a, b) && a.left() == b.left() && a.top() == b.top() && a.width() == b.width() &&
           a.height() == b.height();
}

// A control that paints every pixel of its box alike, whatever the box's size: a rectangle, or a
// label without a caption (the progress bar). When only its box changes, the pixels inside both
// boxes stay as they were.
bool fillsItsBox(const Control& c)
{
    return (c.kind() == Kind::Shape && c.shape() == ShapeType::Rectangle) ||
           (c.kind() == Kind::Label && c.text().isEmpty());
}

// The pixels a control's change may alter: where it was and where it is, less what lies well
// inside both boxes when it fills its box alike and only the box changed.
QRegion changedArea(double scale, const Form& f, const Control& was, const Control& now)
{
    QRegion area;
    if (was.visible()) area += paintedArea(scale, f, was);
    if (now.visible()) area += paintedArea(scale, f, now);
    if (was.visible() && now.visible() && fillsItsBox(now) && sameLook(was, now)) {
        const int m = 4 + int(std::ceil(now.borderWidth() * kTwipsPerPixel * scale));  // the border and the margin
        const QRect a = paintedBounds(scale, f, was).adjusted(m, m, -m, -m);
        const QRect b = paintedBounds(scale, f, now).adjusted(m, m, -m, -m);
        area -= a & b;
    }
    return area;
}

// The region on a grid of 32-pixel tiles: painting clipped to a few large rectangles is far
// quicker than clipped to hundreds of small ones, and costs few more pixels.
QRegion tiled(const QRegion& r)
{
    constexpr int kTile = 32;
    const auto down = [](int v) { return v >= 0 ? v / kTile * kTile : -((-v + kTile - 1) / kTile) * kTile; };
    QRegion out;
    for (const QRect& rect : r) {
        const int x0 = down(rect.left()), y0 = down(rect.top());
        const int x1 = down(rect.right()) + kTile, y1 = down(rect.bottom()) + kTile;
        out += QRect(x0, y0, x1 - x0, y1 - y0);
    }
    return out;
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
    bool stale = true;        // to be painted whole
    bool full = false;        // it holds the whole window at its design size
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

void Layers::drop(const Form& f)
{
    if (auto it = layers_.find(&f); it != layers_.end()) it->second->stale = true;
}

// The image size that holds a window of w x h twips.
QSize Layers::pixelsFor(double w, double h) const
{
    return {int(std::ceil(w * scale_)) + 1, int(std::ceil(h * scale_)) + 1};
}

// Paints what changed in f since its image was painted: the whole window, or the controls that
// changed together with those they overlap, within the pixels they cover. Returns the pixels of
// the image that were painted.
QRegion Layers::bring(Layer& L, const Form& f, bool active, const QSize& area, bool upgrade)
{
    const bool framed = f.hasFrame();
    const auto& cs = f.controls();
    // A framed window's frame follows its size. Any other window is painted at its design size
    // (or larger, if it ever grows past it), so that growing it only reveals more of it; the
    // first time, a window smaller than its design (a thumbnail) is painted at its own size, and
    // brought to its design size when there is time (upgrade) or when it grows.
    const QSize now = framed ? area : pixelsFor(f.width(), f.height());
    const QSize design = pixelsFor(std::max(f.width(), f.designWidth()), std::max(f.height(), f.designHeight()));
    bool whole = L.stale || L.image.isNull() || L.controls.size() != cs.size() || L.back != f.backColor();
    if (framed)
        whole = whole || L.image.size() != area || L.active != active;
    else
        whole = whole || L.image.width() < now.width() || L.image.height() < now.height() || (upgrade && !L.full);
    if (!whole && L.revision == f.contentRevision()) return {};

    QRegion dirty;
    if (whole) {
        QSize size = area;
        if (!framed) {
            const bool first = L.image.isNull();
            size = first && !upgrade ? now : design;
            L.full = !first || upgrade || size == design;
            if (!first && L.image.width() >= size.width() && L.image.height() >= size.height()) size = L.image.size();
        }
        if (L.image.size() != size) L.image = QImage(size, QImage::Format_RGB32);
        L.controls.clear();
        L.controls.reserve(cs.size());
        for (const auto& c : cs) L.controls.push_back(*c);
        QPainter p(&L.image);
        paintWindowContent(p, scale_, f, active, L.image.size());
        dirty = QRect(QPoint(0, 0), L.image.size());
        L.stale = false;
        ++counts_.fullRenders;
    } else {
        for (std::size_t i = 0; i < cs.size(); ++i) {
            Control& was = L.controls[i];
            const Control& c = *cs[i];
            if (samePaint(was, c)) continue;
            dirty += changedArea(scale_, f, was, c);
            was = c;
        }
        dirty = tiled(dirty) & QRect(QPoint(0, 0), L.image.size());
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

bool Layers::prepareAhead()
{
    for (const Shown& s : shown_) {
        Layer& L = *layers_.at(s.form);
        if (L.full || s.form->hasFrame()) continue;
        // A window changed since the last update waits for the next one, which shows the change.
        if (!s.form->loaded() || L.revision != s.form->contentRevision()) continue;
        bring(L, *s.form, active_ == s.form, s.rect.size(), true);  // the frame stays as it was
        return true;
    }
    return false;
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
    active_ = screen.activeWindow();
    const auto& windows = screen.windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        const Form& f = **it;
        if (!f.loaded() || !f.visible()) continue;
        const QRect r = windowRect(viewport_, f);
        std::unique_ptr<Layer>& slot = layers_[&f];
        if (!slot) slot = std::make_unique<Layer>();
        const QRegion d = bring(*slot, f, screen.activeWindow() == &f, r.size(), false);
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
