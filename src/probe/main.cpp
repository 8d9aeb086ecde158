/*
 * Runs the probe without a window: Qt is set up for offscreen painting, a script is read from the
 * file named as the only argument or from standard input, and a Probe runs it. The Probe's result
 * becomes the exit code, and a usage or read error exits with 2 before any command runs.
 */
#include <cstdio>
#include <memory>

#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include "probe/probe.h"
#include "render/qt_env.h"

int main(int argc, char** argv)
{
    // No window: paint offscreen whatever the session has.
    render::prepareQtEnvironment(true);
    QGuiApplication app(argc, argv);

    QTextStream out(stdout);
    QTextStream err(stderr);
    // arguments() holds the program name first, so two entries mean exactly one script path.
    const QStringList args = app.arguments();
    if (args.size() > 2) {
        err << "usage: lecture-probe [SCRIPT]\n";
        return 2;
    }
    QFile file;
    if (args.size() == 2) {
        file.setFileName(args[1]);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            err << "error: cannot read '" << args[1] << "': " << file.errorString() << '\n';
            return 2;
        }
    } else if (!file.open(stdin, QIODevice::ReadOnly | QIODevice::Text)) {
        err << "error: cannot read standard input\n";
        return 2;
    }
    QTextStream script(&file);
    probe::Probe probe;
    return probe.run(script, out, err);
}
