#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "platform/form.h"
#include "platform/input.h"

namespace platform {

class Pacer;

// The desktop the lecture runs on: its windows in z-order, the active window and the keyboard
// focus, hit testing, the pacing clock and the one dispatcher through which all input enters.
//
// Input is never run re-entrantly. While a command runs (a key command, a press, the shutdown),
// further keys are dropped; a press that reaches a window's mouse-down hurries the running
// command (its remaining waits return at once) and runs right after it; a click on a button
// runs at once, and a close hurries the command and then shuts down.
class Screen {
public:
    Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // --- windows -------------------------------------------------------------------------
    void addWindow(Form& f);  // registered at the bottom of the z-order
    // Every window that exists, loaded or not, topmost first.
    const std::vector<Form*>& windows() const { return zOrder_; }
    Form* window(const QString& name) const;
    void raise(Form& f);
    void windowLoaded(Form& f);     // a newly loaded window comes up on top
    void windowUnloading(Form& f);  // drops activation and focus held by it

    // --- activation and focus ---------------------------------------------------------------
    Form* activeWindow() const { return active_; }
    // Makes f the active window and raises it; its activate handler runs when it was not active.
    void activate(Form& f);
    // Focus on a window: activates it, then its got-focus handler runs.
    void setFocus(Form& f);
    // Focus on a control: activates its window; the control then receives the keys.
    void setFocus(Control& c);
    Form* focusWindow() const { return focusWindow_; }
    Control* focusControl() const { return focusControl_; }

    // --- hit testing --------------------------------------------------------------------------
    struct Hit {
        Form* window = nullptr;
        Control* control = nullptr;  // the control that swallows the press, if any
        bool client = false;         // inside the window's client area
    };
    // The topmost visible window under the screen point, then the topmost visible control of it
    // that takes presses (labels, text boxes, pictures, formulas, buttons); shapes and lines
    // let a press through to the window.
    Hit hitTest(int x, int y) const;

    // --- time -----------------------------------------------------------------------------
    void setPacer(Pacer* p) { pacer_ = p; }
    Pacer* pacer() const { return pacer_; }
    // Waits x hundredths of a second while pumping events, at least one pump; returns at once
    // while the running command is hurried.
    void waitHundredths(double x);
    long long frames() const { return frames_; }

    // --- input --------------------------------------------------------------------------------
    void deliver(const InputEvent& e);
    // Runs fn as a command: input arriving during it follows the rules above.
    void run(const std::function<void()>& fn);
    bool busy() const { return busy_; }
    bool hurried() const { return hurry_; }
    bool closed() const { return closed_; }
    // A command that throws is ended there: the error goes to the sink (standard error unless
    // one is set), the dispatcher's flags come down and later input is handled as usual.
    void setErrorSink(std::function<void(const QString&)> sink) { errorSink_ = std::move(sink); }
    int errors() const { return errors_; }
    // What closing the main window runs (the shutdown).
    void setCloseHandler(std::function<void()> h) { closeHandler_ = std::move(h); }

    // --- change tracking -----------------------------------------------------------------------
    std::uint64_t revision() const { return revision_; }
    void touch() { ++revision_; }

private:
    void runOne(const std::function<void()>& fn);
    void reportError(const QString& what);
    void keyDown(int vk);
    void pressOn(Form& f, Control* c);
    void shutdown();

    std::vector<Form*> zOrder_;  // topmost first
    Form* active_ = nullptr;
    Form* focusWindow_ = nullptr;
    Control* focusControl_ = nullptr;
    Pacer* pacer_ = nullptr;
    long long frames_ = 0;
    bool busy_ = false;
    bool hurry_ = false;
    bool closed_ = false;
    bool closePending_ = false;
    std::deque<Form*> pendingPresses_;
    std::function<void()> closeHandler_;
    std::function<void(const QString&)> errorSink_;
    int errors_ = 0;
    std::uint64_t revision_ = 0;
};

} // namespace platform
