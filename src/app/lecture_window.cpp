/*
 * Keeps a widget in step with the lecture's screen model, which it tracks by the model's revision,
 * and paints through render layers. A revision already painted costs no work. The layers work in
 * device pixels while Qt regions are logical, hence toDevice and toLogical around every update and
 * compose. Qt input passes through deliver into the screen. A command can pump the event loop (the
 * pacer calls processEvents), so deliver and closeEvent are re-entered while busy(); they act on
 * the outcome only in the outermost call.
 */
#include "app/lecture_window.h"

#include <cmath>
#include <utility>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "app/key_map.h"
#include "render/render.h"

namespace app {

using platform::InputEvent;

LectureWindow::LectureWindow(shell::Lecture& lecture) : lecture_(lecture)
{
    setWindowTitle(QStringLiteral("Quadratic Assignment Problem"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::ArrowCursor);
}

void LectureWindow::paintIfChanged()
{
    // paintedRevision_ starts at all ones, so the first visible check always finds a change; a
    // hidden window skips the work, and its next paintEvent brings the layers up to date.
    if (lecture_.screen().revision() != paintedRevision_ && isVisible()) {
        paintedRevision_ = lecture_.screen().revision();
        const QRegion changed = layers_.update(lecture_.screen(), deviceSize());
        if (!changed.isEmpty()) repaint(toLogical(changed));
    }
    // Runs whether or not this window changed, so a second view gets its own check on every pump.
    if (paintFollower_) paintFollower_();
}

void LectureWindow::paintEvent(QPaintEvent* e)
{
    // Up to date first (the first paint, a new size, a change not yet seen); what changed beyond
    // this event's region gets a paint of its own.
    paintedRevision_ = lecture_.screen().revision();
    // Brings the layers up to the model before composing, so this frame never shows an older state
    // than the revision just recorded.
    const QRegion changed = toLogical(layers_.update(lecture_.screen(), deviceSize()));
    QPainter p(this);
    const double dpr = devicePixelRatioF();
    p.scale(1 / dpr, 1 / dpr);  // the layers are in device pixels
    layers_.compose(p, toDevice(e->region()));
    p.end();
    const QRegion rest = changed - e->region();
    // Parts changed outside the region Qt asked for are queued as a later paint rather than drawn
    // now.
    if (!rest.isEmpty()) update(rest);
    // The observer is cleared before it is called, so it runs once even if it causes another
    // paint.
    if (firstFrameObserver_) std::exchange(firstFrameObserver_, {})();
    prepareWhenIdle();
}

void LectureWindow::prepareWhenIdle()
{
    if (idleWorkQueued_) return;
    idleWorkQueued_ = true;
    // Retries every 100 ms while a command runs; otherwise the work runs on the next pass of the
    // event loop.
    QTimer::singleShot(lecture_.screen().busy() ? 100 : 0, this, [this] {
        idleWorkQueued_ = false;
        if (lecture_.screen().closed()) return;
        // Requeues itself while a command is still running or while prepareAhead reports more to
        // do, and stops once the lecture has closed.
        if (lecture_.screen().busy() || layers_.prepareAhead()) prepareWhenIdle();
    });
}

QSize LectureWindow::deviceSize() const
{
    const double dpr = devicePixelRatioF();
    // Rounded to whole pixels: a width of 1366 at a ratio of 1.25 gives 1707.5, which becomes
    // 1708.
    return QSize(int(std::lround(width() * dpr)), int(std::lround(height() * dpr)));
}

QRegion LectureWindow::toDevice(const QRegion& r) const
{
    const double dpr = devicePixelRatioF();
    if (dpr == 1) return r;
    QRegion out;
    // toAlignedRect rounds outward, so fractional edges stay covered: (1,1,3,3) at 1.5 becomes
    // (1,1,5,5).
    for (const QRect& rect : r) out += QRectF(rect.x() * dpr, rect.y() * dpr, rect.width() * dpr, rect.height() * dpr).toAlignedRect();
    return out;
}

QRegion LectureWindow::toLogical(const QRegion& r) const
{
    const double dpr = devicePixelRatioF();
    if (dpr == 1) return r;
    QRegion out;
    for (const QRect& rect : r) out += QRectF(rect.x() / dpr, rect.y() / dpr, rect.width() / dpr, rect.height() / dpr).toAlignedRect();
    return out;
}

void LectureWindow::deliver(const InputEvent& e)
{
    platform::Screen& screen = lecture_.screen();
    if (screen.closed()) return;
    // Read before delivering, since the delivery itself can start a command and change busy().
    const bool outermost = !screen.busy();
    screen.deliver(e);
    if (!outermost) return;  // inside a running command: it finishes first
    if (screen.closed()) {
        hide();
        QCoreApplication::quit();
        return;
    }
    paintIfChanged();
}

void LectureWindow::keyPressEvent(QKeyEvent* e)
{
    const int vk = virtualKeyFor(e->key(), e->text());
    // Only keys the lecture uses count as input seen; others are accepted and dropped.
    if (vk && inputObserver_) inputObserver_();
    if (vk) deliver(InputEvent::key(vk));
    e->accept();
}

void LectureWindow::mousePressEvent(QMouseEvent* e)
{
    const render::Viewport v = render::Viewport::fit(QRectF(rect()));
    const QPointF t = v.toTwips(e->position());
    // Floored so that the twip chosen is the one containing the pointer, also for negative
    // fractions.
    const int x = int(std::floor(t.x())), y = int(std::floor(t.y()));
    e->accept();
    // The drawn title bar's own buttons.
    if (platform::Form* main = lecture_.screen().window(QStringLiteral("formmain")); main && main->loaded()) {
        const render::FrameParts parts = render::frameParts(*main);
        // Minimizing is left to Qt and never reaches the lecture; the close button goes through
        // the lecture's shutdown.
        if (parts.minimize.contains(x, y)) {
            showMinimized();
            return;
        }
        if (parts.close.contains(x, y)) {
            deliver(InputEvent::close());
            return;
        }
    }
    if (inputObserver_) inputObserver_();
    deliver(InputEvent::press(x, y));
}

void LectureWindow::closeEvent(QCloseEvent* e)
{
    platform::Screen& screen = lecture_.screen();
    if (!screen.closed()) {
        const bool outermost = !screen.busy();
        screen.deliver(InputEvent::close());
        if (!outermost) {  // the running command is hurried; the shutdown follows it
            // While a command runs, the window stays open; the close delivered here makes the
            // command finish first, and deliver quits once the shutdown has run.
            e->ignore();
            return;
        }
    }
    e->accept();
    QCoreApplication::quit();
}

} // namespace app
