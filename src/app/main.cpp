#include <csignal>
#include <memory>

#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QScreen>
#include <QSocketNotifier>
#include <QTextStream>

#include "slides/registry.h"
#include "app/desktop_x11.h"
#include "app/lecture_window.h"
#include "app/real_pacer.h"
#include "fonts/fonts.h"
#include "render/qt_env.h"
#include "shell/lecture.h"

namespace {

int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(signalPipe[1], &c, 1);
}

} // namespace

int main(int argc, char** argv)
{
    render::prepareQtEnvironment(false);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qap-lecture"));

    QTextStream err(stderr);
    fonts::checkFonts(err);

    shell::Lecture lecture(std::make_unique<app::X11Desktop>(), slides::makeSlide);
    app::LectureWindow window(lecture);
    app::RealPacer pacer([&window] { window.paintIfChanged(); });
    lecture.screen().setPacer(&pacer);

    // SIGINT and SIGTERM close the lecture like its close button: the shutdown runs.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) == 0) {
        auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, &app, [&window] {
            char c = 0;
            [[maybe_unused]] const auto n = ::read(signalPipe[0], &c, 1);
            window.deliver(platform::InputEvent::close());
        });
        struct sigaction sa = {};
        sa.sa_handler = onSignal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        sigaction(SIGINT, &sa, nullptr);
        sigaction(SIGTERM, &sa, nullptr);
    }

    lecture.start();
    if (QScreen* screen = QGuiApplication::primaryScreen()) window.setGeometry(screen->geometry());
    window.showFullScreen();
    window.activateWindow();
    window.setFocus();
    const int code = app.exec();
    // Whatever ended the event loop, the shutdown has run (or runs now) and the icons are back.
    if (!lecture.screen().closed()) lecture.screen().deliver(platform::InputEvent::close());
    return code;
}
