#pragma once

#include <vector>

#include "shell/manipulate_desktop.h"

namespace app {

// The desktop icons on X11: the windows of type _NET_WM_WINDOW_TYPE_DESKTOP are unmapped to
// hide them and mapped again to show them. Without X11 or without such a window both calls do
// nothing. The destructor shows whatever this object hid, so no exit path leaves them hidden.
class X11Desktop final : public shell::ManipulateDesktop {
public:
    X11Desktop();
    ~X11Desktop() override;

    void hideDesktopIcons() override;
    void showDesktopIcons() override;
    bool iconsHidden() const override { return hidden_; }

private:
    std::vector<unsigned long> desktopWindows() const;

    void* display_ = nullptr;  // Display*
    std::vector<unsigned long> unmapped_;
    bool hidden_ = false;
};

} // namespace app
