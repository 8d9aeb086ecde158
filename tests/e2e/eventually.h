#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include <X11/Xlib.h>

// Waiting on a real program under a virtual X server.

// Whether cond holds within limit, asked every 50 ms.
inline bool eventually(const std::function<bool()>& cond, std::chrono::milliseconds limit = std::chrono::seconds(60))
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (cond()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return cond();
}

// The display, once the virtual server that may still be starting on a busy machine answers;
// null when none does within 20 s.
inline Display* openDisplay()
{
    Display* dpy = nullptr;
    eventually([&] { return (dpy = XOpenDisplay(nullptr)) != nullptr; }, std::chrono::seconds(20));
    return dpy;
}
