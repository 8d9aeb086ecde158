// The real program in a real window under a virtual X server (run by xvfb-run at 1024 x 768):
// real key events and clicks, a screenshot of the root window, and the desktop window that
// start-up hides and every end of the program shows again, crashes and SIGKILL included.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include <dirent.h>
#include <sys/types.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "eventually.h"

namespace {

using namespace std::chrono_literals;

struct Rgb {
    int r, g, b;
};

bool near(Rgb a, Rgb b, int tol = 2)
{
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

class RealWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        dpy = openDisplay();
        ASSERT_NE(dpy, nullptr) << "no X display (run under xvfb-run)";
        // A stand-in for the desktop's icon window.
        const int screen = DefaultScreen(dpy);
        desktop = XCreateSimpleWindow(dpy, RootWindow(dpy, screen), 0, 0, 200, 200, 0, 0, 0x00FF00);
        const Atom type = XInternAtom(dpy, "_NET_WM_WINDOW_TYPE", False);
        Atom desk = XInternAtom(dpy, "_NET_WM_WINDOW_TYPE_DESKTOP", False);
        XChangeProperty(dpy, desktop, type, XA_ATOM, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&desk), 1);
        XMapWindow(dpy, desktop);
        XSync(dpy, False);
        ASSERT_TRUE(eventually([&] { return mapped(); }, 5s));
    }
    void TearDown() override
    {
        if (proc.state() != QProcess::NotRunning) {
            proc.kill();
            proc.waitForFinished(5000);
        }
        if (dpy) {
            XDestroyWindow(dpy, desktop);
            XCloseDisplay(dpy);
        }
    }

    bool mapped()
    {
        XWindowAttributes a{};
        XGetWindowAttributes(dpy, desktop, &a);
        return a.map_state == IsViewable;
    }

    Rgb pixel(int x, int y)
    {
        XImage* img = XGetImage(dpy, DefaultRootWindow(dpy), x, y, 1, 1, AllPlanes, ZPixmap);
        if (!img) return {-1, -1, -1};
        const unsigned long p = XGetPixel(img, 0, 0);
        XDestroyImage(img);
        return {int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
    }

    // Pixels darker than 60 in every channel within a rectangle.
    int darkPixels(int x, int y, int w, int h)
    {
        XImage* img = XGetImage(dpy, DefaultRootWindow(dpy), x, y, unsigned(w), unsigned(h), AllPlanes, ZPixmap);
        if (!img) return -1;
        int n = 0;
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                const unsigned long p = XGetPixel(img, i, j);
                if (((p >> 16) & 0xFF) < 60 && ((p >> 8) & 0xFF) < 60 && (p & 0xFF) < 60) ++n;
            }
        XDestroyImage(img);
        return n;
    }

    void xdotool(const QStringList& args)
    {
        QProcess x;
        x.start(QStringLiteral("xdotool"), args);
        ASSERT_TRUE(x.waitForFinished(10000));
        ASSERT_EQ(x.exitCode(), 0) << x.readAllStandardError().toStdString();
    }

    void start()
    {
        proc.setProcessChannelMode(QProcess::ForwardedChannels);
        // The real window on the virtual X server, whatever the test runner's environment says.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        proc.setProcessEnvironment(env);
        proc.start(QStringLiteral(QAP_LECTURE), {});
        ASSERT_TRUE(proc.waitForStarted(10000));
        // Start-up hides the desktop window and shows the thumbnails.
        ASSERT_TRUE(eventually([&] { return !mapped(); })) << "desktop window still mapped";
        ASSERT_TRUE(eventually([&] { return near(pixel(34, 104), {122, 150, 223}); })) << "no thumbnail of slide 1";
    }

    // The program's guardian of the desktop icons: its child process named qap-guardian.
    pid_t guardian()
    {
        const pid_t parent = pid_t(proc.processId());
        DIR* dir = opendir("/proc");
        if (!dir) return 0;
        pid_t found = 0;
        while (dirent* e = readdir(dir)) {
            const pid_t pid = pid_t(std::atoi(e->d_name));
            if (pid <= 0) continue;
            const ProcessState st = stateOf(pid);
            if (st.ppid == parent && st.name == "qap-guardian") found = pid;
        }
        closedir(dir);
        return found;
    }
    struct ProcessState {
        std::string name;
        char state = 0;  // 0: no such process
        pid_t ppid = 0;
    };
    static ProcessState stateOf(pid_t pid)
    {
        std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
        std::string line;
        if (!std::getline(f, line)) return {};
        const auto open = line.find('('), close = line.rfind(')');
        if (open == std::string::npos || close == std::string::npos) return {};
        ProcessState s;
        s.name = line.substr(open + 1, close - open - 1);
        std::istringstream rest(line.substr(close + 2));
        rest >> s.state >> s.ppid;
        return s;
    }
    // Gone, or a zombie nobody reaped yet: it runs no more.
    static bool ended(pid_t pid)
    {
        const char st = stateOf(pid).state;
        return st == 0 || st == 'Z' || st == 'X';
    }

    // The top-level window of the program (by its _NET_WM_PID), 0 if none.
    Window programWindow()
    {
        const Atom pidAtom = XInternAtom(dpy, "_NET_WM_PID", False);
        Window root = DefaultRootWindow(dpy), parent = 0, *children = nullptr;
        unsigned int n = 0;
        Window found = 0;
        if (!XQueryTree(dpy, root, &root, &parent, &children, &n)) return 0;
        for (unsigned int i = 0; i < n && !found; ++i) {
            Atom type = None;
            int format = 0;
            unsigned long count = 0, after = 0;
            unsigned char* data = nullptr;
            if (XGetWindowProperty(dpy, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                                   &data) == Success &&
                data && count == 1 && format == 32 && *reinterpret_cast<unsigned long*>(data) == unsigned(proc.processId()))
                found = children[i];
            if (data) XFree(data);
        }
        if (children) XFree(children);
        return found;
    }

    Display* dpy = nullptr;
    Window desktop = 0;
    QProcess proc;
};

