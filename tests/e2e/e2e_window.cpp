// The real program in a real window under a virtual X server (run by xvfb-run at 1024 x 768):
// real key events and clicks, a screenshot of the root window, and the desktop window that
// start-up hides and shutdown shows again.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using namespace std::chrono_literals;

struct Rgb {
    int r, g, b;
};

bool near(Rgb a, Rgb b, int tol = 2)
{
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

bool eventually(const std::function<bool()>& cond, std::chrono::milliseconds limit = 60s)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (cond()) return true;
        std::this_thread::sleep_for(50ms);
    }
    return cond();
}

class RealWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The virtual server may still be starting on a busy machine.
        eventually([&] { return (dpy = XOpenDisplay(nullptr)) != nullptr; }, 20s);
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

TEST_F(RealWindow, TerminationSignalRunsTheShutdown)
{
    start();
    xdotool({"mousemove", "600", "700"});
    xdotool({"key", "Next"});  // a zoom is running when the signal arrives
    proc.terminate();
    ASSERT_TRUE(proc.waitForFinished(20000));
    EXPECT_EQ(proc.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(proc.exitCode(), 0);
    EXPECT_TRUE(eventually([&] { return mapped(); }, 5s));
}

} // namespace
