#include "app/desktop_x11.h"

#include <algorithm>

#ifdef LECTURE_HAVE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace app {

#ifdef LECTURE_HAVE_X11

namespace {
Display* dpy(void* d)
{
    return static_cast<Display*>(d);
}

bool isDesktopWindow(Display* d, Window w, Atom typeAtom, Atom desktopAtom)
{
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, w, typeAtom, 0, 32, False, XA_ATOM, &actual, &format, &count, &after, &data) != Success)
        return false;
    bool found = false;
    if (data && actual == XA_ATOM && format == 32) {
        const Atom* atoms = reinterpret_cast<const Atom*>(data);
        found = std::find(atoms, atoms + count, desktopAtom) != atoms + count;
    }
    if (data) XFree(data);
    return found;
}

int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;  // a window that vanished between listing and reading is simply skipped
}
} // namespace

X11Desktop::X11Desktop()
{
    display_ = XOpenDisplay(nullptr);
}

X11Desktop::~X11Desktop()
{
    if (hidden_) showDesktopIcons();
    if (display_) XCloseDisplay(dpy(display_));
}

std::vector<unsigned long> X11Desktop::desktopWindows() const
{
    std::vector<unsigned long> out;
    Display* d = dpy(display_);
    if (!d) return out;
    auto* previous = XSetErrorHandler(ignoreErrors);
    const Atom typeAtom = XInternAtom(d, "_NET_WM_WINDOW_TYPE", False);
    const Atom desktopAtom = XInternAtom(d, "_NET_WM_WINDOW_TYPE_DESKTOP", False);
    Window root = DefaultRootWindow(d), parent = 0, *children = nullptr;
    unsigned int n = 0;
    if (XQueryTree(d, root, &root, &parent, &children, &n)) {
        for (unsigned int i = 0; i < n; ++i)
            if (isDesktopWindow(d, children[i], typeAtom, desktopAtom)) out.push_back(children[i]);
        if (children) XFree(children);
    }
    XSync(d, False);
    XSetErrorHandler(previous);
    return out;
}

void X11Desktop::hideDesktopIcons()
{
    hidden_ = true;
    Display* d = dpy(display_);
    if (!d) return;
    for (unsigned long w : desktopWindows()) {
        XUnmapWindow(d, w);
        if (std::find(unmapped_.begin(), unmapped_.end(), w) == unmapped_.end()) unmapped_.push_back(w);
    }
    XFlush(d);
}

void X11Desktop::showDesktopIcons()
{
    hidden_ = false;
    Display* d = dpy(display_);
    if (!d) return;
    auto* previous = XSetErrorHandler(ignoreErrors);
    std::vector<unsigned long> all = desktopWindows();
    for (unsigned long w : unmapped_)
        if (std::find(all.begin(), all.end(), w) == all.end()) all.push_back(w);
    for (unsigned long w : all) XMapWindow(d, w);
    unmapped_.clear();
    XSync(d, False);
    XSetErrorHandler(previous);
}

#else

X11Desktop::X11Desktop() = default;
X11Desktop::~X11Desktop() = default;
std::vector<unsigned long> X11Desktop::desktopWindows() const { return {}; }
void X11Desktop::hideDesktopIcons() { hidden_ = true; }
void X11Desktop::showDesktopIcons() { hidden_ = false; }

#endif

} // namespace app
