// The presenter console beside the lecture on a virtual X server: a real key sent to either window
// moves the one lecture, and the console's view mirrors the lecture window.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "eventually.h"

namespace {

using namespace std::chrono_literals;

class Console : public ::testing::Test {
protected:
    void SetUp() override
    {
        dpy = openDisplay();
        ASSERT_NE(dpy, nullptr) << "no X display (run under xvfb-run)";
    }
    void TearDown() override
    {
        if (proc.state() != QProcess::NotRunning) {
            proc.kill();
            proc.waitForFinished(5000);
        }
        if (dpy) XCloseDisplay(dpy);
    }

    QImage grab(int x, int y, int w, int h)
    {
        XImage* img = XGetImage(dpy, DefaultRootWindow(dpy), x, y, unsigned(w), unsigned(h), AllPlanes, ZPixmap);
        QImage out(w, h, QImage::Format_RGB32);
        if (!img) return out;
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) out.setPixel(i, j, QRgb(XGetPixel(img, i, j) | 0xFF000000u));
        XDestroyImage(img);
        return out;
    }

    QString xdotool(const QStringList& args)
    {
        QProcess x;
        x.start(QStringLiteral("xdotool"), args);
        x.waitForFinished(10000);
        return QString::fromUtf8(x.readAllStandardOutput()).trimmed();
    }

    // Mean difference per channel between the lecture window and the console's view of it.
    double mirrorDifference()
    {
        // Both brought down to 160 x 120, where text of two sizes looks alike.
        const auto small = [](const QImage& i) { return i.scaled(160, 120, Qt::IgnoreAspectRatio, Qt::SmoothTransformation); };
        const QImage lecture = small(grab(0, 0, 800, 600));
        const QImage view = small(grab(kConsoleX + kViewX, kViewY, kViewW, kViewH));
        long long d = 0;
        for (int j = 0; j < 120; ++j)
            for (int i = 0; i < 160; ++i) {
                const QRgb a = lecture.pixel(i, j), b = view.pixel(i, j);
                d += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
            }
        return double(d) / (160 * 120 * 3);
    }

    // The console is 1024 x 640 at x 820; its view of the lecture is 4:3 at its top left.
    static constexpr int kConsoleX = 820, kViewX = 12, kViewY = 12;
    static constexpr int kViewW = 595, kViewH = 446;

    Display* dpy = nullptr;
    QProcess proc;
};

TEST_F(Console, MirrorsAKeyPressedInEitherWindow)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    proc.setProcessEnvironment(env);
    proc.setProcessChannelMode(QProcess::ForwardedChannels);
    proc.start(QStringLiteral(QAP_LECTURE), {"--window", "800x600", "--console"});
    ASSERT_TRUE(proc.waitForStarted(10000));
    QString console, lecture;
    ASSERT_TRUE(eventually([&] {
        console = xdotool({"search", "--name", "presenter console"});
        lecture = xdotool({"search", "--name", "^Quadratic Assignment Problem$"});
        return !console.isEmpty() && !lecture.isEmpty();
    }));
    console = console.section(u'\n', 0, 0);
    lecture = lecture.section(u'\n', 0, 0);
    xdotool({"windowmove", lecture, "0", "0"});
    xdotool({"windowmove", console, QString::number(kConsoleX), "0"});
    std::this_thread::sleep_for(1s);
    EXPECT_TRUE(eventually([&] { return mirrorDifference() < 20; })) << "at start: " << mirrorDifference();

    // Page Down in the console opens slide 1 in the lecture; the console shows it too.
    const QRgb before = grab(600, 300, 1, 1).pixel(0, 0);
    xdotool({"windowfocus", "--sync", console});
    xdotool({"key", "--window", console, "Next"});
    EXPECT_TRUE(eventually([&] { return grab(600, 300, 1, 1).pixel(0, 0) != before; })) << "the lecture did not move";
    std::this_thread::sleep_for(3s);  // the zoom
    EXPECT_TRUE(eventually([&] { return mirrorDifference() < 20; })) << "after a key in the console: " << mirrorDifference();

    // A step key in the lecture window: the console follows.
    const QImage beforeStep = grab(kConsoleX + kViewX, kViewY, kViewW, kViewH);
    xdotool({"windowfocus", "--sync", lecture});
    xdotool({"key", "--window", lecture, "Right"});
    EXPECT_TRUE(eventually([&] { return grab(kConsoleX + kViewX, kViewY, kViewW, kViewH) != beforeStep; }))
        << "the console did not follow a key in the lecture";
    std::this_thread::sleep_for(3s);
    EXPECT_TRUE(eventually([&] { return mirrorDifference() < 20; })) << "after a key in the lecture: " << mirrorDifference();
    grab(0, 0, 1850, 650).save(QStringLiteral("e2e_console.png"));

    // Closing the console leaves the lecture running.
    xdotool({"windowclose", console});
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(proc.state(), QProcess::Running);
    proc.terminate();
    EXPECT_TRUE(proc.waitForFinished(20000));
}

} // namespace
