#include "app/desktop_x11.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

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

bool isDesktopWindow(Display* d, Window w)
{
    return isDesktopWindow(d, w, XInternAtom(d, "_NET_WM_WINDOW_TYPE", False),
                           XInternAtom(d, "_NET_WM_WINDOW_TYPE_DESKTOP", False));
}

bool isMapped(Display* d, Window w)
{
    XWindowAttributes a{};
    return XGetWindowAttributes(d, w, &a) && a.map_state != IsUnmapped;
}

int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;  // a window that vanished between listing and reading is simply skipped
}

// Lets go of every descriptor the program had open but `keep` and standard error; standard
// input and output read and write nothing.
void keepOnly(int keep)
{
    const int null = ::open("/dev/null", O_RDWR);
    if (null >= 0) {
        ::dup2(null, STDIN_FILENO);
        ::dup2(null, STDOUT_FILENO);
        if (null > STDERR_FILENO) ::close(null);
    }
    const unsigned k = unsigned(keep);
    if (k > 3 && ::close_range(3, k - 1, 0) != 0)
        for (int fd = 3; fd < keep; ++fd) ::close(fd);
    if (::close_range(k + 1, ~0u, 0) != 0)
        for (int fd = keep + 1; fd < 4096; ++fd) ::close(fd);
}

// The guardian's whole life: collect the windows handed over until the program is gone (end
// of file), then map those that are still desktop windows, and end.
[[noreturn]] void guardianMain(int fd)
{
    // A session of its own: Ctrl+C and a hang-up of the terminal reach the program, not it.
    ::setsid();
    ::prctl(PR_SET_NAME, "qap-guardian", 0, 0, 0);
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGTSTP, SIGTTIN, SIGTTOU}) ::signal(sig, SIG_IGN);
    keepOnly(fd);

    std::vector<Window> windows;
    unsigned char record[sizeof(std::uint64_t)];
    std::size_t have = 0;
    for (;;) {
        const ssize_t n = ::read(fd, record + have, sizeof record - have);
        if (n == 0) break;  // the program is gone
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        have += std::size_t(n);
        if (have < sizeof record) continue;
        have = 0;
        std::uint64_t id = 0;
        std::memcpy(&id, record, sizeof id);
        if (std::find(windows.begin(), windows.end(), Window(id)) == windows.end()) windows.push_back(Window(id));
    }
    ::close(fd);

    if (!windows.empty())
        if (Display* d = XOpenDisplay(nullptr)) {  // no server, no icons to bring back
            XSetErrorHandler(ignoreErrors);
            for (Window w : windows)
                if (isDesktopWindow(d, w)) XMapWindow(d, w);
            XSync(d, False);
            XCloseDisplay(d);
        }
    ::_exit(0);
}
} // namespace

std::unique_ptr<DesktopGuardian> DesktopGuardian::start()
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return nullptr;
    // A socket pair, so that a write after the guardian is gone fails instead of raising SIGPIPE.
    int fds[2] = {-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) return nullptr;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return nullptr;
    }
    if (pid == 0) {
        ::close(fds[0]);
        guardianMain(fds[1]);
    }
    ::close(fds[1]);
    return std::unique_ptr<DesktopGuardian>(new DesktopGuardian(fds[0], pid));
}

DesktopGuardian::~DesktopGuardian()
{
    ::close(fd_);
}

void DesktopGuardian::guard(unsigned long window)
{
    const std::uint64_t id = window;
    const char* p = reinterpret_cast<const char*>(&id);
    std::size_t left = sizeof id;
    while (left > 0) {
        const ssize_t n = ::send(fd_, p, left, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // the guardian is gone: the clean shutdown still shows the icons
        p += n;
        left -= std::size_t(n);
    }
}

X11Desktop::X11Desktop(DesktopGuardian* guardian) : guardian_(guardian)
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
    const std::vector<unsigned long> windows = desktopWindows();
    auto* previous = XSetErrorHandler(ignoreErrors);
    for (unsigned long w : windows) {
        // The guardian holds a window before it is unmapped, and only one that was shown: the
        // icons come back as they were before the lecture started.
        if (guardian_ && std::find(guarded_.begin(), guarded_.end(), w) == guarded_.end() && isMapped(d, w)) {
            guardian_->guard(w);
            guarded_.push_back(w);
        }
        XUnmapWindow(d, w);
        if (std::find(unmapped_.begin(), unmapped_.end(), w) == unmapped_.end()) unmapped_.push_back(w);
    }
    XSync(d, False);
    XSetErrorHandler(previous);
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

std::unique_ptr<DesktopGuardian> DesktopGuardian::start()
{
    return nullptr;
}
DesktopGuardian::~DesktopGuardian() = default;
void DesktopGuardian::guard(unsigned long) {}
X11Desktop::X11Desktop(DesktopGuardian* guardian) : guardian_(guardian) {}
X11Desktop::~X11Desktop() = default;
std::vector<unsigned long> X11Desktop::desktopWindows() const { return {}; }
void X11Desktop::hideDesktopIcons() { hidden_ = true; }
void X11Desktop::showDesktopIcons() { hidden_ = false; }

#endif

} // namespace app
