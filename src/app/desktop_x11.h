#pragma once

#include <memory>
#include <vector>

#include <sys/types.h>

#include "shell/manipulate_desktop.h"

namespace app {

// The watchman of the desktop icons, so that no way the program ends leaves them hidden: a child
// process, forked at start-up, that is handed every desktop window before the program unmaps it
// and maps them all again once the program is gone. It learns that from the end of file on the
// pipe between them, which the kernel gives it however the program ends: closed, killed by any
// signal (SIGKILL too), crashed, or cut off from its X server. A window that no longer exists or
// is no longer a desktop window by then is left alone.
class DesktopGuardian {
public:
    // Forks the guardian. Call it before any thread exists (before the QApplication): the child
    // runs on from the fork. Without an X display (no DISPLAY) there is nothing to guard and
    // nothing is started.
    static std::unique_ptr<DesktopGuardian> start();
    // Closes the pipe: the guardian restores what it holds and ends.
    ~DesktopGuardian();
    DesktopGuardian(const DesktopGuardian&) = delete;
    DesktopGuardian& operator=(const DesktopGuardian&) = delete;

    // Hands a window to the guardian; call it before unmapping the window.
    void guard(unsigned long window);
    pid_t pid() const { return pid_; }

private:
    DesktopGuardian(int fd, pid_t pid) : fd_(fd), pid_(pid) {}
    int fd_;
    pid_t pid_;
};

// The desktop icons on X11: the windows of type _NET_WM_WINDOW_TYPE_DESKTOP are unmapped to
// hide them and mapped again to show them. Without X11 or without such a window both calls do
// nothing. The destructor shows whatever this object hid, and the guardian, when given, maps the
// windows it was handed again after any end of the program, crashes included.
class X11Desktop final : public shell::ManipulateDesktop {
public:
    explicit X11Desktop(DesktopGuardian* guardian = nullptr);
    ~X11Desktop() override;

    void hideDesktopIcons() override;
    void showDesktopIcons() override;
    bool iconsHidden() const override { return hidden_; }

private:
    std::vector<unsigned long> desktopWindows() const;

    void* display_ = nullptr;  // Display*
    DesktopGuardian* guardian_ = nullptr;
    std::vector<unsigned long> unmapped_;
    std::vector<unsigned long> guarded_;
    bool hidden_ = false;
};

} // namespace app