TEST_F(RealWindow, ShowsTheDeckOpensASlideByKeyAndClosesCleanly)
{
    start();
    // Thumbnails: slides 1-10 in the left column, 11-20 in the right, each in its colour.
    const Rgb colours[21] = {{},
                             {122, 150, 223}, {255, 0, 0},     {0, 255, 0},   {0, 84, 227},   {255, 160, 0},
                             {255, 185, 79},  {0, 0, 64},      {128, 255, 128}, {253, 88, 0}, {128, 128, 128},
                             {253, 88, 0},    {128, 128, 128}, {0, 0, 64},    {255, 185, 79}, {128, 255, 128},
                             {0, 84, 227},    {255, 0, 0},     {255, 160, 0}, {122, 150, 223}, {0, 255, 0}};
    for (int n = 1; n <= 20; ++n) {
        const int k = n % 10 == 0 ? 10 : n % 10;
        const int left = n <= 10 ? 60 : 1020, top = 1110 + 960 * (k - 1);
        const Rgb got = pixel((left + 450) / 15, (top + 450) / 15);
        EXPECT_TRUE(near(got, colours[n])) << "slide " << n << ": " << got.r << ',' << got.g << ',' << got.b;
    }
    EXPECT_EQ(darkPixels(40, 32, 870, 32), 0) << "the title strip is empty at start";

    // Page Down opens slide 1 over the panel and sets the title strip.
    xdotool({"mousemove", "600", "700"});
    xdotool({"key", "Next"});
    EXPECT_TRUE(eventually([&] { return near(pixel(700, 400), {122, 150, 223}); })) << "slide 1 did not open";
    EXPECT_TRUE(eventually([&] { return darkPixels(40, 32, 870, 32) > 50; })) << "no title text";

    // The close button of the title bar ends the program; the desktop window comes back.
    xdotool({"mousemove", "1007", "16", "click", "1"});
    ASSERT_TRUE(proc.waitForFinished(20000));
    EXPECT_EQ(proc.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(proc.exitCode(), 0);
    EXPECT_TRUE(eventually([&] { return mapped(); }, 5s));
}

// With a slide open and nothing to do, the program waits: no timer ticks, no frame is painted.
TEST_F(RealWindow, IdleWithASlideOpenUsesNoProcessorTime)
{
    start();
    xdotool({"mousemove", "600", "700"});
    xdotool({"key", "Next"});
    ASSERT_TRUE(eventually([&] { return near(pixel(700, 400), {122, 150, 223}); })) << "slide 1 did not open";
    std::this_thread::sleep_for(2s);  // the zoom is over, the thumbnails prepared
    const auto ticks = [&] {
        std::ifstream f("/proc/" + std::to_string(proc.processId()) + "/stat");
        std::string line;
        std::getline(f, line);
        std::istringstream rest(line.substr(line.rfind(')') + 2));
        std::string field;
        long long utime = 0, stime = 0;
        for (int i = 3; i <= 15; ++i) {
            rest >> field;
            if (i == 14) utime = std::stoll(field);
            if (i == 15) stime = std::stoll(field);
        }
        return utime + stime;
    };
    const long long before = ticks();
    std::this_thread::sleep_for(3s);
    EXPECT_LE(ticks() - before, 1) << "clock ticks of processor time in 3 idle seconds";
}

TEST_F(RealWindow, SigkillInTheMiddleOfAZoomLeavesTheIconsToTheGuardian)
{
    start();
    const pid_t keeper = guardian();
    EXPECT_GT(keeper, 0) << "no guardian process beside the program";
    xdotool({"mousemove", "600", "700"});
    xdotool({"key", "Next"});
    std::this_thread::sleep_for(300ms);  // slide 1 is growing (a zoom lasts about 1.6 s)
    ASSERT_FALSE(mapped());
    proc.kill();
    ASSERT_TRUE(proc.waitForFinished(20000));
    EXPECT_EQ(proc.exitStatus(), QProcess::CrashExit);
    EXPECT_TRUE(eventually([&] { return mapped(); }, 5s)) << "the desktop window stayed hidden";
    if (keeper > 0) {
        EXPECT_TRUE(eventually([&] { return ended(keeper); }, 5s)) << "the guardian lingers";
    }
}

// Every other way the program ends, each in the middle of a zoom: the desktop window is mapped
// again. Close and the three terminal signals run the shutdown and exit 0; a crash and a lost X
// connection end the program at once, and the guardian maps the window.
TEST_F(RealWindow, EveryWayOfEndingShowsTheDesktopIconsAgain)
{
    struct Exit {
        const char* name;
        std::function<void()> end;
        bool clean;  // the shutdown runs: exit status 0
    };
    const auto sendSignal = [this](int sig) { return [this, sig] { ::kill(pid_t(proc.processId()), sig); }; };
    const Exit exits[] = {
        {"close button", [this] { xdotool({"mousemove", "1007", "16", "click", "1"}); }, true},
        {"SIGINT", sendSignal(SIGINT), true},
        {"SIGTERM", sendSignal(SIGTERM), true},
        {"SIGHUP", sendSignal(SIGHUP), true},
        {"SIGSEGV", sendSignal(SIGSEGV), false},
        {"SIGABRT", sendSignal(SIGABRT), false},
        {"X connection cut",
         [this] {
             const Window w = programWindow();
             ASSERT_NE(w, Window(0)) << "no window with the program's _NET_WM_PID";
             XKillClient(dpy, w);
             XSync(dpy, False);
         },
         false},
    };
    for (const Exit& e : exits) {
        SCOPED_TRACE(e.name);
        start();
        const pid_t keeper = guardian();
        EXPECT_GT(keeper, 0) << "no guardian process beside the program";
        xdotool({"mousemove", "600", "700"});
        xdotool({"key", "Next"});  // a zoom is running when the program is ended
        e.end();
        ASSERT_TRUE(proc.waitForFinished(20000));
        if (e.clean) {
            EXPECT_EQ(proc.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(proc.exitCode(), 0);
        } else {
            EXPECT_TRUE(proc.exitStatus() == QProcess::CrashExit || proc.exitCode() != 0);
        }
        EXPECT_TRUE(eventually([&] { return mapped(); }, 5s)) << "the desktop window stayed hidden";
        if (keeper > 0) {
            EXPECT_TRUE(eventually([&] { return ended(keeper); }, 5s)) << "the guardian lingers";
        }
    }
}

} // namespace
