/*
 * Holds the windows in z-order, the activation, the focus and hit testing, and dispatches all
 * input through deliver. deliver drops an event, runs it at once, queues it, or wraps it in run;
 * run sets busy for the command and then drains the presses and any close that arrived meanwhile.
 * Waits pump the pacer, which can deliver input in the middle of a command, so busy and hurry
 * decide what that input may do.
 */
#include "platform/screen.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "platform/pacer.h"

namespace platform {

void Screen::addWindow(Form& f)
{
    zOrder_.push_back(&f);
}

Form* Screen::window(const QString& name) const
{
    for (Form* f : zOrder_)
        if (f->name() == name) return f;
    return nullptr;
}

void Screen::raise(Form& f)
{
    auto it = std::find(zOrder_.begin(), zOrder_.end(), &f);
    // A window that is not registered, or is already topmost, is left alone and does not bump the
    // revision.
    if (it == zOrder_.end() || it == zOrder_.begin()) return;
    zOrder_.erase(it);
    zOrder_.insert(zOrder_.begin(), &f);
    touch();
}

void Screen::windowLoaded(Form& f)
{
    raise(f);
    touch();
}

void Screen::windowUnloading(Form& f)
{
    // The window's controls are discarded on unload, so the focus pointer into them is cleared
    // together with the window.
    if (focusWindow_ == &f) {
        focusWindow_ = nullptr;
        focusControl_ = nullptr;
    }
    if (active_ == &f) active_ = nullptr;
}

void Screen::activate(Form& f)
{
    if (!f.loaded()) return;
    raise(f);
    // The window is raised even when it is already active, but its activate handler runs only when
    // the active window changes.
    if (active_ == &f) return;
    active_ = &f;
    touch();
    f.onActivate();
}

void Screen::setFocus(Form& f)
{
    if (!f.loaded()) return;
    activate(f);
    // The activate handler may have placed the focus on one of the window's controls already.
    if (focusWindow_ == &f && focusControl_) return;
    // A remembered control takes the focus back without the got-focus handler; only a window with
    // no such control gets onGotFocus.
    if (Control* c = f.activeControl()) {
        focusWindow_ = &f;
        focusControl_ = c;
        touch();
        return;
    }
    focusWindow_ = &f;
    focusControl_ = nullptr;
    touch();
    f.onGotFocus();
}

void Screen::setFocus(Control& c)
{
    Form* f = c.owner();
    if (!f || !f->loaded()) return;
    activate(*f);
    focusWindow_ = f;
    focusControl_ = &c;
    f->setActiveControl(&c);
    touch();
}

Screen::Hit Screen::hitTest(int x, int y) const
{
    for (Form* f : zOrder_) {
        if (!f->loaded() || !f->visible()) continue;
        if (x < f->left() || y < f->top() || x >= f->left() + f->width() || y >= f->top() + f->height())
            continue;
        Hit hit{f, nullptr, false};
        // The point is made relative to the client area; a press on the frame or caption returns
        // the window with client false and no control.
        const int cx = x - f->left() - f->clientLeft();
        const int cy = y - f->top() - f->clientTop();
        if (cx < 0 || cy < 0 || cx >= f->clientWidth() || cy >= f->clientHeight()) return hit;
        hit.client = true;
        const auto& cs = f->controls();
        // Walked from the end of the vector, the top of the z-order, so the uppermost control
        // under the point wins.
        for (auto it = cs.rbegin(); it != cs.rend(); ++it) {
            Control& c = **it;
            if (!c.visible() || c.kind() == Kind::Shape || c.kind() == Kind::Line) continue;
            if (c.contains(cx, cy)) {
                hit.control = &c;
                break;
            }
        }
        return hit;
    }
    return {};
}

void Screen::waitHundredths(double x)
{
    ++frames_;
    if (hurry_ || !pacer_) return;
    const double target = pacer_->nowHundredths() + x;
    // The do-while gives at least one pump even for a zero or negative wait; a hurry raised by
    // input during a pump ends the loop early.
    do {
        pacer_->pump();
    } while (!hurry_ && pacer_->nowHundredths() < target);
}

void Screen::runOne(const std::function<void()>& fn)
{
    // The flags come down on every way out, so that a command that failed does not leave every
    // later key dropped; the failure is reported and the lecture goes on.
    struct Guard {
        Screen& s;
        ~Guard()
        {
            s.busy_ = false;
            s.hurry_ = false;
        }
    } guard{*this};
    busy_ = true;
    try {
        fn();
    } catch (const std::exception& e) {
        // Only std::exception is caught; anything else thrown passes through, with the guard still
        // lowering the flags.
        reportError(e.what());
    }
}

void Screen::reportError(const QString& what)
{
    ++errors_;
    if (errorSink_)
        errorSink_(what);
    else
        std::fprintf(stderr, "qap-lecture: %s\n", what.toLocal8Bit().constData());
}

void Screen::run(const std::function<void()>& fn)
{
    if (busy_) {  // never nested: the caller is already inside a command
        fn();
        return;
    }
    runOne(fn);
    // Presses that arrived during the command, then a close, each as a command of its own.
    while (!closed_) {
        // A press run here may itself queue more presses or a close; the loop keeps draining until
        // both are empty or the screen has closed.
        if (!pendingPresses_.empty()) {
            Form* f = pendingPresses_.front();
            pendingPresses_.pop_front();
            runOne([&] { pressOn(*f, nullptr); });
            continue;
        }
        if (closePending_) {
            closePending_ = false;
            runOne([&] { shutdown(); });
        }
        break;
    }
}

void Screen::deliver(const InputEvent& e)
{
    if (closed_) return;
    switch (e.type) {
    case InputEvent::Type::Key:
        if (busy_) return;  // dropped, not queued
        run([&] { keyDown(e.vk); });
        return;
    case InputEvent::Type::Click: {
        Form* f = window(e.window);
        if (!f || !f->loaded() || !f->visible()) return;
        Control* c = f->find(e.control);
        if (c && c->kind() == Kind::Button && c->visible()) f->onClick(*c);  // at once, even mid-command
        return;
    }
    case InputEvent::Type::Press: {
        const Hit hit = hitTest(e.x, e.y);
        if (!hit.window || !hit.client) return;
        if (hit.control && hit.control->kind() == Kind::Button) {
            hit.window->onClick(*hit.control);  // buttons run at once and keep the focus where it is
            return;
        }
        // While busy, a press swallowed by a non-button control is dropped; only a press on bare
        // client area is queued.
        if (busy_) {
            if (!hit.control) {  // it reaches the window's mouse-down: hurry, then run it
                hurry_ = true;
                pendingPresses_.push_back(hit.window);
            }
            return;
        }
        run([&] { pressOn(*hit.window, hit.control); });
        return;
    }
    case InputEvent::Type::Close:
        if (busy_) {
            hurry_ = true;
            closePending_ = true;
            return;
        }
        run([&] { shutdown(); });
        return;
    }
}

void Screen::keyDown(int vk)
{
    Form* f = focusWindow_;
    if (!f || !f->loaded()) return;
    if (focusControl_)
        f->onControlKeyDown(*focusControl_, vk);
    else
        f->onKeyDown(vk);
}

void Screen::pressOn(Form& f, Control* c)
{
    if (!f.loaded() || !f.visible()) return;
    setFocus(f);  // a press activates its window
    // A press on a non-button control focuses the window but does not reach its mouse-down
    // handler.
    if (!c) f.onMouseDown();
}

void Screen::shutdown()
{
    if (closed_) return;
    if (closeHandler_) closeHandler_();
    closed_ = true;
    touch();
}

} // namespace platform
