#include <csignal>
#include <memory>

#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QScreen>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>

#include "app/console_window.h"
#include "app/desktop_x11.h"
#include "app/handout.h"
#include "app/options.h"
#include "app/lecture_window.h"
#include "app/real_pacer.h"
#include "fonts/fonts.h"
#include "render/qt_env.h"
#include "shell/lecture.h"
#include "slides/registry.h"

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
    QStringList args;
    for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    const app::ParsedOptions parsed = app::parseOptions(args);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!parsed.error.isEmpty()) {
        err << "qap-lecture: " << parsed.error << '\n';
        return 2;
    }
    const app::Options& options = parsed.options;
    if (options.help) {
        out << app::usage();
        return 0;
    }

    // The guardian of the desktop icons is forked first, while the program has no other thread.
    std::unique_ptr<app::DesktopGuardian> guardian;
    if (!options.handout && !options.listScreens) guardian = app::DesktopGuardian::start();

    // The handout needs no display: it paints offscreen.
    render::prepareQtEnvironment(options.handout.has_value());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qap-lecture"));
    fonts::checkFonts(err);

    if (options.handout) return app::writeHandout(*options.handout, out, err);
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (options.listScreens) {
        for (qsizetype i = 0; i < screens.size(); ++i) {
            const QRect g = screens[i]->geometry();
            out << i + 1 << ": " << screens[i]->name() << ' ' << g.width() << 'x' << g.height() << " at " << g.x() << ','
                << g.y() << (screens[i] == QGuiApplication::primaryScreen() ? " (primary)" : "") << '\n';
        }
        return 0;
    }
    for (const std::optional<int>& n : {options.screen, options.consoleScreen})
        if (n && *n > screens.size()) {
            err << "qap-lecture: " << (n == options.screen ? "--screen " : "--console ") << *n << ": there "
                << (screens.size() == 1 ? "is 1 screen" : QStringLiteral("are %1 screens").arg(screens.size()))
                << " (see --list-screens)\n";
            return 2;
        }

    shell::Lecture lecture(std::make_unique<app::X11Desktop>(guardian.get()), slides::makeSlide);
    app::LectureWindow window(lecture);
    std::unique_ptr<app::ConsoleWindow> console;
    if (options.console) {
        console = std::make_unique<app::ConsoleWindow>(lecture, window);
        window.setInputObserver([&console] { console->inputSeen(); });
        window.setPaintFollower([&console] { console->paintIfChanged(); });
    }
    if (options.firstFrame)  // the frame is on its way to the screen: close as the close button does
        window.setFirstFrameObserver([&window] {
            QTimer::singleShot(0, &window, [&window] { window.deliver(platform::InputEvent::close()); });
        });
    app::RealPacer pacer([&window] { window.paintIfChanged(); });
    lecture.screen().setPacer(&pacer);

    // SIGINT, SIGTERM and SIGHUP close the lecture like its close button: the shutdown runs. Every
    // other end (a crash, SIGKILL, a lost X connection) leaves the icons to the guardian.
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
        sigaction(SIGHUP, &sa, nullptr);
    }

    lecture.start();
    if (options.window) {
        window.resize(*options.window);
        window.show();
    } else {
        QScreen* screen = options.screen ? screens[*options.screen - 1] : QGuiApplication::primaryScreen();
        if (screen) {
            window.setScreen(screen);
            window.setGeometry(screen->geometry());
        }
        window.showFullScreen();
    }
    if (console) {
        // On the screen asked for, else on another screen than the lecture's, else in a window.
        QScreen* lectureScreen = window.screen();
        QScreen* target = options.consoleScreen ? screens[*options.consoleScreen - 1] : nullptr;
        if (!target)
            for (QScreen* s : screens)
                if (s != lectureScreen) target = s;
        if (target && target != lectureScreen) {
            console->setScreen(target);
            console->setGeometry(target->availableGeometry());
            console->showFullScreen();
        } else {
            console->show();
        }
    }
    window.activateWindow();
    window.setFocus();
    const int code = app.exec();
    // Whatever ended the event loop, the shutdown has run (or runs now) and the icons are back.
    if (!lecture.screen().closed()) lecture.screen().deliver(platform::InputEvent::close());
    return code;
}
